// UTF-8 texts as the edits see them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// The characters of a text; false when it is not valid UTF-8 (overlong
// forms, surrogates and values above U+10FFFF included).
bool DecodeUtf8(const std::string& text, std::vector<char32_t>& out);

// The length of a valid UTF-8 text as an edit counts it: UTF-16 code units,
// a character beyond U+FFFF counting two.
std::size_t Utf16Length(const std::string& text);

}  // namespace platform
