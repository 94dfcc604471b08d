// A template id is defined once: the first definition stays, a second one
// is refused with a message that names both places.
#include <gtest/gtest.h>

#include "platform/gui/dialog_template.h"

namespace {

using namespace platform::gui;

void First(MenuBuilder&) {}
void Second(MenuBuilder&) {}

TEST(TemplateRegistry, RefusesASecondDefinitionOfAnIdAndNamesBoth) {
    TemplateRegistry<MenuTemplateFn> registry("menu template");
    EXPECT_TRUE(registry.Register(305, &First, "/src/mavo/resources/templates/dlg_304.cpp", 12));
    EXPECT_TRUE(registry.Register(306, &Second, "/src/mavo/resources/templates/dlg_306.cpp", 3));
    EXPECT_FALSE(registry.Register(305, &Second, "/src/mavo/tests/gui/copy.cpp", 40));
    EXPECT_EQ(registry.Find(305), &First);
    EXPECT_EQ(registry.Ids(), (std::vector<UINT>{305, 306}));
    ASSERT_EQ(registry.Refused().size(), 1u);
    EXPECT_EQ(registry.Refused()[0],
              "menu template 305 is defined twice: resources/templates/dlg_304.cpp:12 and tests/gui/copy.cpp:40; "
              "the second is refused");
}

}  // namespace
