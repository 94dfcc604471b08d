// A template id is defined once: the first definition stays, a second one
// is refused with a message that names both places.
#include <gtest/gtest.h>

#include "platform/gui/dialog_template.h"

namespace {

using namespace platform::gui;

TEST(TemplateDefinitions, RefuseASecondDefinitionOfAnIdAndNameBoth) {
    TemplateDefinitions definitions("menu template");
    EXPECT_TRUE(definitions.Take(305, "/src/mavo/resources/templates/dlg_304.cpp", 12));
    EXPECT_TRUE(definitions.Take(306, "/src/mavo/resources/templates/dlg_306.cpp", 3));
    EXPECT_FALSE(definitions.Take(305, "/src/mavo/tests/gui/copy.cpp", 40));
    ASSERT_EQ(definitions.Refused().size(), 1u);
    EXPECT_EQ(definitions.Refused()[0],
              "menu template 305 is defined twice: resources/templates/dlg_304.cpp:12 and tests/gui/copy.cpp:40; "
              "the second is refused");
}

}  // namespace
