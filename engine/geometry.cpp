/*
 * Computes the diagonal of two sides and the number of joints between equal pile segments.
 */
#include "engine/geometry.h"

#include <cmath>

#include "platform/core/rounding.h"

double CNVGeometry::Diagonal(double a, double b) const { return std::sqrt(a * a + b * b); }

int CNVJointCount::Count(double length, double segment) const {
    if (!std::isfinite(length) || !std::isfinite(segment) || !(segment > 0.0)) return -1;
    double n = RoundUp(length / segment - 1.0, 1.0);
    if (n < 0.0) return 0;
    // Larger counts would not safely fit the int cast.
    if (n > 1e9) return -1;
    return static_cast<int>(n);
}
