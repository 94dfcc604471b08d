// The editors from the main dialog and the host's call: the unit-price editor
// and the set folder manager on their menu commands, and the manager offered
// when the set in use is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data/tanka_jinken14.h"
#include "data/tanka_set.h"
#include "editors/tanka_hensyu_dlg.h"
#include "editors/tanka_ids.h"
#include "editors/tanka_jinken_dlg.h"
#include "editors/tanka_kirikae_dlg.h"
#include "platform/core/app.h"
#include "ui/hikaku_ids.h"
#include "ui/hikaku_test_util.h"

using namespace platform::gui;
using namespace hikaku_test;
using gui_test::Control;
using testing_support::TestHost;

namespace {
// True when the id stands at least once among the recorded modal runs, so a dialog opened twice
// passes too.
bool Ran(const RecordingSeams& seams, UINT id) {
    return std::count(seams.modal->runs.begin(), seams.modal->runs.end(), id) > 0;
}
}  // namespace

TEST(EditorCommands, AMissingSetOffersTheManagerAndOkGoesOnWithTheChosenSet) {
    TestHost host("B");
    ASSERT_TRUE(WriteTankaSet(host.SetFolder("B")));
    host.UseSet("gone");
    // Whatever UseSet leaves behind, the set in use has no folder from here on, which is the state
    // under test.
    std::filesystem::remove_all(host.SetFolder("gone"));
    RecordingSeams seams;
    // The script is queued before RunSite because the manager opens inside that call, with no
    // command from the test.
    seams.modal->Push(tanka_ids::kirikae::kTemplate, [](CDialog& d) {
        auto& m = static_cast<CNVTankaKirikaeDlg&>(d);
        EXPECT_EQ(m.m_strSelected, "gone");
        // The missing set cannot be confirmed: OK stays disabled until a list row is chosen. Row 0
        // is B, as the label below shows.
        EXPECT_FALSE(Control(d, IDOK)->isEnabled());
        m.OnClickList2(0);
        gui_test::Click(Control(d, IDOK));
    });
    Site site;
    ASSERT_TRUE(LoadExample("single_pipe", site));
    std::string label;
    RunSite(seams, site, [&](CNVHikakuDlg& dlg) { label = dlg.m_Label.GetCaption(); });
    EXPECT_TRUE(seams.modal->mismatches.empty());
    ASSERT_EQ(seams.messages->calls.size(), 1u);  // the set was not found; no fallback
    EXPECT_EQ(label, "現在選択中の単価 ： B");
    // The choice outlives the dialog: the profile now holds the full folder path of B.
    EXPECT_EQ(platform::AppProfile().GetString("Path", "MavoPath", ""), host.SetFolder("B"));
}

TEST(EditorCommands, TheMenuOpensTheEditorOnTheSetInUseAndTheManager) {
    TestHost host("test");
    ASSERT_TRUE(WriteTankaSet(host.SetFolder("test")));
    RecordingSeams seams;
    Site site;
    ASSERT_TRUE(LoadExample("single_pipe", site));
    RunSite(seams, site, [&](CNVHikakuDlg& dlg) {
        EXPECT_EQ(dlg.GetMenu()->GetMenuState(hikaku::kCmdTankaHensyu, MF_BYCOMMAND) & MF_GRAYED, 0u);
        EXPECT_EQ(dlg.GetMenu()->GetMenuState(hikaku::kCmdTankaKirikae, MF_BYCOMMAND) & MF_GRAYED, 0u);
        // Each script is pushed just before its Trigger and runs inside it.
        seams.modal->Push(tanka_ids::hensyu::kTemplate, [](CDialog& d) {
            auto& editor = static_cast<CNVTankaHensyuDlg&>(d);
            EXPECT_EQ(editor.m_Label.GetCaption(), "現在選択中の単価 ： test");
            gui_test::Click(Control(d, tanka_ids::hensyu::kJinkenButton));
            // The cast is unchecked, so index 3 must remain the labour page.
            auto& labour = *static_cast<CNVTankaJinkenDlg*>(editor.GetPage(3));
            gui_test::TypeInCell(labour.m_Grid.Grid(), 1, 1, "25000");
            // Leaving the cell commits the typed price before OK saves.
            gui_test::ClickCell(labour.m_Grid.Grid(), 1, 2);
            gui_test::Click(Control(d, IDOK));
        });
        EXPECT_TRUE(dlg.GetMenu()->Trigger(hikaku::kCmdTankaHensyu));
        seams.modal->Push(tanka_ids::kirikae::kTemplate, [](CDialog& d) { gui_test::Click(Control(d, IDCANCEL)); });
        EXPECT_TRUE(dlg.GetMenu()->Trigger(hikaku::kCmdTankaKirikae));
        EXPECT_EQ(dlg.m_Label.GetCaption(), "現在選択中の単価 ： test");
    });
    EXPECT_TRUE(Ran(seams, 329));
    EXPECT_TRUE(Ran(seams, 454));
    // Reads the stored table back after the dialogs have closed: cell (1, 1) is the foreman's
    // price, so 25000 must have reached the file.
    CNVTankaJinken14 labour(FALSE);
    EXPECT_EQ(labour.m_nForeman, 25000);
}
