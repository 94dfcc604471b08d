// The ministry's down-the-hole-hammer estimate, worked by hand from the
// built-in tables (an empty unit-price set folder and an empty data folder).
#include <gtest/gtest.h>

#include "boring_fixtures.h"
#include "data/tanka_jinken14.h"
#include "engine/sekisan_down.h"

namespace {

using namespace boring_testing;

class Down : public EstimateTest<CNVSekisanDown> {
protected:
    void SetUp() override {
        WorkedSite(m, 2);                       // sandy soil below 5 m
        HSectionPile(m, 250, 9.0, 14.0, 72.4);  // effective size 353.6 mm
    }
    void Pipe(double diameter) { PipePile(m, diameter, 10.0, 76.1); }
};

// Crane method. Days = (5 x 0.95 + 15 x 0.68) / 20 x 1.61 = 1.203475
// (H-section size class 2, length class 1); drill diameter 400, two
// 18-19 m3/min compressors; sundries 18 % of every line.
TEST_F(Down, WorkedHSectionPileByCrane) {
    Run();
    EXPECT_EQ(m.m_cMethod, 0);
    EXPECT_NEAR(m.m_dPileDays, 1.203475, 1e-12);
    EXPECT_EQ(m.m_Pile.m_dDrillDiameter, 400.0);
    ExpectLines(
        bd(),
        {
            {"世話役", "", "人", 20100, 1.20, 24120, ""},
            {"特殊作業員", "", "人", 17100, 2.41, 41211, ""},
            {"普通作業員", "", "人", 14000, 1.20, 16800, ""},
            {"溶接工", "", "人", 19100, 1.20, 22920, ""},
            {"中詰材料", "", "m^3", 15800, 3.09, 48822, "モルタル"},
            {"杭材費", "400材 H250×B250", "t", 133500, 1.448, 193308, ""},
            {"掘削用クレーン運転", "ﾗﾌﾃﾚｰﾝｸﾚｰﾝ(排出ｶﾞｽ対策型油圧伸縮ｼﾞﾌﾞ型25ｔ吊)", "日", 77573, 1.20, 93087, ""},
            {"ダウンザホールハンマ損料", "φ400", "日", 10400, 1.20, 12480, ""},
            {"空気圧縮機運転", "可搬式ｽｸﾘｭｴﾝｼﾞﾝ掛 18～19m＾3/min", "日", 31116, 2.41, 74989, "排出ガス対策型、 2台"},
            {"ラフテレーンクレーン運転", "排出ガス対策型油圧伸縮ジブ型25ｔ吊", "日", 61530, 1.20, 73836, ""},
            {"諸雑費", "", "式", -1, 1.0, 108283, " 18%"},
            {"計", "", "本", -1, 1.0, 709856, ""},
        });
    EXPECT_EQ(bd().m_nCostPerPile, 709856);
    EXPECT_EQ(bd().m_nCostPerWidth, 354500);  // 709,000 / 2
    for (int i = 0; i + 2 < bd().GetSize(); ++i) EXPECT_EQ(bd().GetAt(i)->m_nFlag, 1) << i;
    EXPECT_EQ(m.m_nJointCount, 1);
    EXPECT_NEAR(m.m_dMortarVolume, 3.09, 1e-12);
}

// Without a crane on site: the boring machine instead of both cranes.
TEST_F(Down, BoringMachineMethod) {
    m.m_nCraneOnSite = 0;
    Run();
    EXPECT_EQ(m.m_cMethod, 1);
    EXPECT_EQ(m.m_cMachineClass, 1);
    EXPECT_EQ(Names(bd()),
              "世話役|特殊作業員|普通作業員|溶接工|中詰材料|杭材費|大口径ボーリングマシン運転|"
              "ダウンザホールハンマ損料|空気圧縮機運転|諸雑費|計|");
    // The boring-machine days: 0.7475 x 1.55 = 1.158625; two ordinary workers.
    const CNVBreakdownLine* machine = Find(bd(), "大口径ボーリングマシン運転");
    EXPECT_EQ(machine->m_strSpec, "30kW");
    EXPECT_EQ(machine->m_nUnitPrice, 43264);
    EXPECT_NEAR(machine->m_dQuantity, 1.16, 1e-12);
    EXPECT_NEAR(Find(bd(), "普通作業員")->m_dQuantity, 2.32, 1e-12);

    Pipe(318.5);  // a small pipe takes the 19 kW machine up to 25 m
    Run();
    EXPECT_EQ(m.m_cMachineClass, 0);
    EXPECT_EQ(Find(bd(), "大口径ボーリングマシン運転")->m_nUnitPrice, 14464);
}

TEST_F(Down, DrillDiameterAndEquipmentBySize) {
    struct Case {
        double size, drill;
        int hammerItemPrice;
        signed char type0, count0, type1, count1;
    } cases[] = {
        {170.0, 250, 4288, 0, 1, 2, 1},    {220.0, 250, 4288, 0, 1, 2, 1},    {220.1, 300, 4288, 0, 1, 2, 1},
        {270.0, 300, 4288, 0, 1, 2, 1},    {318.5, 350, 9357, 2, 2, -1, -1},  {360.0, 400, 10400, 2, 2, -1, -1},
        {410.0, 450, 10400, 2, 3, -1, -1}, {460.0, 500, 29592, 2, 3, -1, -1}, {510.0, 550, 29592, 0, 1, 2, 3},
        {580.0, 600, 29592, 2, 4, -1, -1}, {580.1, 630, -1, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        Pipe(c.size);
        m.PrepareCalculation();
        m.SelectEquipment();
        EXPECT_EQ(m.m_dDrillDiameter, c.drill) << c.size;
        EXPECT_EQ(m.GetHammerRate(m.m_dDrillDiameter), c.hammerItemPrice) << c.size;
        EXPECT_EQ(m.m_cCompressorType[0], c.type0) << c.size;
        EXPECT_EQ(m.m_cCompressorCount[0], c.count0) << c.size;
        EXPECT_EQ(m.m_cCompressorType[1], c.type1) << c.size;
        EXPECT_EQ(m.m_cCompressorCount[1], c.count1) << c.size;
    }
    // Below 170 mm the base rule gives no drill diameter for a pipe.
    Pipe(169.9);
    Run();
    EXPECT_EQ(bd().GetSize(), 0);
    EXPECT_EQ(bd().m_strOuterLabel, "削孔径が範囲外です");
    EXPECT_EQ(bd().m_nCostPerPile, -1);
}

// Out of range: no lines, the message and no price (not a cost of 0).
TEST_F(Down, LengthOutOfRangeUnlessLifted) {
    m.m_Pile.m_dLength = 30.5;
    m.SetLayerDepth(1, 40.0);
    Run();
    EXPECT_EQ(bd().GetSize(), 0);
    EXPECT_EQ(bd().m_strOuterLabel, "杭長が範囲外です");
    EXPECT_EQ(bd().m_nCostPerPile, -1);
    EXPECT_EQ(bd().m_nCostPerWidth, -1);

    m.m_bLiftLimits = 1;
    Run();
    EXPECT_EQ(m.m_bBeyondLimit, 1);
    // (5 x 0.95 + 25.5 x 0.68) / 30.5 x 2.30 (24-30 m class)
    EXPECT_NEAR(m.m_dPileDays, (5 * 0.95 + 25.5 * 0.68) / 30.5 * 2.30, 1e-12);
    EXPECT_GT(bd().m_nCostPerPile, 0);
}

// One long pile must not push the later piles into the longest class.
TEST_F(Down, BeyondLimitIsDecidedForEveryPile) {
    m.m_bLiftLimits = 1;
    m.SetLayerDepth(1, 40.0);
    m.m_Pile.m_dLength = 31.0;
    Run();
    ASSERT_EQ(m.m_bBeyondLimit, 1);
    m.m_Pile.m_dLength = 20.0;
    Run();
    EXPECT_EQ(m.m_bBeyondLimit, 0);
    EXPECT_NEAR(m.m_dPileDays, 1.203475, 1e-12);
}

// Screw joints: no welder; the table's welding of 12 m segments is replaced
// by screw joints of the standard steel length.
TEST_F(Down, ScrewJointsCorrectTheDays) {
    Pipe(318.5);
    m.m_Pile.m_dGradeQty[0] = 0.0;
    m.m_Pile.m_dGradeQty[1] = 1.0;
    m.m_nJointType = 1;
    m.m_dSteelLength = 6.0;
    Run();
    EXPECT_EQ(Find(bd(), "溶接工"), nullptr);
    // pipe days (class 2, length class 1, crane) 1.56; one weld at 12 m
    // (0.12 days), three screw joints at 6 m
    double days = 0.7475 * 1.0 * 1.56 - 0.12 + 3 * 30.0 / 372.0;
    EXPECT_NEAR(m.m_dPileDays, days, 1e-12);
    const CNVBreakdownLine* set = Find(bd(), "杭材費（ねじ継手）");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->m_dQuantity, 3.0);
    EXPECT_EQ(set->m_nUnitPrice, 90000);
    EXPECT_EQ(set->m_nAmount, 270000);
    EXPECT_EQ(set->m_nFlag, 1);
    EXPECT_GT(bd().m_nCostPerPile, 0);

    m.m_dSteelLength = -1.0;  // no count: returns, unpriced
    Run();
    EXPECT_EQ(m.m_dPileDays, -1.0);
    EXPECT_EQ(bd().m_nCostPerPile, -1);
}

TEST_F(Down, WelderOnlyWithJoints) {
    m.m_Pile.m_dLength = 12.0;
    m.m_dSteelLength = 12.0;
    Run();
    EXPECT_EQ(m.m_nJointCount, 0);
    EXPECT_EQ(Find(bd(), "溶接工"), nullptr);
    EXPECT_GT(bd().m_nCostPerPile, 0);

    m.m_dSteelLength = 0.0;  // no count: the welder shows, unpriced
    Run();
    ASSERT_TRUE(Find(bd(), "溶接工"));
    EXPECT_EQ(Find(bd(), "溶接工")->m_nAmount, -1);
    EXPECT_EQ(bd().m_nCostPerPile, -1);
}

TEST_F(Down, MissingPriceStillShowsTheSundries) {
    {
        CNVTankaJinken14 prices(TRUE);
        prices.m_nForeman = -1;
    }
    Run();
    EXPECT_EQ(bd().GetAt(0)->m_nUnitPrice, -1);
    EXPECT_EQ(bd().GetAt(0)->m_nAmount, -1);
    const CNVBreakdownLine* misc = Find(bd(), "諸雑費");
    ASSERT_TRUE(misc);
    EXPECT_EQ(misc->m_nAmount, -1);
    EXPECT_EQ(misc->m_strRemark, "");
    EXPECT_EQ(bd().m_nCostPerPile, -1);
}

// Kinds 0 and 1 deduct nothing: a host whose null marker is 0.0 still gets
// the filling priced.
TEST_F(Down, NoDeductionIsNotComparedWithTheNullMarker) {
    m.m_Pile.m_dNull = 0.0;
    m.m_Pile.m_dHeadDepth = 0.5;
    m.m_Pile.m_dVolumeH = 0.0;
    Run();
    const CNVBreakdownLine* fill = Find(bd(), "中詰材料");
    ASSERT_TRUE(fill);
    EXPECT_GT(fill->m_nAmount, 0);
    EXPECT_GT(bd().m_nCostPerPile, 0);

    // A pipe with an H-section inside needs the H-section's volume.
    m.m_Pile.m_dNull = -1.0;
    m.m_nPileKind = 2;
    Pipe(318.5);
    m.m_nPileKind = 2;
    m.m_Pile.m_dVolumeH = -1.0;
    Run();
    EXPECT_EQ(Find(bd(), "中詰材料")->m_dQuantity, -1.0);
    EXPECT_EQ(Find(bd(), "中詰材料")->m_nAmount, -1);
}

TEST_F(Down, ConcreteFillingUsesTheAnnulusAndTheCircle) {
    Pipe(318.5);  // drill diameter 350
    m.m_nFilling = 1;
    Run();
    // (0.35² - 0.3185²) π/4 x 20 x 1.3 = 0.4300; 0.3185² π/4 x 20 x 1.02 = 1.6253
    EXPECT_NEAR(Find(bd(), "中詰材料", 0)->m_dQuantity, 0.43, 1e-12);
    EXPECT_NEAR(Find(bd(), "中詰材料", 1)->m_dQuantity, 1.63, 1e-12);
    EXPECT_EQ(Find(bd(), "中詰材料", 1)->m_strRemark, "コンクリート");
    EXPECT_EQ(Find(bd(), "中詰材料", 1)->m_nAmount, 18745);
}

}  // namespace
