/*
 * Tests CNVDownBuga, a 944-byte record table that is used together with a working method and a
 * pile type. The days for a pile are the product of a soil rate averaged over the drilled layers,
 * a thickness factor and a table entry chosen by diameter, length and method. The tests go from
 * the record layout through the crews and classes to that product, then break its inputs one at a
 * time. Failures come back as special return values, so callers must check the result before
 * adding it up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "common/temp_dir.h"
#include "data/buga_down14.h"
#include "layers.h"
#include "platform/core/record_io.h"

using namespace testing_support;

namespace {

constexpr signed char kCrane = 0;
constexpr signed char kBoring = 1;
constexpr signed char kPipe = 0;
constexpr signed char kHBeam = 1;

// Passes a total length one metre above the net length, so a calculation that picked its length
// class from the wrong one would miss the expected values.
double PileDays(const CNVDownBuga& t, double size, double thickness, double net, const Layers& l, double depth,
                BOOL beyond = FALSE) {
    return t.CalcPileDays(size, thickness, net, net + 1.0, depth, l.bottom, l.code, beyond, l.Deepest());
}

TEST(DownTable, PipeAndHSectionDayTablesLieWhereTheEditorWritesThem) {
    TestHost host;
    CNVDownBuga t(FALSE);
    std::vector<std::uint8_t> b = t.RecordBytes();
    ASSERT_EQ(b.size(), 944u);
    struct Spot {
        std::size_t offset;
        double value;
    };
    // Both day tables are [7][3][2] by diameter, length and method. The pipe table starts at 600,
    // so [6][2][1] lies at 600 + 8 * (36 + 4 + 1) = 928; the H-section table starts at 120, which
    // puts the same cell at 448.
    for (Spot s : {Spot{32, 1.0},
                   {40, 2.0},
                   {64, 0.68},
                   {112, 1.27},  // ordinary workers, soil factors
                   {152, 2.07},
                   {448, 2.88},  // H-section [0][2][0], [6][2][1]
                   {456 + 8 * 5, 1.06},
                   {568, 1.21},  // thickness factors
                   {576, 0.3},
                   {584, 0.02},
                   {592, 0.18},  //
                   {632, 2.08},
                   {928, 2.52},
                   {936, 0.23}}) {  // pipe [0][2][0], [6][2][1]
        EXPECT_EQ(platform::GetF64(b.data() + s.offset), s.value) << s.offset;
    }
}

TEST(DownTable, CrewsFollowTheWorkingMethod) {
    TestHost host;
    CNVDownBuga crane(kCrane, kPipe), boring(kBoring, kPipe);
    // Crane and boring have separate crews, so the method given to the constructor decides which
    // one is returned.
    EXPECT_EQ(crane.GetCrew3(), 1.0);
    EXPECT_EQ(boring.GetCrew3(), 2.0);
    EXPECT_EQ(boring.GetCrew2(), 2.0);
    // The record-only table and a method outside 0-1 have no crew.
    CNVDownBuga plain(FALSE), other(2, kPipe), negative(-1, kPipe);
    EXPECT_EQ(plain.m_cMethod, -1);
    EXPECT_EQ(plain.m_cOption, -1);
    EXPECT_EQ(plain.GetCrew1(), -1.0);
    EXPECT_EQ(other.GetCrew4(), -1.0);
    EXPECT_EQ(negative.GetCrew1(), -1.0);
}

TEST(DownTable, Classes) {
    TestHost host;
    CNVDownBuga t(FALSE);
    EXPECT_EQ(t.LengthClass(0.0), 0);
    EXPECT_EQ(t.LengthClass(12.0), 0);
    EXPECT_EQ(t.LengthClass(12.01), 1);
    EXPECT_EQ(t.LengthClass(30.0), 2);
    EXPECT_EQ(t.LengthClass(30.01), -1);
    // Thickness is limited at the bottom, not at the top: 0.05 has no class, and anything finite
    // above 30 falls into class 4.
    EXPECT_EQ(t.ThicknessClass(0.05), -1);
    EXPECT_EQ(t.ThicknessClass(0.1), 0);
    EXPECT_EQ(t.ThicknessClass(15.0), 1);
    EXPECT_EQ(t.ThicknessClass(27.0), 3);
    EXPECT_EQ(t.ThicknessClass(30.0), 3);
    EXPECT_EQ(t.ThicknessClass(30.1), 4);
    EXPECT_EQ(t.ThicknessClass(INFINITY), -1);
    EXPECT_EQ(t.PipeDiameterClass(169.9), -1);
    EXPECT_EQ(t.PipeDiameterClass(170.0), 0);
    EXPECT_EQ(t.PipeDiameterClass(220.1), 1);
    EXPECT_EQ(t.PipeDiameterClass(318.5), 2);
    EXPECT_EQ(t.PipeDiameterClass(580.0), 6);
    EXPECT_EQ(t.PipeDiameterClass(580.1), -1);
    EXPECT_EQ(t.HBeamDiameterClass(320.0), 1);
    EXPECT_EQ(t.HBeamDiameterClass(500.0), 4);
    EXPECT_EQ(t.HBeamDiameterClass(NAN), -1);
    // Maps soil groups 0 to 8 to the seven soil factor columns. The order differs from the group
    // order, so a group number must not be used as a column directly; groups 0 and 8 have no
    // column.
    const signed char columns[] = {-1, 2, 0, 1, 4, 5, 6, 3, -1};
    for (int g = 0; g <= 8; ++g) EXPECT_EQ(t.SoilColumn(static_cast<signed char>(g)), columns[g]) << g;
    EXPECT_EQ(t.GetLossRate(170.0, 0), 0.3);
    EXPECT_EQ(t.GetLossRate(580.0, 1), 0.02);
    EXPECT_EQ(t.GetLossRate(580.1, 0), -1.0);
    EXPECT_EQ(t.GetLossRate(300.0, 2), -1.0);
    // The mortar loss is returned even for size 0 and kind 5, unlike GetLossRate, which rejects
    // kind 2.
    EXPECT_EQ(t.GetMortarFillLossRate(0.0, 5), 0.23);
}

TEST(DownTable, PileDaysOfOneSandyLayer) {
    TestHost host;
    CNVDownBuga crane(kCrane, kPipe), boring(kBoring, kPipe), hbeam(kCrane, kHBeam);
    Layers sand{{40.0, kSoilSand}};
    // Soil factor 0.68, thickness factor 1.0 and 1.56 days for diameter class 2 and length class
    // 1.
    EXPECT_DOUBLE_EQ(PileDays(crane, 318.5, 10.0, 20.0, sand, 20.0), 0.68 * 1.0 * 1.56);
    EXPECT_DOUBLE_EQ(PileDays(boring, 318.5, 16.0, 20.0, sand, 20.0), 0.68 * 1.04 * 1.51);
    // The length class comes from the net drilling length.
    EXPECT_EQ(PileDays(crane, 318.5, 10.0, 30.01, sand, 30.01), CNVDownBuga::kLengthOutOfRange);
    // With the flag set, a length over 30 m is calculated with an entry of 2.22 days instead of
    // being refused.
    EXPECT_DOUBLE_EQ(PileDays(crane, 318.5, 10.0, 30.01, sand, 30.01, TRUE), 0.68 * 1.0 * 2.22);
    // Sizes outside the tables.
    EXPECT_EQ(PileDays(crane, 600.0, 10.0, 20.0, sand, 20.0), CNVDownBuga::kPipeNotInTable);
    // An unlisted H-section size gives the general -1.0; the separate code is for pipes.
    EXPECT_EQ(PileDays(hbeam, 600.0, 10.0, 20.0, sand, 20.0), -1.0);
    // The wall thickness counts for pipes only.
    EXPECT_EQ(PileDays(crane, 318.5, 0.05, 20.0, sand, 20.0), -1.0);
    EXPECT_DOUBLE_EQ(PileDays(hbeam, 318.5, 0.05, 20.0, sand, 20.0), 0.68 * 1.0 * 1.52);
    // Layers that end above the required depth give no soil rate.
    Layers shallow{{15.0, kSoilSand}};
    EXPECT_EQ(PileDays(crane, 318.5, 10.0, 20.0, shallow, 20.0), -1.0);
}

TEST(DownTable, PileDaysWithoutAMethodOrPileType) {
    TestHost host;
    Layers sand{{40.0, kSoilSand}};
    CNVDownBuga noMethodPipe(3, kPipe), noMethodH(-1, kHBeam), noOption(kCrane, 2), plain(FALSE);
    // The pile type decides the failure value here as well: without a valid method a pipe reports
    // that it is not in the table, an H-section -1.0.
    EXPECT_EQ(PileDays(noMethodPipe, 318.5, 10.0, 20.0, sand, 20.0), CNVDownBuga::kPipeNotInTable);
    EXPECT_EQ(PileDays(noMethodH, 318.5, 10.0, 20.0, sand, 20.0), -1.0);
    EXPECT_EQ(PileDays(noOption, 318.5, 10.0, 20.0, sand, 20.0), -1.0);
    EXPECT_EQ(PileDays(plain, 318.5, 10.0, 20.0, sand, 20.0), -1.0);
}

TEST(DownTable, EmptiedCellsGiveNoDays) {
    TestHost host;
    {
        CNVDownBuga w(TRUE);
        // Diameter class 2, length class 1, crane: exactly the cell that the sandy pile below
        // needs.
        w.m_dPipeDays[2][1][0] = -1.0;
        w.m_dSoilFactor[2] = -1.0;  // cohesive soil
    }
    CNVDownBuga t(kCrane, kPipe);
    Layers sand{{40.0, kSoilSand}}, clay{{40.0, kSoilClay}};
    EXPECT_EQ(PileDays(t, 318.5, 10.0, 20.0, sand, 20.0), CNVDownBuga::kPipeNotInTable);
    // An emptied soil factor fails with -1.0, while the emptied pipe entry above is reported like
    // an unlisted pipe.
    EXPECT_EQ(PileDays(t, 318.5, 10.0, 5.0, clay, 5.0), -1.0);
}

TEST(DownTable, SoilRateOverTheDrilledLayers) {
    TestHost host;
    CNVDownBuga t(kCrane, kPipe);
    // An undrilled layer between two sandy ones adds nothing; the net length
    // already leaves it out.
    Layers between{{5.0, kSoilSand}, {8.0, kSoilNoDrill}, {30.0, kSoilSand}};
    // The last layer counts only down to 20 m: (5 + 12) * 0.68 / 17 = 0.68. Dividing by the full
    // 20 m would make the rate too low.
    EXPECT_DOUBLE_EQ(t.AverageSoilRate(17.0, 20.0, between.bottom, between.code), 0.68);
    // Sandy 0-5 m, gravel 5-12 m: weighted by thickness.
    Layers two{{5.0, kSoilSand}, {12.0, kSoilGravelSoil}, {20.0, kSoilHardRock}};
    // (3.4 + 6.79) / 12 is about 0.849. The hard rock starts exactly at the required depth and
    // adds nothing.
    EXPECT_DOUBLE_EQ(t.AverageSoilRate(12.0, 12.0, two.bottom, two.code), (5 * 0.68 + 7 * 0.97) / 12.0);
    // A layer reaching below the required depth ends the walk, whatever lies
    // below it (here a layer without soil code).
    Layers deepNoDrill{{5.0, kSoilSand}, {30.0, kSoilNoDrill}, {40.0, 0}};
    EXPECT_DOUBLE_EQ(t.AverageSoilRate(5.0, 20.0, deepNoDrill.bottom, deepNoDrill.code), 0.68);
    // A layer without soil code above the required depth has no factor.
    Layers unset{{5.0, 0}, {30.0, kSoilSand}};
    // One unknown layer invalidates the whole average; skipping it would hide the missing soil
    // data.
    EXPECT_EQ(t.AverageSoilRate(20.0, 20.0, unset.bottom, unset.code), -1.0);
    // Soft rock II is soft rock (column 4), medium-hard rock column 5.
    Layers rock{{10.0, kSoilSoftRock2}, {20.0, kSoilMediumRock}};
    EXPECT_DOUBLE_EQ(t.AverageSoilRate(20.0, 20.0, rock.bottom, rock.code), (10 * 1.0 + 10 * 1.05) / 20.0);
    // The net length is the divisor, so zero must be turned away before the division.
    EXPECT_EQ(t.AverageSoilRate(0.0, 20.0, rock.bottom, rock.code), -1.0);
}

}  // namespace
