/*
 * Checks two price tables, one of H sections found by exact size and one of liners found by
 * diameter class and thickness. Each is tested as raw bytes of a newly built file, which fixes the
 * layout, and through its lookups. The H-section tests also edit a table opened with TRUE, let it
 * go out of scope, and then read the result from a second table or from the file.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/tanka_hkou14.h"
#include "data/tanka_liner14.h"
#include "tanka_support.h"

using namespace testing_support;
using namespace tanka_test;

namespace {

TEST(HKou14, NewFileTellsTheTwo500RowsApart) {
    TestHost host;
    auto bytes = DefaultFile<CNVTankaHKou14>(host);
    // 50 rows held as columns: int prices, H and B at 0, 200 and 400, double t1 and t2 at 600 and
    // 1000, then four int grade extras at 1400, which makes 1416 bytes.
    ASSERT_EQ(bytes.size(), 1416u);
    EXPECT_EQ(I32At(bytes, 4 * 6), 130000);       // price of row 6
    EXPECT_EQ(I32At(bytes, 200 + 4 * 9), 500);    // H of row 9
    EXPECT_EQ(I32At(bytes, 400 + 4 * 10), 500);   // B of row 10
    EXPECT_EQ(F64At(bytes, 600 + 8 * 9), 20.0);   // t1 of row 9
    EXPECT_EQ(F64At(bytes, 600 + 8 * 10), 25.0);  // t1 of row 10
    EXPECT_EQ(F64At(bytes, 1000 + 8 * 1), 9.0);   // t2 of row 1
    EXPECT_EQ(F64At(bytes, 600 + 8 * 1), 6.5);    // t1 of row 1
    // Empty rows 11-49.
    EXPECT_EQ(I32At(bytes, 4 * 11), -1);
    EXPECT_EQ(I32At(bytes, 200 + 4 * 49), -1);
    EXPECT_EQ(F64At(bytes, 1000 + 8 * 49), -1.0);
    // Extras for grades 400, 490, 520 and 570; -1 means the grade has no price.
    const std::int32_t extras[] = {3500, 12000, -1, -1};
    for (int g = 0; g < 4; ++g) EXPECT_EQ(I32At(bytes, 1400 + 4 * std::size_t(g)), extras[g]);
}

TEST(HKou14, PricePerTonneBySizeAndGrade) {
    TestHost host;
    CNVTankaHKou14 t(FALSE);
    struct Case {
        int grade, H, B;
        double t1, t2;
        int price;
    };
    // A price is the row's base plus the grade extra: 130000 + 3500 = 133500 for grade 400.
    // Thickness is compared in whole tenths, cut off: 10.04 still matches 10.0, but 9.96 becomes
    // 9.9 and finds nothing.
    const Case cases[] = {
        {400, 300, 300, 10.0, 15.0, 133500}, {490, 300, 300, 10.0, 15.0, 142000}, {520, 300, 300, 10.0, 15.0, -1},
        {570, 300, 300, 10.0, 15.0, -1},     {355, 300, 300, 10.0, 15.0, -1},     {400, 300, 300, 10.04, 15.0, 133500},
        {400, 300, 300, 9.96, 15.0, -1},     {400, 500, 500, 20.0, 25.0, 153500}, {400, 300, 250, 10.0, 15.0, -1},
        {400, 100, 100, 6.0, 8.0, 135500},   {400, -1, -1, -1.0, -1.0, -1},  // an empty row is no size
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.GetTanka(c.grade, c.H, c.B, c.t1, c.t2), c.price)
            << c.grade << " " << c.H << "x" << c.B << "x" << c.t1 << "x" << c.t2;
    // Rows 9 and 10 share H, B and t2, so t1 alone decides between them.
    EXPECT_EQ(t.FindSize(500, 500, 20.0, 25.0), 9);
    EXPECT_EQ(t.FindSize(500, 500, 25.0, 25.0), 10);
    EXPECT_EQ(t.FindSize(300, 300, std::nan(""), 15.0), -1);
    EXPECT_EQ(t.GetGradeIndex(570), 3);
    EXPECT_EQ(t.GetGradeIndex(0), -1);
    for (int g : {400, 490, 520, 570}) EXPECT_EQ(CNVTankaHKou14::GetGrade(t.GetGradeIndex(g)), g);
    EXPECT_EQ(CNVTankaHKou14::GetGrade(4), 0);
    // The last query is kept.
    t.GetTanka(490, 350, 350, 12.0, 19.0);
    EXPECT_EQ(t.m_nGrade, 490);
    // Without arguments the price comes from the query stored by the GetTanka call above.
    EXPECT_EQ(t.CalcTanka(), 144000);
}

TEST(HKou14, RowEnteredWithDecimalThicknessIsFoundAgain) {
    TestHost host;
    {
        // The inner scope ends this table before the next one opens the same file.
        CNVTankaHKou14 t(TRUE);
        t.m_nSizeH[11] = 250;
        t.m_nSizeB[11] = 125;
        t.m_dSizeT1[11] = 6.0;
        t.m_dSizeT2[11] = 12.7;
        t.m_nPrice[11] = 128000;
    }
    CNVTankaHKou14 t(FALSE);
    // 128000 + 3500 for grade 400. 12.79 is cut to 12.7 and finds the same row.
    EXPECT_EQ(t.GetTanka(400, 250, 125, 6.0, 12.7), 131500);
    EXPECT_EQ(t.GetTanka(400, 250, 125, 6.0, 12.79), 131500);
}

TEST(HKou14, ResetRewritesEveryRow) {
    TestHost host;
    std::string path = host.SetFolder("test") + "/HKou14.tnk";
    auto built = DefaultFile<CNVTankaHKou14>(host);
    {
        CNVTankaHKou14 t(TRUE);
        // Row 30 is empty in the built-in list, so a reset that wrote only the filled rows would
        // leave this 900 behind.
        t.m_nSizeH[30] = 900;
        t.m_nPrice[0] = 1;
        t.m_nGradeExtra[2] = 20000;
        t.SetDefaults();
    }
    EXPECT_EQ(ReadAll(path), built);
}

TEST(Liner14, DefaultGridIsRowMajor) {
    TestHost host;
    auto bytes = DefaultFile<CNVTankaLiner14>(host);
    ASSERT_EQ(bytes.size(), 364u);
    // Seven int thickness columns make a 28-byte row, and 13 diameter rows make 364 bytes. Cell
    // (2, 6) lies at 56 + 24 = 80.
    auto cell = [&](int r, int c) { return I32At(bytes, 28 * std::size_t(r) + 4 * std::size_t(c)); };
    EXPECT_EQ(cell(0, 3), 85000);
    EXPECT_EQ(cell(0, 4), -1);
    EXPECT_EQ(cell(1, 4), 127000);
    EXPECT_EQ(cell(1, 5), -1);
    EXPECT_EQ(cell(2, 6), 204000);
    EXPECT_EQ(cell(3, 0), 95400);
    EXPECT_EQ(cell(5, 5), 263000);
    EXPECT_EQ(cell(6, 6), 340000);
    for (int r = 7; r < 13; ++r)
        for (int c = 0; c < 7; ++c) EXPECT_EQ(cell(r, c), -1) << r << "," << c;
}

TEST(Liner14, Lookups) {
    TestHost host;
    CNVTankaLiner14 t(FALSE);
    // Diameter classes are upper limits from 1500 to 7500 in steps of 500, so 1500.1 already moves
    // to the 2000 row. Thickness is passed as a number from 1 to 7, one above its column.
    EXPECT_EQ(t.GetTanka(1500.0, 1), 52700);
    EXPECT_EQ(t.GetTanka(1500.1, 1), 68400);
    EXPECT_EQ(t.GetTanka(2000.0, 6), -1);
    EXPECT_EQ(t.GetTanka(4500.0, 7), 340000);
    EXPECT_EQ(t.GetTanka(1500.0, 0), -1);
    EXPECT_EQ(t.GetTanka(1500.0, 8), -1);
    EXPECT_EQ(t.GetTanka(7600.0, 1), -1);
    EXPECT_EQ(t.GetTanka(0.0, 1), 52700);
    EXPECT_EQ(t.GetDiameterIndex(7500.0), 12);
    EXPECT_EQ(t.GetDiameterIndex(7000.1), 12);
    EXPECT_EQ(t.GetDiameterIndex(std::nan("")), -1);
    EXPECT_EQ(t.GetDiameterClass(1499.0), 1500.0);
    EXPECT_EQ(t.GetDiameterClass(2000.5), 2500.0);
    EXPECT_EQ(t.GetDiameterClass(7500.0), 7500.0);
    EXPECT_EQ(t.GetDiameterClass(7500.5), -1.0);
    // A zero diameter belongs to no class here, although GetTanka prices it from the first row.
    EXPECT_EQ(t.GetDiameterClass(0.0), -1.0);
    // Takes the thickness itself rather than its number, and answers with the column, or -1 for a
    // value not in the list.
    EXPECT_EQ(t.GetThicknessIndex(5.3), 4);
    EXPECT_EQ(t.GetThicknessIndex(7.0), 6);
    EXPECT_EQ(t.GetThicknessIndex(5.0), -1);
}

}  // namespace
