/*
 * Estimates piles drilled by the BH method and compares drill diameter, machine class, working
 * times, breakdown lines and costs with figures worked out by hand. A full estimate puts layers,
 * pile kind and pile on a CNVSekisanBH and calls Calculate; the times give the days per pile, and
 * these the quantities of labour and machines. Conditions such as region, joints and rod length
 * must be on the object before that call. Smaller tests call a single step with its inputs set by
 * hand. A result that cannot be found is -1, and the tests follow that mark up to the cost of the
 * pile.
 */
#include <gtest/gtest.h>

#include "common/temp_dir.h"
#include "data/buga_bh14.h"
#include "data/tanka_jinken14.h"
#include "engine/money_work.h"
#include "engine/sekisan_bh.h"
#include "deep_bh_fixtures.h"
#include "platform/core/rounding.h"

using namespace deepbh_test;

namespace {

// A single steel pipe 609.6 x 12.0 mm of grade 490 (12 m of it), 12 m long,
// head at the surface, welded with one site joint, SKK(SM) allowed, region
// 関東, piles 2.0 m apart; clay to 5 m over sandy gravel to 15 m.
CNVPileData SteelPipe() {
    // Grade index 1 leads to the 490材 text on the material line, and its 12 m x 176.8 kg/m =
    // 2121.6 kg become the 2.122 t priced there.
    CNVPileData p = HostPile();
    p.m_dOuterDiameter = 609.6;
    p.m_dOuterThickness = 12.0;
    p.m_dUnitMassOuter = 176.8;
    p.m_dGradeQty[1] = 12.0;
    p.m_nOuterMaterial[0] = 1;
    p.m_dLength = 12.0;
    p.m_dSpacing = 2.0;
    return p;
}

// A reinforced-concrete pile of 1000 mm, 10 m long, 1.5 t of rebar, two
// joints, in clay to 20 m.
CNVPileData RCPile() {
    // The breakdown prices 1.575 t of rebar for this pile, which is the 1.5 t given here plus 5 %.
    CNVPileData p = HostPile();
    p.m_dOuterDiameter = 1000.0;
    p.m_dGradeQty[0] = 10.0;
    p.m_dRebarMass = 1.5;
    p.m_dLength = 10.0;
    p.m_dSpacing = 2.0;
    return p;
}

// The depths are layer bottoms measured from the surface, not thicknesses. A 12 m pile therefore
// has 5 m in the first layer and 7 m in the second, whose last 3 m lie below the pile.
const std::initializer_list<Layer> kSteelLayers = {{5.0, 1}, {15.0, 4}};

// The kind and the pile given here replace what the object held, while the other conditions stay,
// so a test sets those first and may call this again on the same object. A test that changes
// m_nPileKind beforehand has to pass the changed value in as the kind.
void Estimate(CNVSekisanBH& m, const CNVPileData& pile, int kind, std::initializer_list<Layer> layers) {
    SetLayers(m, layers);
    m.m_nPileKind = kind;
    m.m_Pile = pile;
    m.Calculate();
}

// The conditions of the steel pipe: region 関東, one site joint.
void SteelConditions(CNVSekisanBH& m) {
    m.m_nRegion = 1;
    m.m_byJointCount1 = 1;
}

// Takes T1 to T7 in order. The index has already moved on when the label is printed, so element 0
// is reported as T1. The total is the sum of the times that are not -1; the subtotal leaves out T3
// and T5: 1237 - 161 - 96 = 980 for the welded pipe.
void ExpectTimes(const CNVSekisanBH& m, std::initializer_list<double> times, double total, double subTotal) {
    int i = 0;
    for (double t : times) EXPECT_EQ(m.m_dTime[i++], t) << "T" << i;
    EXPECT_EQ(m.m_dTotalTime, total);
    EXPECT_EQ(m.m_dSubTotal, subTotal);
}

class BH : public ::testing::Test {
protected:
    // The fixture is built anew for each test, so the host is in place before the test body reads
    // a table.
    testing_support::TestHost host;  // built-in prices and productivity tables
};

TEST_F(BH, WeldedSinglePipeEveryTimeAndLine) {
    CNVSekisanBH m;
    SteelConditions(m);
    Estimate(m, SteelPipe(), 0, kSteelLayers);
    // Drill 700 mm (factor 1.05), 22 kW machine.
    EXPECT_EQ(m.m_dDrillDiameter, 700.0);
    // The 22 kW machine is class 0, and the flag stays 0 because 12 m is within the drilling limit
    // of 30 m.
    EXPECT_EQ(m.m_nMachineClass, 0);
    EXPECT_EQ(m.m_bBeyondLimit, 0);
    // T1 150; T2 (5 x 35 + 7 x 70) x 1.05 = 698.25; T3 6 x 12 x 1.05 + 85 =
    // 160.6; T4 30 x 1.05 = 31.5; T5 6 x 12 x 1.05 + 20 = 95.6; T6 4 rods x 25.
    ExpectTimes(m, {150, 698, 161, 32, 96, 100, -1}, 1237, 980);
    EXPECT_EQ(m.m_dWorkFactor, 1.0);
    // 300 is the working day in minutes, 5 hours x 60.
    EXPECT_DOUBLE_EQ(m.m_dPileDays, 1237.0 / 300.0);
    EXPECT_EQ(m.m_nJointCount, 1);
    EXPECT_EQ(m.m_dMortarVolume, 4.2);
    EXPECT_EQ(m.m_dConcreteVolume, -1.0);

    // Days are kept unrounded until a quantity is formed: the ordinary workers are 2 x 4.1233 =
    // 8.25, not 2 x 4.12 = 8.24. The grout pump runs for T2 + T4, 730 / 300 = 2.43 days, and the
    // sand pump for T5 as well, 826 / 300 = 2.75. The sundries are 13 % of labour and machines
    // alone, 609522 x 0.13 cut to 79237; filling, pile material and bit wear are not in that base.
    ExpectLines(m.m_Breakdown,
                {
                    {"世話役", "", "人", 4.12, 20100, 82812, ""},
                    {"特殊作業員", "", "人", 4.12, 17100, 70452, ""},
                    {"特殊運転手", "", "人", 4.12, 17400, 71688, ""},
                    {"普通作業員", "", "人", 8.25, 14000, 115500, ""},
                    {"溶接工", "", "人", 4.12, 19100, 78692, ""},
                    {"中詰材料", "", "m^3", 4.2, 15800, 66360, "モルタル"},
                    {"杭材費", "490材 径609.6×厚12.0", "t", 2.122, 169000, 358618, "SKK(SM)"},
                    {"ビット等損耗費", "", "m", 5.0, 6653, 33265, "粘性土"},
                    {"ビット等損耗費", "", "m", 7.0, 17271, 120897, "砂礫･礫質土"},
                    {"大口径ボーリングマシン損料", "22kW", "時間", 20.62, 2550, 52581, ""},
                    {"グラウトポンプ損料", "横型２連動600～800l/min", "日", 2.43, 11400, 27702, "ベントナイト圧送用"},
                    {"サンドポンプ損料", "口径150mm 揚程15m", "日", 2.75, 1240, 3410, "ベントナイト回収用"},
                    {"サイクロンスクリーン損料", "", "日", 2.75, 14200, 39050, "土砂振るい"},
                    {"ベントナイトミキサ損料", "0.4m＾3 × 2槽", "日", 5.36, 1640, 8790, ""},
                    {"給水ポンプ損料", "タービンポンプ 口径50mm 4段", "日", 4.12, 868, 3576, ""},
                    {"発動発電機損料", "125KVA", "日", 4.12, 8540, 35184, ""},
                    {"バックホウ賃料", "平積み0.2m＾3", "日", 4.12, 4875, 20085, ""},
                    {"諸雑費", "", "式", 1.0, -1, 79237, " 13%"},
                    {"計", "", "本", 1.0, -1, 1267899, ""},
                });
    EXPECT_EQ(m.m_Breakdown.m_nCostPerPile, 1267899);
    // The cost per metre of width is coarser than a plain division by the spacing: 1267899 / 2.0
    // would be 633949.5.
    EXPECT_EQ(m.m_Breakdown.m_nCostPerWidth, 633500);
    // A sample of lines other than bit wear, from the foreman to the sundries: they carry no
    // detail sheet.
    for (int i : {0, 5, 6, 9, 17}) EXPECT_EQ(m.m_Breakdown.GetAt(i)->m_Detail.m_nRowCount, 0) << i;
    // The total of the detail sheet is the unit price of its line. The bentonite, 0.9 x 665 =
    // 598.5, is cut to 598 before it is added, so the sum is 5215 + 840 + 598 = 6653.
    ExpectSheet(m.m_Breakdown.GetAt(7)->m_Detail, "(1m当り)",
                {
                    {"ウィングビット損耗費", "φ700", "個", 0.007, 745000, 5215, ""},
                    {"ボーリングロッド損耗費", "φ101×3m", "本", 0.007, 120000, 840, ""},
                    {"ベントナイト損耗費", "25kg/袋", "袋", 0.9, 665, 598, ""},
                    {"計", "", "m", 1.0, -1, 6653, ""},
                });
    // The second wear line has a sheet of its own for the other soil, with higher wear of the same
    // bit and rod: 13410 + 1800 + 2061 = 17271.
    ExpectSheet(m.m_Breakdown.GetAt(8)->m_Detail, "(1m当り)",
                {
                    {"ウィングビット損耗費", "φ700", "個", 0.018, 745000, 13410, ""},
                    {"ボーリングロッド損耗費", "φ101×3m", "本", 0.015, 120000, 1800, ""},
                    {"ベントナイト損耗費", "25kg/袋", "袋", 3.1, 665, 2061, ""},
                    {"計", "", "m", 1.0, -1, 17271, ""},
                });
}

TEST_F(BH, AuxiliaryTruckCraneMovesTheMachine) {
    CNVSekisanBH m;
    SteelConditions(m);
    m.m_nMachineMoving = 1;
    Estimate(m, SteelPipe(), 0, kSteelLayers);
    // T1 80; setting 3 x 12 x 1.05 + 85 = 122.8.
    ExpectTimes(m, {80, 698, 123, 32, 96, 100, -1}, 1129, 910);
    // The crane is hired for the whole pile time, 1129 / 300 = 3.76 days, like the water pump
    // compared below.
    const CNVBreakdownLine* crane = FindLine(m.m_Breakdown, "補助トラッククレーン賃料");
    ASSERT_NE(crane, nullptr);
    ExpectRow(*crane, {"補助トラッククレーン賃料", "油圧式 16t吊", "日", 3.76, 35200, 132352, "ホイールクレーン"});
    EXPECT_EQ(crane->m_dQuantity, FindLine(m.m_Breakdown, "給水ポンプ損料")->m_dQuantity);
    EXPECT_EQ(m.m_Breakdown.GetAt(m.m_Breakdown.GetSize() - 3), crane);  // before sundries and total
}

TEST_F(BH, UndrilledLayerIsWalkedButAddsNothing) {
    CNVSekisanBH m;
    SteelConditions(m);
    Estimate(m, SteelPipe(), 0, {{5.0, 1}, {8.0, 10}, {15.0, 4}});
    // The layer from 5 m to 8 m is taken off the 12 m pile. What remains is 5 m of clay and the 4
    // m from 8 m to the pile bottom.
    EXPECT_EQ(m.m_dNetDrillLength, 9.0);
    EXPECT_EQ(m.m_dTime[1], 478.0);  // (5 x 35 + 3 x 0 + 4 x 70) x 1.05 = 477.75
    // The rods follow the net length, 9 / 3 = 3, where the full 12 m would need 4.
    EXPECT_EQ(m.m_dTime[5], 75.0);   // 3 rods x 25
    const CNVBreakdownLine* clay = FindLine(m.m_Breakdown, "ビット等損耗費", 0);
    const CNVBreakdownLine* gravel = FindLine(m.m_Breakdown, "ビット等損耗費", 1);
    ASSERT_NE(gravel, nullptr);
    // The undrilled layer gets no wear line at all, not one with a zero quantity.
    EXPECT_EQ(FindLine(m.m_Breakdown, "ビット等損耗費", 2), nullptr);
    EXPECT_EQ(clay->m_dQuantity, 5.0);
    EXPECT_EQ(gravel->m_dQuantity, 4.0);
    EXPECT_EQ(gravel->m_strRemark, "砂礫･礫質土");
    EXPECT_GT(m.m_Breakdown.m_nCostPerPile, 0);
}

TEST_F(BH, LayerTableAbovePileBottomLeavesNothingPriced) {
    CNVSekisanBH m;
    SteelConditions(m);
    Estimate(m, SteelPipe(), 0, {{5.0, 1}, {10.0, 4}});
    // The layers end at 10 m and the pile at 12 m. Without a machine class the drilling time is
    // missing, and with it the total time, the days and each amount that depends on them.
    EXPECT_EQ(m.m_nMachineClass, -1);
    EXPECT_EQ(m.m_dTime[1], -1.0);
    EXPECT_EQ(m.m_dTotalTime, -1.0);
    EXPECT_EQ(m.m_dPileDays, -1.0);
    // The lines stay in the breakdown with amount -1. FindLine gives null for a name that is
    // absent, so a dropped line would stop the test here with a null pointer and not with a failed
    // comparison.
    for (const char* name : {"世話役", "特殊作業員", "特殊運転手", "普通作業員", "溶接工", "大口径ボーリングマシン損料",
                             "グラウトポンプ損料", "サンドポンプ損料", "サイクロンスクリーン損料",
                             "ベントナイトミキサ損料", "給水ポンプ損料", "発動発電機損料", "バックホウ賃料", "諸雑費"})
        EXPECT_EQ(FindLine(m.m_Breakdown, name)->m_nAmount, -1) << name;
    const CNVBreakdownLine* wear = FindLine(m.m_Breakdown, "ビット等損耗費");
    ASSERT_NE(wear, nullptr);
    EXPECT_EQ(FindLine(m.m_Breakdown, "ビット等損耗費", 1), nullptr);
    // One wear line without a soil name stands in for the lines by soil.
    ExpectRow(*wear, {"ビット等損耗費", "", "m", -1.0, -1, -1, ""});
    EXPECT_EQ(m.m_Breakdown.m_nCostPerPile, -1);
}

TEST_F(BH, ReinforcedConcretePile) {
    CNVSekisanBH m;
    m.m_byJointCount1 = 2;
    Estimate(m, RCPile(), 4, {{20.0, 1}});
    // A concrete pile is drilled at its own 1000 mm, while the steel pipe of 609.6 mm needs 700
    // mm. T2 is 10 x 35 x 1.2 = 420 and T4 is 30 x 1.2 = 36.
    EXPECT_EQ(m.m_dDrillDiameter, 1000.0);  // factor 1.2
    // T3 6 x 10 x 1.2 + 2 x 15 x 1.2; T5 4 x 10 x 1.2 + 20; T6 3 rods x 25.
    ExpectTimes(m, {150, 420, 108, 36, 68, 75, -1}, 857, 681);
    EXPECT_EQ(m.m_nJointCount, 2);
    // Rebar and concrete take the place of filling and pile material. The sundries again rest on
    // labour and machines only: 418416 x 0.13 = 54394.
    ExpectLines(m.m_Breakdown,
                {
                    {"世話役", "", "人", 2.86, 20100, 57486, ""},
                    {"特殊作業員", "", "人", 2.86, 17100, 48906, ""},
                    {"特殊運転手", "", "人", 2.86, 17400, 49764, ""},
                    {"普通作業員", "", "人", 5.71, 14000, 79940, ""},
                    {"溶接工", "", "人", 2.86, 19100, 54626, ""},
                    {"鉄筋材料", "", "t", 1.575, 114000, 179550, ""},
                    {"コンクリート", "", "m^3", 9.0, 11500, 103500, ""},
                    {"ビット等損耗費", "", "m", 10.0, 12021, 120210, "粘性土"},
                    {"大口径ボーリングマシン損料", "22kW", "時間", 14.28, 2550, 36414, ""},
                    {"グラウトポンプ損料", "横型２連動600～800l/min", "日", 1.52, 11400, 17328, "ベントナイト圧送用"},
                    {"サンドポンプ損料", "口径150mm 揚程15m", "日", 1.75, 1240, 2170, "ベントナイト回収用"},
                    {"サイクロンスクリーン損料", "", "日", 1.75, 14200, 24850, "土砂振るい"},
                    {"ベントナイトミキサ損料", "0.4m＾3 × 2槽", "日", 3.71, 1640, 6084, ""},
                    {"給水ポンプ損料", "タービンポンプ 口径50mm 4段", "日", 2.86, 868, 2482, ""},
                    {"発動発電機損料", "125KVA", "日", 2.86, 8540, 24424, ""},
                    {"バックホウ賃料", "平積み0.2m＾3", "日", 2.86, 4875, 13942, ""},
                    {"諸雑費", "", "式", 1.0, -1, 54394, " 13%"},
                    {"計", "", "本", 1.0, -1, 876070, ""},
                });
    EXPECT_EQ(m.m_Breakdown.m_nCostPerWidth, 438000);
    // This drill takes the 150 mm rod, where the 700 mm drill of the steel pipe took the 101 mm
    // one.
    ExpectSheet(m.m_Breakdown.GetAt(7)->m_Detail, "(1m当り)",
                {
                    {"ウィングビット損耗費", "φ1000", "個", 0.01, 895000, 8950, ""},
                    {"ボーリングロッド損耗費", "φ150×3m", "本", 0.009, 260000, 2340, ""},
                    {"ベントナイト損耗費", "25kg/袋", "袋", 1.1, 665, 731, ""},
                    {"計", "", "m", 1.0, -1, 12021, ""},
                });
}

TEST_F(BH, ScrewJointsOnASinglePipe) {
    CNVSekisanBH m;
    SteelConditions(m);
    m.m_nJointType = 1;
    Estimate(m, SteelPipe(), 0, kSteelLayers);
    // The sum 105.6 is rounded to whole minutes, as the other times are.
    EXPECT_EQ(m.m_dTime[2], 106.0);  // 75.6 + 1 x 30 x 1.0
    // The joint count covers welded joints only. A pile with screw joints alone has -1 here, and
    // that leaves the welder out of the breakdown.
    EXPECT_EQ(m.m_nJointCount, -1);
    EXPECT_EQ(FindLine(m.m_Breakdown, "溶接工"), nullptr);
    // The sets follow the pile material: 12 m in 8 m segments is one joint.
    EXPECT_EQ(m.m_Breakdown.GetAt(5)->m_strName, "杭材費");
    ExpectRow(*m.m_Breakdown.GetAt(6), {"杭材費（ねじ継手）", "490材 径609.6×厚12.0", "ｾｯﾄ", 1.0, 155000, 155000, ""});
    EXPECT_EQ(m.m_Breakdown.GetAt(7)->m_strName, "ビット等損耗費");

    // Without a usable steel length the sets cannot be counted.
    m.m_dSteelLength = 0.0;
    Estimate(m, SteelPipe(), 0, kSteelLayers);
    const CNVBreakdownLine* sets = m.m_Breakdown.GetAt(6);
    EXPECT_EQ(sets->m_strName, "杭材費（ねじ継手）");
    // The line for the joint sets stays and carries -1 up to the cost of the pile, so no price
    // appears that silently lacks the joints.
    EXPECT_EQ(sets->m_dQuantity, -1.0);
    EXPECT_EQ(sets->m_nAmount, -1);
    EXPECT_EQ(m.m_Breakdown.m_nCostPerPile, -1);
}

TEST_F(BH, ScrewJointedPipeWithHSectionKeepsItsWeldedJoints) {
    CNVSekisanBH m;
    SteelConditions(m);
    m.m_nJointType = 1;
    m.m_byJointCount2 = 1;
    CNVPileData p = SteelPipe();
    p.m_nH = 300;
    p.m_nB = 300;
    p.m_dT1 = 10.0;
    p.m_dT2 = 15.0;
    Estimate(m, p, 2, kSteelLayers);
    // 10 x 12 x 1.05 = 126 for the setting, plus 30 for the screwed pipe joint and 70 for the
    // welded joint of the H-section, is 226.
    EXPECT_EQ(m.m_dTime[2], f8_45(10 * 12 * 1.05 + 30 + 70, 1.0));
    // Only the joint of the H-section is counted, since the pipe is screwed. One welded joint is
    // enough to keep the welder.
    EXPECT_EQ(m.m_nJointCount, 1);
    EXPECT_NE(FindLine(m.m_Breakdown, "溶接工"), nullptr);
}

TEST(BHJointTime, ByPileKindAndJointType) {
    // One call of CalcJointTime: pile kind, joint type, pipe sizes, H-section, the two joint
    // counts, and then the expected time and welded-joint count.
    struct Case {
        const char* what;
        int kind, type;
        double outer, outerT, inner, innerT;
        int h, b, n1, n2;
        double time;
        int count;
    };
    const double N = -9999.0;  // the host's marker
    // Time and count are separate results. No joints at all is time 0 with count 0, while an
    // unknown size makes the time -1 and may still leave a count, as for the double pipe without
    // its inner size, where the outer joint has been counted. The wall thickness scales the
    // welding: 65 x 1.4 per joint at 14 mm.
    const Case cases[] = {
        {"welded 500 x 14", 0, 0, 500, 14, N, N, 0, 0, 2, 0, 2 * 65 * 1.4, 2},
        {"screwed 500 x 14", 0, 1, 500, 14, N, N, 0, 0, 2, 0, 2 * 25, -1},
        {"no joints", 0, 0, 500, 14, N, N, 0, 0, 0, 0, 0, 0},
        {"diameter not given", 0, 0, N, 14, N, N, 0, 0, 1, 0, -1, 0},
        {"negative diameter", 0, 0, -5, 14, N, N, 0, 0, 1, 0, -1, 0},
        {"module marker diameter", 0, 0, -1.0, 14, N, N, 0, 0, 1, 0, -1, 0},
        {"thickness not given", 0, 0, 500, N, N, N, 0, 0, 1, 0, -1, 0},
        {"welded above 1000", 0, 0, 1100, 14, N, N, 0, 0, 1, 0, -1, 0},
        {"screwed up to 300", 0, 1, 250, 9, N, N, 0, 0, 1, 0, -1, -1},
        {"H-section", 1, 0, N, N, N, N, 300, 300, 2, 0, 2 * 70, 2},
        {"H-section, screw type", 1, 1, N, N, N, N, 300, 300, 2, 0, 2 * 70, 2},
        {"H-section not given", 1, 0, N, N, N, N, -9999, 300, 1, 0, -1, 0},
        {"screwed pipe with H", 2, 1, 609.6, 12, N, N, 300, 300, 1, 1, 30 + 70, 1},
        {"double pipe", 3, 0, 800, 16, 600, 12, 0, 0, 1, 1, 100 * 1.4 + 75, 2},
        {"inner pipe not given", 3, 0, 800, 16, N, N, 0, 0, 1, 1, -1, 1},
        {"unknown kind", 5, 0, 500, 14, N, N, 300, 300, 1, 1, -1, -1},
    };
    testing_support::TestHost host;
    for (const Case& c : cases) {
        // A new object for each case, so that a joint count left by the case before cannot pass
        // for a result.
        CNVSekisanBH m;
        m.m_Pile = HostPile();
        m.m_Pile.m_dLength = 12.0;
        m.m_Pile.m_dOuterDiameter = c.outer;
        m.m_Pile.m_dOuterThickness = c.outerT;
        m.m_Pile.m_dInnerDiameter = c.inner;
        m.m_Pile.m_dInnerThickness = c.innerT;
        m.m_Pile.m_nH = c.h;
        m.m_Pile.m_nB = c.b;
        m.m_nPileKind = c.kind;
        m.m_nJointType = c.type;
        m.m_byJointCount1 = static_cast<signed char>(c.n1);
        m.m_byJointCount2 = static_cast<signed char>(c.n2);
        // The expected times are products such as 2 x 65 x 1.4, so they are compared with a
        // tolerance for the last binary digits.
        EXPECT_DOUBLE_EQ(m.CalcJointTime(), c.time) << c.what;
        EXPECT_EQ(m.m_nJointCount, c.count) << c.what;
    }
    // A pile without a length has no joint time.
    CNVSekisanBH m;
    m.m_Pile = HostPile();
    m.m_Pile.m_dOuterDiameter = 500;
    m.m_Pile.m_dOuterThickness = 14;
    // The diameter, thickness and joint count are all valid here, so the missing length alone
    // causes the -1.
    m.m_Pile.m_dLength = m.m_Pile.m_dNull;
    m.m_byJointCount1 = 1;
    EXPECT_EQ(m.CalcJointTime(), -1.0);
    EXPECT_EQ(m.m_nJointCount, -1);
}

TEST(BHDrillDiameter, ByEffectiveSize) {
    struct Case {
        int kind;
        double size, drill;
    };
    // For kind 0 the drill is at least 50 mm wider than the pile: 650.0 gives 700, and 650.1
    // already goes to 800. Kind 4 has no such margin at 1000 and 1500. The pairs a tenth of a
    // millimetre apart fix on which side of a step the limit itself falls. A size that is not
    // given, or is too small, has no drill.
    const Case cases[] = {
        {0, 300.0, 350},   {0, 350.0, 450},   {0, 350.1, 450},   {0, 400.1, 500},    {0, 650.0, 700},
        {0, 650.1, 800},   {0, 1450.0, 1500}, {0, 1500.1, 1550}, {4, 510.0, 550},    {4, 510.1, 600},
        {4, 1000.0, 1000}, {4, 1500.0, 1500}, {4, 1500.1, 1550}, {0, -9999.0, -1.0}, {4, 180.0, -1.0},
    };
    testing_support::TestHost host;
    for (const Case& c : cases) {
        CNVSekisanBH m;
        m.m_nPileKind = c.kind;
        m.m_Pile = HostPile();
        m.m_Pile.m_dOuterDiameter = c.size;
        // This step alone sets the drill diameter, both on the estimate and in its copy of the
        // pile, so no layers are needed.
        m.PrepareCalculation();
        EXPECT_EQ(m.m_dDrillDiameter, c.drill) << c.kind << " " << c.size;
        EXPECT_EQ(m.m_Pile.m_dDrillDiameter, c.drill) << c.kind << " " << c.size;
    }
}

TEST(BHMachineClass, ByDiameterLengthAndChoice) {
    struct Case {
        int select;
        double drill, length;
        unsigned char lifted;
        int machine;
        unsigned char beyond;
    };
    // With choice 0 the diameter decides: 450 to 1000 is class 0, 1100 to 1500 class 1. Choices 1
    // and 2 force class 0 and 1 whatever the diameter, and other choices have no machine. Beyond
    // 30.0 m there is no class unless the limits are lifted; then the class is given and the flag
    // records the excess.
    const Case cases[] = {
        {0, 450, 20, 0, 0, 0},    {0, 449, 20, 0, -1, 0},  {0, 1000, 20, 0, 0, 0},   {0, 1100, 20, 0, 1, 0},
        {0, 1500, 20, 0, 1, 0},   {0, 1550, 20, 0, -1, 0}, {0, 1000, 30.0, 0, 0, 0}, {0, 1000, 30.1, 0, -1, 0},
        {0, 1000, 30.1, 1, 0, 1}, {2, 600, 20, 0, 1, 0},   {1, 1200, 20, 0, 0, 0},   {3, 600, 20, 0, -1, 0},
        {-1, 600, 20, 0, -1, 0},
    };
    CNVSekisanBH m;
    for (const Case& c : cases) {
        m.m_nMachineSelect = c.select;
        m.m_bLiftLimits = c.lifted;
        m.m_dDrillDiameter = c.drill;
        m.m_dNetDrillLength = c.length;
        // The required depth equals the net length here, so the check against the layer table
        // passes and the case tests only diameter, length and choice.
        m.m_dRequiredDepth = c.length;
        m.m_Pile.m_dDrillLength = c.length;
        // 7 is a value that is not expected in any case, so the check fails if SelectDrillClass
        // leaves the flag unwritten.
        m.m_bBeyondLimit = 7;
        m.SelectDrillClass();
        EXPECT_EQ(m.m_nMachineClass, c.machine) << c.select << " " << c.drill << " " << c.length;
        EXPECT_EQ(m.m_bBeyondLimit, c.beyond) << c.select << " " << c.drill << " " << c.length;
    }
    // The object still holds 600 mm and 20 m from the last case. With a valid choice restored,
    // only the depth of 25 m can take the class away.
    m.m_nMachineSelect = 0;
    m.m_dRequiredDepth = 25.0;  // deeper than the layer table
    m.SelectDrillClass();
    EXPECT_EQ(m.m_nMachineClass, -1);
}

TEST(BHExchangeTime, RodJointsAndBitExchanges) {
    testing_support::TestHost host;
    {
        // Three different counts show which entry was used: 3 m takes the first, 6.6 m and 11.9 m
        // the second, 12 m and more the third. The table's block ends before the cases run.
        CNVBHBuga table(TRUE);
        table.m_nExchangeCount[0] = 1;
        table.m_nExchangeCount[1] = 2;
        table.m_nExchangeCount[2] = 3;
    }
    struct Case {
        double rod, length;
        unsigned char beyond;
        double time;
    };
    // The first product is the rod joints and the second the bit exchanges. The joints are the
    // whole rods in the length: 20 / 3 gives 6. Since 6.6 / 2.2 can come out just under 3 in
    // binary, cutting it without a tolerance would lose a joint. Rods of 1.5 m take 15 minutes,
    // the longer ones here 25. A rod length of zero, below zero or above 9.9 m gives no time.
    const Case cases[] = {
        {3.0, 20.0, 0, 6 * 25 + 3 * 25},
        {2.2, 6.6, 0, 3 * 25 + 2 * 25},  // an exact multiple counts fully
        {1.5, 12.0, 0, 8 * 15 + 3 * 25},
        {1.6, 3.0, 0, 1 * 25 + 1 * 25},
        {9.9, 11.9, 0, 1 * 25 + 2 * 25},
        {3.0, 35.0, 0, -1},
        {3.0, 35.0, 1, 11 * 25 + 3 * 25},
        {0.0, 12.0, 0, -1},
        {-3.0, 12.0, 0, -1},
        {10.0, 12.0, 0, -1},
    };
    for (const Case& c : cases) {
        CNVSekisanBH m;
        m.m_Pile = HostPile();
        m.m_Pile.m_dLength = c.length;
        m.m_Pile.m_dDrillLength = c.length;
        m.m_dRequiredDepth = c.length;
        m.m_dNetDrillLength = c.length;
        m.m_dRodLength = c.rod;
        // Set by hand here, since the machine selection that normally decides it does not run. It
        // is what lets 35 m have a time.
        m.m_bBeyondLimit = c.beyond;
        EXPECT_EQ(m.CalcRodJointTime(), c.time) << c.rod << " " << c.length;
    }
}

TEST_F(BH, EmptiedSettingTimeIsNoSettingTime) {
    {
        CNVBHBuga table(TRUE);
        // This entry is the setting time of 6 minutes per metre used for the single pipe. A
        // negative value marks it as emptied; calculated with, it would take 2 x 12 x 1.05 = 25.2
        // minutes off the joint time.
        table.m_nSetTime[0][0] = -2;
    }
    CNVSekisanBH m;
    SteelConditions(m);
    Estimate(m, SteelPipe(), 0, kSteelLayers);
    EXPECT_EQ(m.m_dTime[2], 85.0);  // the joint alone, nothing taken off
}

TEST(BHFailures, UnpricedPiles) {
    struct Case {
        const char* what;
        // Changes the pile, the conditions or a stored table. It runs after the case's host exists
        // and before the estimate.
        void (*change)(CNVPileData&, CNVSekisanBH&);
        std::initializer_list<Layer> layers;
    };
    const Case cases[] = {
        {"hours per day 0", [](CNVPileData&, CNVSekisanBH& m) { m.m_dHoursPerDay = 0.0; }, kSteelLayers},
        {"hours per day negative", [](CNVPileData&, CNVSekisanBH& m) { m.m_dHoursPerDay = -5.0; }, kSteelLayers},
        {"work factor 0",
         [](CNVPileData&, CNVSekisanBH&) {
             // The table object ends with this function, so the change is complete before the
             // estimate starts.
             CNVBHBuga table(TRUE);
             table.m_dWorkFactor = 0.0;
         },
         kSteelLayers},
        {"rod length 0", [](CNVPileData&, CNVSekisanBH& m) { m.m_dRodLength = 0.0; }, kSteelLayers},
        {"rod length above 9.9", [](CNVPileData&, CNVSekisanBH& m) { m.m_dRodLength = 10.0; }, kSteelLayers},
        {"no such machine", [](CNVPileData&, CNVSekisanBH& m) { m.m_nMachineSelect = 3; }, kSteelLayers},
        {"unknown pile kind", [](CNVPileData&, CNVSekisanBH& m) { m.m_nPileKind = 5; }, kSteelLayers},
        {"negative pile kind", [](CNVPileData&, CNVSekisanBH& m) { m.m_nPileKind = -1; }, kSteelLayers},
        {"layer table shorter than the pile", [](CNVPileData&, CNVSekisanBH&) {}, {{5.0, 1}, {10.0, 4}}},
        {"soil not set in a drilled layer", [](CNVPileData&, CNVSekisanBH&) {}, {{5.0, 1}, {15.0, 11}}},
        {"drilled deeper than 30 m", [](CNVPileData& p, CNVSekisanBH&) { p.m_dLength = 31.0; }, {{40.0, 1}}},
        {"boulders at 700 mm", [](CNVPileData&, CNVSekisanBH&) {}, {{5.0, 1}, {15.0, 9}}},
        {"wall thickness not given", [](CNVPileData& p, CNVSekisanBH&) { p.m_dOuterThickness = p.m_dNull; },
         kSteelLayers},
        {"foreman without a wage",
         [](CNVPileData&, CNVSekisanBH&) {
             CNVTankaJinken14 table(TRUE);
             table.m_nForeman = -1;
         },
         kSteelLayers},
        {"concrete filling at 650 mm",
         [](CNVPileData& p, CNVSekisanBH& m) {
             // With the same filling, the 609.6 mm pipe does get its volumes in
             // NoResultOfThePreviousPileSurvives; the smaller diameter is what fails here.
             p.m_dOuterDiameter = 600.0;
             m.m_nFilling = 1;
         },
         kSteelLayers},
        {"reinforced concrete at 600 mm",
         [](CNVPileData& p, CNVSekisanBH& m) {
             p.m_dOuterDiameter = 550.0;
             m.m_nPileKind = 4;
         },
         kSteelLayers},
        {"rebar not given",
         [](CNVPileData& p, CNVSekisanBH& m) {
             m.m_nPileKind = 4;
             // Rebar can be missing in two ways, by the host's marker here and by -1 in the next
             // case. Neither may be priced as a mass.
             p.m_dRebarMass = p.m_dNull;
         },
         kSteelLayers},
        {"rebar at the module's marker",
         [](CNVPileData& p, CNVSekisanBH& m) {
             m.m_nPileKind = 4;
             p.m_dRebarMass = -1.0;
         },
         kSteelLayers},
    };
    for (const Case& c : cases) {
        // A host for each case keeps a changed table, such as the work factor 0, from making the
        // later cases fail for the wrong reason.
        testing_support::TestHost host;
        CNVSekisanBH m;
        SteelConditions(m);
        m.m_nPileKind = 0;
        CNVPileData p = SteelPipe();
        // The rebar is given by default, so a concrete case fails only through what it changes
        // itself.
        p.m_dRebarMass = 1.0;
        c.change(p, m);
        // Read after the change and handed back to Estimate, which would otherwise overwrite the
        // kind that the case has set.
        int kind = m.m_nPileKind;
        Estimate(m, p, kind, c.layers);
        EXPECT_EQ(m.m_Breakdown.m_nCostPerPile, -1) << c.what;
        EXPECT_EQ(m.m_Breakdown.m_nCostPerWidth, -1) << c.what;
    }
}

TEST_F(BH, NoResultOfThePreviousPileSurvives) {
    CNVSekisanBH m;
    SteelConditions(m);
    m.m_nFilling = 1;
    Estimate(m, SteelPipe(), 0, kSteelLayers);
    // These checks make sure that the first pile leaves values behind; without them the -1
    // expected below would prove nothing.
    ASSERT_GT(m.m_dConcreteVolume, 0.0);
    ASSERT_GT(m.m_dMortarVolume, 0.0);
    ASSERT_EQ(m.m_nJointCount, 1);

    // An H-section pile with concrete filling has no filling variant, and a
    // pile without length no joints: nothing of the pipe stays behind.
    CNVPileData h = SteelPipe();
    h.m_nH = 300;
    h.m_nB = 300;
    h.m_dLength = h.m_dNull;
    Estimate(m, h, 1, kSteelLayers);
    EXPECT_EQ(m.m_dMortarVolume, -1.0);
    EXPECT_EQ(m.m_dConcreteVolume, -1.0);
    EXPECT_EQ(m.m_nJointCount, -1);
    EXPECT_EQ(m.m_dTotalTime, -1.0);
    EXPECT_EQ(m.m_dPileDays, -1.0);
    // The times that need the pile length (cleaning depends on the drill
    // diameter alone).
    for (int i : {1, 2, 4, 5, 6}) EXPECT_EQ(m.m_dTime[i], -1.0) << i;
    // 27 is 30 x 0.9 and comes from the drill of the H-section. The outer diameter is still in the
    // pile, so a 32 here would mean that the pipe's drill was used.
    EXPECT_EQ(m.m_dTime[3], 27.0);
}

// The document routes small reinforced-concrete piles of the deep-foundation
// kind to the BH method and keeps their time information.
TEST_F(BH, DocumentKeepsTheInformationOfBHPiles) {
    // Both piles have the same kind and differ only in diameter: 1000 mm goes to the BH method,
    // 2000 mm stays with the deep foundation.
    CNVPileData small = RCPile(), large = RCPile();
    large.m_dOuterDiameter = 2000.0;
    CNVPileDataArray piles;
    piles.m_nPileKind = 4;
    // The array takes the addresses of the piles, so both must live until the calculation is done;
    // the drill diameter is read back from the pile at the end.
    piles.push_back(&small);
    piles.push_back(&large);
    SekisanJouken j;
    j.m_nSekisanKind = 10;
    j.m_bOtherMethod = 1;
    j.m_nSoilKind[0] = 1;
    j.m_dLayerDepth[0] = 20.0;
    // The unused layers are marked with -1, which leaves a single layer down to 20 m.
    for (int i = 1; i < 10; ++i) j.m_dLayerDepth[i] = -1.0;
    j.m_dHoursPerDay = 5.0;
    j.m_dRodLength = 3.0;
    j.m_byJointCount1 = 2;
    j.m_nLinerThickness = 2;
    j.m_nExcavatorAccess = 1;
    CNVMoneyWork doc;
    // The reset comes first, then the conditions and the piles, and the calculation last, when its
    // inputs are all in the document.
    doc.ResetWork();
    doc.SetSekisanJouken(j);
    doc.SetPileArray(piles);
    doc.CalculateAll();

    // The breakdowns stand in the order of the piles although two methods made them.
    const CNVCostBreakdown* bh = doc.m_BreakdownArray.GetAtOrNull(0);
    const CNVCostBreakdown* sinso = doc.m_BreakdownArray.GetAtOrNull(1);
    ASSERT_TRUE(bh && sinso);
    EXPECT_EQ(bh->m_strTitle, CNVMoneyWork::GetBHTitle());
    // The same cost as in ReinforcedConcretePile, so the conditions reach the method unchanged
    // through the document.
    EXPECT_EQ(bh->m_nCostPerPile, 876070);
    EXPECT_EQ(sinso->m_strTitle, CNVMoneyWork::GetSinsoTitle());
    EXPECT_GT(sinso->m_nCostPerPile, 0);

    const CNVPileInfo* info = doc.m_InfoArray.GetAtOrNull(0);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_nJointCount, 2);
    EXPECT_EQ(info->m_nMachineClass, 0);
    // The days are stored unrounded, 857 / 300, and not as the 2.86 shown on the breakdown lines.
    EXPECT_DOUBLE_EQ(info->m_dDays[0], 857.0 / 300.0);
    EXPECT_EQ(info->m_dDays[1], -1.0);  // no filling volumes of a concrete pile
    EXPECT_EQ(info->m_dTotalTime, 857.0);
    EXPECT_EQ(info->m_dHoursPerDay, 5.0);
    EXPECT_EQ(info->m_dSubTotal, 681.0);
    const double times[7] = {150, 420, 108, 36, 68, 75, -1};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(info->m_dTime[i], times[i]) << i;
    EXPECT_EQ(info->m_dBlank, -1.0);
    EXPECT_EQ(small.m_dDrillDiameter, 1000.0);  // written back into the host's pile
}

}  // namespace
