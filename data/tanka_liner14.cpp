/*
 * Finds liner-plate prices by rounding a shaft diameter up to its class and taking the column of
 * the thickness number. GetDiameterIndex does the class search for both GetTanka and
 * GetDiameterClass. The price grid is what the record holds, with Load called in the constructor
 * and Save in the destructor.
 */
#include "data/tanka_liner14.h"

namespace {

constexpr double kFirstBound = 1500.0;
constexpr double kClassStep = 500.0;
const double kThickness[CNVTankaLiner14::kThicknessCount] = {2.7, 3.2, 4.0, 4.5, 5.3, 6.0, 7.0};

// clang-format off
// Built-in prices, yen per m, classes 0-6 (φ1500 to φ4500); classes 7-12 are empty.
const std::int32_t kDefaultPrice[7][CNVTankaLiner14::kThicknessCount] = {
    //           2.7     3.2     4.0     4.5     5.3     6.0     7.0
    /* 1500 */ { 52700,  60500,  74700,  85000,     -1,     -1,     -1},
    /* 2000 */ { 68400,  78800,  97400, 107000, 127000,     -1,     -1},
    /* 2500 */ { 85500,  98600, 122000, 135000, 159000, 177000, 204000},
    /* 3000 */ { 95400, 109000, 135000, 150000, 177000, 197000, 227000},
    /* 3500 */ {111000, 128000, 158000, 175000, 206000, 230000, 264000},
    /* 4000 */ {126000, 146000, 181000, 200000, 236000, 263000, 302000},
    /* 4500 */ {142000, 164000, 203000, 225000, 265000, 296000, 340000},
};
// clang-format on

}  // namespace

CNVTankaLiner14::CNVTankaLiner14(BOOL write, const std::string& folder) : CNVTankaLeaf(write, folder) { Load(); }

CNVTankaLiner14::~CNVTankaLiner14() { Save(); }

// A diameter of 2000 falls in class 1, as upper bounds are inclusive, and number 3 means column 2
// (4.0 mm): 97400 by default. At 2000.5 the class is 2 and the price 122000.
int CNVTankaLiner14::GetTanka(double diameter, int number) const {
    const int cls = GetDiameterIndex(diameter);
    if (cls == m_cNoIndex || !TankaIndexIn(number - 1, kThicknessCount)) return m_nNoData;
    return m_nPrice[cls][number - 1];
}

int CNVTankaLiner14::GetDiameterIndex(double diameter) const {
    for (int c = 0; c < kClassCount; ++c)
        if (diameter <= kFirstBound + kClassStep * c) return c;
    return m_cNoIndex;  // above 7500 mm, or no number
}

double CNVTankaLiner14::GetDiameterClass(double diameter) const {
    // Needed because GetDiameterIndex would put 0 and negative diameters into class 0. The negated
    // test turns NaN away too.
    if (!(diameter > 0.0)) return m_dNoClass;
    const int cls = GetDiameterIndex(diameter);
    return cls == m_cNoIndex ? m_dNoClass : kFirstBound + kClassStep * cls;
}

// Compares doubles for equality, so pass one of the listed values itself; a computed thickness
// with a rounding error finds no index.
int CNVTankaLiner14::GetThicknessIndex(double thickness) const {
    for (int t = 0; t < kThicknessCount; ++t)
        if (kThickness[t] == thickness) return t;
    return m_cNoIndex;
}

void CNVTankaLiner14::SetDefaults() {
    m_dNoClass = -1.0;
    for (auto& row : m_nPrice)
        for (auto& p : row) p = m_nNoData;
    // The built-in table has 7 rows against kClassCount in the grid, so the loop stops there and
    // the larger classes keep the no-data marker written above.
    for (int c = 0; c < 7; ++c)
        for (int t = 0; t < kThicknessCount; ++t) m_nPrice[c][t] = kDefaultPrice[c][t];
}

void CNVTankaLiner14::Layout(platform::RecordIO& io) {
    for (auto& row : m_nPrice) io.I32(row, kThicknessCount);
}
