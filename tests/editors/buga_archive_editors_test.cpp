// The two archive editors: the boring-machine productivity editor (one
// master table, page copies that follow every change, one write at OK) and
// the screw-joint time editor (a write only after a change).
#include <gtest/gtest.h>

#include "bugaed_test_util.h"
#include "data/buga_mboring14.h"
#include "data/buga_mneji14.h"
#include "editors/buga_ids.h"
#include "editors/buga_mboring_dlg.h"
#include "editors/buga_neji_dlg.h"
#include "editors/buga_page.h"

using namespace bugaed_test;
using gui_test::Click;
using gui_test::Control;
using namespace buga_ids;

namespace {

// Every test gets its own host and thus its own data folder, so an archive exists only if the test
// or its editor wrote it. The helpers read the saved file back or build the built-in values, which
// the tests compare with what the editor stored.
class ArchiveEditorTest : public ::testing::Test {
protected:
    std::string BoringPath() const { return host.DataFolder() + "/" + CNVMBoringBuga::kFileName; }
    std::string NejiPath() const { return host.DataFolder() + "/" + CNVMNejiBuga::kFileName; }
    static CNVMBoringBuga Boring() {
        CNVMBoringBuga t;
        // LoadSave(0) reads the archive, and LoadSave(1) writes it where a test prepares a file.
        t.LoadSave(0);
        return t;
    }
    static CNVMBoringBuga Defaults() {
        CNVMBoringBuga t;
        t.SetDefaults();
        return t;
    }
    // Changes on the first and the last page of the boring-machine editor.
    static void EditFirstAndLastPage(CDialog& d) {
        // The cast holds because the scripts that call this are queued for the boring-machine
        // template.
        auto& frame = static_cast<CNVMBoringBugaDlg&>(d);
        gui_test::TypeInCell(GridOf(*frame.GetPage(0), mboring::sekou1::kCrew), 1, 1, "1.5");
        CNVEditorPage& wear = ShowPage(d, mboring::frame::kSyoumouButton, 3);
        // Cells are addressed column first and counted from 1, while the arrays are row first and
        // counted from 0: column 2, row 3 is m_dBitWearRate[2][1].
        gui_test::TypeInCell(GridOf(wear, mboring::syoumou::kBitWear), 2, 3, "7.5");
    }

    testing_support::TestHost host;
    RecordingSeams seams;
};

}  // namespace

TEST_F(ArchiveEditorTest, BoringOkWritesTheChangesOfEveryPageOnceAndPageSwitchesWriteNothing) {
    CNVMBoringBugaDlg dlg(nullptr);
    // The script is queued under the dialog's template and runs inside DoModal, so it has to be
    // pushed before that call.
    seams.modal->Push(mboring::frame::kTemplate, [this](CDialog& d) {
        EditFirstAndLastPage(d);
        // One more page switch after both edits, so the check that follows covers leaving a
        // changed page as well.
        ShowPage(d, mboring::frame::kSekou2Button, 1);
        EXPECT_FALSE(Exists(BoringPath()));
        Click(Control(d, IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_TRUE(Exists(BoringPath()));
    const CNVMBoringBuga t = Boring(), def = Defaults();
    EXPECT_DOUBLE_EQ(t.m_dCrew[0], 1.5);
    // Typed on the last page, which was no longer shown when OK was pressed.
    EXPECT_DOUBLE_EQ(t.m_dBitWearRate[2][1], 7.5);
    // The pages that were not changed keep the values loaded.
    EXPECT_DOUBLE_EQ(t.m_dMiscRate, def.m_dMiscRate);
    EXPECT_DOUBLE_EQ(t.m_dMortarLoss[1][2], def.m_dMortarLoss[1][2]);
    EXPECT_DOUBLE_EQ(t.m_dSetupDays[2][3], def.m_dSetupDays[2][3]);
    EXPECT_TRUE(seams.messages->calls.empty());
}

TEST_F(ArchiveEditorTest, BoringCancelWritesNothing) {
    // Without an archive, Cancel must not create one; with one, it must leave the bytes as they
    // were.
    for (bool present : {false, true}) {
        if (present) {
            CNVMBoringBuga t = Defaults();
            ASSERT_TRUE(t.LoadSave(1));
        }
        const auto before = testing_support::ReadAll(BoringPath());
        CNVMBoringBugaDlg dlg(nullptr);
        seams.modal->Push(mboring::frame::kTemplate, [](CDialog& d) {
            EditFirstAndLastPage(d);
            // Adds a change in a plain edit field on a middle page, so grids and edits are both
            // discarded.
            TypeInEdit(ShowPage(d, mboring::frame::kSekou2Button, 1), mboring::sekou2::kMiscRate, "55.5");
            Click(Control(d, IDCANCEL));
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(Exists(BoringPath()), present);
        EXPECT_EQ(testing_support::ReadAll(BoringPath()), before);
    }
}

TEST_F(ArchiveEditorTest, BoringEmptiedCellIsStoredAsZeroAndTheMortarGridShowsZero) {
    {
        CNVMBoringBuga t = Defaults();
        t.m_dMortarLoss[0][0] = 0.0;
        // The two cells differ on screen: 0.0 shows as 0.00 in the mortar grid, while -9.9 shows
        // as an empty cell.
        t.m_dMortarLoss[0][1] = -9.9;
        ASSERT_TRUE(t.LoadSave(1));
    }
    CNVMBoringBugaDlg dlg(nullptr);
    seams.modal->Push(mboring::frame::kTemplate, [](CDialog& d) {
        auto& frame = static_cast<CNVMBoringBugaDlg&>(d);
        // Column 3 of the only row checked here is m_dDrillDays[2], which must come back as 0.0.
        EmptyCell(*frame.GetPage(0), mboring::sekou1::kDrillDays, 3, 1);
        CNVEditorPage& fill = ShowPage(d, mboring::frame::kNakazumeButton, 2);
        EXPECT_EQ(CellText(fill, mboring::nakazume::kMortarLoss, 1, 1), "0.00");
        EXPECT_EQ(CellText(fill, mboring::nakazume::kMortarLoss, 2, 1), "");
        TypeInEdit(fill, mboring::nakazume::kMortarLossRate, "0.25");
        Click(Control(d, IDOK));
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    const CNVMBoringBuga t = Boring();
    EXPECT_EQ(t.m_dDrillDays[2], 0.0);
    EXPECT_DOUBLE_EQ(t.m_dMortarLossRate, 0.25);
    // Reading the mortar grid back stores its empty cell as 0.0.
    EXPECT_EQ(t.m_dMortarLoss[0][1], 0.0);

    CNVMBoringBugaDlg again(nullptr);
    seams.modal->Push(mboring::frame::kTemplate, [](CDialog& d) {
        // The drilling days treat zero differently from the mortar grid: the stored 0.0 shows as
        // an empty cell again.
        EXPECT_EQ(CellText(*static_cast<CNVEditorFrame&>(d).GetPage(0), mboring::sekou1::kDrillDays, 3, 1), "");
    });
    again.DoModal();
}

TEST_F(ArchiveEditorTest, BoringSoilColumnsOfDrillingDaysAndBitWearMapToTheirOwnFields) {
    {
        CNVMBoringBuga t = Defaults();
        // Each column gets its own value, 0.11 to 0.55 here and 10 to 14 for the wear, so swapped
        // or doubled columns show up.
        for (int i = 0; i < 5; ++i) t.m_dDrillDays[i] = 0.11 * (i + 1);
        for (int c = 0; c < 5; ++c) t.m_dBitWearRate[0][c] = 10.0 + c;
        ASSERT_TRUE(t.LoadSave(1));
    }
    CNVMBoringBugaDlg dlg(nullptr);
    seams.modal->Push(mboring::frame::kTemplate, [](CDialog& d) {
        auto& frame = static_cast<CNVMBoringBugaDlg&>(d);
        for (long c = 1; c <= 5; ++c) {
            EXPECT_EQ(CellText(*frame.GetPage(0), mboring::sekou1::kDrillDays, c, 1),
                      FormatDouble(0.11 * double(c), 0.0, 1, 2));
            // The wear page is read without pressing its button, so it must be filled before it is
            // first shown. Column 1 expects 9.0 + 1 = 10.
            EXPECT_EQ(CellText(*frame.GetPage(3), mboring::syoumou::kBitWear, c, 1),
                      FormatDouble(9.0 + double(c), 0.0, 1, 2));
        }
    });
    dlg.DoModal();
}

TEST_F(ArchiveEditorTest, BoringArchiveThatCannotBeWrittenIsReportedAndTheEditorStaysOpen) {
    std::filesystem::create_directory(BoringPath());  // a folder where the file should go
    CNVMBoringBugaDlg dlg(nullptr);
    seams.modal->Push(mboring::frame::kTemplate, [this](CDialog& d) {
        EditFirstAndLastPage(d);
        Click(Control(d, IDOK));
        EXPECT_FALSE(d.HasEnded());
        // The count is asserted before calls[0] is used. A failing ASSERT leaves only this script,
        // and DoModal still returns.
        ASSERT_EQ(seams.messages->calls.size(), 1u);
        EXPECT_EQ(seams.messages->calls[0].text, kBugaSaveFailed);
    });
    // The script ends with the dialog still open, and DoModal then returns IDCANCEL.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(ArchiveEditorTest, NejiWritesOnlyAfterAChange) {
    // time0 is the first time expected in the file and is looked at only where written is true.
    struct Case {
        const char* name;
        std::vector<std::string> typed;  // in order; "-" empties the cell
        int button;
        bool written;
        double time0;
    };
    // A change is noted by the typing, not by comparing values: 12.5 followed by the old 30 still
    // writes the file.
    const Case cases[] = {
        {"ok without change", {}, IDOK, false, 0},       {"cancel after change", {"12.5"}, IDCANCEL, false, 0},
        {"ok after change", {"12.5"}, IDOK, true, 12.5}, {"old value typed back", {"12.5", "30"}, IDOK, true, 30.0},
        {"emptied cell", {"-"}, IDOK, true, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the archive makes each case start from the built-in 30.00 and ties the
        // existence check to this case alone.
        std::filesystem::remove(NejiPath());
        CNVNejiJikanDlg dlg(nullptr);
        // Capturing c by reference holds because the script runs within DoModal, in the same pass
        // of the loop.
        seams.modal->Push(neji::page::kTemplate, [&c](CDialog& d) {
            EXPECT_EQ(CellText(d, neji::page::kGrid, 1, 1), "30.00");
            EXPECT_EQ(CellText(d, neji::page::kGrid, 2, 1), "30.00");
            for (const std::string& t : c.typed) {
                if (t == "-")
                    EmptyCell(d, neji::page::kGrid, 1, 1);
                else
                    gui_test::TypeInCell(GridOf(d, neji::page::kGrid), 1, 1, t);
            }
            Click(Control(d, c.button));
        });
        EXPECT_EQ(dlg.DoModal(), c.button);
        ASSERT_EQ(Exists(NejiPath()), c.written);
        if (!c.written) continue;
        CNVMNejiBuga t;
        t.LoadSave(0);
        EXPECT_DOUBLE_EQ(t.GetTime(0), c.time0);
        // The second time was not touched and must be saved with its old value.
        EXPECT_DOUBLE_EQ(t.GetTime(1), 30.0);
    }
    // The emptied time shows as an empty cell the next time.
    CNVNejiJikanDlg dlg(nullptr);
    // This reads the file left by the loop's last case, so the emptied-cell case has to stay last.
    seams.modal->Push(neji::page::kTemplate, [](CDialog& d) { EXPECT_EQ(CellText(d, neji::page::kGrid, 1, 1), ""); });
    dlg.DoModal();
}
