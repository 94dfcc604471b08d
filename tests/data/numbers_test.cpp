/*
 * Pins down the number helpers: strict parsing of decimal, integer and comma-grouped texts,
 * fixed-width and thousands formatting, and small arithmetic such as axis steps and multiples.
 * Most tests walk a table of inputs, including malformed, overflowing and non-finite ones. The
 * locale test changes process-wide state and has to put it back before it ends.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "data/numbers.h"

namespace {

struct ParseCase {
    const char* text;
    bool ok;
    double value;
};

TEST(StrToDouble, StrictDecimalTexts) {
    const ParseCase cases[] = {
        {"12", true, 12},
        {"-12", true, -12},
        {"12.5", true, 12.5},
        {"-.5", true, -0.5},
        {"5.", true, 5},
        {".", true, 0},
        {" 2.5 \t", true, 2.5},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"1-2", false, 0},
        {"1.2.3", false, 0},
        {"+1", false, 0},
        {"1e3", false, 0},
        {"1,000", false, 0},
        {"2 .5", false, 0},
        {"１２", false, 0},
        {"--1", false, 0},
        {"0x10", false, 0},
        {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
         false, 0},
    };
    for (const auto& c : cases) {
        // 99.0 is a marker no case expects, so the second check proves that a rejected text leaves
        // the output untouched.
        double out = 99.0;
        EXPECT_EQ(bool(StrToDouble(c.text, &out)), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(out, c.ok ? c.value : 99.0) << '"' << c.text << '"';
    }
    EXPECT_EQ(TextToDouble("2 .5", -1.0), -1.0);
    double d = 0;
    // Unlike StrToDouble, this one writes the given default on failure, and still reports false.
    EXPECT_FALSE(StrToDoubleDef("abc", &d, 7.5));
    EXPECT_EQ(d, 7.5);
}

TEST(StrToInt, IntegerTexts) {
    struct C {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"12", true, 12},
        {"-", true, 0},
        {"7.9", true, 7},
        {"-7.9", true, -7},
        {".5", true, 0},
        {"", false, 0},
        {"1,0", false, 0},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483648LL},
        {"2147483648", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        // The marker again shows that failures leave the output alone. Fractions are cut toward
        // zero, so "-7.9" gives -7, and a value one past the int range is refused instead of
        // wrapped.
        int out = 99;
        EXPECT_EQ(bool(StrToInt(c.text, &out)), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.value : 99) << c.text;
    }
    // A lone minus counts as the integer 0, so the default 5 is not used, whereas StrToDouble
    // rejects the same text.
    EXPECT_EQ(TextToInt("-", 5), 0);
    EXPECT_EQ(TextToInt("x", 5), 5);
}

TEST(ParseComma, OnlyCorrectlyGroupedTexts) {
    struct C {
        const char* text;
        int def;
        // The scale multiplies the default too when the text is no number: "abc" gives 5 x 2 = 10.
        // Blank text returns the default unscaled. "3000000" x 1000 does not fit an int, so the
        // result is -1 x 1000 = -1000.
        double scale;
        int expected;
    } cases[] = {
        {"20,100", -1, 1.0, 20100}, {"1,250,000", -1, 1.0, 1250000},
        {"20100", -1, 1.0, 20100},  {"1,000", -1, 1.0, 1000},
        {"", 5, 1000.0, 5},         {"  ", 5, 2.0, 5},
        {"abc", 5, 2.0, 10},        {"1234,567", -1, 1.0, -1},
        {"1,0000", -1, 1.0, -1},    {",100", -1, 1.0, -1},
        {"1,00", -1, 1.0, -1},      {"1,000,", -1, 1.0, -1},
        {"1,,000", -1, 1.0, -1},    {"-1,000", 0, 1.0, -1000},
        {"12", 0, 1000.0, 12000},   {"3000000", -1, 1000.0, -1000},
        {"99999999999", 0, 1.0, 0}, {"1,000.9", 0, 1.0, 1000},
        {"1.000,5", 0, 1.0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseComma(c.text, c.def, c.scale), c.expected) << c.text;
}

TEST(Formatting, FixedAndBlank) {
    // The width counts places before the decimal point: 4 places, the point and 1 decimal make six
    // characters.
    EXPECT_EQ(FormatDouble(3.5, -1.0, 4, 1), "   3.5");
    EXPECT_EQ(FormatDouble(-1.0, -1.0, 4, 1), "");
    // Only a value equal to the second argument prints as blank, so -1.0 is ordinary here.
    EXPECT_EQ(FormatDouble(-1.0, 0.0, 1, 1), "-1.0");
    EXPECT_EQ(FormatDouble(123456.0, -1.0, 1, 2), "123456.00");  // never cut
    EXPECT_EQ(FormatFixed(2.345, 1, 2), "2.35");                 // as the C library rounds the binary value
    EXPECT_EQ(FormatDoubleExp(12345678.0, -1.0, 8, 0, 7), "1e+07");
    EXPECT_EQ(FormatDoubleExp(123.0, -1.0, 4, 1, 7), " 123.0");
    std::string s;
    FormatIntTo(s, 42, 5, -1);
    EXPECT_EQ(s, "   42");
    // The string still holds "   42"; a blank value has to clear it, not append to it.
    FormatIntTo(s, -1, 5, -1);
    EXPECT_EQ(s, "");
}

TEST(Formatting, ThousandsSeparators) {
    EXPECT_EQ(FormatIntComma(-1, -1, 1.0), "");
    EXPECT_EQ(FormatIntComma(999, -1, 1.0), "999");
    EXPECT_EQ(FormatIntComma(1000, -1, 1.0), "1,000");
    EXPECT_EQ(FormatIntComma(1250000, -1, 1.0), "1,250,000");
    EXPECT_EQ(FormatIntComma(20100, -1, 0.001), "20");
    EXPECT_EQ(FormatComma(0, 1.0), "0");
    EXPECT_EQ(FormatComma(665, 1.0), "665");
    EXPECT_EQ(FormatComma(-1234567, 1.0), "-1,234,567");
}

TEST(Formatting, IndependentOfTheUserLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string the library returned.
    std::string saved = old ? old : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(FormatDouble(12.5, -1.0, 1, 1), "12.5");
    EXPECT_EQ(TextToDouble("12.5", -1.0), 12.5);
    EXPECT_EQ(TextToDouble("12,5", -1.0), -1.0);
    // The checks above are non-fatal, so this line runs even when they fail. The skip needs no
    // restore, because a failed setlocale changes nothing.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Helpers, TextsPathsAndArithmetic) {
    EXPECT_EQ(TrimString(" \t\r\nab c\v\f "), "ab c");
    EXPECT_TRUE(CheckDecimals("1.25", 2));
    EXPECT_FALSE(CheckDecimals("1.2a5", 2));
    EXPECT_TRUE(CheckDecimals("125", 0));
    EXPECT_TRUE(IsIntegerText("125"));
    EXPECT_FALSE(IsIntegerText("1.0"));
    EXPECT_EQ(MidString("abcdef", 2, 3), "cde");
    EXPECT_EQ(AddBackslash("/data"), "/data/");
    EXPECT_EQ(AddBackslash("/data/"), "/data/");
    EXPECT_EQ(AddBackslash(""), "");
    // Tied to this 15-digit constant: full-precision pi lies about 7 units in the last place away,
    // and EXPECT_DOUBLE_EQ accepts 4.
    EXPECT_DOUBLE_EQ(DegToRad(180), 3.14159265358979);
    EXPECT_DOUBLE_EQ(RadToDeg(3.14159265358979), 180);
    EXPECT_DOUBLE_EQ(ArcSinh(0), 0);
    EXPECT_EQ(MinToMsec(1.5), 90000);
    EXPECT_EQ(MsecToMin(90000), 1.5);
}

TEST(Helpers, AxisSteps) {
    struct C {
        // Steps follow the decade of x: 7 gives 1 and 700 gives 100. An exact power of ten stays
        // with the decade below, so 10 also gives 1, and 0 falls back to 1 for both steps.
        double x, step, step5;
    } cases[] = {
        {3, 0.5, 1.0},      {7, 1.0, 5.0},       {10, 1.0, 5.0}, {1, 0.1, 0.5},
        {250, 50.0, 100.0}, {700, 100.0, 500.0}, {0, 1.0, 1.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(AxisStep(c.x), c.step) << c.x;
        EXPECT_DOUBLE_EQ(AxisStep5(c.x), c.step5) << c.x;
    }
}

TEST(Helpers, IsMultipleOfTerminatesForEveryInput) {
    struct C {
        // The quotient has to be positive and finite. 24.6 / 8.2 needs the tolerance, 1e300 /
        // 1e-300 overflows to infinity, and 3e12 / 1.0 would keep a repeated subtraction busy for
        // a very long time.
        double a, b;
        bool expected;
    } cases[] = {
        {4.5, 1.5, true},  {4.0, 1.5, false},  {0, 1.5, false},        {4.5, 0, false},
        {24.6, 8.2, true}, {4.5, -1.5, false}, {-3, 1.5, false},       {INFINITY, 1, false},
        {NAN, 1, false},   {3, NAN, false},    {1e300, 1e-300, false}, {3e12, 1.0, true},
    };
    for (const auto& c : cases) EXPECT_EQ(bool(IsMultipleOf(c.a, c.b, 1e-8)), c.expected) << c.a << " / " << c.b;
}

}  // namespace
