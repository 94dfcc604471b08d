// The module's entries when memory runs out: the user is told, nothing is
// handed back to the host, and the host can tell.
#include <gtest/gtest.h>

#include <new>

#include "hikaku_test_util.h"
#include "ui/hikaku_ids.h"
#include "ui/mavo_velk.h"

using namespace hikaku_test;
using testing_support::TestHost;

namespace {

TEST(ModuleEntry, OutOfMemoryIsToldAndHandsNothingBack) {
    struct Case {
        const char* what;
        bool withData;
        int throwAt;  // the template whose modal run runs out of memory
    } cases[] = {
        {"plain call, main dialog", false, hikaku::kTemplateId},
        {"call with data, wizard", true, 0},
        {"call with data, main dialog", true, hikaku::kTemplateId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestHost host("");
        platform::gui::RecordingSeams seams;
        if (c.throwAt != 0) seams.modal->Push(0, FinishWizard);
        seams.modal->Push(c.throwAt, [](CDialog&) { throw std::bad_alloc(); });
        Site site;
        ASSERT_TRUE(LoadExample("single_pipe", site));
        site.conditions.m_strMemo = "host's memo";
        const SekisanJouken before = site.conditions;
        if (c.withData)
            CMavoVelk().HikakuDlgOpenSI(&site.array, &site.conditions);
        else
            CMavoVelk().HikakuDlgOpen();
        EXPECT_TRUE(CMavoVelk::LastCallRanOutOfMemory());
        ASSERT_EQ(seams.messages->calls.size(), 1u);
        EXPECT_EQ(seams.messages->calls[0].text, kOutOfMemoryText);
        EXPECT_EQ(site.conditions.m_strMemo, before.m_strMemo);
        EXPECT_EQ(site.conditions.m_nSekisanKind, before.m_nSekisanKind);
    }
    // The next call that ends normally says so.
    TestHost host("");
    platform::gui::RecordingSeams seams;
    seams.modal->Push(0, CloseWizard);
    CMavoVelk().HikakuDlgOpen();
    EXPECT_FALSE(CMavoVelk::LastCallRanOutOfMemory());
}

}  // namespace
