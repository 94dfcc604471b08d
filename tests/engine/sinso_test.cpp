/*
 * Prices deep-foundation shafts from start to end and checks the figures by hand-worked sums. The
 * fixture fills the layers and the pile, then Calculate chooses the shaft diameter and excavation
 * type, works out the days and builds one breakdown line for each kind of work, some with a detail
 * sheet behind the unit price. Further tests call single steps directly: the soil factor, the type
 * selection and the liner class. The last ones make an input or a table price unusable and expect
 * -1 rather than a partial sum.
 */
#include <gtest/gtest.h>

#include "common/temp_dir.h"
#include "data/tanka_directz14.h"
#include "data/tanka_jinken14.h"
#include "engine/sekisan_sinso.h"
#include "engine/sinso_utiwake.h"
#include "deep_bh_fixtures.h"

using namespace deepbh_test;

namespace {

// A shaft of 2000 mm, 10 m long, head at the surface, in clay down to 20 m;
// liner plates of 3.2 mm, 1.234 t of rebar, piles 2.5 m apart.
CNVPileData Shaft(double diameter = 2000.0, double length = 10.0) {
    CNVPileData p = HostPile();
    p.m_dOuterDiameter = diameter;
    p.m_dLength = length;
    p.m_dRebarMass = 1.234;
    p.m_dSpacing = 2.5;
    return p;
}

class Sinso : public ::testing::Test {
protected:
    // Run replaces the whole pile record, so changes made to m.m_Pile beforehand are lost. Options
    // of the method itself, such as the liner thickness or the excavator access, are kept and must
    // be set before the call, because it also calculates.
    void Run(const CNVPileData& pile, std::initializer_list<Layer> layers = {{20.0, 1}}) {
        SetLayers(m, layers);
        m.m_nPileKind = 4;
        m.m_Pile = pile;
        m.Calculate();
    }

    // Declared before the method so that it is constructed first and destroyed last; the method
    // then finds the empty folders for its whole life.
    testing_support::TestHost host;  // empty set and data folders: built-in tables
    CNVSekisanSinso m;
};

TEST_F(Sinso, ManualExcavationWithMachineRemoval) {
    m.m_nLinerThickness = 2;
    Run(Shaft());
    EXPECT_EQ(m.m_nExcavationType, 0);
    EXPECT_EQ(m.m_bBeyondLimit, 0);
    EXPECT_EQ(m.m_Pile.m_dDrillDiameter, 2000.0);
    // Amounts are cut to whole yen line by line before they are added: 1.234 x 163700 = 202005.8
    // counts as 202005. The total row has no unit price and shows -1 there.
    ExpectLines(m.m_Breakdown, {
                                   {"掘削土留", "人力掘削･機械排土", "本", 1.0, 553421, 553421, ""},
                                   {"杭内足場工", "枠組足場", "掛㎡", 12.0, 2690, 32280, ""},
                                   {"コンクリート工", "", "m^3", 32.0, 15080, 482560, ""},
                                   {"グラウト工", "", "m^3", 6.0, 18966, 113796, ""},
                                   {"鉄筋工", "", "t", 1.234, 163700, 202005, ""},
                                   {"土留材", "ライナープレート", "m", 10.0, 78800, 788000, ""},
                                   {"計", "", "本", 1.0, -1, 2172062, ""},
                               });
    EXPECT_EQ(m.m_Breakdown.m_nCostPerPile, 2172062);
    // The cost per pile is cut to thousands before it is divided by the spacing, which is why
    // 2172062 enters as 2172000.
    EXPECT_EQ(m.m_Breakdown.m_nCostPerWidth, 868800);  // 2172000 / 2.5

    // Days 0.45 x 0.57 x 10 = 2.565 per pile; the crews of method A.
    ExpectSheet(m.m_Breakdown.GetAt(0)->m_Detail, "(杭1本当り)",
                {
                    {"世話役", "", "人", 2.57, 20100, 51657, ""},
                    {"トンネル特殊工", "", "人", 5.13, 18100, 92853, ""},
                    {"特殊作業員", "", "人", 2.57, 17100, 43947, ""},
                    {"普通作業員", "", "人", 2.57, 14000, 35980, ""},
                    {"クラムシェル運転", "油圧ｸﾗﾑｼｪﾙﾃﾚｽｺﾋﾟｯｸ式ｸﾛｰﾗ型 平積0.4m＾3", "日", 2.57, 71417, 183541, ""},
                    {"ラフテレーンクレーン賃料", "排出ガス対策型・油圧伸縮ジブ型 25t吊", "日", 2.57, 40000, 102800, ""},
                    {"諸雑費", "", "式", 1.0, -1, 42643, " 19%"},
                    {"計", "", "本", 1.0, -1, 553421, ""},
                });
    // Grout per 10 m^3: 189665 yen, so 18966 yen per m^3.
    ExpectSheet(m.m_Breakdown.GetAt(3)->m_Detail, "(注入量10m＾3当り)",
                {
                    {"世話役", "", "人", 0.35, 20100, 7035, ""},
                    {"特殊作業員", "", "人", 0.7, 17100, 11970, ""},
                    {"普通作業員", "", "人", 0.35, 14000, 4900, ""},
                    {"モルタル", "", "m^3", 11.4, 14100, 160740, ""},
                    {"諸雑費", "", "式", 1.0, -1, 5020, " 21%"},
                    {"計", "", "m^3", 10.0, -1, 189665, ""},
                });
    // The remaining lines take their unit price without a detail sheet, so their sheets stay
    // empty.
    for (int i : {1, 2, 4, 5}) EXPECT_EQ(m.m_Breakdown.GetAt(i)->m_Detail.m_nRowCount, 0) << i;
}

TEST_F(Sinso, WithoutExcavatorTheDerrickIsAssembled) {
    m.m_nExcavatorAccess = 0;
    m.m_nLinerThickness = 2;
    Run(Shaft());
    EXPECT_EQ(m.m_nExcavationType, 2);
    const CNVBreakdownLine* dig = FindLine(m.m_Breakdown, "掘削土留");
    ASSERT_NE(dig, nullptr);
    EXPECT_EQ(dig->m_strSpec, "人力掘削後、簡易やぐらで搬出");
    // Method C: 1.15 x 0.57 x 10 = 6.555 days; the derrick and no other machine.
    ExpectSheet(dig->m_Detail, "(杭1本当り)",
                {
                    {"世話役", "", "人", 6.56, 20100, 131856, ""},
                    {"トンネル特殊工", "", "人", 13.11, 18100, 237291, ""},
                    {"特殊作業員", "", "人", 6.56, 17100, 112176, ""},
                    {"普通作業員", "", "人", 6.56, 14000, 91840, ""},
                    {"簡易やぐら", "鋼管φ70×5m×4本  0.5t吊  3.9kWﾓｰﾀｳｲﾝﾁ付", "日", 6.56, 412, 2702, ""},
                    {"諸雑費", "", "式", 1.0, -1, 108900, " 19%"},
                    {"計", "", "本", 1.0, -1, 684765, ""},
                });
    // The assembly line must come directly after the excavation line. Both calls return the
    // address of a line in the same breakdown, so comparing pointers checks position and name
    // together.
    ASSERT_EQ(m.m_Breakdown.GetAt(1), FindLine(m.m_Breakdown, "掘削作業設備組立解体工"));
    const CNVBreakdownLine* rig = m.m_Breakdown.GetAt(1);
    ExpectRow(*rig, {"掘削作業設備組立解体工", "簡易やぐら", "式", 1.0, 82375, 82375, ""});
    // Assembly is a fixed crew that does not depend on the depth. Wages are 65530, of which 3% is
    // 1965; with the crane's 14880 this makes 82375.
    ExpectSheet(rig->m_Detail, "(杭1本当り)",
                {
                    {"世話役", "", "人", 0.6, 20100, 12060, ""},
                    {"とび工", "", "人", 0.9, 17600, 15840, ""},
                    {"特殊作業員", "", "人", 1.3, 17100, 22230, ""},
                    {"普通作業員", "", "人", 1.1, 14000, 15400, ""},
                    {"トラッククレーン賃料", "油圧式4.8～4.9t吊", "日", 0.6, 24800, 14880, ""},
                    {"諸雑費", "", "式", 1.0, -1, 1965, "  3%"},
                    {"計", "", "本", 1.0, -1, 82375, ""},
                });
    // Only the first two amounts differ from the case with an excavator. Scaffold, concrete,
    // grout, rebar and liner cost the same.
    EXPECT_EQ(m.m_Breakdown.m_nCostPerPile, 684765 + 82375 + 32280 + 482560 + 113796 + 202005 + 788000);
}

TEST_F(Sinso, MachineExcavationUsesCraneAndBackhoe) {
    m.m_nLinerThickness = 2;
    // At 3000 mm and 25 m the shaft is too deep for type 0, and the layer table reaches 30 m so
    // that the depth is covered by known soil.
    Run(Shaft(3000.0, 25.0), {{30.0, 1}});
    EXPECT_EQ(m.m_nExcavationType, 1);
    // Method B, diameter class 0, depth class 4: 1.04 x 0.57 x 25 = 14.82 days.
    ExpectSheet(
        m.m_Breakdown.GetAt(0)->m_Detail, "(杭1本当り)",
        {
            {"世話役", "", "人", 14.82, 20100, 297882, ""},
            {"トンネル特殊工", "", "人", 59.28, 18100, 1072968, ""},
            {"特殊作業員", "", "人", 14.82, 17100, 253422, ""},
            {"普通作業員", "", "人", 14.82, 14000, 207480, ""},
            {"ラフテレーンクレーン賃料", "排出ガス対策型・油圧伸縮ジブ型 25t吊", "日", 14.82, 40000, 592800, ""},
            {"小型バックホウ運転", "排出ガス対策型 クローラ型       平積0.08m＾3", "日", 14.82, 11498, 170400,
             "超小旋回型"},
            {"諸雑費", "", "式", 1.0, -1, 348032, " 19%"},
            {"計", "", "本", 1.0, -1, 2942984, ""},
        });
}

TEST_F(Sinso, UndrilledTopLayerIsLeftOutOfTheDepth) {
    m.m_nLinerThickness = 2;
    // The top 2 m have code 10 and are not drilled, so 10 m of shaft leave 8 m to dig. Excavation,
    // scaffold and liner follow the 8 m.
    Run(Shaft(), {{2.0, 10}, {20.0, 1}});
    EXPECT_EQ(m.m_dNetDrillLength, 8.0);
    // 0.45 x 0.57 x 8 = 2.052 days: the coefficient is still that of clay.
    EXPECT_DOUBLE_EQ(m.m_Breakdown.GetAt(0)->m_Detail.m_Items[0].m_dQuantity, 2.05);
    EXPECT_EQ(FindLine(m.m_Breakdown, "杭内足場工")->m_dQuantity, 10.0);  // 1.2 x 8 = 9.6
    EXPECT_EQ(FindLine(m.m_Breakdown, "土留材")->m_dQuantity, 8.0);
    EXPECT_EQ(FindLine(m.m_Breakdown, "コンクリート工")->m_dQuantity, 32.0);  // the whole pile length
}

TEST(SinsoSoilFactor, ThicknessWeightedOverTheDrilledLayers) {
    struct Case {
        const char* what;
        std::initializer_list<Layer> layers;
        double drill, net, factor;
    };
    // The factor is the mean over the drilled metres only. Clay over soft rock gives (5 x 0.57 + 5
    // x 1.12) / 10 = 0.845. With no drilled metre there is nothing to divide by, and the result is
    // -1 instead of a division by zero.
    const Case cases[] = {
        {"clay", {{20.0, 1}}, 10.0, 10.0, 0.57},
        {"undrilled on top", {{2.0, 10}, {20.0, 1}}, 10.0, 8.0, 0.57},
        {"clay over soft rock", {{5.0, 1}, {20.0, 5}}, 10.0, 10.0, (5 * 0.57 + 5 * 1.12) / 10},
        // The undrilled layer reaches below the excavation: the walk ends
        // there, the layer without soil below it is never read.
        {"undrilled below the bottom", {{6.0, 1}, {20.0, 10}, {30.0, 0}}, 10.0, 6.0, 0.57},
        {"no soil set", {{20.0, 0}}, 10.0, 10.0, -1.0},
        {"nothing drilled", {{20.0, 10}}, 10.0, 0.0, -1.0},
    };
    // Keeps the sheet on the built-in tables, from which the expected factors come.
    testing_support::TestHost host;
    for (const Case& c : cases) {
        double depth[10];
        int code[10];
        // Unused layers are marked the way the method's own table marks them: depth -1 and soil
        // code 0.
        std::fill(depth, depth + 10, -1.0);
        std::fill(code, code + 10, 0);
        int i = 0;
        // The comma joins both assignments into one loop body. The depth is stored first, at the
        // old i, and i advances with the code.
        for (const Layer& l : c.layers) depth[i] = l.bottom, code[i++] = l.code;
        CNVSKussakuUtiwake sheet(0, 2000.0, c.drill, c.net, depth, code, -1.0, -1, -1.0);
        EXPECT_DOUBLE_EQ(sheet.CalcSoilFactor(), c.factor) << c.what;
    }
}

TEST(SinsoExcavationType, ByDiameterDepthAndAccess) {
    struct Case {
        int access;
        double diameter, depth;
        unsigned char lifted;
        int type;
        unsigned char beyond;
    };
    // The limits belong to the type. 4000 mm at exactly 20 m is still type 0, while 20.1 m moves
    // to type 1. Lifting the limits accepts depths outside the range and sets the beyond flag, but
    // it does not widen the diameters: 5000 mm without an excavator stays at -1. An access value
    // of 2 is treated like 0.
    const Case cases[] = {
        {1, 2000, 15, 0, 0, 0},  {1, 1500, 20, 0, 0, 0},   {1, 2000, 25, 1, 0, 1},  {1, 2000, 25, 0, -1, 0},
        {1, 2000, 0, 1, 0, 1},   {1, 2000, 0, 0, -1, 0},   {1, 2500, 20, 0, 0, 0},  {1, 3000, 25, 0, 1, 0},
        {1, 4000, 20, 0, 0, 0},  {1, 4000, 20.1, 0, 1, 0}, {1, 3000, 45, 1, 1, 1},  {1, 3000, 45, 0, -1, 0},
        {1, 4500, 10, 0, 1, 0},  {1, 7500, 40, 0, 1, 0},   {1, 8000, 10, 0, -1, 0}, {0, 2000, 10, 0, 2, 0},
        {0, 2000, 25, 1, 2, 1},  {0, 2000, 25, 0, -1, 0},  {0, 3000, 35, 0, 2, 0},  {0, 4500, 40, 0, 2, 0},
        {0, 5000, 10, 0, -1, 0}, {0, 5000, 10, 1, -1, 0},  {2, 3000, 35, 0, 2, 0},  {1, -1.0, 10, 1, -1, 0},
    };
    CNVSekisanSinso m;
    for (const Case& c : cases) {
        m.m_nExcavatorAccess = c.access;
        m.m_bLiftLimits = c.lifted;
        m.m_Pile.m_dDrillDiameter = c.diameter;
        // The three depths are set alike, so the layer table counts as deep enough and nothing is
        // left undrilled.
        m.m_Pile.m_dDrillLength = c.depth;
        m.m_dNetDrillLength = c.depth;
        m.m_dRequiredDepth = c.depth;
        // The 7 is a value that no case expects. It shows that the selection writes the flag every
        // time, also when the answer is 0 or no type is found.
        m.m_bBeyondLimit = 7;
        m.SelectExcavationType();
        EXPECT_EQ(m.m_nExcavationType, c.type) << c.access << " " << c.diameter << " " << c.depth;
        EXPECT_EQ(m.m_bBeyondLimit, c.beyond) << c.access << " " << c.diameter << " " << c.depth;
    }
    // A layer table that ends above the pile bottom gives no type.
    m.m_Pile.m_dDrillLength = 9.0;
    m.m_dRequiredDepth = 10.0;
    m.m_dNetDrillLength = 9.0;
    m.SelectExcavationType();
    EXPECT_EQ(m.m_nExcavationType, -1);
}

TEST(SinsoShaftDiameter, NextLinerClass) {
    testing_support::TestHost host;
    CNVSekisanSinso m;
    m.m_nPileKind = 4;
    // The size is raised to the next liner class and a size equal to a class keeps it: 1500.0
    // stays, 1500.1 becomes 2000. Above the largest class, 7500, and for a missing size there is
    // no shaft diameter.
    for (auto [size, shaft] : {std::pair{1200.0, 1500.0},
                               {1500.0, 1500.0},
                               {1500.1, 2000.0},
                               {7500.0, 7500.0},
                               {7500.1, -1.0},
                               {-9999.0, -1.0}}) {
        m.m_Pile = Shaft(size);
        m.PrepareCalculation();
        // The result is kept in the pile record and in the method itself, and the two must agree.
        EXPECT_EQ(m.m_Pile.m_dDrillDiameter, shaft) << size;
        EXPECT_EQ(m.m_dDrillDiameter, shaft) << size;
    }
}

TEST(SinsoFailures, UnpricedPiles) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because none of the lambdas captures anything. Each
        // one changes the pile, the method or a table file.
        void (*change)(CNVPileData&, CNVSekisanSinso&);
        std::initializer_list<Layer> layers;
    };
    const Case cases[] = {
        {"liner thickness not set", [](CNVPileData&, CNVSekisanSinso& s) { s.m_nLinerThickness = 0; }, {{20.0, 1}}},
        {"layer table shorter than the pile", [](CNVPileData&, CNVSekisanSinso&) {}, {{8.0, 1}}},
        {"rebar mass not given", [](CNVPileData& p, CNVSekisanSinso&) { p.m_dRebarMass = p.m_dNull; }, {{20.0, 1}}},
        {"pile length not given", [](CNVPileData& p, CNVSekisanSinso&) { p.m_dLength = p.m_dNull; }, {{20.0, 1}}},
        {"grout mortar without a price",
         [](CNVPileData&, CNVSekisanSinso&) {
             // The changed price is passed on when t goes out of scope at the end of the lambda,
             // so the calculation that follows reads it.
             CNVTankaDirectZ14 t(TRUE);
             t.m_nMortarRC = -1;
         },
         {{20.0, 1}}},
        {"foreman without a wage",
         [](CNVPileData&, CNVSekisanSinso&) {
             CNVTankaJinken14 t(TRUE);
             t.m_nForeman = -1;
         },
         {{20.0, 1}}},
        {"shaft above every liner class",
         [](CNVPileData& p, CNVSekisanSinso&) { p.m_dOuterDiameter = 7600.0; },
         {{20.0, 1}}},
        {"no excavator for a wide shaft",
         [](CNVPileData& p, CNVSekisanSinso& s) {
             p.m_dOuterDiameter = 5000.0;
             s.m_nExcavatorAccess = 0;
         },
         {{20.0, 1}}},
        {"deeper than the type allows", [](CNVPileData& p, CNVSekisanSinso&) { p.m_dLength = 25.0; }, {{30.0, 1}}},
        {"no soil set", [](CNVPileData&, CNVSekisanSinso&) {}, {{20.0, 11}}},
        {"pile of no known kind", [](CNVPileData&, CNVSekisanSinso& s) { s.m_nPileKind = 5; }, {{20.0, 1}}},
    };
    for (const Case& c : cases) {
        // Each case gets its own folders. Otherwise a table written with a -1 price in one case
        // would also spoil the cases after it.
        testing_support::TestHost fresh;
        CNVSekisanSinso s;
        s.m_nLinerThickness = 2;
        CNVPileData p = Shaft();
        // Set before the change so that a case can replace the pile kind. The pile is changed in
        // the local copy and handed over only afterwards.
        s.m_nPileKind = 4;
        c.change(p, s);
        SetLayers(s, c.layers);
        s.m_Pile = p;
        s.Calculate();
        EXPECT_EQ(s.m_Breakdown.m_nCostPerPile, -1) << c.what;
        EXPECT_EQ(s.m_Breakdown.m_nCostPerWidth, -1) << c.what;
    }
}

TEST_F(Sinso, GroutWithoutSheetTotalStaysUnpriced) {
    {
        // The inner block ends the life of t before Run, so the table without this wage is in
        // place when the calculation reads it.
        CNVTankaJinken14 t(TRUE);
        t.m_nOrdinaryWorker = -1;
    }
    m.m_nLinerThickness = 2;
    Run(Shaft());
    const CNVBreakdownLine* grout = FindLine(m.m_Breakdown, "グラウト工");
    ASSERT_NE(grout, nullptr);
    EXPECT_EQ(grout->m_Detail.m_nTotal, -1);
    EXPECT_EQ(grout->m_nUnitPrice, -1);  // not -1 / 10 cut to 0
    EXPECT_EQ(grout->m_nAmount, -1);
}

}  // namespace
