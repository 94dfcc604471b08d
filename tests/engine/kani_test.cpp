/*
 * Checks the simple pile estimate line by line against figures worked out by hand from the
 * built-in prices. A test sets the soil layers first, then the pile, and calls Calculate, which
 * fills m_Breakdown; the lines are then looked up by their Japanese names. A value of -1 stands
 * for "no price" and is distinct from 0, and in these tests an unpriced line leaves the cost per
 * pile at -1 while the other lines stay listed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/temp_dir.h"
#include "engine/sekisan_kani.h"

using testing_support::TestHost;

namespace {

// The simple estimate with the built-in prices (an empty unit-price set).
class KaniTest : public ::testing::Test {
protected:
    // One segment is 12 m, so the joint counts below follow from the pile length alone.
    void SetUp() override {
        k.m_nKasetsuCost = 50000;
        k.m_dSteelLength = 12.0;
    }
    // Fills the slots from 0 upwards and leaves later ones untouched, so a second call with fewer
    // layers would keep the tail of the first. The layer bottom is computed last because it
    // depends on the depths just set.
    void Layers(std::initializer_list<std::pair<double, int>> layers) {
        int i = 0;
        for (auto [depth, code] : layers) {
            k.SetLayerDepth(i, depth);
            k.SetSoilKind(i, code);
            ++i;
        }
        k.ComputeLayerBottom();
    }
    void Pipe(double diameter, double length) { PipeInto(k, diameter, length); }
    // Static, so that tests can also fill an estimate of their own. It resets the pile kind to 0,
    // so a test wanting another kind must set it afterwards. The quantity in slot 1 selects grade
    // 490.
    static void PipeInto(CNVSekisanKani& m, double diameter, double length) {
        m.m_nPileKind = 0;
        m.m_Pile.m_dOuterDiameter = diameter;
        m.m_Pile.m_dOuterThickness = 9.0;
        m.m_Pile.m_dUnitMassOuter = 110.8;
        m.m_Pile.m_dLength = length;
        m.m_Pile.m_dHeadDepth = 0.0;
        m.m_Pile.m_dSpacing = 2.0;
        m.m_Pile.m_dGradeQty[1] = 1.0;
        m.m_Pile.m_nOuterMaterial[0] = 1;
    }
    static size_t Count(const CNVSekisanKani& m, const std::string& name) {
        size_t n = 0;
        for (int i = 0; i < m.m_Breakdown.GetSize(); ++i) n += m.m_Breakdown.GetAt(i)->m_strName == name;
        return n;
    }
    // The pointers lead into k's breakdown, so fetch them again after each Calculate.
    std::vector<const CNVBreakdownLine*> Lines(const std::string& name) {
        std::vector<const CNVBreakdownLine*> v;
        for (int i = 0; i < k.m_Breakdown.GetSize(); ++i)
            if (k.m_Breakdown.GetAt(i)->m_strName == name) v.push_back(k.m_Breakdown.GetAt(i));
        return v;
    }

    // Declared before the estimate so that it is constructed first and destroyed last.
    TestHost host;
    CNVSekisanKani k;
};

TEST_F(KaniTest, HSectionPileWorkedByHand) {
    Layers({{6.0, 1}, {25.0, 3}});
    k.m_nPileKind = 1;
    CNVPileData& p = k.m_Pile;
    p.m_nH = 300;
    p.m_nB = 300;
    p.m_dT1 = 10.0;
    p.m_dT2 = 15.0;
    p.m_dUnitMassH = 94.0;
    p.m_dLength = 15.0;
    // The head depth lengthens the drilling to 15 + 1 = 16 m, of which 6 m lie in the first layer
    // and 10 m in the second; the filling still counts 15 m.
    p.m_dHeadDepth = 1.0;
    p.m_dSpacing = 2.0;
    // Only selects the grade: the 2.5 does not enter the tonnage, which is 94 x 15 / 1000 = 1.41.
    p.m_dGradeQty[0] = 2.5;
    k.Calculate();

    const CNVCostBreakdown& bd = k.m_Breakdown;
    // Stops the test here on a wrong count, as the loop below reads seven lines by index.
    ASSERT_EQ(bd.GetSize(), 7);
    struct Want {
        const char* name;
        const char* spec;
        const char* unit;
        int price;
        double qty;
        int amount;
    };
    const Want want[] = {
        {"杭材費", "400材 H300×B300", "t", 133500, 1.41, 188235},  // 94 kg/m × 15 m; 130000 + 3500
        {"削孔費", "粘性土", "m", 24000, 6.0, 144000},             // diagonal 424.3: class 450
        {"削孔費", "礫質土", "m", 58000, 10.0, 580000},            // down to 15 + 1 m
        {"仮設費", "", "本", 50000, 1.0, 50000},
        {"溶接費", "", "m", 3600, 1.8, 6480},      // one joint, 2H + 4B
        {"充填費", "", "m^3", 30000, 2.4, 72000},  // 0.45² / 4 × π × 15 = 2.386
        {"計", "", "本", -1, 1.0, 1040715},
    };
    for (int i = 0; i < 7; ++i) {
        const CNVBreakdownLine* line = bd.GetAt(i);
        EXPECT_EQ(line->m_strName, want[i].name) << i;
        EXPECT_EQ(line->m_strSpec, want[i].spec) << i;
        EXPECT_EQ(line->m_strUnit, want[i].unit) << i;
        EXPECT_EQ(line->m_nUnitPrice, want[i].price) << i;
        EXPECT_DOUBLE_EQ(line->m_dQuantity, want[i].qty) << i;
        EXPECT_EQ(line->m_nAmount, want[i].amount) << i;
        EXPECT_EQ(line->m_nFlag, 0);
        EXPECT_EQ(line->m_Detail.m_nRowCount, 0);
    }
    EXPECT_EQ(bd.m_nCostPerPile, 1040715);
    // The last 715 yen are dropped before dividing by the spacing.
    EXPECT_EQ(bd.m_nCostPerWidth, 520000);  // 1040000 / 2.0
    EXPECT_EQ(k.m_nJointCount, 1);
    EXPECT_DOUBLE_EQ(k.m_Pile.m_dDrillDiameter, 450.0);
    EXPECT_DOUBLE_EQ(k.m_Pile.m_dDrillLength, 16.0);
}

// Exactly 24.0 m is two full segments and one joint; 24.1 m needs a third segment and so a second
// joint. The amount comes from the rounded quantity: 1.60 x 3600 = 5760, where 1.5959 would give
// 5745. Without joints the line is left out, not listed at 0.
TEST_F(KaniTest, WeldingOfAPipeJoint) {
    Layers({{30.0, 1}});
    struct Case {
        double length;
        int joints;
        double qty;
        int amount;
    } cases[] = {
        {18.0, 1, 1.60, 5760},  // 0.508 × π = 1.5959
        {24.0, 1, 1.60, 5760},
        {24.1, 2, 3.19, 11484},  // 3.1918
        {12.0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Pipe(508.0, c.length);
        k.Calculate();
        EXPECT_EQ(k.m_nJointCount, c.joints) << c.length;
        auto weld = Lines("溶接費");
        if (c.joints == 0) {
            EXPECT_TRUE(weld.empty());
            continue;
        }
        ASSERT_EQ(weld.size(), 1u);
        EXPECT_DOUBLE_EQ(weld[0]->m_dQuantity, c.qty) << c.length;
        EXPECT_EQ(weld[0]->m_nAmount, c.amount) << c.length;
    }
}

// The pipe's own volume is not deducted. The quantity is rounded to one decimal before pricing:
// 4.8 x 30000 = 144000.
TEST_F(KaniTest, FillingOfTheWholeHole) {
    Layers({{30.0, 1}});
    Pipe(508.0, 20.0);
    k.Calculate();
    auto fill = Lines("充填費");
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_DOUBLE_EQ(fill[0]->m_dQuantity, 4.8);  // 0.55² / 4 × π × 20 = 4.7516
    EXPECT_EQ(fill[0]->m_nAmount, 144000);
    EXPECT_EQ(fill[0]->m_nUnitPrice, 30000);
}

// The last layer counts only down to the pile toe: 20 - 5 = 15 m, although it reaches 30 m.
TEST_F(KaniTest, DrillingFollowsTheLayersToTheRequiredDepth) {
    Layers({{5.0, 1}, {30.0, 2}});
    Pipe(508.0, 20.0);
    k.Calculate();
    auto drill = Lines("削孔費");
    ASSERT_EQ(drill.size(), 2u);
    EXPECT_DOUBLE_EQ(drill[0]->m_dQuantity, 5.0);
    EXPECT_EQ(drill[0]->m_nAmount, 140000);  // 28000 per m at class 550
    EXPECT_DOUBLE_EQ(drill[1]->m_dQuantity, 15.0);
    EXPECT_EQ(drill[1]->m_strSpec, "砂質土");
    EXPECT_EQ(drill[1]->m_nAmount, 435000);

    // A "削孔なし" layer is priced at 0.
    Layers({{5.0, 1}, {8.0, 10}, {30.0, 2}});
    // The undrilled layer keeps its own line with an amount of 0, a known price, unlike the -1 of
    // an unpriced line.
    k.Calculate();
    drill = Lines("削孔費");
    ASSERT_EQ(drill.size(), 3u);
    EXPECT_EQ(drill[1]->m_strSpec, "削孔なし");
    EXPECT_EQ(drill[1]->m_nAmount, 0);
}

// Layers that end too early, or a code 0 within the depth, collapse the drilling into a single
// line; a code outside the list still gives one line per layer.
TEST_F(KaniTest, UnpricedCasesStillListEveryLine) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, int>> layers;
        int kasetsu;
        size_t drillLines;
    } cases[] = {
        {"layers end above the pile toe", {{5.0, 1}, {15.0, 2}}, 50000, 1},
        {"soil code 0 inside the depth", {{5.0, 1}, {8.0, 0}, {30.0, 2}}, 50000, 1},
        {"soil code outside the list", {{5.0, 1}, {30.0, 11}}, 50000, 2},
        {"no temporary-works cost", {{30.0, 1}}, -1, 1},
    };
    for (const Case& c : cases) {
        // A new estimate for each case, so no layer of the previous case is left in a later slot.
        CNVSekisanKani m;
        int i = 0;
        for (auto [depth, code] : c.layers) {
            m.SetLayerDepth(i, depth);
            m.SetSoilKind(i++, code);
        }
        m.ComputeLayerBottom();
        m.m_nKasetsuCost = c.kasetsu;
        PipeInto(m, 508.0, 20.0);
        m.Calculate();
        EXPECT_EQ(m.m_Breakdown.m_nCostPerPile, -1) << c.what;
        EXPECT_EQ(m.m_Breakdown.m_nCostPerWidth, -1) << c.what;
        EXPECT_EQ(Count(m, "削孔費"), c.drillLines) << c.what;
        EXPECT_EQ(Count(m, "充填費"), 1u) << c.what;
        EXPECT_EQ(Count(m, "計"), 1u) << c.what;
    }
    // The layers that do not reach give one line without any value.
    CNVSekisanKani short_;
    short_.SetLayerDepth(0, 5.0);
    short_.SetSoilKind(0, 1);
    short_.ComputeLayerBottom();
    PipeInto(short_, 508.0, 20.0);
    short_.Calculate();
    // Index 1 comes right after the material line. The 5 m that are known are not shown as a
    // partial quantity.
    const CNVBreakdownLine* drill = short_.m_Breakdown.GetAt(1);
    EXPECT_EQ(drill->m_strName, "削孔費");
    EXPECT_EQ(drill->m_strSpec, "");
    EXPECT_EQ(drill->m_nUnitPrice, -1);
    EXPECT_EQ(drill->m_dQuantity, -1.0);
    EXPECT_EQ(drill->m_nAmount, -1);
}

TEST_F(KaniTest, ConcretePileHasNoMaterialLineAndAnUnpricedWeld) {
    Layers({{30.0, 1}});
    Pipe(1500.0, 20.0);
    // Must follow Pipe, which sets the kind to 0.
    k.m_nPileKind = 4;
    k.Calculate();
    EXPECT_TRUE(Lines("杭材費").empty());
    auto weld = Lines("溶接費");
    ASSERT_EQ(weld.size(), 1u);
    EXPECT_EQ(weld[0]->m_dQuantity, -1.0);
    EXPECT_EQ(k.m_Breakdown.m_nCostPerPile, -1);
}

// No grade quantity is set, so the specification lacks the number before "材" but still gives the
// size.
TEST_F(KaniTest, NoGradeInUseGivesAnUnpricedMaterialLine) {
    Layers({{30.0, 1}});
    k.m_nPileKind = 1;
    k.m_Pile.m_nH = 300;
    k.m_Pile.m_nB = 300;
    k.m_Pile.m_dT1 = 10.0;
    k.m_Pile.m_dT2 = 15.0;
    k.m_Pile.m_dUnitMassH = 94.0;
    k.m_Pile.m_dLength = 10.0;
    k.m_Pile.m_dHeadDepth = 0.0;
    k.Calculate();
    auto material = Lines("杭材費");
    ASSERT_EQ(material.size(), 1u);
    EXPECT_EQ(material[0]->m_nUnitPrice, -1);
    EXPECT_EQ(material[0]->m_nAmount, -1);
    EXPECT_EQ(material[0]->m_strSpec, "材 H300×B300");
    EXPECT_EQ(k.m_Breakdown.m_nCostPerPile, -1);
}

TEST_F(KaniTest, ABreakdownStartsAfreshForEveryPile) {
    Layers({{30.0, 1}});
    Pipe(508.0, 20.0);
    k.m_Breakdown.m_strOuterLabel = "old";
    k.m_Breakdown.m_strInnerLabel = "old";
    k.m_Breakdown.m_strTitle = "old";
    k.Calculate();
    EXPECT_NE(k.m_Breakdown.m_strInnerLabel, "old");
    EXPECT_NE(k.m_Breakdown.m_strTitle, "old");
    int lines = k.m_Breakdown.GetSize();
    // A second run on the same pile must replace the lines; appending them would raise the count.
    k.Calculate();
    EXPECT_EQ(k.m_Breakdown.GetSize(), lines);
}

}  // namespace
