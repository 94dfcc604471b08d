// A wrapper attached to a widget never stands for another widget that later
// takes the same address, whether the wrapper or the widget goes first.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "platform/gui/wnd.h"

TEST(WrapperLifetime, ANewWidgetAtAnOldAddressGetsAWrapperOfItsOwn) {
    for (int round = 0; round < 20; ++round) {
        auto wrapper = std::make_unique<CWnd>();
        auto* first = new QWidget;
        wrapper->Attach(first);
        const void* address = first;
        delete first;                    // the widget goes first ...
        if (round % 2) wrapper.reset();  // ... and, every other round, its wrapper too
        auto* second = new QWidget;
        CWnd* found = CWnd::FromHandle(second);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->GetSafeHwnd(), second) << (static_cast<const void*>(second) == address ? "reused" : "");
        if (wrapper) {
            EXPECT_NE(found, wrapper.get());
        }
        delete second;
    }
}
