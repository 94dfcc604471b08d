/*
 * Checks how general soil codes translate into the soil classes of four standards, and how classes
 * turn into display names for three of them. A table of rows drives the code-to-class test and a
 * second test spot-checks names where the groupings part. The last test feeds mapped classes back
 * into the name getters, so a mapping and its name table have to agree.
 */
#include "data/dositu_kind.h"

#include <gtest/gtest.h>

namespace {

struct SoilRow {
    int code;
    const char* name;
    // Expected class under each standard. Code 6 shows why each has its own column: it is class 5,
    // 4, 5 and 3.
    int bh, down, mdown, sinso;
};

// Every general code with its class under each standard, and codes outside
// the table.
const SoilRow kRows[] = {
    {0, "(未設定)", 0, 0, 0, 0}, {1, "粘性土", 1, 1, 1, 1}, {2, "砂質土", 2, 2, 2, 1},    {3, "礫質土", 3, 3, 3, 2},
    {4, "砂礫", 3, 3, 3, 2},     {5, "軟岩Ⅰ", 4, 4, 4, 3},  {6, "軟岩Ⅱ", 5, 4, 5, 3},     {7, "中硬岩", 5, 5, 6, 4},
    {8, "硬岩", 6, 6, 7, 4},     {9, "玉石", 7, 7, 8, 5},   {10, "削孔なし", 8, 8, 9, 6}, {11, "", 0, 0, 0, 0},
    {-1, "", 0, 0, 0, 0},
};

TEST(DosituKind, GeneralCodesMapOntoEachStandard) {
    CNVDosituKind k;
    for (const SoilRow& r : kRows) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(k.GetSoilName(r.code), r.name);
        EXPECT_EQ(k.ToBHSoilClass(r.code), r.bh);
        EXPECT_EQ(k.ToDownSoilClass(r.code), r.down);
        EXPECT_EQ(k.ToMDownSoilClass(r.code), r.mdown);
        EXPECT_EQ(k.ToSinsoSoilClass(r.code), r.sinso);
    }
}

TEST(DosituKind, ClassNamesDifferWhereTheStandardsGroupDifferently) {
    CNVDosituKind k;
    EXPECT_EQ(k.GetBHSoilName(0), "(未設定)");
    EXPECT_EQ(k.GetDownSoilName(0), "(未設定)");
    EXPECT_EQ(k.GetMDownSoilName(0), "(未設定)");
    // Half-width middle dot (U+FF65) in the combined names.
    EXPECT_EQ(k.GetBHSoilName(3), "砂礫\uFF65礫質土");
    EXPECT_EQ(k.GetBHSoilName(5), "軟岩Ⅱ･中硬岩");
    EXPECT_EQ(k.GetDownSoilName(4), "軟岩Ⅰ･軟岩Ⅱ");
    EXPECT_EQ(k.GetDownSoilName(5), "中硬岩");
    EXPECT_EQ(k.GetMDownSoilName(5), "軟岩Ⅱ");
    EXPECT_EQ(k.GetBHSoilName(8), "削孔なし");
    EXPECT_EQ(k.GetDownSoilName(8), "削孔なし");
    EXPECT_EQ(k.GetMDownSoilName(9), "削孔なし");
    // One past each table, and negative classes.
    EXPECT_EQ(k.GetBHSoilName(9), "");
    EXPECT_EQ(k.GetDownSoilName(9), "");
    EXPECT_EQ(k.GetMDownSoilName(10), "");
    EXPECT_EQ(k.GetBHSoilName(-1), "");
    EXPECT_EQ(k.GetMDownSoilName(-1), "");
}

TEST(DosituKind, EveryMappedClassHasAName) {
    CNVDosituKind k;
    // Starts at 1 because code 0 is the unset entry. A mapping onto a class beyond its name table
    // would yield "" and fail here.
    for (int code = 1; code <= 10; ++code) {
        EXPECT_NE(k.GetBHSoilName(k.ToBHSoilClass(code)), "") << code;
        EXPECT_NE(k.GetDownSoilName(k.ToDownSoilClass(code)), "") << code;
        EXPECT_NE(k.GetMDownSoilName(k.ToMDownSoilClass(code)), "") << code;
    }
}

}  // namespace
