// The method-conditions page: what it shows by pile kind and method, the
// edits' checks that keep Finish back, where its values go, and its note.
#include "ui/prop_basho14_dlg.h"
#include "ui/prop_koukan_pages.h"
#include "ui/wizard_ids.h"
#include "wizard_fixture.h"

using namespace wizard_test;

// One wizard run per pile kind. The filling set before the run and read back after it shows what
// the page does to the document, and the checks inside the run show what the user sees.
TEST_F(WizardTest, MethodConditionsByPileKind) {
    struct Case {
        int pileKind;
        // True when the mortar radio can be clicked, and true when the second joint edit is
        // visible. Where the second edit is hidden, its label is expected to be empty as well.
        bool fillingEnabled, secondShown;
        const char* first;
        const char* second;
        const char* range22;
    };
    const Case cases[] = {
        {0, true, false, "継手箇所数(&L)", "", "( 22kW … 杭径φ510.1～ 950.0mm ,"},
        {1, false, false, "継手箇所数(&L)", "", "( 22kW … 杭径φ510.1～ 950.0mm ,"},
        {2, false, true, "鋼管の継手箇所数(&L)", "H形鋼の継手箇所数(&M)", "( 22kW … 杭径φ510.1～ 950.0mm ,"},
        {3, true, true, "外側鋼管の継手箇所数(&L)", "内側鋼管の継手箇所数(&M)", "( 22kW … 杭径φ510.1～ 950.0mm ,"},
        {4, false, false, "鉄筋の継手箇所数(&L)", "", "( 22kW … 設計杭径φ 510.1～1000.0mm ,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pileKind);
        SetKinds(c.pileKind, c.pileKind == 4 ? 10 : 8);
        // Each run starts from filling 1, so the 0 expected afterwards for kinds 1 and 2 has to
        // come from the run itself, and kind 3 does not start from what kind 2 left.
        doc.SetFillingMaterial(1);
        // The two counts differ, so edits filled the wrong way round would show. The second edit
        // must hold 4 even for the kinds that hide it.
        doc.m_BH.m_byJointCount1 = 3;
        doc.m_BH.m_byJointCount2 = 4;
        Run([&](CMyPropertySheet& s) {
            // A failed ASSERT leaves only this lambda; the filling check after Run is still
            // carried out.
            ASSERT_TRUE(GoTo(s, 439));
            CNVPropBasho14Dlg& p = *s.m_pBashoPage;
            EXPECT_EQ(Buttons(s), "BF");
            EXPECT_EQ(Enabled(p, wizard::kMortarRadio), c.fillingEnabled);
            // The group is disabled for kind 4 only. Kinds 1 and 2 keep it enabled although their
            // mortar radio is not.
            EXPECT_EQ(Enabled(p, wizard::kFillingGroup), c.pileKind != 4);
            EXPECT_EQ(p.GetDlgItemText(wizard::kJoint1Label), c.first);
            EXPECT_EQ(p.GetDlgItemText(wizard::kJoint2Label), c.second);
            EXPECT_EQ(p.GetDlgItem(wizard::kJoint2Edit)->IsWindowVisible(), c.secondShown);
            EXPECT_EQ(p.GetDlgItemText(wizard::kMachineRange22), c.range22);
            EXPECT_EQ(p.m_Joint1Edit.GetTextValue(), "3");  // the BH method's counts
            EXPECT_EQ(p.m_Joint2Edit.GetTextValue(), "4");
            EXPECT_EQ(p.m_HoursEdit.GetTextValue(), "5.0");
            // Kind 3 is the case with both the filling choice enabled and the second joint edit
            // shown, so its picture covers the most controls.
            if (c.pileKind == 3) RenderPage(s, "wizard_439");
            Close(s);
        });
        // H-section piles and pipes with an H-section inside are filled with mortar.
        EXPECT_EQ(doc.m_Down.m_nFilling, c.pileKind == 1 || c.pileKind == 2 ? 0 : 1);
    }
}

TEST_F(WizardTest, DownTheHoleHammerMovesByCraneWhenOneIsOnSite) {
    for (int crane : {1, 0}) {
        SCOPED_TRACE(crane);
        SetKinds(1, 9);
        doc.m_Down.m_nCraneOnSite = crane;
        Run([&](CMyPropertySheet& s) {
            ASSERT_TRUE(GoTo(s, 439));
            CNVPropBasho14Dlg& p = *s.m_pBashoPage;
            // The radios mirror m_nCraneOnSite: with 0 the crane radio reads 0 and the winch radio
            // 1 - 0 = 1. Both are disabled, so the user cannot change this.
            EXPECT_EQ(p.IsDlgButtonChecked(wizard::kCraneRadio), UINT(crane));
            EXPECT_EQ(p.IsDlgButtonChecked(wizard::kWinchRadio), UINT(1 - crane));
            EXPECT_FALSE(Enabled(p, wizard::kWinchRadio));
            EXPECT_FALSE(Enabled(p, wizard::kCraneRadio));
            // With another method the moving method is the user's again.
            Back(s);
            gui_test::Click(W(*s.m_pKoukanPage, wizard::kKindBoringRadio));
            // Coming back to the page has to work out the enabled state again; setting it only
            // when the page is first built would leave the winch radio disabled here.
            Next(s);
            EXPECT_TRUE(Enabled(p, wizard::kWinchRadio));
            Close(s);
        });
    }
}

TEST_F(WizardTest, MethodConditionsAreStoredAndAnInvalidEditKeepsItsLastValue) {
    SetKinds(3, 8);
    EXPECT_EQ(
        Run([&](CMyPropertySheet& s) {
            ASSERT_TRUE(GoTo(s, 439));
            CNVPropBasho14Dlg& p = *s.m_pBashoPage;
            // Every edit refuses a value beyond its limits itself: one
            // message, and the edit keeps its last value.
            for (int id : {wizard::kRodLengthEdit, wizard::kHoursEdit, wizard::kJoint1Edit, wizard::kJoint2Edit}) {
                SCOPED_TRACE(id);
                std::string before = p.GetDlgItemText(id);
                // Messages add up over the four edits, so each pass compares with the count before
                // its own typing.
                std::size_t shown = seams.messages->calls.size();
                TypeEdit(p, id, "999");
                // ASSERT rather than EXPECT, because back() on an empty list in the next check
                // would be undefined.
                ASSERT_EQ(seams.messages->calls.size(), shown + 1);
                // rfind with position 0 tests for a prefix; the limits that follow it are not
                // compared.
                EXPECT_EQ(seams.messages->calls.back().text.rfind("入力範囲は\n", 0), 0u);
                EXPECT_EQ(p.GetDlgItemText(id), before);
            }
            TypeEdit(p, wizard::kRodLengthEdit, "2");
            TypeEdit(p, wizard::kHoursEdit, "6");
            TypeEdit(p, wizard::kJoint1Edit, "1");
            TypeEdit(p, wizard::kJoint2Edit, "2");
            // These three clicks are read back after the run as moving 1, filling 1 and machine 2.
            gui_test::Click(W(p, wizard::kCraneRadio));
            gui_test::Click(W(p, wizard::kConcreteRadio));
            gui_test::Click(W(p, wizard::kMachine30Radio));
            Finish(s);
        }),
        IDOK);
    // Rod length, moving method and filling are expected in all four methods, not just in the one
    // selected by SetKinds.
    for (double rod :
         {doc.m_Boring.m_dRodLength, doc.m_Down.m_dRodLength, doc.m_MDown.m_dRodLength, doc.m_BH.m_dRodLength})
        EXPECT_DOUBLE_EQ(rod, 2.0);
    for (int moving : {doc.m_Boring.m_nMachineMoving, doc.m_Down.m_nMachineMoving, doc.m_MDown.m_nMachineMoving,
                       doc.m_BH.m_nMachineMoving})
        EXPECT_EQ(moving, 1);
    for (int filling : {doc.m_Boring.m_nFilling, doc.m_Down.m_nFilling, doc.m_MDown.m_nFilling, doc.m_BH.m_nFilling})
        EXPECT_EQ(filling, 1);
    EXPECT_DOUBLE_EQ(doc.m_BH.m_dHoursPerDay, 6.0);
    EXPECT_EQ(doc.m_BH.m_byJointCount1, 1);
    EXPECT_EQ(doc.m_BH.m_byJointCount2, 2);
    EXPECT_EQ(doc.m_BH.m_nMachineSelect, 2);
    // The machine choice must also reach the conditions record, not only the BH method.
    EXPECT_EQ(doc.GetSekisanJouken().m_nMachineSelect, 2);
}

// A value that the page's check refuses never reaches the document: closing
// the wizard after the refusal hands back the last valid values.
TEST_F(WizardTest, RefusedMethodConditionsAreNotStored) {
    struct Case {
        int edit;
        const char* valid;
        const char* refused;
    };
    const Case cases[] = {{wizard::kHoursEdit, "6", "99"}, {wizard::kRodLengthEdit, "2", "999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        SetKinds(3, 8);
        // Drops the messages of the previous case, so the count of 1 below belongs to the refused
        // value alone and shows that the valid one raised none.
        seams.messages->calls.clear();
        Run([&](CMyPropertySheet& s) {
            ASSERT_TRUE(GoTo(s, 439));
            CNVPropBasho14Dlg& p = *s.m_pBashoPage;
            TypeEdit(p, c.edit, c.valid);
            TypeEdit(p, c.edit, c.refused);
            EXPECT_EQ(seams.messages->calls.size(), 1u);
            Finish(s);
            // Finish is not held back, since the edit has returned to its valid value.
            EXPECT_TRUE(s.HasEnded());
        });
        // For hours, "6" then "99" must leave 6.0; the rod length likewise stays 2.0.
        EXPECT_DOUBLE_EQ(c.edit == wizard::kHoursEdit ? doc.m_BH.m_dHoursPerDay : doc.m_BH.m_dRodLength,
                         std::stod(c.valid));
    }
}

TEST_F(WizardTest, NoteOnTheMachineHoursOpensFromThePage) {
    SetKinds(1, 8);
    Run([&](CMyPropertySheet& s) {
        ASSERT_TRUE(GoTo(s, 439));
        // Queued before the click, because the click runs the note modally and the script has to
        // be waiting to close it.
        seams.modal->Push(452, [](CDialog& note) {
            EXPECT_EQ(note.GetDlgItemText(IDOK), "閉じる");
            gui_test::Click(gui_test::Control(note, IDOK));
        });
        gui_test::Click(W(*s.m_pBashoPage, wizard::kNoteButton));
        EXPECT_FALSE(s.HasEnded());
        Close(s);
    });
    // Runs are listed in the order they start: 0 is the wizard, 452 the note opened from inside
    // it.
    EXPECT_EQ(seams.modal->runs, (std::vector<UINT>{0, 452}));
    EXPECT_TRUE(seams.modal->mismatches.empty());
}
