// The soil-layer page: thicknesses, the reference depth that keeps Next
// back, the range check of the depths and the length-limit switch.
#include "data/numbers.h"
#include "ui/prop_dositu.h"
#include "ui/wizard_ids.h"
#include "wizard_fixture.h"

using namespace wizard_test;

namespace {

class DosituTest : public WizardTest {
protected:
    // Runs the wizard on the soil-layer page.
    void OnPage(const std::function<void(CMyPropertySheet&, CNVPropDositu&)>& script) {
        Run([&](CMyPropertySheet& s) {
            Next(s);
            ASSERT_EQ(ActiveTemplate(s), 301u);
            script(s, *s.m_pDosituPage);
        });
    }
    static platform::gui::GridWidget* Grid(CNVPropDositu& p) { return p.m_Grid.Grid(); }
    // A short pile under two classified layers, 5 m and 12 m deep.
    void TwoClassifiedLayers() {
        SetKinds(0, 8);
        AddPile(4.0, 0.0);
        SetLayer(0, 5.0, 1);
        SetLayer(1, 12.0, 2);
    }
    // Empties the depth of a layer as the user does (Delete on the cell).
    static void EmptyDepth(CNVPropDositu& p, long row) {
        gui_test::ClickCell(Grid(p), 1, row);
        gui_test::Key(Grid(p), Qt::Key_Delete);
        gui_test::ClickCell(Grid(p), 1, row + 1);
    }
    // Depths are shown right-aligned in three integer places.
    static std::string Cell(CNVPropDositu& p, long col, long row) { return TrimString(p.m_Grid.GetCellText(col, row)); }
};

}  // namespace

TEST_F(DosituTest, ThicknessesAndReferenceDepthAndNextOnlyWhenTheLayersReachIt) {
    SetKinds(0, 8);
    AddPile(10.0, 3.0);
    AddPile(14.0, 1.0);
    SetLayer(0, 5.0, 1);
    SetLayer(1, 12.5, 2);
    SetLayer(2, 14.0, 5);
    OnPage([&](CMyPropertySheet& s, CNVPropDositu& p) {
        EXPECT_EQ(Cell(p, 0, 0), "層");
        EXPECT_EQ(TrimString(p.GetDlgItemText(wizard::kRefDepthText)), "15.00");
        EXPECT_EQ(Cell(p, 1, 2), "12.50");
        EXPECT_EQ(Cell(p, 2, 1), "5.00");
        EXPECT_EQ(Cell(p, 2, 2), "7.50");
        EXPECT_EQ(Cell(p, 2, 3), "1.50");
        EXPECT_EQ(Cell(p, 3, 3), "軟岩Ⅰ");
        EXPECT_EQ(Cell(p, 1, 4), "");
        EXPECT_EQ(Cell(p, 2, 4), "");
        EXPECT_EQ(Buttons(s), "B");                 // 14.00 m does not reach 15.00 m
        gui_test::TypeInCell(Grid(p), 1, 3, "20");  // Enter refreshes the page
        EXPECT_EQ(Buttons(s), "BN");
        gui_test::ClickCell(Grid(p), 1, 5);
        EXPECT_EQ(Cell(p, 1, 3), "20.00");
        EXPECT_EQ(Cell(p, 2, 3), "7.50");
        EXPECT_EQ(Buttons(s), "BN");
        RenderPage(s, "wizard_301");
        Next(s);
        EXPECT_EQ(ActiveTemplate(s), 438u);
        Close(s);
    });
    // The layer table is in all six methods.
    for (const CNVSekisan* m : std::initializer_list<const CNVSekisan*>{&doc.m_Kani, &doc.m_Boring, &doc.m_Down,
                                                                        &doc.m_BH, &doc.m_MDown, &doc.m_Sinso}) {
        EXPECT_DOUBLE_EQ(m->GetLayerDepth(2), 20.0);
        EXPECT_EQ(m->GetSoilKind(2), 5);
        EXPECT_DOUBLE_EQ(m->GetLayerDepth(3), m->m_dNoValue);
    }
}

TEST_F(DosituTest, AnUnclassifiedLayerDoesNotCountForTheReference) {
    SetKinds(0, 8);
    AddPile(10.0, 3.0);
    SetLayer(0, 5.0, 1);
    SetLayer(1, 30.0, 0);  // deepest, but "(未設定)"
    OnPage([&](CMyPropertySheet& s, CNVPropDositu& p) {
        EXPECT_EQ(Cell(p, 3, 2), "(未設定)");
        EXPECT_TRUE(p.IsLayerShort());
        EXPECT_EQ(Buttons(s), "B");
    });
}

TEST_F(DosituTest, ADepthNotBelowThePreviousLayerIsRefusedAndEmptied) {
    SetKinds(0, 8);
    AddPile(10.0, 0.0);
    SetLayer(0, 5.0, 1);
    OnPage([&](CMyPropertySheet&, CNVPropDositu& p) {
        gui_test::TypeInCell(Grid(p), 1, 2, "4");
        gui_test::ClickCell(Grid(p), 1, 4);
        ASSERT_EQ(seams.messages->calls.size(), 1u);
        EXPECT_EQ(seams.messages->calls[0].text, "入力範囲は\n5.01～999.99です");
        EXPECT_EQ(Cell(p, 1, 2), "");
        // The next entry is checked again.
        gui_test::TypeInCell(Grid(p), 1, 2, "3");
        gui_test::ClickCell(Grid(p), 1, 4);
        EXPECT_EQ(seams.messages->calls.size(), 2u);
        EXPECT_EQ(Cell(p, 1, 2), "");
        // Text that is no number is taken as no depth.
        gui_test::TypeInCell(Grid(p), 1, 2, "abc");
        gui_test::ClickCell(Grid(p), 1, 4);
        EXPECT_EQ(seams.messages->calls.size(), 2u);
        EXPECT_EQ(Cell(p, 1, 2), "");
        gui_test::TypeInCell(Grid(p), 1, 2, "6.5");
        gui_test::ClickCell(Grid(p), 1, 4);
        EXPECT_EQ(seams.messages->calls.size(), 2u);
        EXPECT_EQ(Cell(p, 2, 2), "1.50");
        // A minus or a third decimal is refused by the cell, never dropped
        // into another depth.
        for (const char* typed : {"-7", "7.125"}) {
            const std::size_t shown = seams.messages->calls.size();
            gui_test::TypeInCell(Grid(p), 1, 2, typed);
            gui_test::ClickCell(Grid(p), 1, 4);
            ASSERT_EQ(seams.messages->calls.size(), shown + 1) << typed;
            EXPECT_EQ(seams.messages->calls.back().text, "入力範囲は\n5.01～999.99です") << typed;
            EXPECT_EQ(Cell(p, 1, 2), "6.50") << typed;
        }
    });
    EXPECT_DOUBLE_EQ(doc.m_BH.GetLayerDepth(1), 6.5);
}

// A layer with a soil class and no depth, or a depth and no class, holds
// the page at Next with a message naming the layer.
TEST_F(DosituTest, NextHoldsALayerWithAClassAndNoDepthOrADepthAndNoClass) {
    struct Case {
        const char* name;
        double depth2;
        int code2;
        const char* message;  // empty: Next goes on
    };
    const Case cases[] = {
        {"class without a depth", -1.0, 3, "2層目の掘削深度を入力してください"},
        {"depth without a class", 18.0, 0, "2層目の土質分類を選択してください"},
        {"neither", -1.0, 0, ""},
        {"both", 18.0, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seams.messages->calls.clear();
        piles.clear();
        doc.m_PileArray.clear();
        SetKinds(0, 8);
        AddPile(14.0, 0.0);
        SetLayer(0, 15.0, 1);
        SetLayer(1, c.depth2 < 0 ? doc.m_Kani.m_dNoValue : c.depth2, c.code2);
        OnPage([&](CMyPropertySheet& s, CNVPropDositu&) {
            ASSERT_EQ(Buttons(s), "BN");
            Next(s);
            if (*c.message) {
                EXPECT_EQ(ActiveTemplate(s), 301u);
                ASSERT_EQ(seams.messages->calls.size(), 1u);
                EXPECT_EQ(seams.messages->calls[0].text, c.message);
            } else {
                EXPECT_EQ(ActiveTemplate(s), 438u);
                EXPECT_TRUE(seams.messages->calls.empty());
            }
            Close(s);
        });
    }
}

// A depth emptied by the user while its layer keeps its class: Next holds.
TEST_F(DosituTest, AnEmptiedDepthOfAClassifiedLayerHoldsNext) {
    TwoClassifiedLayers();
    OnPage([&](CMyPropertySheet& s, CNVPropDositu& p) {
        EmptyDepth(p, 2);
        Next(s);
        EXPECT_EQ(ActiveTemplate(s), 301u);
        ASSERT_EQ(seams.messages->calls.size(), 1u);
        EXPECT_EQ(seams.messages->calls[0].text, "2層目の掘削深度を入力してください");
        Close(s);
    });
}

// A depth still being typed when Next is pressed is checked like one
// entered with Enter: refused, the layer keeps its depth.
TEST_F(DosituTest, ADepthTypedAndThenNextIsCheckedAndNotStored) {
    TwoClassifiedLayers();
    OnPage([&](CMyPropertySheet& s, CNVPropDositu& p) {
        gui_test::TypeInCell(Grid(p), 1, 2, "4", false);
        Next(s);
        ASSERT_FALSE(seams.messages->calls.empty());
        EXPECT_EQ(seams.messages->calls[0].text, "入力範囲は\n5.01～999.99です");
        EXPECT_EQ(Cell(p, 1, 2), "12.00");
        Close(s);
    });
    EXPECT_DOUBLE_EQ(doc.m_BH.GetLayerDepth(1), 12.0);
}

TEST_F(DosituTest, TheLengthLimitSwitchReachesAllMethodsAndTheConditions) {
    SetKinds(4, 10);
    AddPile(10.0, 0.0);
    SetLayer(0, 12.0, 3);
    OnPage([&](CMyPropertySheet& s, CNVPropDositu& p) {
        EXPECT_FALSE(p.IsDlgButtonChecked(wizard::kLiftLimitsCheck));
        gui_test::Click(W(p, wizard::kLiftLimitsCheck));
        EXPECT_TRUE(p.IsDlgButtonChecked(wizard::kLiftLimitsCheck));
        Close(s);
    });
    for (const CNVSekisan* m : std::initializer_list<const CNVSekisan*>{&doc.m_Kani, &doc.m_Boring, &doc.m_Down,
                                                                        &doc.m_BH, &doc.m_MDown, &doc.m_Sinso})
        EXPECT_EQ(m->m_bLiftLimits, 1);
    EXPECT_EQ(doc.GetSekisanJouken().m_bLiftLimits, 1);
}
