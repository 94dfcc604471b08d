// The ministry's boring-machine estimate, worked by hand from the built-in
// tables (an empty unit-price set folder and an empty data folder).
#include <gtest/gtest.h>

#include "boring_fixtures.h"
#include "common/temp_dir.h"
#include "data/tanka_directz14.h"
#include "data/tanka_jinken14.h"
#include "data/tanka_kikaison14.h"
#include "engine/sekisan_boring.h"

namespace {

using testing_support::TestHost;
using namespace boring_testing;

class Boring : public EstimateTest<CNVSekisanBoring> {
protected:
    void SetUp() override {
        WorkedSite(m, 3);  // gravelly soil below 5 m
        m.m_nMachineMoving = 1;
    }
    // H-250 x 250 x 9 x 14, 72.4 kg/m.
    void HSection() { HSectionPile(m, 250, 9.0, 14.0, 72.4); }
    // Steel pipe 318.5 x 10.0, 76.1 kg/m, grade 490.
    void Pipe() {
        PipePile(m, 318.5, 10.0, 76.1);
        m.m_Pile.m_dGradeQty[0] = 0.0;
        m.m_Pile.m_dGradeQty[1] = 1.0;
    }
};

// Size 353.6 (diagonal), 30 kW class; W = 2.60 drilling + 0.90 setup + 0.47
// filling + 0.20 joints = 4.17 days; bit wear (5 x 14 % + 15 x 35 %) / 20 =
// 29.75 %, used as 30 %; sundries 23 % of labour and machine.
TEST_F(Boring, WorkedHSectionPile) {
    HSection();
    Run();
    const char* wear = "労務費，材料費，機械運転費計の 30%";
    const char* misc = "労務費，機械運転費計の 23%";
    ExpectLines(bd(),
                {
                    {"世話役", "", "人", 20100, 4.17, 83817, ""},
                    {"特殊作業員", "", "人", 17100, 8.34, 142614, ""},
                    {"普通作業員", "", "人", 14000, 8.34, 116760, ""},
                    {"溶接工", "", "人", 19100, 0.15, 2865, ""},
                    {"中詰材料", "", "m^3", 15800, 3.50, 55300, "モルタル"},
                    {"杭材費", "400材 H250×B250", "t", 133500, 1.448, 193308, ""},
                    {"大口径ﾎﾞｰﾘﾝｸﾞﾏｼﾝ運転", "30kW級", "日", 36360, 3.50, 127260, ""},
                    {"ラフテレーンクレーン賃料", "排出ｶﾞｽ対策型 油圧伸縮ジブ型16t吊", "日", 35200, 0.90, 31680, ""},
                    {"ビット等損耗費", "", "式", -1, 1.0, 216577, wear},
                    {"諸 雑 費", "", "式", -1, 1.0, 108862, misc},
                    {"計", "", "本", -1, 1.0, 1079043, ""},
                });
    EXPECT_EQ(bd().m_nCostPerPile, 1079043);
    // The unrounded total per metre (not 1,079,000 / 2).
    EXPECT_EQ(bd().m_nCostPerWidth, 539521);
    for (int i = 0; i < bd().GetSize(); ++i)
        EXPECT_EQ(bd().GetAt(i)->m_nFlag, bd().GetAt(i)->m_strName == "杭材費" ? 0 : 1);
    EXPECT_DOUBLE_EQ(m.m_dDaysDrilling, 2.60);
    EXPECT_DOUBLE_EQ(m.m_dDaysSetup, 0.90);
    EXPECT_DOUBLE_EQ(m.m_dDaysFilling, 0.47);
    EXPECT_DOUBLE_EQ(m.m_dDaysJoint, 0.20);
    EXPECT_EQ(m.m_Pile.m_dDrillDiameter, 450.0);
    EXPECT_EQ(m.m_Pile.m_dDrillLength, 20.0);
}

TEST_F(Boring, CostPerWidthDividesTheUnroundedTotal) {
    HSection();
    m.m_Pile.m_dSpacing = 0.5;
    Run();
    EXPECT_EQ(bd().m_nCostPerWidth, 2158086);
    m.m_Pile.m_dSpacing = 0.0;
    Run();
    EXPECT_EQ(bd().m_nCostPerPile, 1079043);
    EXPECT_EQ(bd().m_nCostPerWidth, -1);
}

TEST(BoringRange, ClassBySizeAndExcavationLength) {
    struct Case {
        int kind;
        double size;  // outer diameter, or H = B for an H-section
        double drill;
        unsigned char lift;
        int cls;
        unsigned char beyond;
    } cases[] = {
        {0, 318.5, 24.0, 0, 0, 0},  {0, 318.5, 25.0, 0, 0, 0},  {0, 318.5, 25.01, 0, 1, 0}, {0, 318.5, 26.0, 0, 1, 0},
        {0, 318.5, 35.0, 0, 1, 0},  {0, 318.5, 36.0, 0, -1, 0}, {0, 318.5, 36.0, 1, 1, 1},  {0, 190.0, 10.0, 0, 0, 0},
        {0, 189.9, 10.0, 0, -1, 0}, {0, 319.9, 10.0, 0, 0, 0},  {0, 320.0, 10.0, 0, 1, 0},  {0, 510.0, 30.0, 0, 1, 0},
        {0, 510.0, 36.0, 0, -1, 0}, {0, 510.0, 36.0, 1, 1, 1},  {0, 510.1, 10.0, 0, -1, 0}, {0, 318.5, -1.0, 0, -1, 0},
        {0, 318.5, -1.0, 1, -1, 0}, {1, 400.0, 10.0, 0, -1, 0}, {1, 150.0, 10.0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CNVSekisanBoring m;
        m.m_nPileKind = c.kind;
        m.m_bLiftLimits = c.lift;
        m.m_bBeyondLimit = 1;
        if (c.kind == 1)
            m.m_Pile.m_nH = m.m_Pile.m_nB = static_cast<int>(c.size);
        else
            m.m_Pile.m_dOuterDiameter = c.size;
        m.m_Pile.m_dDrillLength = c.drill;
        EXPECT_EQ(m.GetApplicableClass(), c.cls) << c.size << " mm, " << c.drill << " m";
        EXPECT_EQ(m.m_bBeyondLimit, c.beyond) << c.size << " mm, " << c.drill << " m";
    }
}

// Out of range: no lines, the message, and no price (not a cost of 0 that
// would sort as the cheapest).
TEST_F(Boring, OutOfRangeIsUnpriced) {
    HSection();
    m.m_Pile.m_nH = m.m_Pile.m_nB = 400;  // 565.7 mm
    Run();
    EXPECT_EQ(bd().GetSize(), 0);
    EXPECT_EQ(bd().m_nCostPerPile, -1);
    EXPECT_EQ(bd().m_nCostPerWidth, -1);
    EXPECT_EQ(bd().m_strOuterLabel, "杭長又は削孔径が範囲外です");
    EXPECT_EQ(m.m_dDaysDrilling, -1.0);
    EXPECT_EQ(m.m_dDaysSetup, -1.0);

    // A head depth that is not given leaves no excavation length.
    CNVSekisanBoring missing;
    missing.m_nPileKind = 0;
    missing.m_Pile.m_dOuterDiameter = 318.5;
    missing.m_Pile.m_dLength = 20.0;
    missing.SetLayerDepth(0, 30.0);
    missing.SetSoilKind(0, 1);
    missing.ComputeLayerBottom();
    missing.Calculate();
    EXPECT_EQ(missing.m_Pile.m_dDrillLength, -1.0);
    EXPECT_EQ(missing.m_Breakdown.m_nCostPerPile, -1);
    EXPECT_EQ(missing.m_Breakdown.m_strOuterLabel, "杭長又は削孔径が範囲外です");
}

// With the limits lifted a 36 m excavation takes the 35 m classes for the
// setup and filling days and for the crane and the machine.
TEST_F(Boring, LiftedLimitsUseTheLongestClasses) {
    HSection();
    m.m_Pile.m_dLength = 36.0;
    m.SetLayerDepth(1, 40.0);
    m.m_bLiftLimits = 1;
    Run();
    EXPECT_EQ(m.m_bBeyondLimit, 1);
    EXPECT_DOUBLE_EQ(m.m_dDaysSetup, 1.07);
    EXPECT_DOUBLE_EQ(m.m_dDaysFilling, 0.62);
    EXPECT_DOUBLE_EQ(m.m_dDaysDrilling, 0.35 + 31 * 0.15);
    EXPECT_NEAR(Find(bd(), "ラフテレーンクレーン賃料")->m_dQuantity, 1.07, 1e-9);
    EXPECT_NEAR(Find(bd(), "大口径ﾎﾞｰﾘﾝｸﾞﾏｼﾝ運転")->m_dQuantity, 5.0 + 1.07, 1e-9);
    EXPECT_GT(bd().m_nCostPerPile, 0);
}

TEST_F(Boring, LayersEndAtTheExcavationLength) {
    m.SetLayerDepth(0, 2.0);
    m.SetLayerDepth(1, 6.0);
    m.SetLayerDepth(2, 15.0);
    m.SetLayerDepth(3, 25.0);
    m.m_Pile.m_dDrillLength = 9.5;
    double t[11];
    m.SplitLayers(t);
    EXPECT_EQ(t[0], 2.0);
    EXPECT_EQ(t[1], 4.0);
    EXPECT_EQ(t[2], 3.5);
    EXPECT_EQ(t[3], 0.0);
    // An unset layer ends the list.
    CNVSekisanBoring gap;
    gap.SetLayerDepth(0, 3.0);
    gap.m_Pile.m_dDrillLength = 9.5;
    gap.SplitLayers(t);
    EXPECT_EQ(t[0], 3.0);
    EXPECT_EQ(t[1], 0.0);
}

TEST_F(Boring, CraneOnlyWhenMovedByCrane) {
    HSection();
    m.m_nMachineMoving = 0;
    Run();
    EXPECT_EQ(Find(bd(), "ラフテレーンクレーン賃料"), nullptr);
    EXPECT_EQ(bd().m_nCostPerPile, 1079043 - 31680);
}

// A missing labour price counts as 0: the pile is unpriced, while the bit
// wear and the sundries still show their amounts.
TEST_F(Boring, MissingLabourPriceLeavesThePileUnpriced) {
    {
        CNVTankaJinken14 prices(TRUE);
        prices.m_nForeman = -1;
    }
    HSection();
    Run();
    EXPECT_EQ(bd().GetAt(0)->m_nUnitPrice, 0);
    EXPECT_EQ(bd().GetAt(0)->m_nAmount, 0);
    EXPECT_EQ(Find(bd(), "諸 雑 費")->m_nAmount, 89584);  // (473316 - 83817) x 0.23
    EXPECT_EQ(Find(bd(), "計")->m_nAmount, -1);
    EXPECT_EQ(bd().m_nCostPerPile, -1);
    EXPECT_EQ(bd().m_nCostPerWidth, -1);
}

// The daily machine price is six hourly rates; a missing rate is no price,
// not six times the marker.
TEST_F(Boring, MissingHourlyRateIsNoPrice) {
    {
        CNVTankaKikaiSon14 prices(TRUE);
        prices.SetPrice(5, -1);
    }
    HSection();
    Run();
    const CNVBreakdownLine* machine = Find(bd(), "大口径ﾎﾞｰﾘﾝｸﾞﾏｼﾝ運転");
    EXPECT_EQ(machine->m_nUnitPrice, -1);
    EXPECT_EQ(machine->m_nAmount, -1);
    EXPECT_EQ(bd().m_nCostPerPile, -1);
}

// Concrete filling: mortar in the annulus between drill and pile, then the
// pile circle in concrete; either line without a price leaves the pile
// unpriced.
TEST_F(Boring, ConcreteFillingTakesTwoPricedLines) {
    Pipe();
    m.m_nFilling = 1;
    m.m_Pile.m_dOuterDiameter = 400.0;  // drill diameter 450
    Run();
    // (0.45² - 0.4²) π/4 x 20 x 1.3 = 0.8678 and 0.4² π/4 x 20 x 1.02 = 2.5635
    const CNVBreakdownLine* mortar = Find(bd(), "中詰材料", 0);
    const CNVBreakdownLine* concrete = Find(bd(), "中詰材料", 1);
    ASSERT_TRUE(mortar && concrete);
    EXPECT_EQ(mortar->m_strRemark, "モルタル");
    EXPECT_NEAR(mortar->m_dQuantity, 0.87, 1e-9);
    EXPECT_EQ(mortar->m_nAmount, 13746);
    EXPECT_EQ(concrete->m_strRemark, "コンクリート");
    EXPECT_NEAR(concrete->m_dQuantity, 2.56, 1e-9);
    EXPECT_EQ(concrete->m_nAmount, 29440);

    for (bool concreteMissing : {false, true}) {
        TestHost own;
        {
            CNVTankaDirectZ14 prices(TRUE);
            (concreteMissing ? prices.m_nConcrete : prices.m_nMortarSteel) = -1;
        }
        HSection();  // priced material, so only the filling decides
        m.m_nFilling = 1;
        Run();
        EXPECT_EQ(Find(bd(), "計")->m_nAmount, -1) << concreteMissing;
        EXPECT_EQ(bd().m_nCostPerPile, -1) << concreteMissing;
    }
}

// The volume of the inner member that kinds 2 and 3 deduct must be given.
TEST_F(Boring, MissingDeductionLeavesTheFillingUnpriced) {
    Pipe();
    m.m_nPileKind = 3;
    m.m_Pile.m_dInnerDiameter = 216.3;
    m.m_Pile.m_dInnerThickness = 8.0;
    m.m_Pile.m_dVolumeInner = -1.0;  // not given
    Run();
    const CNVBreakdownLine* fill = Find(bd(), "中詰材料");
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->m_dQuantity, -1.0);
    EXPECT_EQ(fill->m_nAmount, -1);
    EXPECT_EQ(bd().m_nCostPerPile, -1);

    m.m_Pile.m_dVolumeInner = 0.0051;  // 0.102 m3 over 20 m
    Run();
    // 0.3185² π/4 x 20 x 1.5 - 0.102 = 2.2882
    EXPECT_NEAR(Find(bd(), "中詰材料")->m_dQuantity, 2.29, 1e-9);
}

// Screw joints replace the welder with the set lines after the material.
// Pipe 318.5 x 10.0 of grade 490: W = 2.60 + 0.93 + 0.23 + 30 / 372 = 3.84;
// one set at 90,000 yen counts in the material and the bit-wear base.
TEST_F(Boring, WorkedPipeWithScrewJoints) {
    Pipe();
    m.m_nJointType = 1;
    Run();
    const char* wear = "労務費，材料費，機械運転費計の 30%";
    const char* misc = "労務費，機械運転費計の 23%";
    ExpectLines(bd(),
                {
                    {"世話役", "", "人", 20100, 3.84, 77184, ""},
                    {"特殊作業員", "", "人", 17100, 7.68, 131328, ""},
                    {"普通作業員", "", "人", 14000, 7.68, 107520, ""},
                    {"中詰材料", "", "m^3", 15800, 2.39, 37762, "モルタル"},
                    {"杭材費", "490材 径318.5×厚10.0", "t", 179000, 1.522, 272438, "SKK(SM)"},
                    {"杭材費（ねじ継手）", "490材 径318.5×厚10.0", "ｾｯﾄ", 90000, 1.0, 90000, ""},
                    {"大口径ﾎﾞｰﾘﾝｸﾞﾏｼﾝ運転", "19kW級", "日", 12180, 3.53, 42995, ""},
                    {"ラフテレーンクレーン賃料", "排出ｶﾞｽ対策型 油圧伸縮ジブ型16t吊", "日", 35200, 0.93, 32736, ""},
                    {"ビット等損耗費", "", "式", -1, 1.0, 227768, wear},
                    {"諸 雑 費", "", "式", -1, 1.0, 82576, misc},
                    {"計", "", "本", -1, 1.0, 1102307, ""},
                });
    EXPECT_EQ(bd().m_nCostPerPile, 1102307);
    EXPECT_EQ(bd().m_nCostPerWidth, 551153);
    EXPECT_NEAR(m.m_dDaysJoint, 30.0 / 372.0, 1e-12);
}

// The H-section inside a pipe is welded also with screw joints.
TEST_F(Boring, HSectionInsideIsWelded) {
    Pipe();
    m.m_nJointType = 1;
    m.m_nPileKind = 2;
    m.m_Pile.m_nH = 150;
    m.m_Pile.m_nB = 150;  // 2H + 4B = 900: 0.08 days a joint
    m.m_Pile.m_dVolumeH = 0.004;
    Run();
    const CNVBreakdownLine* welder = Find(bd(), "溶接工");
    ASSERT_TRUE(welder);
    EXPECT_NEAR(welder->m_dQuantity, 0.08 * 0.75, 1e-12);
    EXPECT_NEAR(m.m_dDaysJoint, 30.0 / 372.0 + 0.08, 1e-12);
}

// A set without a price (grade 400 has none) leaves the pile unpriced once
// the pile has a joint; without a joint it needs none.
TEST_F(Boring, ScrewSetsWithoutPrice) {
    Pipe();
    m.m_Pile.m_dGradeQty[0] = 1.0;
    m.m_Pile.m_dGradeQty[1] = 0.0;
    m.m_nJointType = 1;
    m.PrepareCalculation();
    double maxJoints = 0.0;
    EXPECT_EQ(m.AddScrewPipeLines(&maxJoints), 0);
    EXPECT_EQ(maxJoints, 1.0);
    const CNVBreakdownLine* set = Find(bd(), "杭材費（ねじ継手）");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->m_nUnitPrice, -1);
    EXPECT_EQ(set->m_nAmount, -1);
    EXPECT_EQ(set->m_strSpec, "");
    Run();
    EXPECT_GT(Find(bd(), "杭材費")->m_nAmount, 0);
    EXPECT_EQ(bd().m_nCostPerPile, -1);

    m.m_Pile.m_dLength = 10.0;
    m.PrepareCalculation();
    EXPECT_EQ(m.AddScrewPipeLines(&maxJoints), 0);
    EXPECT_EQ(maxJoints, 0.0);
    EXPECT_EQ(Find(bd(), "杭材費（ねじ継手）"), nullptr);
    Run();
    EXPECT_GT(bd().m_nCostPerPile, 0);
}

// A steel length that allows no joint count returns at once and leaves the
// pile unpriced.
TEST_F(Boring, UnusableSteelLengthReturnsUnpriced) {
    for (double steel : {-1.0, 0.0}) {
        for (int joint : {0, 1}) {
            HSection();
            m.m_dSteelLength = steel;
            m.m_nJointType = joint;
            Run();
            EXPECT_EQ(m.m_dDaysJoint, -1.0);
            EXPECT_EQ(bd().GetAt(0)->m_dQuantity, -1.0);
            EXPECT_EQ(bd().m_nCostPerPile, -1) << steel << " " << joint;
        }
    }
}

TEST(BoringSoil, ColumnsOfTheTwoOrders) {
    const int drilling[11] = {-1, 1, 1, 0, 0, 0, 3, 3, 4, 2, -1};
    const int wear[11] = {-1, 0, 0, 1, 1, 1, 2, 2, 3, 4, -1};
    for (int code = 0; code <= 10; ++code) {
        EXPECT_EQ(CNVSekisanBoring::SoilColumn(code, FALSE), drilling[code]) << code;
        EXPECT_EQ(CNVSekisanBoring::SoilColumn(code, TRUE), wear[code]) << code;
    }
    EXPECT_EQ(CNVSekisanBoring::SoilColumn(11, FALSE), -1);
}

}  // namespace
