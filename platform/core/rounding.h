// The number library: rounding to a step and laying out number texts.
//
// Rounding is decimal-faithful: a step below 1 whose inverse is a whole
// number k (0.1, 0.01, 0.001, 0.0001) scales by k, any other step divides by
// the step, and a tolerance of 1e-7 steps absorbs the binary error of the
// operands, so that 4.1 x 30000 cut to yen is 123000 and f8_45(1.005, 0.01)
// is 1.01, as a hand calculation gives.
#pragma once

#include <string>

// The value cut down to a multiple of step.
double RoundDown(double value, double step);
// The value raised to a multiple of step.
double RoundUp(double value, double step);
// The value rounded to the nearest multiple of step, halves away from zero.
double f8_45(double value, double step);

// Whole numbers from table values, checked: the value cut toward zero to an
// int, or `none` when it is not a number or does not fit an int.
int IntOr(double value, int none);
// a + b, or `none` when the sum does not fit an int.
int SumOr(int a, int b, int none);

// The value with `digits` significant digits in fixed notation
// (0.45678 -> "0.457", 12.345 -> "12.3", 999.6 -> "1000", 0 -> "0").
std::string NumToValidStr(double value, int digits);
// Lays a number text out for a print column: the integer part right-aligned
// in `before` columns, the point and the fraction left-aligned in `after`
// columns after it (a text without a point gets after + 1 blanks). Nothing
// is ever cut.
std::string AdjustPointStr(const std::string& text, int before, int after);
// The value printed with `after` decimals and laid out as AdjustPointStr does;
// the empty text when the value equals blank.
std::string AdjustPointNumBlank(double value, int before, int after, double blank);
