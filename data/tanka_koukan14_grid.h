// The built-in steel-pipe price rows (data of CNVTankaKoukan14).
#pragma once

#include <cstdint>
#include <span>

// One diameter class of one kind: the prices of consecutive thickness classes
// from firstBand on; the list ends at its first 0.
struct CNVKoukanPriceRow {
    signed char kind;
    signed char diameter;   // diameter class index
    signed char firstBand;  // thickness class index of price[0]
    std::int32_t price[41];
};

std::span<const CNVKoukanPriceRow> KoukanBuiltInPrices();
