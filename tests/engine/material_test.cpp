/*
 * Checks how AddPileMaterialCost prices a pile's steel and which breakdown lines it leaves behind.
 * The steel tests first write a small price table into the host's folder, then build a pile of
 * fixed size and let the method pick a material from what the pile allows and the options permit.
 * They compare the result codes, the label, the lines and the returned amount. Double pipes and a
 * pipe around an H-section get a line for each part, while a concrete pile gets none.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/temp_dir.h"
#include "data/tanka_koukan14.h"
#include "engine/sekisan.h"

using testing_support::TestHost;

namespace {

// A small steel-pipe table: kinds 0, 2 and 4 price 500.0 mm and 400.0 mm
// pipes of 10.0 mm, 1-80 m long, grade 400, region index 0, with no extras.
void WriteSteelTable(const std::string& folder, int kind0, int kind2, int kind4) {
    CNVTankaKoukan14 t(TRUE, folder);
    t.ClearAll();
    const std::array<std::pair<int, int>, 3> kinds{{{0, kind0}, {2, kind2}, {4, kind4}}};
    for (auto [k, price] : kinds) {
        // Table sizes are in tenths: 5000 is 500.0 mm. Lower and upper limit are equal, so just
        // that exact diameter matches; the length range 10 to 800 spans 1.0 to 80.0 m.
        t.m_sDiaRange[k][0][0] = t.m_sDiaRange[k][0][1] = 5000;
        t.m_sDiaRange[k][1][0] = t.m_sDiaRange[k][1][1] = 4000;
        t.m_sThkRange[k][0][0] = t.m_sThkRange[k][0][1] = 100;
        t.m_sLenRange[k][0][0] = 10;
        t.m_sLenRange[k][0][1] = 800;
        t.m_nLenExtra[k][0] = 0;
        t.m_nGradeExtra[k][0] = 0;
        t.m_nRegionExtra[k][0] = 0;
        t.m_nPrice[k][0][0] = price;
        t.m_nPrice[k][1][0] = price;
    }
}

// A pile whose outer pipe (500.0 × 10.0) and inner pipe (400.0 × 10.0) match the two diameter rows
// of the table. The pile kind decides which parts are priced, so the inner sizes can stay filled
// in for kinds without an inner pipe. The outer mass 1.2345 has a fourth decimal so that rounding
// shows.
class Steel : public CNVSekisanKoukan {
public:
    explicit Steel(int kind, std::array<int, 5> outer, std::array<int, 5> inner = {}) {
        m_nPileKind = kind;
        m_nRegion = 1;
        m_dSteelLength = 12.0;
        m_Pile.m_dOuterDiameter = 500.0;
        m_Pile.m_dOuterThickness = 10.0;
        m_Pile.m_dInnerDiameter = 400.0;
        m_Pile.m_dInnerThickness = 10.0;
        m_Pile.m_dMassOuter = 1.2345;
        m_Pile.m_dMassInner = 0.5;
        m_Pile.m_dGradeQty[0] = 2.0;
        for (int i = 0; i < 5; ++i) {
            m_Pile.m_nOuterMaterial[i] = outer[static_cast<size_t>(i)];
            m_Pile.m_nInnerMaterial[i] = inner[static_cast<size_t>(i)];
        }
    }
    // Copies the raw result array into a std::array, which EXPECT_EQ can compare as a whole. There
    // are seven results but five allowed flags.
    std::array<int, 7> Outer() const {
        std::array<int, 7> a;
        std::copy(m_Breakdown.m_nOuterResult, m_Breakdown.m_nOuterResult + 7, a.begin());
        return a;
    }
    const CNVBreakdownLine& Line(int i) const { return *m_Breakdown.GetAt(i); }
};

class MaterialTest : public ::testing::Test {
protected:
    TestHost host;
};

TEST_F(MaterialTest, CheapestAllowedKindWithTiesToTheLowerKind) {
    WriteSteelTable(host.SetFolder("test"), 150000, -1, 150000);
    Steel s(0, {1, 1, 0, 1, 1});
    int amount = s.AddPileMaterialCost(1);
    // Kinds 1 and 3 have no price of their own: maker / standard codes.
    EXPECT_EQ(s.Outer(), (std::array<int, 7>{150000, -99999, -3, -99998, 150000, -3, -3}));
    // Materials 0 and 4 both cost 150000, and the label below shows that the lower index wins. A
    // code such as -99999 becomes -1 in the price array.
    EXPECT_EQ(s.m_Breakdown.m_nMaterialPrice[0], 150000);
    EXPECT_EQ(s.m_Breakdown.m_nMaterialPrice[1], -1);
    EXPECT_EQ(s.m_Breakdown.m_strOuterLabel, "SKK(SM)");
    ASSERT_EQ(s.m_Breakdown.GetSize(), 1);
    const CNVBreakdownLine& line = s.Line(0);
    EXPECT_EQ(line.m_strName, "杭材費");
    EXPECT_EQ(line.m_strSpec, "400材 径500.0×厚10.0");
    EXPECT_EQ(line.m_strRemark, "SKK(SM)");
    EXPECT_EQ(line.m_nFlag, 1);
    EXPECT_DOUBLE_EQ(line.m_dQuantity, 1.235);  // 0.001 t
    EXPECT_EQ(line.m_nUnitPrice, 150000);
    // The amount uses the rounded quantity: 1.235 × 150000 = 185250, where the raw 1.2345 would
    // give 185175.
    EXPECT_EQ(amount, 185250);
    EXPECT_EQ(line.m_nAmount, 185250);
}

TEST_F(MaterialTest, OptionsAndCodes) {
    WriteSteelTable(host.SetFolder("test"), 150000, 118000, 140000);
    // In the results, -3 marks a material the pile does not allow and -2 one that is allowed but
    // switched off. Option 0 governs materials 0, 1 and 3 in these rows, option 4 governs material
    // 4.
    struct Case {
        const char* what;
        std::array<int, 5> allowed;
        unsigned char option0, option4;
        std::array<int, 7> results;
        std::string label;
        int price;
    } cases[] = {
        {"SCW-CF cheaper", {1, 0, 0, 0, 1}, 1, 1, {150000, -3, -3, -3, 140000, -3, -3}, "SCW-CF", 140000},
        {"SKK(SM) excluded", {1, 1, 0, 1, 1}, 0, 1, {-2, -2, -3, -2, 140000, -3, -3}, "SCW-CF", 140000},
        {"only a maker code", {0, 1, 0, 0, 1}, 1, 0, {-3, -99999, -3, -3, -2, -3, -3}, "SKK(SM)　メーカー確認", -1},
        {"a code gives way to a price",
         {0, 1, 1, 0, 0},
         1,
         1,
         {-3, -99999, 118000, -3, -3, -3, -3},
         std::string(20, ' '),
         118000},
        {"nothing allowed", {0, 0, 0, 0, 0}, 1, 1, {-3, -3, -3, -3, -3, -3, -3}, "SCW-CF", -1},
        {"nothing allowed, SCW-CF off", {0, 0, 0, 0, 0}, 1, 0, {-3, -3, -3, -3, -3, -3, -3}, "", -1},
    };
    for (const Case& c : cases) {
        Steel s(0, c.allowed);
        s.SetMaterialOption(0, c.option0);
        s.SetMaterialOption(4, c.option4);
        int amount = s.AddPileMaterialCost(0);
        EXPECT_EQ(s.Outer(), c.results) << c.what;
        EXPECT_EQ(s.m_Breakdown.m_strOuterLabel, c.label) << c.what;
        EXPECT_EQ(s.Line(0).m_nUnitPrice, c.price) << c.what;
        // A pile without a price still gets its line, with unit price -1, and the call returns -1.
        EXPECT_EQ(amount, c.price < 0 ? -1 : s.Line(0).m_nAmount) << c.what;
    }
}

TEST_F(MaterialTest, DoublePipeAddsOuterAndInnerPrices) {
    WriteSteelTable(host.SetFolder("test"), 150000, -1, 140000);
    Steel s(3, {1, 0, 0, 0, 1}, {1, 0, 0, 0, 0});
    int amount = s.AddPileMaterialCost(0);
    // A combined price needs both parts: 150000 + 150000 for material 0, but -1 for material 4.
    // The lines below still choose a material for each pipe separately.
    EXPECT_EQ(s.m_Breakdown.m_nMaterialPrice[0], 300000);
    EXPECT_EQ(s.m_Breakdown.m_nMaterialPrice[4], -1);  // the inner pipe may not be SCW-CF
    EXPECT_EQ(s.m_Breakdown.m_nInnerResult[4], -3);
    ASSERT_EQ(s.m_Breakdown.GetSize(), 2);
    EXPECT_EQ(s.Line(0).m_strRemark, "外側：SCW-CF");
    EXPECT_EQ(s.Line(0).m_nAmount, 172900);  // 1.235 t × 140000
    EXPECT_EQ(s.Line(1).m_strRemark, "内側：SKK(SM)");
    EXPECT_EQ(s.Line(1).m_strSpec, "400材 径400.0×厚10.0");
    EXPECT_EQ(s.Line(1).m_nAmount, 75000);
    EXPECT_EQ(amount, 172900 + 75000);
}

TEST_F(MaterialTest, PipeWithHSectionAndNoPriceForOnePart) {
    WriteSteelTable(host.SetFolder("test"), 150000, -1, -1);
    Steel s(2, {1, 0, 0, 0, 0});
    s.m_Pile.m_nH = 300;
    s.m_Pile.m_nB = 300;
    s.m_Pile.m_dT1 = 10.0;
    s.m_Pile.m_dT2 = 15.0;
    s.m_Pile.m_dMassH = 1.0;
    int amount = s.AddPileMaterialCost(0);
    ASSERT_EQ(s.m_Breakdown.GetSize(), 2);
    EXPECT_EQ(s.Line(1).m_strSpec, "400材 H300×B300");
    EXPECT_EQ(s.Line(1).m_strRemark, "内側：H形鋼");
    EXPECT_EQ(s.Line(1).m_nAmount, 133500);  // built-in H-section price
    EXPECT_EQ(amount, 185250 + 133500);

    // Without a section price the whole call returns 0, not the 185250 of the pipe alone.
    s.m_Pile.m_dT2 = 16.0;  // no such section
    EXPECT_EQ(s.AddPileMaterialCost(0), 0);
}

TEST_F(MaterialTest, ConcretePileHasNoMaterialLine) {
    // All five materials are allowed, so the missing line comes from pile kind 4 and not from the
    // material flags.
    Steel s(4, {1, 1, 1, 1, 1});
    EXPECT_EQ(s.AddPileMaterialCost(0), 0);
    EXPECT_EQ(s.m_Breakdown.GetSize(), 0);
}

}  // namespace
