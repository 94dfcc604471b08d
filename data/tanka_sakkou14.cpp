/*
 * Prices drilling per metre by diameter and soil. Up to the last class bound, GetDrillPrice reads
 * the cell of the diameter's class; above it, GetLargeDrillPrice scales the price of a reference
 * class. The allowance and the reference class used for that are stored in the record behind the
 * prices. GetDrillPriceForHBeam first turns a beam section into a diameter. Load is called in the
 * constructor and Save in the destructor.
 */
#include "data/tanka_sakkou14.h"

#include <cstdio>

#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/core/rounding.h"

namespace {

const int kClassDiameter[CNVTankaSakkou14::kClassCount] = {250, 350, 450, 500, 550};

// Upper bounds of the drilling diameters of classes 0-4 (mm); class 0 starts at 190.
const double kClassUpper[CNVTankaSakkou14::kClassCount] = {220.0, 320.0, 425.0, 475.0, 510.0};
constexpr double kLowest = 190.0;

const char* const kSoilNames[10] = {"粘性土", "砂質土", "礫質土", "砂礫", "軟岩Ⅰ",
                                    "軟岩Ⅱ",  "中硬岩", "硬岩",   "玉石", "削孔なし"};

// clang-format off
// Built-in prices, yen per m: soil slots 0-8 of each class (slots 9 and 10 are 0).
const std::int32_t kDefaultPrice[CNVTankaSakkou14::kClassCount][CNVTankaSakkou14::kEditedSoilCount] = {
    /* 0 (250) */ {19000, 19000, 37000,  45000,  44000,  56000,  61000,  70000,  67000},
    /* 1 (350) */ {22000, 24000, 47000,  61000,  58000,  73000,  79000,  94000,  97000},
    /* 2 (450) */ {24000, 24000, 58000,  75000,  73000,  91000, 105000, 128000, 133000},
    /* 3 (500) */ {26000, 26000, 66000,  94000,  89000, 108000, 122000, 156000, 171000},
    /* 4 (550) */ {28000, 29000, 69000, 110000, 105000, 141000, 160000, 185000, 196000},
};
// clang-format on

}  // namespace

CNVTankaSakkou14::CNVTankaSakkou14(BOOL write, const std::string& folder) : CNVTankaLeaf(write, folder) { Load(); }

CNVTankaSakkou14::~CNVTankaSakkou14() { Save(); }

int CNVTankaSakkou14::GetPrice(int cls, int soil) const {
    if (!TankaIndexIn(cls, kClassCount) || !TankaIndexIn(soil, kSoilCount)) return m_nNoData;
    return m_nPrice[cls][soil];
}

void CNVTankaSakkou14::SetPrice(int cls, int soil, int price) {
    if (TankaIndexIn(cls, kClassCount) && TankaIndexIn(soil, kSoilCount)) m_nPrice[cls][soil] = price;
}

// Takes the nominal class diameter (250, 350 and so on), not a drilling diameter, and is limited
// to the soil slots below kEditedSoilCount, whereas GetPrice accepts all kSoilCount.
int CNVTankaSakkou14::GetPriceBySoil(int soil, int classDiameter) const {
    if (!TankaIndexIn(soil, kEditedSoilCount)) return m_nNoData;
    return GetPrice(GetClassIndex(classDiameter), soil);
}

void CNVTankaSakkou14::SetPriceBySoil(int soil, int classDiameter, int price) {
    if (TankaIndexIn(soil, kEditedSoilCount)) SetPrice(GetClassIndex(classDiameter), soil, price);
}

int CNVTankaSakkou14::GetDiameterClass(double d) const {
    if (!(d >= kLowest)) return m_nNoClass;  // also a diameter that is no number
    for (int c = 0; c < kClassCount; ++c)
        if (d <= kClassUpper[c]) return kClassDiameter[c];
    // Above 510 mm: the diameter in whole mm plus the allowance, when that is an int.
    double cls = std::trunc(d) + double(m_nAllowance);
    if (!(cls <= double(INT_MAX)) || cls < double(INT_MIN)) return m_nNoClass;
    return int(cls);
}

int CNVTankaSakkou14::GetClassIndex(int classDiameter) const {
    for (int c = 0; c < kClassCount; ++c)
        if (kClassDiameter[c] == classDiameter) return c;
    return m_cNoIndex;
}

int CNVTankaSakkou14::GetClassIndexForDiameter(double d) const { return GetClassIndex(GetDiameterClass(d)); }

int CNVTankaSakkou14::GetClassDiameter(int cls) const {
    return TankaIndexIn(cls, kClassCount) ? kClassDiameter[cls] : m_nNoClass;
}

std::string CNVTankaSakkou14::GetClassName(int cls) {
    if (!TankaIndexIn(cls, kClassCount)) return "";
    // The lower bound shown is the previous upper bound plus 0.1, so class 1 reads 220.1～320.0
    // φ350. The lookup itself has no such gap: 220.05 already belongs to class 1.
    const double lower = cls == 0 ? kLowest : kClassUpper[cls - 1] + 0.1;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f～%.1f φ%d", lower, kClassUpper[cls], kClassDiameter[cls]);
    return text;
}

std::string CNVTankaSakkou14::GetSoilName(int soil) { return TankaIndexIn(soil, 10) ? kSoilNames[soil] : ""; }

int CNVTankaSakkou14::GetDrillPrice(double d, int soil) const {
    // Large diameters branch off first because the class table has no row of its own for them.
    // Diameters below 190 and NaN go on to GetPrice without a class.
    if (d > kClassUpper[kClassCount - 1]) return GetLargeDrillPrice(d, soil);
    return GetPrice(GetClassIndexForDiameter(d), soil);
}

int CNVTankaSakkou14::GetLargeDrillPrice(double d, int soil) const {
    // The reference class comes from the record, so it is checked before it serves as a row and as
    // the divisor below.
    if (!TankaIndexIn(m_nRefClass, kClassCount)) return m_nNoData;
    const int p = GetPrice(m_nRefClass, soil);
    if (p < 0) return m_nNoData;  // an emptied cell, or no such soil slot
    // The price grows with the square of the diameter ratio. With the defaults, 1050 mm gives (50
    // + 1050) / 550 = 2, so soil 0 costs 28000 * 4 = 112000.
    const double x = (double(m_nAllowance) + d) / double(GetClassDiameter(m_nRefClass));
    const double price = RoundDown(double(p) * x * x, 1.0);
    if (!(price >= 0.0 && price <= double(INT_MAX))) return m_nNoData;
    return int(price);
}

int CNVTankaSakkou14::GetDrillPriceForHBeam(int H, int B, int soil) const {
    // The diagonal of the section is the drilling diameter: H 400 and B 300 give 500, which falls
    // in class 4 (φ550). Squaring in 64 bits avoids int overflow from 46341 upward.
    const std::int64_t sum = std::int64_t(H) * H + std::int64_t(B) * B;
    return GetDrillPrice(f8_45(std::sqrt(double(sum)), 0.1), soil);
}

void CNVTankaSakkou14::SetDefaults() {
    m_nNoClass = -1;
    for (int c = 0; c < kClassCount; ++c)
        for (int s = 0; s < kSoilCount; ++s) m_nPrice[c][s] = s < kEditedSoilCount ? kDefaultPrice[c][s] : 0;
    m_nAllowance = 50;
    m_nRefClass = 4;
}

// Prices come first, class by class, then the allowance and the reference class; changing this
// order would misread saved files.
void CNVTankaSakkou14::Layout(platform::RecordIO& io) {
    for (auto& row : m_nPrice) io.I32(row, kSoilCount);
    io.I32(m_nAllowance);
    io.I32(m_nRefClass);
}
