/*
 * Tests CNVBHBuga, a table kept on disk as one fixed 1896-byte record whose offsets must not move.
 * The tests check the raw record first, then the classifiers that turn sizes, lengths and soils
 * into indexes, and finally the time and wear lookups built on those indexes. A table constructed
 * with TRUE writes its record back when it is destroyed, so edits are made in an inner block that
 * ends before the file is read again. A cell of -1 means that there is no value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/temp_dir.h"
#include "data/buga_bh14.h"
#include "data/dositu_kind.h"
#include "layers.h"
#include "platform/core/record_io.h"

using namespace testing_support;

namespace {

std::string BHPath(const TestHost& host) { return host.DataFolder() + "/BH14.bgk"; }

TEST(BHTable, RecordLayoutWithPaddingAndSwappedWearBlocks) {
    TestHost host;
    CNVBHBuga t(FALSE);
    std::vector<std::uint8_t> b = t.RecordBytes();
    // The later reads use fixed offsets, so a wrong size has to stop the test here.
    ASSERT_EQ(b.size(), 1896u);
    struct IntSpot {
        std::size_t offset;
        int value;
    };
    // The ten H joint times fill bytes 372 to 411. The next field is a double that needs an offset
    // divisible by 8, so four padding bytes push it from 412 to 416.
    for (IntSpot s :
         {IntSpot{40, 150}, {44, 80},        {60, 130},         {80, 40},          {108, 0},  // prep, drilling
          {224 + 8, 10},    {224 + 12, 12},  {244 + 8, 5},      {244 + 12, 6},     {260, 3},  // setting
          {280, 0},         {296, 25},       {292 + 8 * 8, 40}, {292 + 8 * 9, -1}, {292 + 8 * 9 + 4, -1},
          {372 + 16, 40},   {372 + 32, 145}, {408, -1},         {412, 0},  // H joints, padding
          {480, 6},         {484, 4},        {936 + 12, 2},     {936 + 28, 0}}) {
        EXPECT_EQ(platform::GetI32(b.data() + s.offset), s.value) << s.offset;
    }
    struct Spot {
        std::size_t offset;
        double value;
    };
    // From 968 on lie the wear blocks: three of 96 bytes, then four of 160, with 32 bytes (four
    // diameters) per wear item. The last two are not in row order: 1576 holds row 6 and 1736 row
    // 5, so walking the blocks by row number would mix up their values.
    for (Spot s : {Spot{24, 2.0},       {112, 0.85},         {216, 1.45},      {264, 30.0},        {272, 15.0},
                   {416, 1.0},          {456, 3.2},          {464, 1.0},       {472, 0.13},        {488, 1.25},
                   {600 + 8 * 3, 1.2},  {712 + 8 * 13, 1.1}, {824, -1.0},      {824 + 8 * 5, 1.2}, {968, 0.015},
                   {968 + 64, 2.8},     {1064, 0.006},       {1160 + 88, 1.3}, {1256, 0.062},      {1256 + 8, -1.0},
                   {1256 + 32, 0.0018}, {1416, 0.022},       {1576, 0.038},    {1576 + 128, 1.5},  {1736, 0.029},
                   {1736 + 128, 1.9}}) {
        EXPECT_EQ(platform::GetF64(b.data() + s.offset), s.value) << s.offset;
    }
}

TEST(BHTable, PaddingIsNeverReadAndWrittenAsZeros) {
    TestHost host;
    std::vector<unsigned char> bytes;
    {
        CNVBHBuga w(TRUE);
        // The last field before the padding and the first one after it; a layout shifted by four
        // bytes would spoil at least one of them.
        w.m_nHJointTime[9] = 77;
        w.m_dThicknessFactor[0] = 1.5;
    }
    bytes = ReadAll(BHPath(host));
    ASSERT_EQ(bytes.size(), 1896u);
    // A non-zero pattern makes it visible whether the bytes are carried over.
    for (int i = 412; i < 416; ++i) bytes[i] = 0xAA;
    WriteAll(BHPath(host), bytes);
    {
        // TRUE is needed although nothing is changed: the write at the end of the block is what
        // replaces the pattern with zeros.
        CNVBHBuga w(TRUE);
        EXPECT_EQ(w.m_nHJointTime[9], 77);
        EXPECT_EQ(w.m_dThicknessFactor[0], 1.5);
    }
    bytes = ReadAll(BHPath(host));
    for (int i = 412; i < 416; ++i) EXPECT_EQ(bytes[i], 0) << i;
}

TEST(BHTable, Classifiers) {
    TestHost host;
    CNVBHBuga t(FALSE);
    struct Case {
        double x;
        int diameter, size, thickness, length;
    };
    // The classifiers treat their bounds differently. A diameter or thickness bound belongs to the
    // class below it (450.0 is diameter class 0, 450.5 class 1), but a length bound opens the next
    // class: 3.99 is 0 and 4.0 is 1. Below their ranges they differ too: -0.1 is still size class
    // 0, while the others give -1. NaN and infinity have no class anywhere.
    for (Case c :
         {Case{-0.1, -1, 0, -1, -1}, {0.0, -1, 0, -1, 0},       {3.99, -1, 0, 0, 0},     {4.0, -1, 0, 0, 1},
          {12.0, -1, 0, 0, 2},       {12.1, -1, 0, 1, 2},       {30.0, -1, 0, 4, 2},     {30.1, -1, 0, 5, -1},
          {200.1, -1, 1, 5, -1},     {449.0, -1, 3, 5, -1},     {450.0, 0, 3, 5, -1},    {450.5, 1, 3, 5, -1},
          {650.0, 4, 5, 5, -1},      {700.1, 6, 6, 5, -1},      {1000.0, 8, 8, 5, -1},   {1000.1, 9, 9, 5, -1},
          {1450.0, 13, 9, 5, -1},    {1450.1, 13, -1, 5, -1},   {1500.0, 13, -1, 5, -1}, {1500.5, -1, -1, 5, -1},
          {NAN, -1, -1, -1, -1},     {INFINITY, -1, -1, -1, -1}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(t.DiameterClass(c.x), c.diameter);
        EXPECT_EQ(t.SizeClass(c.x), c.size);
        EXPECT_EQ(t.ThicknessClass(c.x), c.thickness);
        EXPECT_EQ(t.LengthClass(c.x), c.length);
    }
    EXPECT_EQ(t.HBeamSizeIndex(100, 100), 0);
    EXPECT_EQ(t.HBeamSizeIndex(300, 300), 6);
    EXPECT_EQ(t.HBeamSizeIndex(400, 400), 8);
    // Index 9 collects the sections that match no listed size, such as 300 x 305.
    EXPECT_EQ(t.HBeamSizeIndex(300, 305), 9);
    EXPECT_EQ(t.HBeamSizeIndex(450, 450), 9);

    CNVDosituKind kind;
    // Indexed by soil code and looked up in two steps, first to a BH soil class and then to a
    // table row. Codes 3 and 4 share row 0, codes 6 and 7 share row 5, and codes 0 and 11 have no
    // row.
    const int rows[] = {-1, 2, 1, 0, 0, 4, 5, 5, 6, 3, 7, -1};
    for (int code = 0; code <= 11; ++code) EXPECT_EQ(t.SoilRow(kind.ToBHSoilClass(code)), rows[code]) << code;

    EXPECT_EQ(t.RodClass(0, 450.0), 0);
    // The limit depends on the soil row: row 2 changes class just above 900, while row 3 is
    // already in class 1 at 600 and row 6 has none at 650.
    EXPECT_EQ(t.RodClass(2, 900.0), 0);
    EXPECT_EQ(t.RodClass(2, 900.1), 1);
    EXPECT_EQ(t.RodClass(1, 1500.1), -1);
    EXPECT_EQ(t.RodClass(3, 600.0), 1);
    EXPECT_EQ(t.RodClass(6, 650.0), -1);
    EXPECT_EQ(t.RodClass(7, 500.0), -1);
    EXPECT_EQ(t.RodClass(-1, 500.0), -1);
}

TEST(BHTable, TimeLookups) {
    TestHost host;
    CNVBHBuga t(FALSE);
    EXPECT_EQ(t.GetCrew4(), 2.0);
    EXPECT_EQ(t.GetPrepTime(0), 150);
    EXPECT_EQ(t.GetPrepTime(2), 80);
    EXPECT_EQ(t.GetPrepTime(3), -1);

    EXPECT_EQ(t.GetSoilDrillTime(kSoilBoulder, 0, 650.0), -1);
    EXPECT_EQ(t.GetSoilDrillTime(kSoilBoulder, 0, 600.0), 130);
    EXPECT_EQ(t.GetSoilDrillTime(kSoilBoulder, 1, 449.9), -1);
    // Zero is a real answer here, no drilling time at any diameter tried, and must not be confused
    // with -1 for a combination outside the table.
    EXPECT_EQ(t.GetSoilDrillTime(kSoilNoDrill, 0, 2000.0), 0);
    EXPECT_EQ(t.GetSoilDrillTime(kSoilClay, 1, 1500.0), 30);
    EXPECT_EQ(t.GetSoilDrillTime(kSoilClay, 1, 1500.1), -1);
    EXPECT_EQ(t.GetSoilDrillTime(kSoilSandGravel, 0, 450.0), 70);
    EXPECT_EQ(t.GetSoilDrillTime(kSoilMediumRock, 1, 600.0), 120);
    EXPECT_EQ(t.GetSoilDrillTime(0, 0, 600.0), -1);
    EXPECT_EQ(t.GetSoilDrillTime(kSoilClay, 2, 600.0), -1);

    // Time per metre times length times diameter factor: 6 * 12 * 0.9 = 64.8. Unlike the lookups
    // around it, this one reports an invalid argument as 0.0, not -1.
    EXPECT_DOUBLE_EQ(t.CalcSettingTime(0, 0, 500.0, 12.0), 6 * 12.0 * 0.9);
    EXPECT_DOUBLE_EQ(t.CalcSettingTime(2, 1, 500.0, 12.0), 5 * 12.0 * 0.9);
    EXPECT_DOUBLE_EQ(t.CalcSettingTime(3, 2, 600.0, 10.0), 6 * 10.0 * 1.0);
    EXPECT_EQ(t.CalcSettingTime(0, 3, 500.0, 12.0), 0.0);
    EXPECT_EQ(t.CalcSettingTime(5, 0, 500.0, 12.0), 0.0);
    EXPECT_EQ(t.CalcSettingTime(-1, 0, 500.0, 12.0), 0.0);
    EXPECT_EQ(t.CalcSettingTime(0, 0, 449.0, 12.0), 0.0);

    // The base of 30 is multiplied by the diameter factor and halves go up: 30 * 0.85 = 25.5 gives
    // 26, and 30 * 1.45 = 43.5 gives 44.
    EXPECT_EQ(t.CalcDiameterScaled(450.0), 26);   // 25.5
    EXPECT_EQ(t.CalcDiameterScaled(1500.0), 44);  // 43.5
    EXPECT_EQ(t.CalcDiameterScaled(1600.0), -1);

    EXPECT_EQ(t.GetCountByLength(-0.01), -1);
    EXPECT_EQ(t.GetCountByLength(30.01), -1);
    EXPECT_EQ(t.GetCountLongest(), 0);

    EXPECT_EQ(t.GetIntByKind(650.0, 1), -1);
    // Kind 1 starts at 700 and has an upper limit, whereas kind 0 still answers at 2000.
    EXPECT_EQ(t.GetIntByKind(700.0, 1), 4);
    EXPECT_EQ(t.GetIntByKind(450.0, 0), 6);
    EXPECT_EQ(t.GetIntByKind(2000.0, 0), 6);
    EXPECT_EQ(t.GetIntByKind(2000.0, 1), -1);
    EXPECT_EQ(t.GetIntByKind(700.0, 2), -1);
    EXPECT_EQ(t.GetIntByKind(700.0, -1), -1);

    EXPECT_EQ(t.GetDiameterTable1(450.0), 1.25);
    EXPECT_EQ(t.GetDiameterTable2(600.0), 1.2);
    EXPECT_EQ(t.GetDiameterTable3(1000.0), 1.15);
    EXPECT_EQ(t.GetDiameterTable4(650.0), -1.0);
    EXPECT_EQ(t.GetDiameterTable4(700.0), 1.2);
    EXPECT_EQ(t.GetDiameterTable1(440.0), -1.0);
}

TEST(BHTable, EmptiedFactorOrTimeIsNeverAMultiplier) {
    TestHost host;
    {
        CNVBHBuga w(TRUE);
        w.m_dDrillFactor[1] = -1.0;  // 500 mm
        w.m_nSetTime[0][1] = -1;     // H-section with the winch
        w.m_nExchangeCount[1] = 2;
    }
    CNVBHBuga t(FALSE);
    // Multiplying blindly would give 6 * 12 * -1 = -72, a negative time that would lower a total
    // unnoticed.
    EXPECT_EQ(t.CalcSettingTime(0, 0, 500.0, 12.0), 0.0);
    EXPECT_EQ(t.CalcDiameterScaled(500.0), -1);
    EXPECT_EQ(t.CalcSettingTime(1, 0, 600.0, 12.0), 0.0);
    EXPECT_DOUBLE_EQ(t.CalcSettingTime(1, 1, 600.0, 12.0), 2 * 12.0);
    // 4.0 is the first length of class 1, so this reads the count changed above.
    EXPECT_EQ(t.GetCountByLength(4.0), 2);
}

TEST(BHTable, WearLookups) {
    TestHost host;
    CNVBHBuga t(FALSE);
    using B = CNVBHBuga;
    EXPECT_EQ(t.GetWearQty(B::kRowBoulder, B::kBit, 450.0), 0.062);
    // The diameter is valid, but boulders have no entry for it, so the emptied cell's -1.0 comes
    // through.
    EXPECT_EQ(t.GetWearQty(B::kRowBoulder, B::kBit, 700.0), -1.0);
    EXPECT_EQ(t.GetWearQty(B::kRowGravel, B::kCollar, 450.0), -1.0);
    EXPECT_EQ(t.GetRodWearQty(B::kRowGravel, 1500.0), 0.021);
    EXPECT_EQ(t.GetBentoniteQty(B::kRowSand, 700.0), 2.3);
    EXPECT_EQ(t.GetBitWearQty(B::kRowClay, 1000.0), 0.01);
    // Soil rows 5 and 6 read their own blocks.
    EXPECT_EQ(t.GetBitWearQty(B::kRowSoftRock2, 600.0), 0.029);
    EXPECT_EQ(t.GetBitWearQty(B::kRowHardRock, 600.0), 0.038);
    EXPECT_EQ(t.GetCollarWearQty(B::kRowSoftRock2, 600.0), 0.0018);
    EXPECT_EQ(t.GetSocketWearQty(B::kRowHardRock, 600.0), 0.0016);
    EXPECT_EQ(t.GetRodWearQty(B::kRowSoftRock1, 600.0), 0.009);
    EXPECT_EQ(t.GetBentoniteQty(B::kRowSoftRock1, 600.0), 2.1);
    for (int row : {-1, 7, 8}) {
        EXPECT_EQ(t.GetBitWearQty(row, 600.0), -1.0) << row;
        EXPECT_FALSE(t.HasBitWear(row)) << row;
    }
    EXPECT_EQ(t.GetWearQty(B::kRowSand, 5, 600.0), -1.0);

    // These tell whether a soil row uses an item at all, without naming a diameter. Sand has rods
    // but no collars.
    EXPECT_TRUE(t.HasRodWear(B::kRowSand));
    EXPECT_FALSE(t.HasCollarWear(B::kRowSand));
    EXPECT_FALSE(t.HasSocketWear(B::kRowClay));
    EXPECT_TRUE(t.HasCollarWear(B::kRowBoulder));
    EXPECT_TRUE(t.HasSocketWear(B::kRowHardRock));
    EXPECT_TRUE(t.HasBentonite(B::kRowHardRock));
    // Gives the item's position inside the soil's wear block. The rod comes after collar and
    // socket here, so its position cannot be assumed equal in the shorter blocks, which lack those
    // two.
    EXPECT_EQ(t.GetWearRow(B::kRowBoulder, B::kRod), 3);
    EXPECT_EQ(t.GetWearRow(B::kRowBoulder, B::kSocket), 2);

    EXPECT_EQ(t.GetBitTypeName(B::kRowGravel), "ウィングビット");
    EXPECT_EQ(t.GetBitTypeName(B::kRowSoftRock1), "トリコンビット");
    EXPECT_EQ(t.GetBitTypeName(B::kRowNoDrill), "メタルクラウン");
    EXPECT_EQ(t.GetBitTypeName(8), "");
    EXPECT_EQ(t.GetBitTypeName(-1), "");
    EXPECT_EQ(t.GetWearUnit(B::kBit), "個");
    EXPECT_EQ(t.GetWearUnit(B::kCollar), "本");
    EXPECT_EQ(t.GetWearUnit(B::kBentonite), "袋");
    EXPECT_EQ(t.GetWearUnit(5), "");
}

}  // namespace
