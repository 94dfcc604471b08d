/*
 * Drives the shared base of the calculation methods through a subclass that adds only helpers for
 * filling it. The layer table yields the bottom of the known soil, PrepareCalculation derives
 * depths, sizes and masses from that bottom and the pile record, and the line functions build a
 * breakdown with its total and its cost per width. ComputeLayerBottom has to run between filling
 * the layers and PrepareCalculation.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/sekisan.h"

namespace {

// A method with nothing of its own, to drive the base.
class Method : public CNVSekisanKoukan {
public:
    void Layers(std::initializer_list<std::pair<double, int>> layers) {
        int i = 0;
        // Each depth is the bottom of its layer measured from the surface, not a thickness, so the
        // depths are given in rising order.
        for (auto [depth, code] : layers) {
            SetLayerDepth(i, depth);
            SetSoilKind(i, code);
            ++i;
        }
    }
    void Amounts(const std::vector<int>& amounts, double spacing) {
        // The spacing is set before the total line, because the tests read the cost per width
        // straight after it.
        m_Pile.m_dSpacing = spacing;
        for (int a : amounts) AddLine(0, "x", "", "", 1, 1.0, nullptr, a, "");
        AddTotalLine();
    }
};

TEST(SekisanBase, LayerTableIgnoresOutsideIndexes) {
    Method m;
    m.SetLayerDepth(10, 5.0);
    m.SetSoilKind(-1, 3);
    EXPECT_EQ(m.GetLayerDepth(10), -1.0);
    EXPECT_EQ(m.GetSoilKind(-1), 0);
    // Index 9 is the last of the ten layers.
    m.SetLayerDepth(9, 5.0);
    EXPECT_EQ(m.GetLayerDepth(9), 5.0);
}

TEST(SekisanBase, LayerBottomStopsAtTheFirstUnsetLayer) {
    Method m;
    // The third layer has soil code 0, so the walk ends at 8.0 and the 20 m layer below it does
    // not count.
    m.Layers({{3.0, 1}, {8.0, 2}, {12.0, 0}, {20.0, 3}});
    m.ComputeLayerBottom();
    EXPECT_EQ(m.m_dLayerBottom, 8.0);
    Method none;
    none.Layers({{3.0, 0}});
    none.ComputeLayerBottom();
    EXPECT_EQ(none.m_dLayerBottom, -1.0);
}

TEST(SekisanBase, DrillAndNetDrillLength) {
    Method m;
    // The pile reaches 1 + 9 = 10 m. The layer from 3 to 5 m has code 10, which is not drilled, so
    // 2 m are taken off and 8 m remain.
    m.Layers({{3.0, 1}, {5.0, 10}, {12.0, 2}});
    m.ComputeLayerBottom();
    m.m_Pile.m_dLength = 9.0;
    m.m_Pile.m_dHeadDepth = 1.0;
    m.PrepareCalculation();
    EXPECT_EQ(m.m_dRequiredDepth, 10.0);
    EXPECT_EQ(m.m_Pile.m_dDrillLength, 10.0);
    EXPECT_EQ(m.m_dNetDrillLength, 8.0);

    Method top;  // two no-drilling layers over clay
    top.Layers({{2.0, 10}, {4.0, 10}, {20.0, 1}});
    top.ComputeLayerBottom();
    top.m_Pile.m_dLength = 10.0;
    top.m_Pile.m_dHeadDepth = 0.0;
    top.PrepareCalculation();
    EXPECT_EQ(top.m_dNetDrillLength, 6.0);

    // Layers shallower than the pile cut the excavation length.
    top.m_Pile.m_dLength = 30.0;
    // The pile now needs 30 m, but the table ends at 20 m, so the drill length stops there.
    top.PrepareCalculation();
    EXPECT_EQ(top.m_Pile.m_dDrillLength, 20.0);

    // A head depth below zero makes all three lengths -1; results of the run before must not
    // remain.
    top.m_Pile.m_dHeadDepth = -0.5;
    top.PrepareCalculation();
    EXPECT_EQ(top.m_dRequiredDepth, -1.0);
    EXPECT_EQ(top.m_Pile.m_dDrillLength, -1.0);
    EXPECT_EQ(top.m_dNetDrillLength, -1.0);
}

TEST(SekisanBase, HostMarkersAreTheHostsOwn) {
    Method m;
    // The pile record brings its own null markers, here -9999, while values the engine derives use
    // -1 for missing.
    m.m_Pile.m_dNull = -9999.0;
    m.m_Pile.m_nNull = -9999;
    m.m_Pile.m_nH = 300;
    m.m_Pile.m_nB = 300;
    m.m_Pile.m_dOuterDiameter = -9999.0;
    m.m_Pile.m_dUnitMassOuter = 100.0;
    m.m_Pile.m_dUnitMassH = -9999.0;
    m.m_Pile.m_dLength = 10.0;
    m.m_Pile.m_dHeadDepth = -9999.0;
    m.m_nPileKind = 0;
    m.PrepareCalculation();
    // The root of 300² + 300² is 424.26, rounded to one decimal.
    EXPECT_EQ(m.m_dSectionDiagonal, 424.3);
    EXPECT_EQ(m.m_dEffectiveSize, -1.0);
    EXPECT_EQ(m.m_Pile.m_dDrillDiameter, -1.0);
    // 100 kg/m over 10 m is 1000 kg, stored as 1.0 t. The mass without a unit mass keeps the
    // host's marker instead.
    EXPECT_DOUBLE_EQ(m.m_Pile.m_dMassOuter, 1.0);
    EXPECT_EQ(m.m_Pile.m_dMassH, -9999.0);
    EXPECT_EQ(m.m_dRequiredDepth, -1.0);

    m.m_nPileKind = 1;
    // Without a check for the marker, -9999 would be squared like a real width and give a diagonal
    // of about 10 m.
    m.m_Pile.m_nB = -9999;
    m.PrepareCalculation();
    EXPECT_EQ(m.m_dSectionDiagonal, -1.0);
    EXPECT_EQ(m.m_dEffectiveSize, -1.0);
}

TEST(SekisanBase, TotalLineAndCostPerWidth) {
    struct Case {
        std::vector<int> amounts;
        double spacing;
        int perPile, perWidth;
    } cases[] = {
        {{1000, 2000}, 2.0, 3000, 1500}, {{1000, 1500}, 2.0, 2500, 1000},  // thousands first, then per metre
        {{1000, 1500}, 3.0, 2500, 666},  {{0, 0}, 2.0, -1, -1},            // nothing to pay is no price
        {{1000, -1, 500}, 2.0, -1, -1},  {{1000}, 0.0, 1000, -1},          // no usable spacing
        {{1000}, -2.0, 1000, -1},        {{1000}, -1.0, 1000, -1},         // the host's null marker
    };
    // For 2500 yen at 2.0 m the amount is first cut to 2000 and then divided, giving 1000 and not
    // 1250. At 3.0 m, 2000 / 3 is cut to 666.
    for (const Case& c : cases) {
        Method m;
        m.Amounts(c.amounts, c.spacing);
        EXPECT_EQ(m.m_Breakdown.m_nCostPerPile, c.perPile) << c.spacing;
        EXPECT_EQ(m.m_Breakdown.m_nCostPerWidth, c.perWidth) << c.spacing;
        const CNVBreakdownLine* total = m.m_Breakdown.GetAt(m.m_Breakdown.GetSize() - 1);
        EXPECT_EQ(total->m_strName, "計");
        EXPECT_EQ(total->m_strUnit, "本");
        EXPECT_EQ(total->m_nAmount, c.perPile);
    }
}

TEST(SekisanBase, AmountIsCutToYenAndMarkersPropagate) {
    Method m;
    // As doubles, 30000 x 4.1 falls just below 123000, so a bare cut to an integer would lose one
    // yen.
    EXPECT_EQ(m.CalcAmount(30000, 4.1), 123000);
    EXPECT_EQ(m.CalcAmount(3600, 1.6), 5760);
    EXPECT_EQ(m.CalcAmount(-1, 1.0), -1);
    EXPECT_EQ(m.CalcAmount(100, -1.0), -1);
    // The product of 10,000,000,000 does not fit an int and is given as -1 instead of wrapping
    // round.
    EXPECT_EQ(m.CalcAmount(2000000000, 5.0), -1);
}

TEST(SekisanBase, MaterialLabelsAndOptions) {
    EXPECT_EQ(CNVSekisan::GetMaterialLabel(0), "SKK(SM)");
    EXPECT_EQ(CNVSekisan::GetMaterialLabel(1), "SKK(SM)　メーカー確認");
    EXPECT_EQ(CNVSekisan::GetMaterialLabel(3), std::string(20, ' '));
    EXPECT_EQ(CNVSekisan::GetMaterialLabel(4), "SCW-CF");
    EXPECT_EQ(CNVSekisan::GetMaterialLabel(5), "");
    Method m;
    m.SetMaterialOption(7, 1);
    m.SetMaterialOption(8, 1);
    // The zero written at -1 must be ignored; option 0 is checked below to be still 1.
    m.SetMaterialOption(-1, 0);
    EXPECT_EQ(m.m_bMaterial[7], 1);
    EXPECT_EQ(m.m_bMaterial[0], 1);
}

}  // namespace
