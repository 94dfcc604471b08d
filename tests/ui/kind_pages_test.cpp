// The estimation-kind pages 438 and 440 and the steel-pipe settings page
// 360: the buttons by method, the temporary-works check, the forced kinds,
// the material and joint choices and where they are stored.
#include "ui/prop_basho14_dlg.h"
#include "ui/prop_koukan_pages.h"
#include "ui/wizard_ids.h"
#include "wizard_fixture.h"

using namespace wizard_test;

namespace {

// The pointers lead into the document passed in, so a loop over them reads the values as they
// stand at that moment, inside Run or after it; they must not outlive the document.
std::vector<CNVSekisanKoukan*> Steel(CNVMoneyWork& d) {
    return {&d.m_Kani, &d.m_Boring, &d.m_Down, &d.m_BH, &d.m_MDown};
}

// Toggles a check-box cell with the space bar and leaves it for the cell below.
void ToggleCell(platform::gui::GridWidget* g, long col, long row) {
    gui_test::ClickCell(g, col, row);
    gui_test::Key(g, Qt::Key_Space);
    // Row 1 is left for row 2 and any other row for row 1, so the second click always lands on a
    // different cell of the same column.
    gui_test::ClickCell(g, col, row == 1 ? 2 : 1);
}

}  // namespace

TEST_F(WizardTest, HSectionSimpleEstimateFinishesOnTheKindPageOnlyWithATemporaryCost) {
    SetKinds(1, 0);
    EXPECT_EQ(Run([&](CMyPropertySheet& s) {
                  // A failing ASSERT inside the lambda returns from the lambda alone; the checks
                  // after Run are still carried out.
                  ASSERT_TRUE(GoTo(s, 438));
                  CNVPropKoukan14Dlg& p = *s.m_pKoukanPage;
                  EXPECT_TRUE(p.IsDlgButtonChecked(wizard::kKindKaniRadio));
                  EXPECT_EQ(Buttons(s), "BF");
                  EXPECT_TRUE(Enabled(p, wizard::kKasetsuEdit));
                  EXPECT_FALSE(Enabled(p, wizard::kOtherMethodCheck));
                  EXPECT_FALSE(Enabled(p, wizard::kCraneCheck));
                  RenderPage(s, "wizard_438");
                  Finish(s);
                  ASSERT_EQ(seams.messages->calls.size(), 1u);
                  EXPECT_EQ(seams.messages->calls[0].text, "仮設費を入力してください");
                  EXPECT_FALSE(s.HasEnded());
                  TypeEdit(p, wizard::kKasetsuEdit, "85000");
                  TypeEdit(p, wizard::kSteelLengthEdit, "10");
                  Choose(p, wizard::kRegionCombo, 9);
                  Finish(s);
                  // The count is cumulative: it stays at 1 because the second Finish, now with a
                  // cost, adds no message to the first one.
                  EXPECT_EQ(seams.messages->calls.size(), 1u);
              }),
              IDOK);
    EXPECT_EQ(doc.m_nSekisanKind, 0);
    EXPECT_EQ(doc.m_Kani.m_nKasetsuCost, 85000);
    // Length and region are typed once, with the simple estimate chosen, yet all five methods must
    // receive them, so that a later change of kind finds the same values.
    for (CNVSekisanKoukan* m : Steel(doc)) {
        EXPECT_DOUBLE_EQ(m->m_dSteelLength, 10.0);
        EXPECT_EQ(m->m_nRegion, 9);
    }
}

// A standard length that its edit refuses never reaches the methods: the
// edit goes back to the last valid one, which Next carries on.
TEST_F(WizardTest, ARefusedStandardLengthIsNotStored) {
    SetKinds(0, 8);
    Run([&](CMyPropertySheet& s) {
        ASSERT_TRUE(GoTo(s, 438));
        CNVPropKoukan14Dlg& p = *s.m_pKoukanPage;
        // A valid 12 goes in first, so that the refusal of 150 has an earlier value to fall back
        // to.
        TypeEdit(p, wizard::kSteelLengthEdit, "12");
        TypeEdit(p, wizard::kSteelLengthEdit, "150");
        ASSERT_EQ(seams.messages->calls.size(), 1u);
        EXPECT_EQ(seams.messages->calls.back().text, "入力範囲は\n1.00～99.99です");
        // The restored text is the number formatted with two decimals, not the "12" that was
        // typed.
        EXPECT_EQ(p.GetDlgItemText(wizard::kSteelLengthEdit), "12.00");
        Next(s);
        EXPECT_EQ(ActiveTemplate(s), 360u);
        Close(s);
    });
    // The sheet was closed without Finish, so this also shows that the length is already in the
    // document by then.
    for (CNVSekisanKoukan* m : Steel(doc)) EXPECT_DOUBLE_EQ(m->m_dSteelLength, 12.0);
}

TEST_F(WizardTest, KindRadiosSetTheButtonsTheOptionsAndTheKind) {
    SetKinds(1, 0);
    // Starts the switch at 0, so the single click on the crane check box below has to turn it to
    // 1.
    doc.m_Down.m_nCraneOnSite = 0;
    Run([&](CMyPropertySheet& s) {
        ASSERT_TRUE(GoTo(s, 438));
        CNVPropKoukan14Dlg& p = *s.m_pKoukanPage;
        gui_test::Click(W(p, wizard::kKindDownRadio));
        // The kind is in the document right after the click on the radio button, before any Next.
        EXPECT_EQ(doc.m_nSekisanKind, 9);
        EXPECT_EQ(Buttons(s), "BN");
        EXPECT_FALSE(Enabled(p, wizard::kKasetsuEdit));
        EXPECT_TRUE(Enabled(p, wizard::kCraneCheck));
        EXPECT_TRUE(Enabled(p, wizard::kDownRangeText));
        EXPECT_FALSE(Enabled(p, wizard::kBoringRangeText));
        gui_test::Click(W(p, wizard::kCraneCheck));
        EXPECT_EQ(doc.m_Down.m_nCraneOnSite, 1);
        gui_test::Click(W(p, wizard::kOtherMethodCheck));
        EXPECT_EQ(doc.m_bOtherMethod, 0);
        gui_test::Click(W(p, wizard::kKindBoringRadio));
        EXPECT_EQ(doc.m_nSekisanKind, 8);
        // The crane option belongs to kind 9 alone among the kinds tried here; going from 9 to 8
        // has to disable it again.
        EXPECT_FALSE(Enabled(p, wizard::kCraneCheck));
        EXPECT_TRUE(Enabled(p, wizard::kBoringRangeText));
        // A value outside the edit's limits is refused by the edit.
        TypeEdit(p, wizard::kSteelLengthEdit, "0.5");
        EXPECT_FALSE(seams.messages->calls.empty());
        // Puts a valid length in place of the refused 0.5, which lies below the lower limit of
        // 1.00, before moving on.
        TypeEdit(p, wizard::kSteelLengthEdit, "6");
        Next(s);
        // With pile kind 1 Next leads from 438 straight to 439; the settings page 360 comes in
        // between for steel pipes.
        EXPECT_EQ(ActiveTemplate(s), 439u);
        Close(s);
    });
}

TEST_F(WizardTest, SteelPipesWithTheSimpleEstimateFinishOnTheSettingsPage) {
    SetKinds(0, 0);
    // One method starts with screw joints (1), so the welded joint expected on the settings page
    // cannot simply come from untouched data.
    doc.m_BH.m_nJointType = 1;
    EXPECT_EQ(Run([&](CMyPropertySheet& s) {
                  ASSERT_TRUE(GoTo(s, 438));
                  // Kind 0 ends on this page for H-sections, but steel pipes still have page 360
                  // ahead, hence Next instead of Finish.
                  EXPECT_EQ(Buttons(s), "BN");
                  Next(s);  // the temporary cost is asked for at Finish on this way
                  ASSERT_EQ(ActiveTemplate(s), 360u);
                  Finish(s);
                  ASSERT_EQ(seams.messages->calls.size(), 1u);
                  EXPECT_EQ(seams.messages->calls[0].text, "仮設費を入力してください");
                  EXPECT_FALSE(s.HasEnded());
                  // The refused Finish leaves the sheet open on 360, while the cost edit sits on
                  // 438, so the way leads back and forward again.
                  Back(s);
                  TypeEdit(*s.m_pKoukanPage, wizard::kKasetsuEdit, "85000");
                  Next(s);
                  ASSERT_EQ(ActiveTemplate(s), 360u);
                  CNVPropKoukanSetteiDlg& p = *s.m_pSetteiPage;
                  EXPECT_EQ(Buttons(s), "BF");
                  EXPECT_TRUE(p.IsDlgButtonChecked(wizard::kWeldRadio));
                  // The simple estimate forces the welded joint, so both radio buttons and their
                  // label are disabled.
                  for (int id : {wizard::kWeldRadio, wizard::kScrewRadio, wizard::kJointLabel})
                      EXPECT_FALSE(Enabled(p, id));
                  RenderPage(s, "wizard_360");
                  Finish(s);
              }),
              IDOK);
    EXPECT_EQ(seams.messages->calls.size(), 1u);
    EXPECT_EQ(doc.m_Kani.m_nKasetsuCost, 85000);
    // Flag 5 follows the joint choice: 1 for screw joints, 0 for welded ones.
    for (CNVSekisanKoukan* m : Steel(doc)) EXPECT_EQ(m->m_bMaterial[5], 0);
}

TEST_F(WizardTest, DoublePipesHaveNoDownTheHoleHammer) {
    // Kind 9 is not available for pile kind 3, so the page has to fall back to kind 0, which is
    // also what ends up in the document.
    SetKinds(3, 9);
    EXPECT_EQ(Run([&](CMyPropertySheet& s) {
                  ASSERT_TRUE(GoTo(s, 438));
                  CNVPropKoukan14Dlg& p = *s.m_pKoukanPage;
                  EXPECT_FALSE(Enabled(p, wizard::kKindDownRadio));
                  EXPECT_TRUE(p.IsDlgButtonChecked(wizard::kKindKaniRadio));
                  EXPECT_FALSE(Enabled(p, wizard::kCraneCheck));
                  // The fallback to the simple estimate brings its demand for a temporary cost;
                  // without one, Finish would be refused.
                  TypeEdit(p, wizard::kKasetsuEdit, "1000");
                  ASSERT_TRUE(GoTo(s, 360));
                  Finish(s);
              }),
              IDOK);
    EXPECT_EQ(doc.m_nSekisanKind, 0);
}

TEST_F(WizardTest, MaterialTargetsAndScrewJointsReachTheSteelMethodsAndTheJointCounts) {
    SetKinds(0, 8);
    AddPile(18.0, 0.0);
    AddPile(24.5, 0.0);
    SetLayer(0, 30.0, 2);
    Run([&](CMyPropertySheet& s) {
        ASSERT_TRUE(GoTo(s, 360));
        CNVPropKoukanSetteiDlg& p = *s.m_pSetteiPage;
        EXPECT_EQ(Buttons(s), "BN");
        EXPECT_EQ(p.m_Grid.GetCellText(1, 1), "1");
        EXPECT_EQ(p.m_Grid.GetCellText(1, 2), "1");
        ToggleCell(p.m_Grid.Grid(), 1, 1);
        EXPECT_EQ(p.m_Grid.GetCellText(1, 1), "0");
        for (CNVSekisanKoukan* m : Steel(doc)) {
            // Switching row 1 off leaves flags 0 to 3 at 0, while flag 4 keeps its 1 along with
            // row 2.
            EXPECT_EQ(std::vector<int>(m->m_bMaterial, m->m_bMaterial + 5), (std::vector<int>{0, 0, 0, 0, 1}));
        }
        gui_test::Click(W(p, wizard::kScrewRadio));
        for (CNVSekisanKoukan* m : Steel(doc)) {
            EXPECT_EQ(m->m_bMaterial[5], 1);
            EXPECT_EQ(m->m_bMaterial[6], 1);
        }
        EXPECT_EQ(doc.m_Kani.m_nJointType, 1);
        EXPECT_EQ(doc.m_Boring.m_nJointType, 1);
        EXPECT_EQ(doc.m_Down.m_nJointType, 1);
        EXPECT_EQ(doc.m_BH.m_nJointType, 1);
        Next(s);
        ASSERT_EQ(ActiveTemplate(s), 439u);
        CNVPropBasho14Dlg& b = *s.m_pBashoPage;
        // The quotient is about 2.04, giving 2 joints; the 18 m pile would give 1.5 and so only 1,
        // which shows that the longer pile decides.
        EXPECT_EQ(b.m_Joint1Edit.GetTextValue(), "2");  // 24.5 m / 12 m
        EXPECT_EQ(b.m_Joint2Edit.GetTextValue(), "2");
        Back(s);
        gui_test::Click(W(p, wizard::kWeldRadio));
        Next(s);
        // The count is worked out anew when the page is entered again, so the 2 from the screw
        // joints does not linger.
        EXPECT_EQ(b.m_Joint1Edit.GetTextValue(), "0");
        Finish(s);
    });
    EXPECT_EQ(doc.m_BH.m_byJointCount1, 0);
    for (CNVSekisanKoukan* m : Steel(doc)) EXPECT_EQ(m->m_bMaterial[5], 0);
}

TEST_F(WizardTest, FirstPileShowsItsSettingsColumnAndMaterialsNoPileAllowsAreOff) {
    SetKinds(3, 8);
    CNVPileData& pile = AddPile(10.0, 0.0);
    pile.m_byGridColumn = 5;
    pile.m_nOuterMaterial[4] = 1;  // only SCW-CF, outside or inside
    // The second pile has the material on the inside only, so both the outer and the inner lists
    // are represented.
    AddPile(10.0, 0.0).m_nInnerMaterial[4] = 1;
    SetLayer(0, 30.0, 2);
    Run([&](CMyPropertySheet& s) {
        ASSERT_TRUE(GoTo(s, 360));
        CNVPropKoukanSetteiDlg& p = *s.m_pSetteiPage;
        for (long c = 2; c <= 11; ++c) {
            p.m_Grid.SetCol(c);
            // Column number 5 of the first pile appears as grid column 4, one lower; the other
            // columns from 2 to 11 stay hidden.
            EXPECT_EQ(p.m_Grid.GetColHidden(), c != 4) << c;
        }
        EXPECT_EQ(p.m_Grid.GetCellText(1, 1), "0");
        // GetLock and GetBackColor refer to the current cell, so column and row must be set before
        // they are called.
        p.m_Grid.SetCol(1);
        p.m_Grid.SetRow(1);
        EXPECT_TRUE(p.m_Grid.GetLock());
        EXPECT_EQ(p.m_Grid.GetBackColor(), RGB(192, 192, 192));
        EXPECT_EQ(p.m_Grid.GetCellText(1, 2), "1");
        Close(s);
    });
    // Nothing was clicked in the grid and the sheet was merely closed, yet the flags in all five
    // methods match what the piles allow.
    for (CNVSekisanKoukan* m : Steel(doc))
        EXPECT_EQ(std::vector<int>(m->m_bMaterial, m->m_bMaterial + 5), (std::vector<int>{0, 0, 0, 0, 1}));
}

TEST_F(WizardTest, ConcretePilesFinishOnTheirPageUnlessTheBeyondRangeSwitchIsOn) {
    SetKinds(4, 8);
    // Starts with the switch on, so Next leads to 439; the later click turns it off and makes 440
    // the last page.
    doc.m_bOtherMethod = 1;
    EXPECT_EQ(Run([&](CMyPropertySheet& s) {
                  ASSERT_TRUE(GoTo(s, 440));
                  CNVPropSinso14Dlg& p = *s.m_pSinsoPage;
                  EXPECT_EQ(Buttons(s), "BN");
                  RenderPage(s, "wizard_440");
                  Next(s);
                  EXPECT_EQ(ActiveTemplate(s), 439u);
                  Back(s);
                  gui_test::Click(W(p, wizard::kOtherMethodCheck));
                  EXPECT_EQ(Buttons(s), "BF");
                  gui_test::Click(W(p, wizard::kExcavatorCheck));
                  Choose(p, wizard::kLinerCombo, 3);
                  Finish(s);
              }),
              IDOK);
    // The document started with kind 8; concrete piles force kind 10 without any choice by the
    // user.
    EXPECT_EQ(doc.m_nSekisanKind, 10);
    EXPECT_EQ(doc.m_bOtherMethod, 0);
    EXPECT_EQ(doc.m_Sinso.m_nExcavatorAccess, 0);
    EXPECT_EQ(doc.m_Sinso.m_nLinerThickness, 3);
}

TEST_F(WizardTest, ScrewJointsWithoutAStandardLengthGiveNoJointCount) {
    SetKinds(0, 8);
    // The same 24.5 m pile gives 2 joints with a 12 m standard length, so the 0 expected below is
    // due to the blank length alone.
    AddPile(24.5, 0.0);
    SetLayer(0, 30.0, 2);
    Run([&](CMyPropertySheet& s) {
        ASSERT_TRUE(GoTo(s, 438));
        TypeEdit(*s.m_pKoukanPage, wizard::kSteelLengthEdit, "");  // blank: no standard length
        ASSERT_TRUE(GoTo(s, 360));
        gui_test::Click(W(*s.m_pSetteiPage, wizard::kScrewRadio));
        ASSERT_TRUE(GoTo(s, 439));
        // Without a length there is nothing to divide by, and the count has to come out as 0
        // although screw joints are chosen.
        EXPECT_EQ(s.m_pBashoPage->m_Joint1Edit.GetTextValue(), "0");
        Finish(s);
    });
    EXPECT_EQ(doc.m_BH.m_byJointCount1, 0);
}
