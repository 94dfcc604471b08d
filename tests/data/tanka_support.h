// Helpers of the unit-price table tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/temp_dir.h"

namespace tanka_test {

inline std::int32_t I32At(const std::vector<unsigned char>& b, std::size_t at) {
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | b.at(at + std::size_t(i));
    return std::int32_t(u);
}

inline std::int16_t I16At(const std::vector<unsigned char>& b, std::size_t at) {
    return std::int16_t(std::uint16_t(b.at(at) | (b.at(at + 1) << 8)));
}

inline double F64At(const std::vector<unsigned char>& b, std::size_t at) {
    std::uint64_t u = 0;
    for (int i = 7; i >= 0; --i) u = (u << 8) | b.at(at + std::size_t(i));
    double d;
    std::memcpy(&d, &u, sizeof d);
    return d;
}

inline void PutI32At(std::vector<unsigned char>& b, std::size_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i) b.at(at + std::size_t(i)) = static_cast<unsigned char>(std::uint32_t(v) >> (8 * i));
}

// The file a table of type T writes with its built-in values into the set
// folder in use.
template <typename T>
std::vector<unsigned char> DefaultFile(const testing_support::TestHost& host, const std::string& set = "test") {
    { T t(TRUE); }
    return testing_support::ReadAll(host.SetFolder(set) + "/" + T::kFileName);
}

}  // namespace tanka_test
