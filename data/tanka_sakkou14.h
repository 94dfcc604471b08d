// Drilling prices per metre by drilling-diameter class and soil, with the
// lookup that turns a drilling diameter into a price.
//
// Classes (class diameter: drilling diameters d that fall into it, mm):
// 0 250: 190 <= d <= 220; 1 350: 220 < d <= 320; 2 450: 320 < d <= 425;
// 3 500: 425 < d <= 475; 4 550: 475 < d <= 510. Above 510 mm the price is
// scaled from the reference class by the square of the diameters.
// Soil slots 0-9 as GetSoilName names them; slot 10 is reserved.
#pragma once

#include <cstdint>
#include <string>

#include "data/tanka_common.h"

class CNVTankaSakkou14 : public CNVTankaLeaf<CNVTankaSakkou14> {
public:
    static constexpr int kRecordSize = 228;
    static constexpr const char* kFileName = "Sakkou14.tnk";
    static constexpr int kClassCount = 5;
    static constexpr int kSoilCount = 11;
    static constexpr int kEditedSoilCount = 9;  // slots 0-8 carry prices

    explicit CNVTankaSakkou14(BOOL write, const std::string& folder = TankaFolder());
    ~CNVTankaSakkou14() override;

    // m_nPrice[class][soil] for class 0-4 and soil 0-10; the no-data marker
    // otherwise.
    int GetPrice(int cls, int soil) const;
    // Stores the price for class 0-4 and soil 0-10; does nothing otherwise.
    void SetPrice(int cls, int soil, int price);
    // The same by class diameter (250 ... 550) for soil slots 0-8.
    int GetPriceBySoil(int soil, int classDiameter) const;
    void SetPriceBySoil(int soil, int classDiameter, int price);

    // The class diameter of a drilling diameter; above 510 mm the diameter
    // cut to whole mm plus the allowance; m_nNoClass below 190 mm (and for a
    // diameter that is no number or too large to be one in whole mm).
    int GetDiameterClass(double d) const;
    // 250 -> 0, 350 -> 1, 450 -> 2, 500 -> 3, 550 -> 4, else the no-index marker.
    int GetClassIndex(int classDiameter) const;
    int GetClassIndexForDiameter(double d) const;
    // 250, 350, 450, 500, 550 for class 0-4; m_nNoClass otherwise.
    int GetClassDiameter(int cls) const;
    // The editor's header of class 0-4, its drilling diameters and class
    // diameter ("220.1～320.0 φ350"); "" otherwise.
    static std::string GetClassName(int cls);
    // The name of soil slot 0-9; "" otherwise.
    static std::string GetSoilName(int soil);

    // The drilling price per metre of a drilling diameter in a soil slot; the
    // no-data marker when there is none.
    int GetDrillPrice(double d, int soil) const;
    // The price above 510 mm: the reference class's price times the square of
    // (allowance + d) / the reference class diameter, cut to yen. The no-data
    // marker when the reference class is not 0-4, its price is negative (an
    // emptied cell) or the result is no whole yen amount.
    int GetLargeDrillPrice(double d, int soil) const;
    // GetDrillPrice of the diagonal of an H-section, rounded to 0.1 mm.
    int GetDrillPriceForHBeam(int H, int B, int soil) const;

    int m_nNoClass = -1;  // working member: the class answer when nothing matches

    std::int32_t m_nPrice[kClassCount][kSoilCount];  // 0: yen per m, [class][soil]
    std::int32_t m_nAllowance;                       // 220: mm added to a diameter above 510
    std::int32_t m_nRefClass;                        // 224: class that serves above 510
    static_assert(sizeof m_nPrice + sizeof m_nAllowance + sizeof m_nRefClass == kRecordSize);

protected:
    void SetDefaults() override;
    void Layout(platform::RecordIO& io) override;
};
