// Prices of the BH method's consumables: drill bits, drill collars and
// sub-sockets by pile diameter (450, 500, 550, 600, 650, 700, 800, 900, 1000,
// 1100, 1200, 1300, 1400, 1500 mm), boring rods and bentonite.
#pragma once

#include <cstdint>
#include <string>

#include "data/tanka_common.h"

class CNVTankaSupply14 : public CNVTankaLeaf<CNVTankaSupply14> {
public:
    static constexpr int kRecordSize = 116;
    static constexpr const char* kFileName = "Supply14.tnk";
    static constexpr int kDiameterCount = 14;
    static constexpr int kShortCount = 4;  // tricone bit, collar, socket: 450-600 mm
    static constexpr int kRodCount = 2;

    explicit CNVTankaSupply14(BOOL write, const std::string& folder = TankaFolder());
    ~CNVTankaSupply14() override;

    // The index 0-13 of a diameter that equals one of the fourteen exactly;
    // the no-index marker otherwise.
    signed char GetSupplyIndex(double diameter) const;
    // Prices by pile diameter; the no-data marker for a diameter without a price.
    int GetWingBitTanka(double diameter) const;
    int GetTriconeBitTanka(double diameter) const;
    int GetCollarTanka(double diameter) const;
    int GetSocketTanka(double diameter) const;

    // Names: "φ450" ... "φ1500" for index 0-13, "" otherwise. They do not
    // depend on whether a price exists.
    static std::string GetDiameterName(int index);
    static std::string GetWingBitNameByIndex(int index) { return GetDiameterName(index); }
    static std::string GetTriconeBitNameByIndex(int index) { return GetDiameterName(index); }
    static std::string GetCollarDiameterName(int index) { return GetDiameterName(index); }
    static std::string GetSocketNameByIndex(int index) { return GetDiameterName(index); }
    // The diameter name followed by "×1m"; "" when there is no name.
    static std::string GetCollarNameByIndex(int index);
    static std::string GetCollarNameByIndex2(int index) { return GetCollarNameByIndex(index); }
    std::string GetWingBitName(double diameter) const { return GetDiameterName(GetSupplyIndex(diameter)); }
    std::string GetTriconeBitName(double diameter) const { return GetDiameterName(GetSupplyIndex(diameter)); }
    std::string GetSocketName(double diameter) const { return GetDiameterName(GetSupplyIndex(diameter)); }
    std::string GetCollarName(double diameter) const { return GetCollarNameByIndex(GetSupplyIndex(diameter)); }
    // 0 -> "φ101×3m", 1 -> "φ150×3m", else "".
    static std::string GetRodName(int rod);
    static std::string GetBentoniteName() { return "25kg/袋"; }

    std::int32_t m_nWingBit[kDiameterCount];  // 0: "ウイングビット", per piece
    std::int32_t m_nTriconeBit[kShortCount];  // 56: "トリコンビット", per piece, 450-600 mm
    std::int32_t m_nCollar[kShortCount];      // 72: "ドリルカラー(1m)", per piece, 450-600 mm
    std::int32_t m_nSocket[kShortCount];      // 88: "サブソケット", per piece, 450-600 mm
    std::int32_t m_nRod[kRodCount];           // 104: "ボーリングロッド", per rod
    std::int32_t m_nBentonite;                // 112: "ベントナイト(25kg/袋)", per bag
    static_assert(sizeof m_nWingBit + sizeof m_nTriconeBit + sizeof m_nCollar + sizeof m_nSocket + sizeof m_nRod +
                      sizeof m_nBentonite ==
                  kRecordSize);

protected:
    void SetDefaults() override;
    void Layout(platform::RecordIO& io) override;

private:
    // The price of the diameter in a list of the first `count` diameters.
    int PriceOf(const std::int32_t* prices, int count, double diameter) const;
};
