/*
 * Rounds by turning a value into a count of steps, moving that count to a whole number and turning
 * it back. Scale does both conversions for RoundDown, RoundUp and f8_45, which return the value
 * unchanged when Usable refuses it or the step. The functions that print a number round with f8_45
 * first and leave the digits to Fixed, so that texts and numbers round alike.
 */
#include "platform/core/rounding.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace {

constexpr double kTolerance = 1e-7;  // in units of the step

// Scales the value to units of the step and back again. A step below 1 whose
// inverse is a whole number is applied by multiplying with that number, so
// that decimal steps stay decimal.
struct Scale {
    double k = 0.0;  // inverse of the step when it is whole, else 0
    double step;
    explicit Scale(double s) : step(s) {
        if (s < 1.0) {
            double inv = 1.0 / s;
            double r = std::round(inv);
            // A step of 0.05 gives k = 20, while 0.3 has the inverse 3.33, leaves k at 0 and is
            // divided by.
            if (r >= 1.0 && std::fabs(inv - r) <= 1e-9 * r) k = r;
        }
    }
    double To(double v) const { return k != 0.0 ? v * k : v / step; }
    double From(double n) const {
        double r = k != 0.0 ? n / k : n * step;
        return r == 0.0 ? 0.0 : r;  // never -0.0
    }
};

bool Usable(double value, double step) { return std::isfinite(value) && std::isfinite(step) && step > 0.0; }

std::string Fixed(double value, int decimals) {
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (r.ec != std::errc()) return "0";
    std::string s(buf, r.ptr);
    // A small negative value can print as -0.00; the sign goes when no digit other than 0 is left.
    if (s.size() > 1 && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

}  // namespace

double RoundDown(double value, double step) {
    if (!Usable(value, step)) return value;
    Scale sc(step);
    return sc.From(std::floor(sc.To(value) + kTolerance));
}

double RoundUp(double value, double step) {
    if (!Usable(value, step)) return value;
    Scale sc(step);
    // 0.07 * 100 comes out slightly above 7; without the tolerance ceil would give 8 and the
    // result would be 0.08.
    return sc.From(std::ceil(sc.To(value) - kTolerance));
}

double f8_45(double value, double step) {
    if (!Usable(value, step)) return value;
    Scale sc(step);
    double q = sc.To(value);
    // Working on the magnitude sends halves away from zero on both sides: -2.5 steps become -3.
    double n = std::floor(std::fabs(q) + 0.5 + kTolerance);
    return sc.From(q < 0 ? -n : n);
}

int IntOr(double value, int none) {
    // Also false for a value that is not a number.
    if (!(value > -2147483649.0 && value < 2147483648.0)) return none;
    return static_cast<int>(value);
}

int SumOr(int a, int b, int none) {
    const long long sum = static_cast<long long>(a) + b;
    return sum < INT_MIN || sum > INT_MAX ? none : static_cast<int>(sum);
}

std::string NumToValidStr(double value, int digits) {
    if (!std::isfinite(value)) return "";
    if (digits < 1) digits = 1;
    if (value == 0.0) return "0";
    int e = int(std::floor(std::log10(std::fabs(value))));
    for (int pass = 0; pass < 2; ++pass) {
        // Digits before the point are not rounded off: 12345 with 3 digits asks for -2 decimals,
        // gets 0 and prints in full.
        int decimals = digits - 1 - e;
        if (decimals < 0) decimals = 0;
        if (decimals > 20) decimals = 20;
        double rounded = f8_45(value, std::pow(10.0, -decimals));
        if (decimals == 0) rounded = f8_45(value, 1.0);
        // Rounding may carry into one more digit (999.6 -> 1000, 9.996 -> 10.0).
        if (pass == 0 && decimals > 0 && std::fabs(rounded) >= std::pow(10.0, e + 1) * (1 - 1e-12)) {
            // 9.996 with 3 digits first rounds to 10.00; with e raised to 1 the second pass takes
            // one decimal and prints 10.0.
            ++e;
            continue;
        }
        return Fixed(rounded, decimals);
    }
    return Fixed(value, 0);
}

std::string AdjustPointStr(const std::string& text, int before, int after) {
    std::string intPart = text, frac;
    auto dot = text.find('.');
    if (dot != std::string::npos) {
        intPart = text.substr(0, dot);
        frac = text.substr(dot);  // with the point
    }
    // The text 12.3 with before 4 and after 2 gets two blanks in front and one behind.
    std::string out;
    if (int(intPart.size()) < before) out.assign(std::size_t(before) - intPart.size(), ' ');
    out += intPart;
    out += frac;
    int fracCols = dot == std::string::npos ? 0 : int(frac.size());
    if (fracCols < after + 1) out.append(std::size_t(after + 1 - fracCols), ' ');
    return out;
}

std::string AdjustPointNumBlank(double value, int before, int after, double blank) {
    if (value == blank) return "";
    if (after < 0) after = 0;
    double rounded = after == 0 ? f8_45(value, 1.0) : f8_45(value, std::pow(10.0, -after));
    return AdjustPointStr(Fixed(rounded, after), before, after);
}
