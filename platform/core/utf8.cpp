/*
 * Checks, decodes and measures UTF-8 by the lead bits of each byte.
 */
#include "platform/core/utf8.h"

namespace platform {

// Characters are appended to out, and those decoded before a bad byte stay there on failure.
bool DecodeUtf8(const std::string& text, std::vector<char32_t>& out) {
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        const int length = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        if (length == 0 || i + std::size_t(length) > text.size()) return false;
        // The shift leaves just the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths
        // 2, 3 and 4.
        char32_t c = length == 1 ? b : b & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80) return false;
            c = (c << 6) | (next & 0x3F);
        }
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // The overlong pair C0 80 decodes to 0, below the 0x80 that two bytes must reach.
        if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        out.push_back(c);
        i += std::size_t(length);
    }
    return true;
}

std::size_t Utf16Length(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++n;  // a character begins
        if (c >= 0xF0) ++n;           // one beyond U+FFFF takes two units
    }
    return n;
}

}  // namespace platform
