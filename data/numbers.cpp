#include "data/numbers.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kPi = 3.14159265358979;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The strict decimal check shared by both parsers: one leading "-", one "."
// and ASCII digits, nothing else. Returns the trimmed text.
bool CheckNumberText(const std::string& text, bool allowLoneMinus, std::string& trimmed) {
    trimmed = TrimString(text);
    if (trimmed.empty()) return false;
    auto minus = trimmed.find('-');
    if (minus != std::string::npos && minus != 0) return false;
    if (trimmed == "-" && !allowLoneMinus) return false;
    auto dot = trimmed.find('.');
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        if (i == minus || i == dot) continue;
        if (!IsDigit(trimmed[i])) return false;
    }
    return true;
}

std::string PadLeft(std::string s, int width) {
    if (width > 0 && int(s.size()) < width) s.insert(0, std::size_t(width) - s.size(), ' ');
    return s;
}

std::string Chars(double value, std::chars_format fmt, int precision) {
    char buf[512];
    auto r = std::to_chars(buf, buf + sizeof buf, value, fmt, precision);
    if (r.ec != std::errc()) return {};
    return std::string(buf, r.ptr);
}

std::string Group(const std::string& digits) {
    std::string sign, body = digits;
    if (!body.empty() && body[0] == '-') {
        sign = "-";
        body.erase(0, 1);
    }
    const std::size_t len = body.size();
    std::size_t first = len % 3 == 0 ? 3 : len % 3;
    std::string out = body.substr(0, first);
    for (std::size_t i = first; i < len; i += 3) out += "," + body.substr(i, 3);
    return sign + out;
}

}  // namespace

std::string TrimString(const std::string& text) {
    const char* ws = " \t\r\n\v\f";
    auto b = text.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    auto e = text.find_last_not_of(ws);
    return text.substr(b, e - b + 1);
}

BOOL StrToDouble(const std::string& text, double* out) {
    std::string t;
    if (!CheckNumberText(text, false, t)) return FALSE;
    bool anyDigit = t.find_first_of("0123456789") != std::string::npos;
    double v = 0.0;
    if (anyDigit) {
        // from_chars does not take a leading "." or a trailing one as strtod
        // does; give it the same number in its own form.
        std::string s = t;
        bool neg = !s.empty() && s[0] == '-';
        if (neg) s.erase(0, 1);
        if (!s.empty() && s[0] == '.') s.insert(0, "0");
        if (!s.empty() && s.back() == '.') s.pop_back();
        auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return FALSE;
        if (neg) v = -v;
    }
    *out = v;
    return TRUE;
}

BOOL StrToDoubleDef(const std::string& text, double* out, double def) {
    if (StrToDouble(text, out)) return TRUE;
    *out = def;
    return FALSE;
}

BOOL StrToInt(const std::string& text, int* out) {
    std::string t;
    if (!CheckNumberText(text, true, t)) return FALSE;
    bool neg = t[0] == '-';
    std::size_t b = neg ? 1 : 0;
    std::size_t e = t.find('.');
    if (e == std::string::npos) e = t.size();
    long long v = 0;
    for (std::size_t i = b; i < e; ++i) {
        v = v * 10 + (t[i] - '0');
        if (v > 1LL + INT_MAX) return FALSE;
    }
    if (neg) v = -v;
    if (v < INT_MIN || v > INT_MAX) return FALSE;
    *out = int(v);
    return TRUE;
}

BOOL StrToIntDef(const std::string& text, int* out, int def) {
    if (StrToInt(text, out)) return TRUE;
    *out = def;
    return FALSE;
}

double TextToDouble(const std::string& text, double def) {
    double v = def;
    StrToDoubleDef(text, &v, def);
    return v;
}

int TextToInt(const std::string& text, int def) {
    int v = def;
    StrToIntDef(text, &v, def);
    return v;
}

int ParseComma(const std::string& text, int def, double scale) {
    std::string t = TrimString(text);
    if (t.empty()) return def;
    auto scaled = [scale](int v, int fallback) {
        double p = double(v) * scale;
        if (!std::isfinite(p) || p >= 2147483648.0 || p <= -2147483649.0) return fallback;
        return int(std::trunc(p));
    };
    const int rejected = scaled(def, def);
    std::string plain = t;
    if (t.find(',') != std::string::npos) {
        // Separators only between groups of three digits of the integer part.
        std::size_t b = t[0] == '-' ? 1 : 0;
        std::size_t e = t.find('.');
        if (e == std::string::npos) e = t.size();
        if (t.find(',', e) != std::string::npos) return rejected;
        std::string intPart = t.substr(b, e - b);
        std::size_t firstComma = intPart.find(',');
        if (firstComma == 0 || firstComma > 3) return rejected;
        std::size_t pos = firstComma;
        while (pos < intPart.size()) {
            if (intPart[pos] != ',' || pos + 4 > intPart.size()) return rejected;
            for (std::size_t i = pos + 1; i < pos + 4; ++i)
                if (!IsDigit(intPart[i])) return rejected;
            pos += 4;
        }
        plain.clear();
        plain = t.substr(0, b);
        for (char c : intPart)
            if (c != ',') plain += c;
        plain += t.substr(e);
    }
    int v = 0;
    if (!StrToInt(plain, &v)) return rejected;
    return scaled(v, rejected);
}

BOOL CheckDecimals(const std::string& text, int n) {
    auto dot = text.find('.');
    if (dot == std::string::npos) return TRUE;
    return int(text.size() - dot - 1) <= n ? TRUE : FALSE;
}

BOOL IsIntegerText(const std::string& text) { return text.find('.') == std::string::npos ? TRUE : FALSE; }

std::string FormatFixed(double value, int intDigits, int decimals) {
    if (decimals < 0) decimals = 0;
    std::string s;
    if (std::isnan(value))
        s = std::signbit(value) ? "-nan" : "nan";
    else if (std::isinf(value))
        s = value < 0 ? "-inf" : "inf";
    else
        s = Chars(value, std::chars_format::fixed, decimals);
    return PadLeft(s, intDigits + decimals + 1);
}

void FormatDoubleTo(std::string& out, double value, int intDigits, int decimals, double blank) {
    out = (value == blank) ? std::string() : FormatFixed(value, intDigits, decimals);
}

std::string FormatDouble(double value, double blank, int intDigits, int decimals) {
    std::string s;
    FormatDoubleTo(s, value, intDigits, decimals, blank);
    return s;
}

std::string FormatDoubleExp(double value, double blank, int intDigits, int decimals, int power) {
    if (value == blank) return {};
    if (power >= 7 && std::isfinite(value) && value >= std::pow(10.0, power))
        return PadLeft(Chars(value, std::chars_format::scientific, power - 7), power - 6);
    return FormatDouble(value, blank, intDigits, decimals);
}

void FormatIntTo(std::string& out, int value, int width, int blank) {
    out = (value == blank) ? std::string() : PadLeft(std::to_string(value), width);
}

std::string FormatComma(int value, double scale) { return Group(TrimString(FormatFixed(double(value) * scale, 0, 0))); }

std::string FormatIntComma(int value, int blank, double scale) {
    if (value == blank) return {};
    return FormatComma(value, scale);
}

std::string MidString(const std::string& text, int start, int count) {
    if (start < 0) start = 0;
    if (count <= 0 || std::size_t(start) >= text.size()) return {};
    return text.substr(std::size_t(start), std::size_t(count));
}

std::string AddBackslash(const std::string& path) {
    if (path.empty() || path.back() == '/') return path;
    return path + "/";
}

double DegToRad(double x) { return x * kPi / 180; }
double RadToDeg(double x) { return x * 180 / kPi; }
double ArcSinh(double x) { return std::log(x + std::sqrt(x * x + 1)); }
double MinToMsec(double x) { return x * 60 * 1000; }
double MsecToMin(double x) { return x / 60000; }

namespace {

// Decade and mantissa of x: a in (1, 10], |x| = a * 10^n.
void Decade(double x, double& a, int& n) {
    a = std::fabs(x);
    n = 0;
    while (!(a > 1 && a <= 10)) {
        if (a > 1) {
            a /= 10;
            ++n;
        } else {
            a *= 10;
            --n;
        }
    }
}

}  // namespace

double AxisStep(double x) {
    if (x == 0 || !std::isfinite(x)) return 1.0;
    double a;
    int n;
    Decade(x, a, n);
    return std::pow(10.0, n) * (a < 5 ? 0.5 : 1.0);
}

double AxisStep5(double x) {
    if (x == 0 || !std::isfinite(x)) return 1.0;
    double a;
    int n;
    Decade(x, a, n);
    return std::pow(10.0, n) * (a < 5 ? 1.0 : 5.0);
}

BOOL IsMultipleOf(double a, double b, double c) {
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !(b > 0)) return FALSE;
    if (a <= 0) return FALSE;
    if (a / b < 1e6) {
        while (a > 0) {
            a -= b;
            if (a > -c && a < c) return TRUE;
        }
        return FALSE;
    }
    // Too many steps to count one by one: look at the multiples around a / b.
    double k = std::floor(a / b);
    for (double m : {k, k + 1}) {
        double r = a - m * b;
        if (r > -c && r < c) return TRUE;
    }
    return FALSE;
}
