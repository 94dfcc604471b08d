/*
 * Checks three small price tables, both as bytes in a new file and through their lookups. The
 * drilling table has the most rules: a grid of 5 diameter classes by 11 soil slots, where a
 * diameter selects a class and the class and soil select a price. Above the last class the price
 * is scaled from a reference class by the square of the diameter ratio. In these lookups -1 means
 * that there is no price, while 0 is a real price.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/tanka_directz14.h"
#include "data/tanka_kani14.h"
#include "data/tanka_sakkou14.h"
#include "tanka_support.h"

using namespace testing_support;
using namespace tanka_test;

namespace {

TEST(Kani14, DefaultsAndShortFile) {
    TestHost host;
    auto bytes = DefaultFile<CNVTankaKani14>(host);
    ASSERT_EQ(bytes.size(), 12u);
    EXPECT_EQ(I32At(bytes, 0), 10000);
    EXPECT_EQ(I32At(bytes, 4), 3600);
    EXPECT_EQ(I32At(bytes, 8), 30000);
    // Eight bytes: the reserved value and the welding price; filling stays.
    std::vector<unsigned char> shortFile(8, 0);
    PutI32At(shortFile, 0, 7);
    PutI32At(shortFile, 4, 4000);
    // The file has to be in place before the table is built, since the constructor reads it.
    WriteAll(host.SetFolder("test") + "/KANI14.tnk", shortFile);
    CNVTankaKani14 t(FALSE);
    EXPECT_EQ(t.m_nKaniReserved, 7);
    EXPECT_EQ(t.m_nWeldPrice, 4000);
    EXPECT_EQ(t.m_nFillPrice, 30000);
}

TEST(DirectZ14, DefaultsAtTheirOffsets) {
    TestHost host;
    auto bytes = DefaultFile<CNVTankaDirectZ14>(host);
    ASSERT_EQ(bytes.size(), 48u);
    // Eight 4-byte prices fill bytes 0 to 31, so the two 8-byte factors follow at 32 and 40 and
    // the record ends at 48.
    const std::int32_t prices[] = {11500, 15800, 14100, 114000, 15080, 2690, 148027, 163700};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(I32At(bytes, 4 * std::size_t(i)), prices[i]) << "value " << i;
    EXPECT_EQ(F64At(bytes, 32), 1.02);
    EXPECT_EQ(F64At(bytes, 40), 1.14);
}

TEST(Sakkou14, DefaultGridIsClassMajor) {
    TestHost host;
    auto bytes = DefaultFile<CNVTankaSakkou14>(host);
    ASSERT_EQ(bytes.size(), 228u);
    // A class takes 11 consecutive 4-byte cells. Class 2, soil 7 is cell 11 x 2 + 7 = 29, at byte
    // 116.
    auto cell = [&](int c, int s) { return I32At(bytes, 4 * std::size_t(11 * c + s)); };
    EXPECT_EQ(cell(0, 2), 37000);
    EXPECT_EQ(cell(1, 1), 24000);
    EXPECT_EQ(cell(2, 7), 128000);
    EXPECT_EQ(cell(3, 3), 94000);
    EXPECT_EQ(cell(4, 8), 196000);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(cell(c, 9), 0) << c;  // "削孔なし" costs nothing
        EXPECT_EQ(cell(c, 10), 0) << c;
    }
    // The 55 cells end at byte 55 x 4 = 220; the last two values follow directly.
    EXPECT_EQ(I32At(bytes, 220), 50);
    EXPECT_EQ(I32At(bytes, 224), 4);
}

TEST(Sakkou14, DrillPriceByDiameter) {
    TestHost host;
    CNVTankaSakkou14 t(FALSE);
    struct Case {
        double d;
        int soil;
        int price;
    };
    // The upper limit of a class belongs to it: 220.0 is still class 0 and 220.1 is class 1. Below
    // 190 there is no class. Soil 9 is a valid slot that costs 0, while 11 and -1 lie outside the
    // grid. Above 510, 50 is added to the diameter before scaling, so 600 is priced as 650.
    const Case cases[] = {
        {190.0, 0, 19000},  {220.0, 0, 19000},  {220.1, 0, 22000},  {320.0, 2, 47000}, {320.1, 2, 58000},
        {425.0, 8, 133000}, {475.0, 8, 171000}, {510.0, 8, 196000}, {189.9, 0, -1},    {300.0, 9, 0},
        {300.0, 11, -1},    {300.0, -1, -1},    {600.0, 0, 39107},  // 28000 x (650 / 550)^2 = 39107.44
        {800.0, 8, 468132},                                         // 196000 x (850 / 550)^2
    };
    for (const auto& c : cases) EXPECT_EQ(t.GetDrillPrice(c.d, c.soil), c.price) << c.d << " mm, soil " << c.soil;
}

TEST(Sakkou14, ClassFunctions) {
    TestHost host;
    CNVTankaSakkou14 t(FALSE);
    // 530.7 is above the last class, so the answer is 530.7 + 50 = 580.7 without its fraction.
    // That is no class diameter, which is why GetClassIndex(580) below finds nothing.
    EXPECT_EQ(t.GetDiameterClass(530.7), 580);
    EXPECT_EQ(t.GetDiameterClass(100.0), -1);
    EXPECT_EQ(t.GetDiameterClass(475.1), 550);
    // NaN compares false with every limit, so plain range tests alone would not sort it out.
    EXPECT_EQ(t.GetDiameterClass(std::nan("")), -1);
    // Converting a value this large to int is undefined in C++, so it must be refused before the
    // conversion.
    EXPECT_EQ(t.GetDiameterClass(1e300), -1);
    EXPECT_EQ(t.GetClassIndex(450), 2);
    EXPECT_EQ(t.GetClassIndex(580), -1);
    // 400.0 is a drilled diameter and falls into 320.1 to 425.0. GetClassIndex takes the class
    // diameter instead, 450 for the same class.
    EXPECT_EQ(t.GetClassIndexForDiameter(400.0), 2);
    EXPECT_EQ(t.GetClassDiameter(3), 500);
    EXPECT_EQ(t.GetClassDiameter(5), -1);
    EXPECT_EQ(CNVTankaSakkou14::GetSoilName(4), "軟岩Ⅰ");
    EXPECT_EQ(CNVTankaSakkou14::GetSoilName(5), "軟岩Ⅱ");
    EXPECT_EQ(CNVTankaSakkou14::GetSoilName(9), "削孔なし");
    EXPECT_EQ(CNVTankaSakkou14::GetSoilName(10), "");
    // The editor's column headers of the classes.
    const char* const names[] = {"190.0～220.0 φ250", "220.1～320.0 φ350", "320.1～425.0 φ450", "425.1～475.0 φ500",
                                 "475.1～510.0 φ550"};
    for (int c = 0; c < CNVTankaSakkou14::kClassCount; ++c) EXPECT_EQ(CNVTankaSakkou14::GetClassName(c), names[c]);
    EXPECT_EQ(CNVTankaSakkou14::GetClassName(5), "");
}

TEST(Sakkou14, OutOfRangeCellsReadNothingAndWriteNothing) {
    TestHost host;
    std::string path = host.SetFolder("test") + "/Sakkou14.tnk";
    {
        CNVTankaSakkou14 t(TRUE);
        EXPECT_EQ(t.GetPrice(5, 0), -1);
        EXPECT_EQ(t.GetPrice(0, 11), -1);
        t.SetPrice(5, 0, 1);
        // Without a check on the soil slot this would be cell 11 x 0 + 11 = 11, the first price of
        // class 1.
        t.SetPrice(0, 11, 1);
        t.SetPrice(-1, 0, 1);
        t.SetPriceBySoil(2, 450, 59000);  // class 2, soil 2
        t.SetPriceBySoil(9, 450, 1);      // not an edited slot
        t.SetPriceBySoil(0, 400, 1);      // not a class diameter
        EXPECT_EQ(t.GetPriceBySoil(2, 450), 59000);
        EXPECT_EQ(t.GetPriceBySoil(0, 400), -1);
    }
    // Read after the table has gone out of scope, so the bytes are those it saved.
    auto bytes = ReadAll(path);
    EXPECT_EQ(I32At(bytes, 4 * (11 * 2 + 2)), 59000);
    EXPECT_EQ(I32At(bytes, 4 * (11 * 2 + 9)), 0);
    EXPECT_EQ(I32At(bytes, 220), 50);  // a write past the grid would land here
    EXPECT_EQ(I32At(bytes, 0), 19000);
}

TEST(Sakkou14, LargeDiameterWithAnEmptiedReferenceCellHasNoPrice) {
    TestHost host;
    CNVTankaSakkou14 t(FALSE);
    // Class 4 is the reference for large diameters. Scaled like a price, the -1 would give -1 x
    // (850 / 550)^2, about -2.4, instead of the plain -1 for no price.
    t.SetPrice(4, 3, -1);  // emptied on the drilling-price page
    for (double d : {800.0, 1000.0, 1500.0}) {
        EXPECT_EQ(t.GetDrillPrice(d, 3), -1) << d;
        EXPECT_EQ(t.GetLargeDrillPrice(d, 3), -1) << d;
    }
    EXPECT_EQ(t.GetDrillPrice(800.0, 2), 164801);  // 69000 x (850 / 550)^2, another soil still priced
    // The classes run from 0 to 4, so 5 and -1 both point outside the grid and must yield no price
    // rather than a read beyond it.
    t.m_nRefClass = 5;
    EXPECT_EQ(t.GetDrillPrice(800.0, 2), -1);
    t.m_nRefClass = -1;
    EXPECT_EQ(t.GetDrillPrice(800.0, 2), -1);
    t.m_nRefClass = 2;                            // another reference class: its price and diameter
    EXPECT_EQ(t.GetDrillPrice(600.0, 0), 50074);  // 24000 x (650 / 450)^2 = 50074.07
}

TEST(Sakkou14, HSectionDiagonal) {
    TestHost host;
    CNVTankaSakkou14 t(FALSE);
    // 300 x 300: diagonal 424.26 -> 424.3, class 450; 400 x 400: 565.7 -> large.
    EXPECT_EQ(t.GetDrillPriceForHBeam(300, 300, 0), 24000);
    // The scaled price is cut to a whole number, not rounded: 35088.997 gives 35088.
    EXPECT_EQ(t.GetDrillPriceForHBeam(400, 400, 0), 35088);  // 28000 x (615.7 / 550)^2 = 35088.997
    EXPECT_EQ(t.GetDrillPriceForHBeam(100, 100, 0), -1);     // 141.4 mm: below every class
}

}  // namespace
