/*
 * Finds size classes by walking upper bounds in ascending order, and averages a soil factor over
 * drilled layers; nothing here keeps state.
 */
#include "data/buga_common.h"

#include <cmath>

namespace buga {

// Passing -INFINITY as lo drops the lower limit, and a last bound of INFINITY leaves the top class
// open.
int ClassAtMost(double x, double lo, std::initializer_list<double> upper) {
    if (!std::isfinite(x) || x < lo) return -1;
    int k = 0;
    for (double bound : upper) {
        if (x <= bound) return k;
        ++k;
    }
    return -1;
}

int ClassBelow(double x, double lo, std::initializer_list<double> upper) {
    if (!std::isfinite(x) || x < lo) return -1;
    int k = 0;
    for (double bound : upper) {
        if (x < bound) return k;
        ++k;
    }
    return -1;
}

// With bottoms 3 and 8, factors 1.0 and 0.5, and both depth and net length 5, the sum is 3 x 1.0 +
// 2 x 0.5 = 4, giving 0.8.
double WeightedSoilRate(double netLength, double requiredDepth, const double layerBottom[10], const int soilCode[10],
                        const std::function<double(int)>& factorOf, double noValue) {
    double sum = 0.0;
    double top = 0.0;
    for (int i = 0; i < 10; ++i) {
        if (layerBottom[i] == -1.0) break;
        const double bottom = requiredDepth < layerBottom[i] ? requiredDepth : layerBottom[i];
        const double factor = factorOf(soilCode[i]);
        if (factor == noValue) return noValue;
        if (soilCode[i] != 10) sum += (bottom - top) * factor;
        if (bottom == requiredDepth) break;
        top = layerBottom[i];
    }
    if (netLength == 0.0) return noValue;
    return sum / netLength;
}

}  // namespace buga
