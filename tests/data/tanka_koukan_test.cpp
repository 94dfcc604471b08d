/*
 * Checks the steel-pipe price table, which adds a base price per kind, diameter and thickness band
 * to extras for grade, region and length. The fixture tests run lookups on a newly built table,
 * and one of them compares the whole price grid with its stated shape. The file tests fix the byte
 * offsets of the arrays and show that edits, a reset and a clear reach the file. Diameters and
 * thicknesses are stored in tenths of a millimetre and lengths in tenths of a metre, and -1 marks
 * an empty entry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/tanka_koukan14.h"
#include "tanka_support.h"

using namespace testing_support;
using namespace tanka_test;

namespace {

using K = CNVTankaKoukan14;

class Koukan14 : public ::testing::Test {
protected:
    // Declared before the table because members are built in order and destroyed in reverse, so
    // the host is there for the table's whole life.
    TestHost host;
    CNVTankaKoukan14 t{FALSE};
};

TEST_F(Koukan14, PricePerTonneOfAPipe) {
    struct Case {
        signed char kind;
        short grade;
        double d, thk, len;
        signed char region;
        int price;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The first row is 155000 + 15500 + 2000 = 172500; grade 490 adds 14000 and grade 570 adds
    // 32000. A result of -1 means no price and -3 means the length fits no class. An unknown kind
    // gives -1 even with a bad length, so the kind is checked first. Kind 2 has no prices at all
    // yet gives -3, so the length is checked before the price cell.
    const Case cases[] = {
        // 609.6 x 12.0 mm, 15 m, 北海道: base + region 15500 + length 2000.
        {0, 400, 609.6, 12.0, 15.0, 3, 172500},
        {0, 490, 609.6, 12.0, 15.0, 3, 186500},
        {0, 570, 609.6, 12.0, 15.0, 3, 204500},
        {0, 520, 609.6, 12.0, 15.0, 3, 172500},  // kind 0 adds no grade extra: priced as 400
        {0, 400, 216.3, 6.0, 10.0, 0, 194000},
        {0, 490, 216.3, 6.0, 10.0, 0, 208000},
        {0, 570, 216.3, 6.0, 10.0, 0, -1},  // no grade-570 price in that cell
        {0, 520, 216.3, 6.0, 10.0, 0, 194000},
        {0, 400, 650.0, 12.0, 10.0, 0, -1},  // 650.0 mm only in grade 490
        {0, 490, 650.0, 12.0, 10.0, 0, 169000},
        {0, 400, 609.6, 12.0, 0.5, 0, 173000},   // 0.1-0.9 m: 18000
        {0, 400, 609.6, 12.0, 80.0, 0, 171000},  // 70.1-80.0 m: 16000
        {0, 400, 609.6, 12.0, 0.05, 0, -3},
        {0, 400, 609.6, 12.0, 80.1, 0, -3},
        {0, 400, 609.6, 12.0, 15.0, 12, -1},  // no region 12
        {0, 400, 609.6, 12.0, 15.0, 15, -1},
        {0, 400, 609.6, 12.0, 15.0, -1, -1},
        {0, 400, 610.0, 12.0, 15.0, 0, -1},  // no such diameter
        {0, 400, 609.6, 5.9, 15.0, 0, -1},
        {4, 400, 400.0, 25.0, 10.0, 0, -1},  // SCW-CF has no grade-400 extra
        {4, 570, 400.0, 25.0, 10.0, 0, 255000},
        {4, 570, 400.0, 25.0, 10.0, 3, 262000},
        {4, 490, 609.6, 17.0, 13.0, 11, -1},  // empty cell
        {4, 490, 609.6, 45.0, 13.0, 11, 242000},
        {4, 490, 609.6, 45.0, 16.1, 11, -3},
        {1, 490, 609.6, 12.0, 15.0, 3, -1},  // kinds 1 and 3 only through kind 0
        {3, 570, 609.6, 12.0, 15.0, 3, -1},
        {5, 490, 609.6, 12.0, 15.0, 3, -3},  // screw joints have no length classes
        {6, 570, 609.6, 12.0, 15.0, 3, -3},
        {2, 400, 609.6, 12.0, 15.0, 3, -3},
        {7, 400, 609.6, 12.0, 15.0, 3, -1},  // no such kind: no data, whatever the length
        {-1, 400, 609.6, 12.0, 0.0, 3, -1},
        {0, 400, nan, 12.0, 15.0, 3, -1},
        {0, 400, 609.6, inf, 15.0, 3, -1},
        {0, 400, 609.6, 12.0, nan, 3, -3},
        {0, 400, 609.6, 12.0, 1e6, 3, -3},
        {0, 400, 1e6, 12.0, 15.0, 3, -1},  // beyond the 16-bit bounds
        {0, 400, -1e6, 12.0, 15.0, 3, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.GetTanka(c.kind, c.grade, c.d, c.thk, c.len, c.region), c.price)
            << "kind " << int(c.kind) << ", " << c.grade << ", " << c.d << " x " << c.thk << ", " << c.len
            << " m, region " << int(c.region);
    // CalcTanka folds both failures into -1: the length of 0.05 m that GetTanka reports as -3
    // comes back as -1 here.
    EXPECT_EQ(t.CalcTanka(0, 400, 609.6, 12.0, 0.05, 0), -1);
    EXPECT_EQ(t.CalcTanka(7, 400, 609.6, 12.0, 15.0, 0), -1);
}

TEST_F(Koukan14, ClassSearches) {
    // The search takes tenths of a millimetre. 12.65 x 10 = 126.5 is cut to 126, the top of band
    // 6, so no value falls into a gap between 12.6 and 12.7.
    EXPECT_EQ(t.FindThicknessClass(0, short(12.65 * 10)), 6);  // 12.0-12.6
    EXPECT_EQ(t.FindThicknessClass(0, short(12.7 * 10)), 7);   // 12.7-12.9
    EXPECT_EQ(t.FindThicknessClass(0, 409), 35);
    EXPECT_EQ(t.FindThicknessClass(0, 410), -1);
    EXPECT_EQ(t.FindThicknessClass(5, 459), 40);
    EXPECT_EQ(t.FindDiameterClass(0, 12000), 21);
    // Kind 4 has diameter ranges instead of single sizes, and the upper bound belongs to the
    // class: 475.0 mm is found and 475.1 mm is not.
    EXPECT_EQ(t.FindDiameterClass(4, 4750), 2);
    EXPECT_EQ(t.FindDiameterClass(4, 4751), -1);
    // 800 is 80.0 m, the end of the last length class. Kinds without lengths and kinds outside the
    // table both answer -1.
    EXPECT_EQ(t.FindLengthClass(0, 800), 14);
    EXPECT_EQ(t.FindLengthClass(0, 0), -1);
    EXPECT_EQ(t.FindLengthClass(5, 100), -1);
    EXPECT_EQ(t.FindLengthClass(7, 100), -1);
    EXPECT_EQ(t.GetBaseTanka(0, 11, 6), 155000);
    // Each index is checked against its own dimension, 7 kinds, 35 diameters and 120 bands. An
    // unchecked 35 or 120 would read a neighbouring row or kind.
    EXPECT_EQ(t.GetBaseTanka(0, -1, 6), -1);
    EXPECT_EQ(t.GetBaseTanka(0, 35, 6), -1);
    EXPECT_EQ(t.GetBaseTanka(7, 0, 0), -1);
    EXPECT_EQ(t.GetBaseTanka(0, 0, 120), -1);
    EXPECT_EQ(t.GetGradeExtra(0, 570), 32000);
    EXPECT_EQ(t.GetGradeExtra(4, 400), -1);
    EXPECT_EQ(t.GetGradeExtra(0, 500), -1);
    EXPECT_EQ(K::GetRegionName(3), "北海道");
    EXPECT_EQ(K::GetRegionName(11), "沖縄(※那覇港揚げ渡し)");
    EXPECT_EQ(K::GetRegionName(12), "");
}

TEST_F(Koukan14, ListEndsAtItsFirstEmptyBound) {
    // Only the upper bound is emptied. 355.6 mm still has its own entry behind this one but is no
    // longer reached, while 267.4 mm in front of it is.
    t.m_sDiaRange[0][2][1] = -1;  // 318.5 mm: the list now ends there
    EXPECT_EQ(t.FindDiameterClass(0, 2674), 1);
    EXPECT_EQ(t.FindDiameterClass(0, 3556), -1);
    EXPECT_EQ(t.GetTanka(0, 400, 355.6, 10.0, 10.0, 0), -1);
    // An empty lower bound ends a list as well; in the first entry it leaves kind 0 with no length
    // classes.
    t.m_sLenRange[0][0][0] = -1;
    EXPECT_EQ(t.FindLengthClass(0, 100), -1);
}

TEST_F(Koukan14, ScrewJointSets) {
    // Pipe kinds 1 and 3 take their joint sets from price kinds 5 and 6. The price rises in steps
    // with thickness, at 17.0 and 21.0 for this diameter, so both edges of each step are tried.
    EXPECT_EQ(t.GetJointTanka(1, 609.6, 12.0), 155000);
    EXPECT_EQ(t.GetJointTanka(3, 609.6, 12.0), 190000);
    EXPECT_EQ(t.GetJointTanka(1, 609.6, 9.0), 155000);
    EXPECT_EQ(t.GetJointTanka(1, 609.6, 16.9), 155000);
    EXPECT_EQ(t.GetJointTanka(1, 609.6, 17.0), 190000);
    EXPECT_EQ(t.GetJointTanka(1, 609.6, 20.9), 190000);
    EXPECT_EQ(t.GetJointTanka(1, 609.6, 21.0), 245000);
    EXPECT_EQ(t.GetJointTanka(1, 609.6, 30.9), 245000);
    EXPECT_EQ(t.GetJointTanka(1, 800.0, 45.0), 600000);
    EXPECT_EQ(t.GetJointTanka(3, 800.0, 45.0), 850000);
    EXPECT_EQ(t.GetJointTanka(1, 216.3, 6.0), 70000);
    EXPECT_EQ(t.GetJointTanka(3, 216.3, 6.0), -1);  // grade 570 from 318.5 mm on
    EXPECT_EQ(t.GetJointTanka(1, 850.0, 20.0), -1);
    // Kinds 0 and 2 have no joint of their own.
    EXPECT_EQ(t.GetJointTanka(0, 609.6, 12.0), -1);
    EXPECT_EQ(t.GetJointTanka(2, 609.6, 12.0), -1);
    EXPECT_EQ(t.GetJointTanka(1, std::nan(""), 12.0), -1);
}

// The built-in grid against what the price list states about it.
TEST_F(Koukan14, BuiltInGridKeepsItsStatedShape) {
    auto priced = [&](int k, int d, int b) { return t.m_nPrice[k][d][b] != -1; };
    int count[7] = {};
    int lo[7], hi[7];
    for (int k = 0; k < 7; ++k) {
        // Starting from the largest int and from 0 lets the first priced cell set both limits.
        lo[k] = std::numeric_limits<int>::max();
        hi[k] = 0;
        // Walks the full array, not just the listed classes, so a price placed behind the end of a
        // list would change the counts.
        for (int d = 0; d < 35; ++d)
            for (int b = 0; b < 120; ++b)
                if (priced(k, d, b)) {
                    ++count[k];
                    lo[k] = std::min(lo[k], t.m_nPrice[k][d][b]);
                    hi[k] = std::max(hi[k], t.m_nPrice[k][d][b]);
                }
    }
    EXPECT_EQ(count[0], 443);
    EXPECT_EQ(lo[0], 155000);
    EXPECT_EQ(hi[0], 268000);
    EXPECT_EQ(count[3], 439);
    EXPECT_EQ(lo[3], 187000);
    EXPECT_EQ(hi[3], 318000);
    EXPECT_EQ(count[2], 0);
    EXPECT_EQ(lo[5], 70000);
    EXPECT_EQ(hi[5], 600000);
    EXPECT_EQ(lo[6], 85000);
    EXPECT_EQ(hi[6], 850000);

    // Kind 1 = kind 0 + 14000 where both are priced (441 cells); its own cells
    // are 650.0 mm at 9.0-23.9 and 500.0 mm at 23.0-23.9; it lacks 400.0 and
    // 406.4 mm at 22.0-22.9.
    int common = 0;
    // Kinds 0, 1 and 3 use 22 diameters and 36 bands; the list entries after those are empty.
    for (int d = 0; d < 22; ++d)
        for (int b = 0; b < 36; ++b) {
            if (priced(0, d, b) && priced(1, d, b)) {
                ++common;
                // 14000 is also the grade 490 extra, so pricing through kind 0 plus the extra
                // agrees with kind 1's own cell: 155000 + 14000 = 169000.
                EXPECT_EQ(t.m_nPrice[1][d][b], t.m_nPrice[0][d][b] + 14000) << d << "," << b;
            } else if (priced(1, d, b)) {
                EXPECT_TRUE(d == 12 ? b >= 3 && b <= 18 : d == 7 && b == 18) << d << "," << b;
            } else if (priced(0, d, b)) {
                EXPECT_TRUE((d == 4 || d == 5) && b == 17) << d << "," << b;
            }
            if (priced(3, d, b)) {
                // Kind 3 may lack a cell that kind 0 has, but not the other way round.
                EXPECT_TRUE(priced(0, d, b)) << d << "," << b;
            }
        }
    EXPECT_EQ(common, 441);
    // The shared cells, 16 bands of 650.0 mm (3 to 18) and one of 500.0 mm. Kind 0 likewise has
    // 441 + 2 = 443.
    EXPECT_EQ(count[1], 441 + 16 + 1);
    // Row 12 is 650.0 mm, which kind 0 leaves empty; this is why a grade 400 query for it finds no
    // price.
    for (int b = 0; b < 36; ++b) EXPECT_FALSE(priced(0, 12, b)) << b;
    EXPECT_EQ(t.m_nPrice[1][12][3], 169000 + 8000);
    EXPECT_EQ(t.m_nPrice[1][12][18], 198000);
    EXPECT_EQ(t.m_nPrice[1][7][18], 198000);

    // Smaller diameters start at thinner bands, larger at thicker ones.
    int first = 0;
    for (int d = 0; d < 22; ++d) {
        // Row 12 has no kind 0 price, so the search below would find nothing to stop at and run
        // past the end of the row.
        if (d == 12) continue;
        int b = 0;
        while (!priced(0, d, b)) ++b;
        EXPECT_GE(b, first) << d;
        first = b;
    }
    // 216.3 mm, 6.0-6.9 to 16.0-16.9.
    const int row216[] = {194000, 194000, 188000, 170000, 170000, 170000,
                          170000, 170000, 175000, 170000, 175000, 171000};
    for (int b = 0; b < 12; ++b) EXPECT_EQ(t.m_nPrice[0][0][b], row216[b]) << b;
    EXPECT_FALSE(priced(0, 0, 12));
    // 1200.0 mm: from 158000 at 14.0-14.9, 226000 at 26.0-26.9 rising by 3000 to 268000.
    EXPECT_FALSE(priced(0, 21, 8));
    EXPECT_EQ(t.m_nPrice[0][21][9], 158000);
    // Band 35 gives 226000 + 3000 x 14 = 268000, the highest kind 0 price checked above.
    for (int b = 21; b <= 35; ++b) EXPECT_EQ(t.m_nPrice[0][21][b], 226000 + 3000 * (b - 21)) << b;
    // Screw joints only up to 800.0 mm; grade 570 from 318.5 mm.
    for (int d = 0; d < 22; ++d) {
        bool any5 = false, any6 = false;
        for (int b = 0; b < 41; ++b) {
            any5 = any5 || priced(5, d, b);
            any6 = any6 || priced(6, d, b);
        }
        // Index 16 is 800.0 mm and index 2 is 318.5 mm. A row counts as soon as one of the 41
        // joint bands has a price.
        EXPECT_EQ(any5, d <= 16) << d;
        EXPECT_EQ(any6, d >= 2 && d <= 16) << d;
    }
}

TEST(Koukan14File, BuiltInTableAtItsOffsets) {
    TestHost host;
    auto bytes = DefaultFile<CNVTankaKoukan14>(host);
    // Arrays follow one another for 7 kinds each: grade extras at 0, two region blocks at 112 and
    // 532, length ranges at 952, two blocks of length extras at 1512 and 2072, diameter ranges at
    // 2632, thickness ranges at 3612 and prices at 6972. Seven price grids of 16800 bytes bring
    // the total to 124572.
    ASSERT_EQ(bytes.size(), 124572u);
    auto price = [&](std::size_t k, std::size_t d, std::size_t b) {
        // A diameter row is 120 ints, 480 bytes, and a kind is 35 rows, 16800 bytes. Cell (4, 3,
        // 1) is at 6972 + 67200 + 1440 + 4 = 75616.
        return I32At(bytes, 6972 + 16800 * k + 480 * d + 4 * b);
    };
    EXPECT_EQ(price(0, 11, 6), 155000);
    EXPECT_EQ(price(1, 11, 6), 169000);
    EXPECT_EQ(price(3, 11, 6), 187000);
    EXPECT_EQ(price(4, 3, 0), -1);
    EXPECT_EQ(price(4, 3, 1), 220000);
    EXPECT_EQ(price(5, 11, 6), 155000);
    EXPECT_EQ(price(6, 11, 6), 190000);
    EXPECT_EQ(price(6, 34, 119), -1);
    // Ranges are pairs of 16-bit values, low then high, so the high value sits 2 bytes further on.
    // A single size has both alike: 6096 is 609.6 mm.
    EXPECT_EQ(I16At(bytes, 2632 + 4 * 11), 6096);               // diameter class 11 of kind 0, low
    EXPECT_EQ(I16At(bytes, 2632 + 4 * 11 + 2), 6096);           // and high
    EXPECT_EQ(I16At(bytes, 2632 + 140 * 4 + 4 * 1 + 2), 4572);  // kind 4 class 1 high
    EXPECT_EQ(I16At(bytes, 2632 + 140 * 0 + 4 * 22), -1);       // after the 22 diameters
    EXPECT_EQ(I16At(bytes, 3612 + 480 * 5 + 4 * 40), 450);      // band 40 of kind 5
    EXPECT_EQ(I16At(bytes, 3612 + 480 * 0 + 4 * 36), -1);       // kind 0 ends at band 35
    EXPECT_EQ(I16At(bytes, 3612 + 480 * 0 + 4 * 7), 127);
    EXPECT_EQ(I16At(bytes, 952 + 80 * 4 + 4 * 2 + 2), 160);   // kind 4 length 12.1-16.0
    EXPECT_EQ(I16At(bytes, 952 + 80 * 3 + 4 * 14 + 2), 800);  // kind 3 shares the lengths
    EXPECT_EQ(I32At(bytes, 1512 + 80 * 0 + 4 * 0), 18000);
    EXPECT_EQ(I32At(bytes, 1512 + 80 * 1 + 4 * 14), 16000);
    EXPECT_EQ(I32At(bytes, 1512 + 80 * 5), -1);      // kind 5 has no lengths
    EXPECT_EQ(I32At(bytes, 16 * 4 + 4 * 3), 30000);  // kind 4 grade 570
    EXPECT_EQ(I32At(bytes, 16 * 3 + 4 * 1), 14000);  // kind 3 grade 490
    EXPECT_EQ(I32At(bytes, 112 + 60 * 0 + 4 * 3), 15500);
    EXPECT_EQ(I32At(bytes, 112 + 60 * 0 + 4 * 11), 17000);
    EXPECT_EQ(I32At(bytes, 112 + 60 * 0 + 4 * 12), -1);
    EXPECT_EQ(I32At(bytes, 112 + 60 * 4 + 4 * 3), 7000);
    EXPECT_EQ(I32At(bytes, 112 + 60 * 4 + 4 * 11), 12000);
    EXPECT_EQ(I32At(bytes, 112 + 60 * 4 + 4 * 10), 0);
    // The second region block and the second block of length extras are empty throughout in the
    // built-in table.
    for (std::size_t at = 532; at < 952; at += 4) ASSERT_EQ(I32At(bytes, at), -1) << at;
    for (std::size_t at = 2072; at < 2632; at += 4) ASSERT_EQ(I32At(bytes, at), -1) << at;
}

TEST(Koukan14File, SetterLandsAtItsOffsetAndResetRestoresAll) {
    TestHost host;
    std::string path = host.SetFolder("test") + "/Koukan14.tnk";
    auto built = DefaultFile<CNVTankaKoukan14>(host);
    {
        CNVTankaKoukan14 t(TRUE);
        // One edit in each of three arrays, two of them int and one 16-bit, so a shifted offset or
        // a wrong element size shows up. The cell is empty in the built-in table.
        t.m_nPrice[4][3][0] = 215000;
        t.m_sThkRange[2][0][0] = 10;
        t.m_nRegionExtra2[6][14] = 5;
    }
    auto changed = ReadAll(path);
    EXPECT_EQ(I32At(changed, 6972 + 16800 * 4 + 480 * 3), 215000);
    EXPECT_EQ(I16At(changed, 3612 + 480 * 2), 10);
    EXPECT_EQ(I32At(changed, 532 + 60 * 6 + 4 * 14), 5);
    // A newly opened table reads the edited file: the cell that was empty now prices 17.0 mm.
    // Grade 490, region 0 and 10.0 m add nothing to it.
    EXPECT_EQ(CNVTankaKoukan14(FALSE).GetTanka(4, 490, 609.6, 17.0, 10.0, 0), 215000);
    {
        CNVTankaKoukan14 t(TRUE);
        t.SetDefaults();
    }
    // Comparing the whole file shows that the reset also restores entries the built-in table
    // leaves empty.
    EXPECT_EQ(ReadAll(path), built);
    {
        CNVTankaKoukan14 t(TRUE);
        t.ClearAll();
    }
    auto cleared = ReadAll(path);
    ASSERT_EQ(cleared.size(), 124572u);
    // Every field is a 16-bit or 32-bit integer set to -1, which is all bits set, so each byte
    // reads 0xFF.
    for (std::size_t at = 0; at < cleared.size(); ++at) ASSERT_EQ(cleared[at], 0xFF) << at;
}

}  // namespace
