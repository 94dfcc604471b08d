// The productivity editors open from the main dialog's menu; an editor that
// closes with OK makes the comparison recalculate and refill, Cancel leaves
// the table as it is.
#include <gtest/gtest.h>

#include "bugaed_test_util.h"
#include "ui/hikaku_test_util.h"

using namespace hikaku_test;

TEST(HikakuProductivityEditors, EveryMenuCommandOpensItsEditorAndOkRecalculates) {
    struct Case {
        UINT command;
        UINT templateId;
    };
    // Two of the commands share template 387, so the template alone does not tell which of them
    // was triggered.
    const Case cases[] = {{hikaku::kCmdBoringBuga, 333}, {hikaku::kCmdDownBuga, 441},  {hikaku::kCmdBHBuga, 387},
                          {hikaku::kCmdBHBuga2, 387},    {hikaku::kCmdMDownBuga, 386}, {hikaku::kCmdSinsoBuga, 426},
                          {hikaku::kCmdNejiJikan, 442}};
    testing_support::WholeSetHost host("set");
    platform::gui::RecordingSeams seams;
    Site site;
    ASSERT_TRUE(LoadExample("single_pipe", site));
    RunSite(seams, site, [&](CNVHikakuDlg& dlg) {
        CMenu* menu = dlg.GetMenu();
        ASSERT_NE(menu, nullptr);
        // Taken before the sentinel goes in. No editor changes a value here, so recalculating
        // after OK must bring back this same text.
        const std::string shown = dlg.m_Grid.GetCellText(7, 1);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.command);
            EXPECT_EQ(menu->GetMenuState(c.command) & MF_GRAYED, 0u);
            for (int button : {IDCANCEL, IDOK}) {
                // The sentinel is put back for each button: a refill replaces it, and a table left
                // alone keeps it.
                dlg.m_Grid.SetCellText(7, 1, "sentinel");
                seams.modal->Push(c.templateId,
                                  [button](CDialog& d) { gui_test::Click(gui_test::Control(d, button)); });
                // The editor is modal, so Trigger returns after it has closed and the cell can be
                // read at once.
                ASSERT_TRUE(menu->Trigger(c.command));
                EXPECT_EQ(dlg.m_Grid.GetCellText(7, 1), button == IDOK ? shown : "sentinel");
            }
        }
        // Closes the main dialog, which has stayed open under all the editors.
        gui_test::Click(gui_test::Control(dlg, IDOK));
    });
    EXPECT_TRUE(seams.modal->mismatches.empty());
    EXPECT_TRUE(seams.messages->calls.empty());
}
