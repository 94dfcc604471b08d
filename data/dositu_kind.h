// Soil codes: the names of the general soil codes 0-10 stored per layer, and
// their classes under the BH, the two down-the-hole-hammer and the
// deep-foundation standards.
#pragma once

#include <string>

// The general soil codes stored per layer; a layer without one holds
// kSoilNotSet.
inline constexpr int kSoilNotSet = 0;
inline constexpr int kSoilClay = 1;        // 粘性土
inline constexpr int kSoilSand = 2;        // 砂質土
inline constexpr int kSoilGravelSoil = 3;  // 礫質土
inline constexpr int kSoilSandGravel = 4;  // 砂礫
inline constexpr int kSoilSoftRock1 = 5;   // 軟岩Ⅰ
inline constexpr int kSoilSoftRock2 = 6;   // 軟岩Ⅱ
inline constexpr int kSoilMediumRock = 7;  // 中硬岩
inline constexpr int kSoilHardRock = 8;    // 硬岩
inline constexpr int kSoilBoulder = 9;     // 玉石
inline constexpr int kSoilNoDrill = 10;    // 削孔なし: the layer is not drilled

class CNVDosituKind {
public:
    // The name of a general soil code; "" for a code outside 0-10.
    std::string GetSoilName(int code) const;

    // The class of a general soil code under each standard; 0 for code 0 and
    // for any code outside 1-10.
    int ToBHSoilClass(int code) const;
    int ToDownSoilClass(int code) const;   // ministry's down-the-hole hammer
    int ToMDownSoilClass(int code) const;  // association's down-the-hole hammer
    int ToSinsoSoilClass(int code) const;  // deep-foundation soil group

    // Class names: "(未設定)" for class 0, "" for a class outside the table.
    std::string GetBHSoilName(int soilClass) const;     // classes 0-8
    std::string GetDownSoilName(int soilClass) const;   // classes 0-8
    std::string GetMDownSoilName(int soilClass) const;  // classes 0-9
};
