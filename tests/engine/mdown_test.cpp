// The association's down-the-hole-hammer estimate, worked by hand from the
// built-in tables (an empty unit-price set folder and an empty data folder).
#include <gtest/gtest.h>

#include "boring_fixtures.h"
#include "engine/sekisan_mdown.h"

namespace {

using namespace boring_testing;

class MDown : public EstimateTest<CNVSekisanMDown> {
protected:
    void SetUp() override {
        WorkedSite(m, 2);                         // sandy soil below 5 m
        HSectionPile(m, 400, 13.0, 21.0, 172.0);  // effective size 565.7 mm
    }
    void Pipe(double diameter) { PipePile(m, diameter, 12.0, 150.0); }
};

// Days = (5 x 0.91 + 15 x 0.71) / 20 x 1.0 x 1.56 = 1.1856 (H-section
// diameter class 0, length class 3 of 5 m steps); drill diameter 610,
// hammer class 0, compressors 1 x 20 and 2 x 35 m3/min at 70 % of the days;
// sundries 35 % of labour and machines.
TEST_F(MDown, WorkedHSectionPile) {
    Run();
    EXPECT_NEAR(m.m_dPileDays, 1.1856, 1e-12);
    EXPECT_EQ(m.m_Pile.m_dDrillDiameter, 610.0);
    EXPECT_EQ(m.m_cHammerClass, 0);
    ExpectLines(
        bd(),
        {
            {"世話役", "", "人", 20100, 1.19, 23919, ""},
            {"特殊作業員", "", "人", 17100, 1.19, 20349, ""},
            {"とび工", "", "人", 17600, 2.37, 41712, ""},
            {"普通作業員", "", "人", 14000, 1.19, 16660, ""},
            {"溶接工", "", "人", 19100, 1.19, 22729, ""},
            {"中詰材料", "", "m^3", 15800, 7.01, 110758, "モルタル"},
            {"杭材費", "400材 H400×B400", "t", 138500, 3.44, 476440, ""},
            {"杭打機運転", "φ508～762", "日", 164460, 1.19, 195707, ""},
            {"空気圧縮機運転", "可搬式ｽｸﾘｭｴﾝｼﾞﾝ掛 20m＾3/min", "日", 74601, 0.83, 61918, "排出ガス対策型、 1台"},
            {"空気圧縮機運転", "可搬式ｽｸﾘｭｴﾝｼﾞﾝ掛 35m＾3/min", "日", 101786, 1.66, 168964, "排出ガス対策型、 2台"},
            {"発動発電機運転", "150KVA", "日", 25625, 1.19, 30493, ""},
            {"クローラクレーン運転", "油圧式 30t吊", "日", 63851, 0.59, 37672, ""},
            {"諸雑費", "", "式", -1, 1.0, 217043, " 35%"},
            {"計", "", "本", -1, 1.0, 1424364, ""},
        });
    EXPECT_EQ(bd().m_nCostPerPile, 1424364);
    EXPECT_EQ(bd().m_nCostPerWidth, 712000);  // 1,424,000 / 2
    EXPECT_EQ(bd().GetAt(5)->m_nFlag, 0);
    EXPECT_EQ(bd().GetAt(6)->m_nFlag, 0);
}

TEST_F(MDown, HammerCompressorsAndGeneratorByDrillDiameter) {
    struct Case {
        double size, drill;
        const char* driver;
        const char* generator;
        int generatorPrice;
        int first, second;  // compressor counts of kind 3 and kind 4, 0 none
    } cases[] = {
        {600.0, 660, "φ508～762", "150KVA", 25625, 3, 1},
        {700.0, 762, "φ508～762", "150KVA", 25625, 2, 2},
        {800.0, 850, "φ850", "300KVA", 50529, 2, 2},
        {850.0, 950, "φ950", "300KVA", 50529, 2, 2},
        {950.0, 1040, "φ1040", "", -1, 1, 3},
        {1000.1, 1050, "", "", -1, 0, 0},
    };
    for (const Case& c : cases) {
        Pipe(c.size);
        Run();
        SCOPED_TRACE(c.size);
        EXPECT_EQ(m.m_dDrillDiameter, c.drill);
        EXPECT_EQ(Find(bd(), "杭打機運転")->m_strSpec, c.driver);
        EXPECT_EQ(Find(bd(), "発動発電機運転")->m_strSpec, c.generator);
        EXPECT_EQ(Find(bd(), "発動発電機運転")->m_nUnitPrice, c.generatorPrice);
        const CNVBreakdownLine* first = Find(bd(), "空気圧縮機運転", 0);
        const CNVBreakdownLine* second = Find(bd(), "空気圧縮機運転", 1);
        if (c.first == 0) {
            EXPECT_EQ(first, nullptr);
            continue;
        }
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->m_strRemark, "排出ガス対策型、 " + std::to_string(c.first) + "台");
        EXPECT_EQ(second->m_strRemark, "排出ガス対策型、 " + std::to_string(c.second) + "台");
    }
    // Up to 510 mm the base rule and no compressors.
    Pipe(510.0);
    Run();
    EXPECT_EQ(m.m_dDrillDiameter, 550.0);
    EXPECT_EQ(Find(bd(), "空気圧縮機運転"), nullptr);
}

// With the limits lifted, a net drilling beyond 30 m takes the table's
// longest classes (days of class 5), and so does a pile longer than 30 m even
// when a top layer without drilling leaves less than 30 m to drill. Without
// the lifted limits the length class is the pile length's. The rows run one
// after the other on one method object: nothing carries over.
TEST_F(MDown, LiftedLimitsByNetDrillingOrPileLength) {
    const double clayOverSand = (5 * 0.91 + 26 * 0.71) / 31;  // 0-5 m clay, 5-31 m sand
    struct Case {
        const char* what;
        double length, head;
        bool topNoDrilling;  // 0-3 m not drilled, sand below
        int lift;
        int beyond;
        double days;      // -1.0 none
        int cost, width;  // 0: any price
    } cases[] = {
        {"32 m pile, 29 m drilled", 32.0, 0.0, true, 0, 0, -1.0, -1, -1},
        {"32 m pile, 29 m drilled, lifted", 32.0, 0.0, true, 1, 1, 0.71 * 2.25, 0, 0},
        {"20 m pile, lifted", 20.0, 0.0, true, 1, 0, 0.71 * 1.56, 0, 0},
        // 1.67 days: foreman 20,100 x 1.67 = 33,567 ... sundries 35 %, total 1,912,290
        {"25 m pile, 31 m drilled, lifted", 25.0, 6.0, false, 1, 1, clayOverSand * 2.25, 1912290, 956000},
        {"25 m pile, 31 m drilled", 25.0, 6.0, false, 0, 0, clayOverSand * 1.91, 1733728, 866500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m.SetLayerDepth(0, c.topNoDrilling ? 3.0 : 5.0);
        m.SetSoilKind(0, c.topNoDrilling ? 10 : 1);
        m.SetLayerDepth(1, 40.0);
        m.m_Pile.m_dLength = c.length;
        m.m_Pile.m_dHeadDepth = c.head;
        m.m_bLiftLimits = static_cast<unsigned char>(c.lift);
        Run();
        EXPECT_EQ(m.m_bBeyondLimit, c.beyond);
        EXPECT_NEAR(m.m_dPileDays, c.days, 1e-12);
        if (c.cost == 0) {
            EXPECT_GT(bd().m_nCostPerPile, 0);
        } else {
            EXPECT_EQ(bd().m_nCostPerPile, c.cost);
            EXPECT_EQ(bd().m_nCostPerWidth, c.width);
        }
    }
}

TEST_F(MDown, ScrewJointsCorrectTheDays) {
    m.m_nJointType = 1;
    Run();
    // H-section joints are welded either way: 12 m and 10 m segments both
    // give one joint of 0.43 days (2H + 4B = 2400).
    EXPECT_NEAR(m.m_dPileDays, 1.1856, 1e-12);
    EXPECT_EQ(Find(bd(), "溶接工"), nullptr);
    EXPECT_EQ(Find(bd(), "杭材費（ねじ継手）"), nullptr);

    Pipe(609.6);
    m.m_Pile.m_dOuterThickness = 12.0;
    m.m_dSteelLength = 6.0;
    Run();
    // thickness factor 1.11 (class 0, 12-24 m), pile days 1.47 (class 1,
    // 15-20 m); one weld of 0.18 at 12 m, three screw joints at 6 m
    EXPECT_NEAR(m.m_dPileDays, 0.76 * 1.11 * 1.47 - 0.18 + 3 * 30.0 / 372.0, 1e-12);
    const CNVBreakdownLine* set = Find(bd(), "杭材費（ねじ継手）");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->m_dQuantity, 3.0);
    EXPECT_EQ(set->m_nFlag, 0);
}

// Kinds 0 and 1 deduct nothing: a host whose null marker is 0.0 still gets
// the filling priced.
TEST_F(MDown, NoDeductionIsNotComparedWithTheNullMarker) {
    m.m_Pile.m_dNull = 0.0;
    m.m_Pile.m_dHeadDepth = 0.5;
    m.m_Pile.m_dVolumeH = 0.0;
    Run();
    EXPECT_GT(Find(bd(), "中詰材料")->m_nAmount, 0);
    EXPECT_GT(bd().m_nCostPerPile, 0);
}

TEST_F(MDown, ConcreteFilling) {
    m.m_nFilling = 1;
    Run();
    // (0.61² - 0.5657²) π/4 x 20 x 1.2 = 0.9816; 0.5657² π/4 x 20 x 1.1 = 5.5294
    EXPECT_NEAR(Find(bd(), "中詰材料", 0)->m_dQuantity, 0.98, 1e-12);
    EXPECT_NEAR(Find(bd(), "中詰材料", 1)->m_dQuantity, 5.53, 1e-12);
    EXPECT_EQ(Find(bd(), "中詰材料", 1)->m_nUnitPrice, 11500);
}

}  // namespace
