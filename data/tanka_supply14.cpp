/*
 * Holds the built-in consumable prices and finds a price or a name by pile diameter. A diameter is
 * first turned into an index by exact comparison, and that one index serves the price lists and
 * the names alike. The price lists differ in length, so a diameter can have a name but no price.
 * The constructor loads the record and the destructor saves it, both through the field order given
 * in Layout.
 */
#include "data/tanka_supply14.h"

namespace {

const double kDiameters[CNVTankaSupply14::kDiameterCount] = {450, 500,  550,  600,  650,  700,  800,
                                                             900, 1000, 1100, 1200, 1300, 1400, 1500};
const char* const kDiameterNames[CNVTankaSupply14::kDiameterCount] = {"φ450",  "φ500",  "φ550",  "φ600",  "φ650",
                                                                      "φ700",  "φ800",  "φ900",  "φ1000", "φ1100",
                                                                      "φ1200", "φ1300", "φ1400", "φ1500"};
const char* const kRodNames[CNVTankaSupply14::kRodCount] = {"φ101×3m", "φ150×3m"};

// clang-format off
// Built-in prices, yen.
const std::int32_t kWingBit[CNVTankaSupply14::kDiameterCount] = {
    435000, 535000, 610000, 710000, 727500, 745000, 785000, 835000, 895000, 955000, 1020000, 1100000, 1180000,
    1250000};
// The three short lists follow the first four diameters: 450, 500, 550 and 600 mm.
const std::int32_t kTriconeBit[CNVTankaSupply14::kShortCount] = {1150000, 1550000, 1850000, 2100000};
const std::int32_t kCollar[CNVTankaSupply14::kShortCount] = {1240000, 1340000, 1450000, 1730000};
const std::int32_t kSocket[CNVTankaSupply14::kShortCount] = {215000, 215000, 215000, 260000};
const std::int32_t kRod[CNVTankaSupply14::kRodCount] = {120000, 260000};
constexpr std::int32_t kBentonite = 665;
// clang-format on

template <int N>
void CopyPrices(std::int32_t (&to)[N], const std::int32_t (&from)[N]) {
    // Both arrays share the length N, so a default list of another length than its member does not
    // compile.
    for (int i = 0; i < N; ++i) to[i] = from[i];
}

}  // namespace

// Load and Save are called from this class because its overrides of SetDefaults and Layout are not
// reachable while a base constructor or destructor runs.
CNVTankaSupply14::CNVTankaSupply14(BOOL write, const std::string& folder) : CNVTankaLeaf(write, folder) { Load(); }

CNVTankaSupply14::~CNVTankaSupply14() { Save(); }

signed char CNVTankaSupply14::GetSupplyIndex(double diameter) const {
    for (int i = 0; i < kDiameterCount; ++i)
        if (kDiameters[i] == diameter) return static_cast<signed char>(i);
    return m_cNoIndex;
}

int CNVTankaSupply14::PriceOf(const std::int32_t* prices, int count, double diameter) const {
    const int i = GetSupplyIndex(diameter);
    // The index is tested against this list's own length. 650 mm has index 4: with count 14 the
    // wing bit costs 727500, with count 4 the answer is the no-data marker.
    return TankaIndexIn(i, count) ? prices[i] : m_nNoData;
}

int CNVTankaSupply14::GetWingBitTanka(double diameter) const { return PriceOf(m_nWingBit, kDiameterCount, diameter); }
int CNVTankaSupply14::GetTriconeBitTanka(double diameter) const {
    return PriceOf(m_nTriconeBit, kShortCount, diameter);
}
int CNVTankaSupply14::GetCollarTanka(double diameter) const { return PriceOf(m_nCollar, kShortCount, diameter); }
int CNVTankaSupply14::GetSocketTanka(double diameter) const { return PriceOf(m_nSocket, kShortCount, diameter); }

std::string CNVTankaSupply14::GetDiameterName(int index) {
    return TankaIndexIn(index, kDiameterCount) ? kDiameterNames[index] : "";
}

std::string CNVTankaSupply14::GetCollarNameByIndex(int index) {
    std::string name = GetDiameterName(index);
    return name.empty() ? name : name + "×1m";
}

std::string CNVTankaSupply14::GetRodName(int rod) { return TankaIndexIn(rod, kRodCount) ? kRodNames[rod] : ""; }

void CNVTankaSupply14::SetDefaults() {
    CopyPrices(m_nWingBit, kWingBit);
    CopyPrices(m_nTriconeBit, kTriconeBit);
    CopyPrices(m_nCollar, kCollar);
    CopyPrices(m_nSocket, kSocket);
    CopyPrices(m_nRod, kRod);
    m_nBentonite = kBentonite;
}

// The order of these calls is the file format. The lists take 56, 16, 16, 16 and 8 bytes and
// bentonite 4, which makes the record size of 116.
void CNVTankaSupply14::Layout(platform::RecordIO& io) {
    io.I32(m_nWingBit, kDiameterCount);
    io.I32(m_nTriconeBit, kShortCount);
    io.I32(m_nCollar, kShortCount);
    io.I32(m_nSocket, kShortCount);
    io.I32(m_nRod, kRodCount);
    io.I32(m_nBentonite);
}
