/*
 * Checks a drilling-time table from three sides: the byte positions of its stored values, the
 * mapping of lengths, sizes and soil codes to table classes, and the drilling time worked out from
 * them. CalcDrillTime joins these parts: it takes the average soil rate over the drilled layers
 * and multiplies it by a day value picked by size and pile length, and for pipes by a thickness
 * factor too. A result of -1 means that no value applies. A table built with TRUE writes its file
 * when destroyed, so the tests close a scope before they read the file or build the next table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <type_traits>

#include "common/temp_dir.h"
#include "data/buga_mdown14.h"
#include "layers.h"
#include "platform/core/record_io.h"

using namespace testing_support;
using Mode = CNVMDownBuga::Mode;

namespace {

// A mode held in a small integer must not pick the writable constructor.
static_assert(!std::is_constructible_v<CNVMDownBuga, signed char>);
static_assert(!std::is_constructible_v<CNVMDownBuga, char>);
// The constructor from int is explicit, so a bare number cannot turn into a table by accident in a
// function call.
static_assert(!std::is_convertible_v<int, CNVMDownBuga>);

// The layers come before the depth here, while CalcDrillTime takes the depth first and the layer
// arrays after it.
double DrillTime(const CNVMDownBuga& t, double size, double thickness, double net, double pileLength, const Layers& l,
                 double depth, signed char beyond = 0) {
    return t.CalcDrillTime(size, thickness, net, pileLength, depth, l.bottom, l.code, beyond, l.Deepest());
}

// Both day tables are 6 by 6 doubles stored row by row. Cell [1][2] is number 8, so it lies 64
// bytes after the table start, and [5][5] is number 35, which gives 272 + 280 = 552 for pipes and
// 560 + 280 = 840 for H-sections.
TEST(MDownTable, PipeAndHSectionDayTablesLieWhereTheEditorWritesThem) {
    TestHost host;
    CNVMDownBuga t(FALSE);
    std::vector<std::uint8_t> b = t.RecordBytes();
    ASSERT_EQ(b.size(), 880u);
    struct Spot {
        std::size_t offset;
        double value;
    };
    for (Spot s : {Spot{16, 2.0},
                   {40, 0.71},
                   {96, 1.81},
                   {104 + 16, 1.17},
                   {264, 1.28},  //
                   {272 + 8 * 8, 1.12},
                   {552, 2.43},  // pipe [1][2], [5][5]
                   {560 + 8 * 8, 1.29},
                   {840, 2.84},  // H-section [1][2], [5][5]
                   {848, 0.2},
                   {856, 0.1},
                   {864, 0.3},
                   {872, 0.35}}) {
        EXPECT_EQ(platform::GetF64(b.data() + s.offset), s.value) << s.offset;
    }
    EXPECT_EQ(t.GetCrew3(), 2.0);
    EXPECT_EQ(t.GetCrew5(), 1.0);
}

TEST(MDownTable, ALookupInAModeNeverWrites) {
    TestHost host;
    const std::string path = host.DataFolder() + "/MDown14.bgk";
    {
        CNVMDownBuga t(Mode::HSteel);
        // The changed value would reach the disk if the destructor wrote, so the missing file
        // below proves that it did not.
        t.m_dMiscRate = 0.5;
        EXPECT_FALSE(t.IsWritable());
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    {
        CNVMDownBuga t(TRUE);
        EXPECT_EQ(t.m_cMode, -1);
        t.m_dMiscRate = 0.5;
    }
    EXPECT_EQ(ReadAll(path).size(), 880u);
    // Reading 0.5 back through a mode shows that lookups use the stored file and not the built-in
    // values.
    EXPECT_EQ(CNVMDownBuga(Mode::Pipe).m_dMiscRate, 0.5);
}

TEST(MDownTable, Classes) {
    TestHost host;
    CNVMDownBuga t(FALSE);
    struct Case {
        double x;
        int length, length5, thickness, diameter;
    };
    // The bounds do not all close on the same side: 12.0 still belongs to length class 0, but 13.0
    // already opens thickness class 1. Lengths below zero fall into class 0, whereas NaN and
    // infinity have no class anywhere.
    for (Case c : {Case{-1.0, 0, 0, -1, -1},
                   {0.05, 0, 0, -1, -1},
                   {5.0, 0, 0, 0, -1},
                   {12.0, 0, 2, 0, -1},
                   {12.99, 1, 2, 0, -1},
                   {13.0, 1, 2, 1, -1},
                   {30.0, 2, 5, 5, -1},
                   {36.0, -1, -1, 6, -1},
                   {509.9, -1, -1, 6, -1},
                   {510.0, -1, -1, 6, 0},
                   {570.1, -1, -1, 6, 1},
                   {1000.0, -1, -1, 6, 5},
                   {1000.1, -1, -1, 6, -1},
                   {NAN, -1, -1, -1, -1},
                   {INFINITY, -1, -1, -1, -1}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(t.LengthClass(c.x), c.length);
        EXPECT_EQ(t.LengthClass5(c.x), c.length5);
        EXPECT_EQ(t.ThicknessClass(c.x), c.thickness);
        EXPECT_EQ(t.DiameterClass(c.x), c.diameter);
        EXPECT_EQ(t.DiameterClass2(c.x), c.diameter);
    }
    EXPECT_EQ(t.ThicknessClass(12.9), 0);
    // The index is the soil code and the value its column. The order is not the code order: code 1
    // goes to column 2 and code 8 to column 3, and codes 0 and 9 have none.
    const signed char columns[] = {-1, 2, 0, 1, 4, 5, 6, 7, 3, -1};
    for (int c = 0; c <= 9; ++c) EXPECT_EQ(t.SoilColumn(static_cast<signed char>(c)), columns[c]) << c;
}

TEST(MDownTable, DrillTimeFromThePileLength) {
    TestHost host;
    CNVMDownBuga pipe(Mode::Pipe), hsteel(Mode::HSteel);
    Layers l{{5.0, kSoilClay}, {20.0, kSoilSand}};
    // The first 5 m are clay and the remaining 7 m sand, so the rate is (4.55 + 4.97) / 12, about
    // 0.793.
    const double rate = (5 * 0.91 + 7 * 0.71) / 12.0;
    EXPECT_DOUBLE_EQ(pipe.AverageSoilRate(12.0, 12.0, l.bottom, l.code), rate);
    // 12 m: length class 0 for the factor, class 2 of the days; 600 mm is diameter class 1.
    EXPECT_DOUBLE_EQ(DrillTime(pipe, 600.0, 12.0, 12.0, 12.0, l, 12.0), rate * 1.0 * 1.12);
    // Only the pile length grows to 24 m. The soil rate stays that of the 12 m drilled, while the
    // thickness factor and the days move to longer classes.
    EXPECT_DOUBLE_EQ(DrillTime(pipe, 600.0, 17.0, 12.0, 24.0, l, 12.0), rate * 1.13 * 1.77);
    // H-sections take no thickness factor, so a thickness of 0, which has no class, does no harm
    // here.
    EXPECT_DOUBLE_EQ(DrillTime(hsteel, 600.0, 0.0, 12.0, 12.0, l, 12.0), rate * 1.29);

    // Beyond the limit a 35 m pile takes the longest classes.
    Layers sand{{40.0, kSoilSand}};
    EXPECT_EQ(DrillTime(pipe, 600.0, 12.0, 35.0, 35.0, sand, 35.0), -1.0);
    // One sand layer gives the rate 0.71 directly, and the product is about 1.636.
    EXPECT_DOUBLE_EQ(DrillTime(pipe, 600.0, 12.0, 35.0, 35.0, sand, 35.0, 1), 0.71 * 1.17 * 1.97);

    // Sizes, thicknesses and layer tables out of range.
    EXPECT_EQ(DrillTime(pipe, 1000.1, 12.0, 12.0, 12.0, l, 12.0), -1.0);
    EXPECT_EQ(DrillTime(hsteel, 500.0, 12.0, 12.0, 12.0, l, 12.0), -1.0);
    EXPECT_EQ(DrillTime(pipe, 600.0, 0.05, 12.0, 12.0, l, 12.0), -1.0);
    EXPECT_EQ(DrillTime(pipe, 600.0, 12.0, 25.0, 25.0, l, 25.0), -1.0);  // layers end at 20 m

    // Without a mode there are no days.
    CNVMDownBuga plain(FALSE), other(static_cast<Mode>(2));
    EXPECT_EQ(DrillTime(plain, 600.0, 12.0, 12.0, 12.0, l, 12.0), -1.0);
    EXPECT_EQ(DrillTime(other, 600.0, 12.0, 12.0, 12.0, l, 12.0), -1.0);
}

// The first argument is the drilled length and the second the depth reached. The weighted sum is
// divided by the drilled length: 9 m of clay under 3 m without drilling give 9 * 0.91 / 9 = 0.91,
// not a smaller share of 12 m.
TEST(MDownTable, SoilRateOverTheDrilledLayers) {
    TestHost host;
    CNVMDownBuga t(Mode::Pipe);
    Layers topUndrilled{{3.0, kSoilNoDrill}, {20.0, kSoilClay}};
    EXPECT_DOUBLE_EQ(t.AverageSoilRate(9.0, 12.0, topUndrilled.bottom, topUndrilled.code), 0.91);
    Layers deepUndrilled{{5.0, kSoilClay}, {30.0, kSoilNoDrill}, {40.0, 0}};
    EXPECT_DOUBLE_EQ(t.AverageSoilRate(5.0, 12.0, deepUndrilled.bottom, deepUndrilled.code), 0.91);
    // An unset layer spoils the result only if it lies within the depth; the same code below 12 m
    // is ignored in the next case.
    Layers unsetAbove{{4.0, 0}, {20.0, kSoilClay}};
    EXPECT_EQ(t.AverageSoilRate(12.0, 12.0, unsetAbove.bottom, unsetAbove.code), -1.0);
    Layers unsetBelow{{12.0, kSoilClay}, {20.0, 0}};
    EXPECT_DOUBLE_EQ(t.AverageSoilRate(12.0, 12.0, unsetBelow.bottom, unsetBelow.code), 0.91);
    Layers rocks{{2.0, kSoilSoftRock1},
                 {4.0, kSoilSoftRock2},
                 {6.0, kSoilMediumRock},
                 {8.0, kSoilHardRock},
                 {10.0, kSoilBoulder}};
    // The weighted sum is 13.98, so the rate is 1.398.
    EXPECT_DOUBLE_EQ(t.AverageSoilRate(10.0, 10.0, rocks.bottom, rocks.code),
                     (2 * 1.0 + 2 * 1.18 + 2 * 1.43 + 2 * 1.81 + 2 * 1.57) / 10.0);
    Layers outside{{5.0, 11}};
    EXPECT_EQ(t.AverageSoilRate(5.0, 5.0, outside.bottom, outside.code), -1.0);
    // A drilled length of zero yields -1 instead of a division by zero.
    EXPECT_EQ(t.AverageSoilRate(0.0, 12.0, unsetBelow.bottom, unsetBelow.code), -1.0);
}

TEST(MDownTable, EmptiedCellsGiveNoDays) {
    TestHost host;
    {
        CNVMDownBuga w(TRUE);
        // Soil column 2 belongs to clay, so sand keeps its rate; the day cell emptied next is the
        // one for 600 mm and 12 m.
        w.m_dSoilFactor[2] = -1.0;  // cohesive soil
        w.m_dPipeDays[1][2] = -1.0;
    }
    CNVMDownBuga t(Mode::Pipe);
    Layers clay{{20.0, kSoilClay}}, sand{{20.0, kSoilSand}};
    EXPECT_EQ(DrillTime(t, 700.0, 12.0, 12.0, 12.0, clay, 12.0), -1.0);
    EXPECT_EQ(DrillTime(t, 600.0, 12.0, 12.0, 12.0, sand, 12.0), -1.0);
    // 700 mm uses another row of the day table, which shows that an emptied cell affects only the
    // lookups that hit it.
    EXPECT_DOUBLE_EQ(DrillTime(t, 700.0, 12.0, 12.0, 12.0, sand, 12.0), 0.71 * 1.0 * 1.14);
}

}  // namespace
