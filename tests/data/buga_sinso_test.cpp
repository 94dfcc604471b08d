/*
 * Checks three tables of one family: the large one that prices a pile by method, diameter, depth
 * and soil, and two smaller ones holding plain rates. The pile query multiplies soil factor, depth
 * and days per metre into the days for one pile, and the worker and machine quantities are then
 * derived from that number. Because of this, -1 in the days carries through to the quantities.
 * Stored cells use -1 for empty as well, and the writable table saves its changes when its scope
 * ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "common/temp_dir.h"
#include "data/buga_sgraut14.h"
#include "data/buga_skumitate14.h"
#include "data/buga_skussaku14.h"
#include "data/dositu_kind.h"
#include "platform/core/record_io.h"

using namespace testing_support;

namespace {

constexpr int kA = CNVSKussakuBuga::kMethodA;
constexpr int kB = CNVSKussakuBuga::kMethodB;
constexpr int kC = CNVSKussakuBuga::kMethodC;

// A soil-group query is a type of its own; a plain int is the writable flag.
static_assert(std::is_constructible_v<CNVSKussakuBuga, CNVSKussakuBuga::SoilGroup>);

// The record opens with 32 ints, 128 bytes in all, so the doubles after them start on a multiple
// of 8. Method A then takes 5 rows of 4 from offset 144, method B 10 rows of 8 from 304 and method
// C 5 rows of 8 from 944. Twelve doubles from 1264 and two single rates fill the record up to
// 1376.
TEST(SKussakuTable, IntsBeforeDoublesAndTheEmptyCellsOfTheDayTables) {
    TestHost host;
    CNVSKussakuBuga t(FALSE);
    std::vector<std::uint8_t> b = t.RecordBytes();
    ASSERT_EQ(b.size(), 1376u);
    // Machine use (A, B, C) of the backhoe, machine counts, crews.
    EXPECT_EQ(platform::GetI32(b.data() + 36), 0);
    EXPECT_EQ(platform::GetI32(b.data() + 40), 1);
    EXPECT_EQ(platform::GetI32(b.data() + 60), 1);
    // Crew rows are four ints wide, one per method class, so this is row 1, column 1.
    EXPECT_EQ(platform::GetI32(b.data() + 64 + 16 + 4), 4);  // tunnel workers, method class 1
    EXPECT_EQ(platform::GetF64(b.data() + 128), 0.57);
    EXPECT_EQ(platform::GetF64(b.data() + 144 + 32 * 4 + 24), 1.17);  // method A [4][3]
    // Method B: diameter classes 0-2 have no shallow days, class 3 has.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 8; ++col) {
            const double v = platform::GetF64(b.data() + 304 + 64 * row + 8 * col);
            // Comparing two truth values checks both directions: the named cells must be empty and
            // the others in these rows must not be.
            EXPECT_EQ(v == -1.0, row < 3 && col < 4) << row << "," << col;
        }
    }
    // Method C: only diameter class 0 lacks the deep columns.
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 8; ++col) {
            const double v = platform::GetF64(b.data() + 944 + 64 * row + 8 * col);
            EXPECT_EQ(v == -1.0, row == 0 && col >= 4) << row << "," << col;
        }
    }
    EXPECT_EQ(platform::GetF64(b.data() + 944 + 64 * 4 + 56), 3.95);
    EXPECT_EQ(platform::GetF64(b.data() + 1264 + 88), 16.0);
    EXPECT_EQ(platform::GetF64(b.data() + 1360), 0.19);
    EXPECT_EQ(platform::GetF64(b.data() + 1368), 2.4);
}

TEST(SKussakuTable, OnePileOfMethodA) {
    TestHost host;
    // The arguments are soil factor, depth in metres, method and diameter in millimetres. The days
    // come out as 0.57 * 12 * 0.56 = 3.8304.
    CNVSKussakuBuga t(0.57, 12.0, kA, 1500.0, -1);
    EXPECT_EQ(t.GetDaysPerMeter(kA, 1500.0, 12.0), 0.56);
    EXPECT_DOUBLE_EQ(t.m_dPileDays, 3.8304);
    EXPECT_DOUBLE_EQ(t.GetForemanQty(), 3.8304);
    // Method A has two tunnel workers, hence twice the pile days; the foreman and the special
    // worker count once.
    EXPECT_DOUBLE_EQ(t.GetTunnelWorkerQty(), 7.6608);
    EXPECT_DOUBLE_EQ(t.GetSpecialWorkerQty(), 3.8304);
    EXPECT_DOUBLE_EQ(t.GetClamshellDays(), 3.8304);
    EXPECT_DOUBLE_EQ(t.GetCraneDays(), 3.8304);
    EXPECT_EQ(t.UsesDerrick(), 0);
    EXPECT_EQ(t.UsesBackhoe(), 0);
    // A machine that the method does not use reports -1 days, not 0.
    EXPECT_EQ(t.GetDerrickDays(), -1.0);
    EXPECT_EQ(t.GetBackhoeDays(), -1.0);
    EXPECT_EQ(t.GetMiscRate(), 0.19);
}

TEST(SKussakuTable, QuantitiesThatDoNotApply) {
    TestHost host;
    // Method B at 3000 mm and 12 m is an empty cell.
    CNVSKussakuBuga b(0.57, 12.0, kB, 3000.0, -1);
    EXPECT_EQ(b.m_dPileDays, -1.0);
    EXPECT_EQ(b.GetForemanQty(), -1.0);
    EXPECT_EQ(b.GetCraneDays(), -1.0);
    EXPECT_EQ(b.GetBackhoeDays(), -1.0);
    // No soil factor.
    CNVSKussakuBuga noSoil(-1.0, 12.0, kA, 1500.0, -1);
    EXPECT_EQ(noSoil.m_dPileDays, -1.0);
    // No method: no machines in use and nothing priced.
    CNVSKussakuBuga none(0.57, 12.0, -1, 1500.0, -1), other(0.57, 12.0, 3, 1500.0, -1);
    // Machine use has three answers: 1 for used, 0 for not used and -1 when there is no valid
    // method to ask about.
    EXPECT_EQ(none.UsesClamshell(), -1);
    EXPECT_EQ(other.UsesCrane(), -1);
    EXPECT_EQ(none.GetClamshellDays(), -1.0);
    EXPECT_EQ(other.GetForemanQty(), -1.0);
    // Method A beyond 4000 mm has neither days nor crew.
    CNVSKussakuBuga wide(0.57, 12.0, kA, 4000.1, -1);
    EXPECT_EQ(wide.GetForemanQty(), -1.0);
    // The record-only table has no query.
    CNVSKussakuBuga plain(FALSE);
    EXPECT_EQ(plain.m_nMethod, -1);
    EXPECT_EQ(plain.m_dPileDays, -1.0);
    EXPECT_EQ(plain.GetForemanQty(), -1.0);
    EXPECT_EQ(plain.UsesDerrick(), -1);
}

// Multiplying the emptied cell by the days would give -3.8304, so an expected result of exactly -1
// shows that the crew count is checked before the product is formed.
TEST(SKussakuTable, EmptiedCrewCellGivesNoPersonDays) {
    TestHost host;
    {
        CNVSKussakuBuga w(TRUE);
        // Row 1 is the tunnel workers and column 0 is method A, so the foreman in another row
        // keeps his quantity.
        w.m_nCrew[1][0] = -1;
    }
    CNVSKussakuBuga t(0.57, 12.0, kA, 1500.0, -1);
    EXPECT_EQ(t.GetTunnelWorkerQty(), -1.0);
    EXPECT_DOUBLE_EQ(t.GetForemanQty(), 3.8304);
}

// Method classes are the columns of the crew table: method A has column 0, method B column 1, and
// method C splits into 2 and 3 according to the diameter. The upper bounds belong to their class,
// as with 2000.0 in class 0 and 2000.1 in class 1.
TEST(SKussakuTable, ClassesAndDeepestColumn) {
    TestHost host;
    CNVSKussakuBuga t(FALSE);
    EXPECT_EQ(t.DiameterClassC(2500.0), 0);
    EXPECT_EQ(t.GetMethodClass(2500.0, kC), 2);
    EXPECT_EQ(t.DiameterClassC(2600.0), 1);
    EXPECT_EQ(t.GetMethodClass(2600.0, kC), 3);
    EXPECT_EQ(t.GetMethodClass(4500.1, kC), -1);
    EXPECT_EQ(t.GetMethodClass(2499.9, kB), -1);
    EXPECT_EQ(t.GetMethodClass(7500.0, kB), 1);
    EXPECT_EQ(t.DiameterClassA(1499.9), -1);
    EXPECT_EQ(t.DiameterClassA(2000.0), 0);
    EXPECT_EQ(t.DiameterClassA(4000.0), 4);
    EXPECT_EQ(t.DiameterClassB(7500.0), 9);
    EXPECT_EQ(t.DiameterClassB(7500.1), -1);
    // A depth below zero counts as the shallowest class instead of being refused.
    EXPECT_EQ(t.DepthClassA(-2.0), 0);
    EXPECT_EQ(t.DepthClassA(20.0), 3);
    EXPECT_EQ(t.DepthClassA(20.1), -1);
    EXPECT_EQ(t.DepthClassB(40.0), 7);
    EXPECT_EQ(t.DepthClassC(40.1), -1);
    EXPECT_EQ(t.GetDiameterClass(2000.0), 0);
    EXPECT_EQ(t.GetDiameterClass(2000.1), 1);
    EXPECT_EQ(t.GetDiameterClass(7500.0), 11);
    EXPECT_EQ(t.GetDiameterClass(7500.1), -1);
    EXPECT_EQ(t.GetDiameterClass(NAN), -1);
    // Beyond the last depth class the deepest column stands.
    EXPECT_EQ(t.GetDaysPerMeter(kB, 3000.0, 45.0), 1.08);
    // DepthClassA has no class past 20 m, but the days lookup then falls back to the last column,
    // here the 1.17 of cell [4][3]. Diameters get no such fallback.
    EXPECT_EQ(t.GetDaysPerMeter(kA, 4000.0, 25.0), 1.17);
    EXPECT_EQ(t.GetDaysPerMeter(kC, 1500.0, 25.0), -1.0);  // an empty cell
    EXPECT_EQ(t.GetDaysPerMeter(kC, 4500.0, 0.0), 2.1);
    EXPECT_EQ(t.GetDaysPerMeter(3, 3000.0, 10.0), -1.0);
    // NaN must not pass for a depth beyond the last class, or it would quietly receive the deepest
    // column.
    EXPECT_EQ(t.GetDaysPerMeter(kA, 3000.0, NAN), -1.0);
}

// The code passes through two steps: CNVDosituKind turns it into a soil group, and the table turns
// the group into a factor. Code 10 yields a real factor of 0, which is different from the -1 of
// codes 0 and 11 that have no factor.
TEST(SKussakuTable, SoilFactorByGroup) {
    TestHost host;
    CNVDosituKind kind;
    struct Case {
        int code;
        double factor;
    };
    for (Case c : {Case{0, -1.0},
                   {1, 0.57},
                   {2, 0.57},
                   {3, 0.57},
                   {4, 0.57},
                   {5, 1.12},
                   {8, 1.12},
                   {9, 1.12},
                   {10, 0.0},
                   {11, -1.0}}) {
        CNVSKussakuBuga t(CNVSKussakuBuga::SoilGroup{kind.ToSinsoSoilClass(c.code)});
        EXPECT_EQ(t.GetSoilFactor(), c.factor) << c.code;
    }
}

TEST(SGrautTable, DefaultsAndUnitVolume) {
    TestHost host;
    CNVSGrautBuga t(FALSE);
    std::vector<std::uint8_t> b = t.RecordBytes();
    ASSERT_EQ(b.size(), 40u);
    EXPECT_EQ(platform::GetF64(b.data() + 8), 0.7);
    EXPECT_EQ(platform::GetF64(b.data() + 24), 21.0);
    EXPECT_EQ(platform::GetF64(b.data() + 32), 11.4);
    EXPECT_EQ(t.m_dUnitVolume, 10.0);
}

// The record is six rows of three doubles, one column per diameter class, so a row is 24 bytes.
// Row 3 column 2 is the ordinary worker's 2.1, and row 5 column 0 the rate of 3.0.
TEST(SKumitateTable, ValuesByDiameterClass) {
    TestHost host;
    CNVSKumitateBuga t(FALSE);
    std::vector<std::uint8_t> b = t.RecordBytes();
    ASSERT_EQ(b.size(), 144u);
    EXPECT_EQ(platform::GetF64(b.data() + 24 * 3 + 16), 2.1);
    EXPECT_EQ(platform::GetF64(b.data() + 24 * 5), 3.0);
    struct Case {
        double d;
        int cls;
    };
    // The lower bound opens a class here: 2500.0 is already class 1, whereas DiameterClassC of the
    // pile table still puts it in class 0. Only the last class includes its upper end, 4500.0.
    for (Case c : {Case{-1.0, -1},
                   {1399.9, -1},
                   {1400.0, 0},
                   {2499.9, 0},
                   {2500.0, 1},
                   {3000.0, 2},
                   {4500.0, 2},
                   {4500.1, -1},
                   {NAN, -1}}) {
        EXPECT_EQ(t.GetDiameterClass(c.d), c.cls) << c.d;
    }
    EXPECT_EQ(t.GetForeman(1400.0), 0.6);
    EXPECT_EQ(t.GetSteeplejack(2500.0), 1.1);
    EXPECT_EQ(t.GetSpecialWorker(4500.0), 1.7);
    EXPECT_EQ(t.GetOrdinaryWorker(3000.0), 2.1);
    EXPECT_EQ(t.GetTruckCraneDays(2000.0), 0.6);
    EXPECT_EQ(t.GetMiscRate(2000.0), 3.0);
    EXPECT_EQ(t.GetMiscRate(4500.1), -1.0);
}

}  // namespace
