/*
 * Checks the rounding, checked-integer and number-text helpers against results worked out by hand.
 * The rounding cases are rows of data: a row carries the function to call, so one parameterized
 * body serves RoundDown, RoundUp and f8_45. The remaining tests call the helpers directly, largely
 * at the edges of their ranges.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "common/case_name.h"
#include "platform/core/rounding.h"

namespace {

struct RoundCase {
    // Serves as failure message and as test name; GoogleTest needs unique names within a suite, so
    // a new row needs its own text.
    const char* what;
    double (*fn)(double, double);
    double value, step, expected;
};

class Rounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(Rounding, MatchesHandCalculation) {
    const auto& c = GetParam();
    double r = c.fn(c.value, c.step);
    EXPECT_EQ(r, c.expected) << c.what;
    // 0.0 == -0.0 holds, so the EXPECT_EQ above cannot see a negative zero; the sign bit shows it.
    // A plain ceil(-0.5), for example, yields -0.0.
    EXPECT_FALSE(std::signbit(r) && r == 0.0) << c.what << ": negative zero";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Rounding,
    ::testing::Values(
        RoundCase{"4.1 x 30000 to yen", RoundDown, 4.1 * 30000, 1.0, 123000.0},
        RoundCase{"2.8 x 665 to yen", RoundDown, 2.8 * 665, 1.0, 1862.0},
        RoundCase{"6450 x 261.52 to yen", RoundDown, 6450 * 261.52, 1.0, 1686804.0},
        RoundCase{"1234.9 down", RoundDown, 1234.9, 1.0, 1234.0},
        RoundCase{"12.7 down to 0.1", RoundDown, 12.7, 0.1, 12.7},
        RoundCase{"12.79 down to 0.1", RoundDown, 12.79, 0.1, 12.7},
        RoundCase{"negative down", RoundDown, -1.5, 1.0, -2.0},
        RoundCase{"multiple unchanged (down)", RoundDown, 2.35, 0.01, 2.35},
        RoundCase{"step 1000", RoundDown, 1234567.0, 1000.0, 1234000.0}, RoundCase{"3.2 up", RoundUp, 3.2, 1.0, 4.0},
        RoundCase{"24.6 / 8.2 up", RoundUp, 24.6 / 8.2, 1.0, 3.0}, RoundCase{"-0.5 up is 0", RoundUp, -0.5, 1.0, 0.0},
        RoundCase{"multiple unchanged (up)", RoundUp, 3.0, 1.0, 3.0},
        RoundCase{"2.344 to 0.01", f8_45, 2.344, 0.01, 2.34}, RoundCase{"2.346 to 0.01", f8_45, 2.346, 0.01, 2.35},
        RoundCase{"0.145 to 0.01", f8_45, 0.145, 0.01, 0.15}, RoundCase{"1.005 to 0.01", f8_45, 1.005, 0.01, 1.01},
        RoundCase{"2.5 to 1 away from zero", f8_45, 2.5, 1.0, 3.0},
        RoundCase{"-2.5 to 1 away from zero", f8_45, -2.5, 1.0, -3.0},
        RoundCase{"-0.004 to 0.01 is +0", f8_45, -0.004, 0.01, 0.0},
        RoundCase{"0.0005 to 0.001", f8_45, 0.0005, 0.001, 0.001},
        RoundCase{"0.12345 to 0.0001", f8_45, 0.12345, 0.0001, 0.1235},
        RoundCase{"12.25 to 0.1", f8_45, 12.25, 0.1, 12.3}, RoundCase{"step 0.5", f8_45, 1.26, 0.5, 1.5},
        RoundCase{"multiple unchanged (nearest)", f8_45, 0.3, 0.1, 0.3}),
    [](const ::testing::TestParamInfo<RoundCase>& info) { return testing_support::CaseName(info.param.what); });

// A zero or negative step returns the value unrounded. NaN compares unequal even to itself, hence
// isnan.
TEST(Rounding, NonFiniteAndBadStepsPassThrough) {
    EXPECT_TRUE(std::isnan(RoundDown(NAN, 1.0)));
    EXPECT_EQ(RoundDown(5.5, 0.0), 5.5);
    EXPECT_EQ(f8_45(5.5, -1.0), 5.5);
}

// Every double either fits (cut toward zero) or gives the marker.
TEST(CheckedInts, ConversionsAndSumsThatDoNotFitGiveTheMarker) {
    // The fraction is cut before the range counts: 2147483647.9 becomes INT_MAX and fits, while
    // 2147483648.0 does not. The marker -7 is no valid result in any row.
    const struct {
        double value;
        int expected;
    } conversions[] = {
        {2147483647.9, INT_MAX},
        {2147483648.0, -7},
        {-2147483648.9, INT_MIN},
        {-2147483649.0, -7},
        {-0.9, 0},
        {12.7, 12},
        {1e300, -7},
        {INFINITY, -7},
        {-INFINITY, -7},
        {NAN, -7},
    };
    for (const auto& c : conversions) EXPECT_EQ(IntOr(c.value, -7), c.expected) << c.value;
    EXPECT_EQ(SumOr(INT_MAX - 1, 1, -7), INT_MAX);
    EXPECT_EQ(SumOr(INT_MAX, 1, -7), -7);
    EXPECT_EQ(SumOr(INT_MIN, -1, -7), -7);
    EXPECT_EQ(SumOr(INT_MIN, INT_MAX, -7), -1);
}

TEST(NumberText, SignificantDigits) {
    EXPECT_EQ(NumToValidStr(0.45678, 3), "0.457");
    EXPECT_EQ(NumToValidStr(12.345, 3), "12.3");
    // Rounding may carry into a new digit: 999.6 becomes 1000, and 9.996 becomes 10.0 with one
    // decimal instead of two. Whole digits beyond the requested three are kept.
    EXPECT_EQ(NumToValidStr(999.6, 3), "1000");
    EXPECT_EQ(NumToValidStr(9.996, 3), "10.0");
    EXPECT_EQ(NumToValidStr(0.0, 3), "0");
    EXPECT_EQ(NumToValidStr(123456.0, 3), "123456");
    EXPECT_EQ(NumToValidStr(-2.345, 3), "-2.35");
}

TEST(NumberText, PrintColumns) {
    // The whole part is right-aligned in 7 places, then come the point and 4 decimals, 12
    // characters in total; a missing point or decimal becomes a space.
    EXPECT_EQ(AdjustPointStr("12.3", 7, 4), "     12.3   ");
    EXPECT_EQ(AdjustPointStr("1000", 7, 4), "   1000     ");
    EXPECT_EQ(AdjustPointStr("1,234", 13, 0), "        1,234 ");
    EXPECT_EQ(AdjustPointStr("123456789", 4, 0), "123456789 ");  // never cut
    // The last argument is the value that prints as nothing.
    EXPECT_EQ(AdjustPointNumBlank(-1.0, 6, 3, -1.0), "");
    EXPECT_EQ(AdjustPointNumBlank(2.5, 6, 3, -1.0), "     2.500");
    EXPECT_EQ(AdjustPointNumBlank(17.0, 4, 0, -1.0), "  17 ");
    EXPECT_EQ(AdjustPointNumBlank(0.145, 4, 2, -1.0), "   0.15");
}

}  // namespace
