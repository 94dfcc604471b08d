// Soil-layer tables for the productivity lookups: up to ten layers given by
// their bottoms and general soil codes (data/dositu_kind.h), the rest ended with -1.0.
#pragma once

#include <initializer_list>
#include <utility>

#include "data/dositu_kind.h"

struct Layers {
    double bottom[10];
    int code[10];
    Layers(std::initializer_list<std::pair<double, int>> layers) {
        for (int i = 0; i < 10; ++i) {
            bottom[i] = -1.0;
            code[i] = 0;
        }
        int i = 0;
        for (auto [b, c] : layers) {
            bottom[i] = b;
            code[i] = c;
            ++i;
        }
    }
    double Deepest() const {
        double d = 0.0;
        for (double b : bottom)
            if (b != -1.0) d = b;
        return d;
    }
};
