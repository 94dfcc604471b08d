// The dialogs opened from the breakdown: the work-unit-price sheet, the
// time and days information and the steel-pipe prices by material.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include "common/temp_dir.h"
#include "utiwake_fixture.h"
#include "gui/gui_test_util.h"
#include "platform/gui/recording_seams.h"
#include "ui/jikan_jouhou_dlg.h"
#include "ui/sagyou_tanka_dlg.h"
#include "ui/sekou_nissu_dlg.h"
#include "ui/utiwake_dlg.h"
#include "ui/utiwake_ids.h"
#include "ui/zaisitu_tanka_dlg.h"

using namespace platform::gui;
using breakdown_test::Fixture;
using breakdown_test::TextOf;
using gui_test::Control;

namespace {

// Opens each dialog modally with a scripted user and compares the texts, colours and clipboard
// content it shows with fixed expectations. The fixture supplies the document and an owner dialog
// whose selected row is set before each test. Run queues the script under the dialog's template id
// and then calls DoModal, so the checks inside a script run while the dialog's controls exist. The
// steel price tests reuse this with another selected row, while the last table of result codes
// calls the cell function directly, without a dialog.
class Opened : public ::testing::Test {
protected:
    testing_support::TestHost host;
    RecordingSeams seams;
    // Must stay declared before the owner, which is constructed from its main dialog; members are
    // built in declaration order and destroyed in reverse.
    Fixture fx;
    CNVUtiwakeDlg owner{&fx.main};

    void SetUp() override { owner.m_nSelRow = 1; }
    template <class Dlg>
    void Run(Dlg& dlg, std::function<void(CDialog&)> script) {
        // The script has to be queued before DoModal, because the modal loop is where it gets
        // played.
        seams.modal->Push(dlg.GetTemplateID(), std::move(script));
        dlg.DoModal();
        // The list of runs keeps growing within a test, so a test that calls Run twice must clear
        // it in between. A failed ASSERT here leaves only Run, not the calling test.
        ASSERT_EQ(seams.modal->runs.size(), 1u);
    }
};

TEST_F(Opened, SheetShowsItsRowsTheTotalRowAndTheLine) {
    CNVSagyouTankaDlg dlg(&owner);
    dlg.m_nLine = 0;
    Run(dlg, [&](CDialog& d) {
        EXPECT_EQ(TextOf(d, sagyou_tanka::kNameId), "削孔工");
        EXPECT_EQ(TextOf(d, sagyou_tanka::kSpecId), "φ400");
        EXPECT_EQ(TextOf(d, sagyou_tanka::kTotalId), "58,750");
        EXPECT_EQ(TextOf(d, sagyou_tanka::kCaptionId), "(本当り)");
        // Cells are addressed column first, then row. The amount is quantity times unit price:
        // 1.2500 x 1,000 = 1,250.
        const char* first[7] = {"作業1", "規格1", "人", "1.2500", "1,000", "1,250", ""};
        for (long c = 1; c <= 7; ++c) EXPECT_EQ(dlg.m_Grid.GetCellText(c, 1), first[c - 1]) << c;
        // Row 6 is the total row directly after the work rows; its amount equals the total field
        // above the grid, and row 7 stays blank.
        EXPECT_EQ(dlg.m_Grid.GetCellText(1, 6), "計");
        EXPECT_EQ(dlg.m_Grid.GetCellText(6, 6), "58,750");
        EXPECT_EQ(dlg.m_Grid.GetCellText(4, 6), "1.0000");
        EXPECT_EQ(dlg.m_Grid.GetCellText(1, 7), "");
        EXPECT_EQ(dlg.m_Grid.GetCellText(7, 0), "摘要");
        gui_test::Render(d.GetSafeHwnd(), "dlg_328_work_unit_price");
        gui_test::Click(Control(d, sagyou_tanka::kCopyId));
    });
    // Read after the dialog has closed, so the copied text must outlive it. Each line starts with
    // the row number, followed by the seven columns separated by tabs; the empty last column
    // leaves the trailing tab.
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    // Index 6 is read below, so the test has to stop here if fewer lines were copied.
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[1].toStdString(), "1\t作業1\t規格1\t人\t1.2500\t1,000\t1,250\t");
    EXPECT_TRUE(lines[6].startsWith("6\t計\t"));
}

TEST_F(Opened, SheetOfALineWithoutRowsShowsOnlyTheLine) {
    CNVSagyouTankaDlg dlg(&owner);
    dlg.m_nLine = 1;
    Run(dlg, [&](CDialog& d) {
        EXPECT_EQ(TextOf(d, sagyou_tanka::kNameId), "機械損料");
        // Without rows the total is empty, not "0".
        EXPECT_EQ(TextOf(d, sagyou_tanka::kTotalId), "");
        EXPECT_EQ(dlg.m_Grid.GetCellText(1, 1), "");
    });
}

TEST_F(Opened, TimesShowTwoDecimalsBlanksEmptyAndNoWeldingRow) {
    CNVJikanJouhouDlg dlg(&owner);
    dlg.m_nSelRow = 1;
    Run(dlg, [&](CDialog& d) {
        EXPECT_EQ(TextOf(d, jikan_jouhou::kValueIds[0]), "");  // Tc not computed
        EXPECT_EQ(TextOf(d, jikan_jouhou::kValueIds[1]), "150.00");
        EXPECT_EQ(TextOf(d, jikan_jouhou::kValueIds[2]), "42.50");
        EXPECT_EQ(TextOf(d, jikan_jouhou::kValueIds[3]), "12.25");
        EXPECT_EQ(TextOf(d, jikan_jouhou::kValueIds[4]), "");
        EXPECT_EQ(TextOf(d, jikan_jouhou::kValueIds[8]), "5.00");
        // Label, unit and value of this row go together: the first two are hidden and the value is
        // empty.
        EXPECT_FALSE(d.GetDlgItem(jikan_jouhou::kT7LabelId)->IsWindowVisible());
        EXPECT_FALSE(d.GetDlgItem(jikan_jouhou::kT7UnitId)->IsWindowVisible());
        EXPECT_EQ(TextOf(d, jikan_jouhou::kValueIds[7]), "");
        gui_test::Render(d.GetSafeHwnd(), "dlg_346_times");
    });
}

TEST_F(Opened, TimesFollowTheDisplayOrderAndRowsBeyondThePilesShowNothing) {
    // The selected row is a display position, not a pile index: row 0 now yields the 150.00 that
    // row 1 shows in unsorted order.
    fx.doc.m_nSortMode = 1;  // row 0 shows pile 1
    CNVJikanJouhouDlg dlg(&owner);
    dlg.m_nSelRow = 0;
    Run(dlg, [&](CDialog& d) { EXPECT_EQ(TextOf(d, jikan_jouhou::kValueIds[1]), "150.00"); });
    CNVJikanJouhouDlg beyond(&owner);
    beyond.m_nSelRow = 5;
    // Run expects exactly one recorded run, so the first one is dropped.
    seams.modal->runs.clear();
    Run(beyond, [&](CDialog& d) {
        for (int id : jikan_jouhou::kValueIds) EXPECT_EQ(TextOf(d, id), "") << id;
    });
}

// A part below 0 leaves the total empty; only exactly -1 is an empty part.
TEST_F(Opened, DaysTotalNeedsEveryPart) {
    // Works without an owner, as the parts are set directly on the dialog.
    CNVSekouNissuDlg dlg(nullptr);
    dlg.m_dDrillDays = 0.5;
    dlg.m_dPrepDays = -1.0;
    dlg.m_dFillDays = -0.5;
    dlg.m_dJointDays = 1.0;
    Run(dlg, [&](CDialog& d) {
        // Simply adding the parts would give 0.5 - 1.0 - 0.5 + 1.0 = 0.00; the expected result is
        // an empty field instead.
        EXPECT_EQ(TextOf(d, sekou_nissu::kTotalId), "");
        // Values are padded to five characters, so a blank stands where -0.50 has its sign.
        EXPECT_EQ(TextOf(d, sekou_nissu::kDrillId), " 0.50");
        EXPECT_EQ(TextOf(d, sekou_nissu::kPrepId), "");
        EXPECT_EQ(TextOf(d, sekou_nissu::kFillId), "-0.50");
        EXPECT_EQ(TextOf(d, sekou_nissu::kJointId), " 1.00");
        gui_test::Render(d.GetSafeHwnd(), "dlg_443_days");
    });
}

class SteelPrice : public Opened {
protected:
    void SetUp() override {
        // The base sets row 1, so it has to run before row 0 is chosen.
        Opened::SetUp();
        owner.m_nSelRow = 0;
    }
    // The colour is read from the grid's current cell, so each call moves that cell to the given
    // column and row.
    COLORREF Colour(CNVZaisituTankaDlg& dlg, long col, long row) {
        dlg.m_Grid.SetCol(col);
        dlg.m_Grid.SetRow(row);
        return dlg.m_Grid.GetForeColor();
    }
};

TEST_F(SteelPrice, SinglePipeShowsItsPriceAndTheExcludedMaterialInGrey) {
    CNVZaisituTankaDlg dlg(&owner);
    dlg.m_nSelRow = 0;
    Run(dlg, [&](CDialog& d) {
        EXPECT_EQ(dlg.m_Grid.GetCellText(2, 1), " 490材 ");
        EXPECT_EQ(dlg.m_Grid.GetCellText(2, 2), "径318.5×厚10.3");
        EXPECT_EQ(dlg.m_Grid.GetCellText(1, 3), "130,000");
        EXPECT_EQ(dlg.m_Grid.GetCellText(2, 3), "130,000");
        EXPECT_EQ(Colour(dlg, 2, 3), zaisitu_tanka::kBlack);
        // Column 1 carries only real prices; the reason for a missing one appears in the pipe's
        // own column.
        EXPECT_EQ(dlg.m_Grid.GetCellText(1, 4), "");
        EXPECT_EQ(dlg.m_Grid.GetCellText(2, 4), "積算対象外");
        EXPECT_EQ(Colour(dlg, 2, 4), zaisitu_tanka::kGrey);
        for (long r = 1; r <= 4; ++r) EXPECT_EQ(dlg.m_Grid.GetCellText(3, r), "") << r;
        EXPECT_EQ(dlg.m_Grid.GetCellText(0, 3), "SKK(SM)");
        gui_test::Render(d.GetSafeHwnd(), "dlg_412_steel_price");
    });
}

TEST_F(SteelPrice, DoublePipeShowsTheInnerPipeOnlyWithBothSizes) {
    fx.doc.m_PileArray.m_nPileKind = 3;
    CNVPileData& pile = fx.piles[0];
    pile.m_dInnerDiameter = 216.3;
    pile.m_dInnerThickness = 8.2;
    pile.m_dGradeQty[1] = 0.0;
    pile.m_dGradeQty[3] = 2.0;  // grade 570
    CNVCostBreakdown* bd = fx.doc.m_BreakdownArray.GetAtOrNull(0);
    // Results 0 and 1 both feed row 3, where the code of result 1 wins over the 150,000 of result
    // 0. Result 4 feeds row 4.
    bd->m_nInnerResult[0] = 150000;
    bd->m_nInnerResult[1] = kMaterialAskMaker;  // outweighs the price of kind 0
    bd->m_nInnerResult[4] = -1;
    CNVZaisituTankaDlg dlg(&owner);
    Run(dlg, [&](CDialog&) {
        EXPECT_EQ(dlg.m_Grid.GetCellText(3, 1), " 570材 ");
        EXPECT_EQ(dlg.m_Grid.GetCellText(3, 2), "径216.3×厚8.2");
        EXPECT_EQ(dlg.m_Grid.GetCellText(3, 3), "メーカー確認");
        EXPECT_EQ(Colour(dlg, 3, 3), zaisitu_tanka::kBlack);
        EXPECT_EQ(dlg.m_Grid.GetCellText(3, 4), "単価未入力");
        EXPECT_EQ(Colour(dlg, 3, 4), zaisitu_tanka::kGrey);
    });
    // The pile is a reference into the fixture, so the next dialog sees the change. One missing
    // size empties the whole inner column, prices included.
    pile.m_dInnerThickness = pile.m_dNull;
    CNVZaisituTankaDlg missing(&owner);
    seams.modal->runs.clear();
    Run(missing, [&](CDialog&) {
        for (long r = 1; r <= 4; ++r) EXPECT_EQ(missing.m_Grid.GetCellText(3, r), "") << r;
    });
}

// The sign alone does not decide the colour: -1 to -3 are grey, while -99999 and -99998 are black
// texts. 0 counts as a price and prints "0".
TEST(SteelPriceCell, EveryResultCodeHasItsTextAndColour) {
    struct Case {
        int code;
        const char* text;
        bool grey;
    } cases[] = {{-2, "積算対象外", true},
                 {-3, "製造範囲外", true},
                 {-1, "単価未入力", true},
                 {-99999, "メーカー確認", false},
                 {-99998, "規格のみ", false},
                 {1234567, "1,234,567", false},
                 {0, "0", false}};
    for (const Case& c : cases) {
        const auto cell = zaisitu_tanka::CellOfResult(c.code, -1);
        EXPECT_EQ(cell.text, c.text) << c.code;
        EXPECT_EQ(cell.grey, c.grey) << c.code;
    }
}

TEST_F(SteelPrice, PileWithoutGradeHasNoStrengthButItsSizes) {
    // Strength and sizes are filled independently, so clearing the grade quantity must not blank
    // the size row.
    fx.piles[0].m_dGradeQty[1] = 0.0;
    CNVZaisituTankaDlg dlg(&owner);
    Run(dlg, [&](CDialog&) {
        EXPECT_EQ(dlg.m_Grid.GetCellText(2, 1), "");
        EXPECT_EQ(dlg.m_Grid.GetCellText(2, 2), "径318.5×厚10.3");
    });
}

}  // namespace
