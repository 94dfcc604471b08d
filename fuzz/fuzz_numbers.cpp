// The number parsers take any text without harm and give values that
// format back and parse again.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    double d = 0;
    if (StrToDouble(text, &d) && !std::isfinite(d)) std::abort();
    int i = 0;
    if (StrToInt(text, &i)) {
        int again = 0;
        if (!StrToInt(std::to_string(i), &again) || again != i) std::abort();
    }
    int p = ParseComma(text, -1, 1.0);
    if (p != -1 && ParseComma(FormatComma(p, 1.0), -2, 1.0) != p) std::abort();
    (void)TextToDouble(text, 0.0);
    (void)CheckDecimals(text, 2);
    (void)FormatDouble(d, -1.0, 3, 2);
    (void)IsMultipleOf(d, double(i), 1e-8);
    return 0;
}
