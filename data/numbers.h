// Number texts: strict parsing with defaults, and formatting in which a blank
// value prints as an empty text. Independent of the user's locale: the point
// is always ".", the thousands separator always ",".
#pragma once

#include <string>

#include "platform/core/types.h"

// Parsing.
std::string TrimString(const std::string& text);
BOOL StrToDouble(const std::string& text, double* out);
BOOL StrToDoubleDef(const std::string& text, double* out, double def);
BOOL StrToInt(const std::string& text, int* out);
BOOL StrToIntDef(const std::string& text, int* out, int def);
double TextToDouble(const std::string& text, double def);
int TextToInt(const std::string& text, int def);
// A price text with thousands separators, times the scale. Only correctly
// grouped texts ("1,250,000") are taken; the empty text gives the default,
// any other rejected text the default times the scale.
int ParseComma(const std::string& text, int def, double scale);
BOOL CheckDecimals(const std::string& text, int n);
BOOL IsIntegerText(const std::string& text);

// Formatting.
std::string FormatDouble(double value, double blank, int intDigits, int decimals);
void FormatDoubleTo(std::string& out, double value, int intDigits, int decimals, double blank);
std::string FormatFixed(double value, int intDigits, int decimals);
std::string FormatDoubleExp(double value, double blank, int intDigits, int decimals, int power);
void FormatIntTo(std::string& out, int value, int width, int blank);
std::string FormatIntComma(int value, int blank, double scale);
std::string FormatComma(int value, double scale);
std::string MidString(const std::string& text, int start, int count);
// The path with "/" appended, unless it is empty or already ends in "/".
std::string AddBackslash(const std::string& path);

// Arithmetic.
double DegToRad(double x);
double RadToDeg(double x);
double ArcSinh(double x);
double MinToMsec(double x);
double MsecToMin(double x);
double AxisStep(double x);
double AxisStep5(double x);
// TRUE when a is a whole positive multiple of b within the tolerance c.
// Terminates for every input; FALSE for a step of 0 or less and for
// non-finite arguments.
BOOL IsMultipleOf(double a, double b, double c);
