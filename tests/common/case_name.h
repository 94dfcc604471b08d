// Names of parameterized cases, taken from their labels.
#pragma once

#include <string>

namespace testing_support {

// The label as a case name: every character but an ASCII letter or digit
// becomes '_' ("4.1 x 30000 to yen" -> "4_1_x_30000_to_yen"), as the test
// framework takes no other.
inline std::string CaseName(std::string label) {
    for (char& c : label) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) c = '_';
    }
    return label;
}

}  // namespace testing_support
