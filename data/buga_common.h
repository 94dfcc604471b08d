// Helpers shared by the productivity tables: record fields given as whole
// arrays, size classes by their bounds, and the soil rate of drilled layers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <type_traits>

#include "platform/core/record_io.h"

namespace buga {

// A field of any shape (a value or an array of any rank) as its run of
// elements, rows after rows.
template <typename A>
auto Elements(A& a) {
    using E = std::remove_all_extents_t<A>;
    return std::span<E>(reinterpret_cast<E*>(&a), sizeof(A) / sizeof(E));
}

// Lists a field of doubles or 32-bit ints, of any shape, in a record layout.
template <typename A>
void Field(platform::RecordIO& io, A& a) {
    auto e = Elements(a);
    using E = typename decltype(e)::element_type;
    static_assert(std::is_same_v<E, double> || std::is_same_v<E, std::int32_t>);
    if constexpr (std::is_same_v<E, double>) {
        io.F64(e.data(), e.size());
    } else {
        io.I32(e.data(), e.size());
    }
}

// Sets a field of any shape from its values listed rows after rows.
template <typename A>
void Fill(A& a, std::initializer_list<std::remove_all_extents_t<A>> values) {
    auto e = Elements(a);
    std::copy_n(values.begin(), std::min(values.size(), e.size()), e.begin());
}

// The class of x among classes whose upper bounds belong to them:
// 0 for lo <= x <= upper[0], k for upper[k-1] < x <= upper[k]; -1 for any
// other x, a value that is not finite included.
int ClassAtMost(double x, double lo, std::initializer_list<double> upper);
// The same with the upper bounds outside their classes:
// 0 for lo <= x < upper[0], k for upper[k-1] <= x < upper[k]; else -1.
int ClassBelow(double x, double lo, std::initializer_list<double> upper);

// The soil factor of the layers down to requiredDepth, weighted by the
// thickness of each layer and divided by netLength. Layer i lies between the
// stored bottom of layer i-1 (0 for the first) and layerBottom[i], clipped at
// requiredDepth; the walk ends at a bottom of exactly -1.0 or with the layer
// that reaches requiredDepth. factorOf(code) gives a layer's factor (0.0 for
// a layer that is not drilled); a factor of noValue makes the answer noValue,
// and so does a netLength of 0. Layers of code 10 add nothing.
double WeightedSoilRate(double netLength, double requiredDepth, const double layerBottom[10], const int soilCode[10],
                        const std::function<double(int)>& factorOf, double noValue);

}  // namespace buga
