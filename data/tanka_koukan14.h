// Steel-pipe prices for piles: for each material kind (kKindCount), a grid of prices by
// outer-diameter class and wall-thickness class, with the class bounds stored
// in the table, plus per-tonne extras by steel grade, region and pipe length.
//
// Kinds: 0 SKK (SM) base prices (grade 400), 1 SKK (SM) grade 490, 2 not
// used, 3 SKK (SM) grade 570, 4 SCW-CF, 5 screw joints grade 490, 6 screw
// joints grade 570 (prices per joint set). Kinds 1 and 3 are priced through
// kind 0 and use its class lists and extras.
//
// Class bounds are 16-bit values in 0.1 mm (diameters, thicknesses) or 0.1 m
// (lengths). A class list ends at its first entry with a -1 bound.
#pragma once

#include <cstdint>
#include <string>

#include "data/tanka_common.h"

class CNVTankaKoukan14 : public CNVTankaLeaf<CNVTankaKoukan14> {
public:
    static constexpr int kRecordSize = 124572;
    static constexpr const char* kFileName = "Koukan14.tnk";
    static constexpr int kKindCount = 7;
    static constexpr int kGradeCount = 4;    // 400, 490, 520, 570
    static constexpr int kRegionCount = 15;  // 0-11 named, 12-14 free
    static constexpr int kLengthCount = 20;
    static constexpr int kDiameterCount = 35;
    static constexpr int kThicknessCount = 120;
    // GetTanka's answer for a length outside every length class.
    static constexpr int kNoLengthClass = -3;

    explicit CNVTankaKoukan14(BOOL write, const std::string& folder = TankaFolder());
    ~CNVTankaKoukan14() override;

    // The built-in table for all kKindCount kinds (ClearAll first).
    void SetDefaults() override;
    // Every entry of every array of all kKindCount kinds := m_nEmpty.
    void ClearAll();

    // Price per tonne of a pipe (region: 0-based index): kNoLengthClass when
    // the length fits no length class of the kind, else CalcTanka. The
    // no-data marker for a kind outside 0 to kKindCount - 1.
    int GetTanka(signed char kind, short grade, double diameter, double thickness, double length, signed char region);
    // Base price + grade extra + regional extra + length extra; the no-data
    // marker when any of them is missing. Kind 0 with grade 490 or 570 takes
    // its base price from kind 1 or 3 (with kind 0's classes and no grade
    // extra); kinds 1 and 3 asked directly have no price. Sizes and lengths
    // are cut to 0.1 units; one that is no number or too large for the class
    // bounds finds no class.
    int CalcTanka(signed char kind, short grade, double diameter, double thickness, double length, signed char region);
    // The price of one screw-joint set: grade index 1 (490) reads kind 5, 3
    // (570) reads kind 6; the no-data marker otherwise or when the size is in
    // no class.
    int GetJointTanka(int gradeIndex, double diameter, double thickness);
    // The raw price cell; the no-data marker for an index outside the grid.
    int GetBaseTanka(signed char kind, signed char diameterClass, signed char thicknessClass) const;
    // The first class of the kind's list that holds the value (low <= value
    // <= high); the no-index marker when none does.
    signed char FindDiameterClass(signed char kind, short value) const;
    signed char FindThicknessClass(signed char kind, short value) const;
    signed char FindLengthClass(signed char kind, short value) const;
    // The grade extra of 400, 490, 520 or 570; the no-data marker for another grade.
    int GetGradeExtra(signed char kind, short grade) const;
    // Name of region 0-11 as the extras page lists it; "" otherwise.
    static std::string GetRegionName(int region);

    int m_nEmpty = -1;  // working member: the value ClearAll writes

    std::int32_t m_nGradeExtra[kKindCount][kGradeCount];                 // 0: "規格エキストラ"
    std::int32_t m_nRegionExtra[kKindCount][kRegionCount];               // 112: "地域別エキストラ"
    std::int32_t m_nRegionExtra2[kKindCount][kRegionCount];              // 532: read by no lookup
    std::int16_t m_sLenRange[kKindCount][kLengthCount][2];               // 952: 0.1 m
    std::int32_t m_nLenExtra[kKindCount][kLengthCount];                  // 1512: "長さエキストラ"
    std::int32_t m_nLenExtra2[kKindCount][kLengthCount];                 // 2072: read by no lookup
    std::int16_t m_sDiaRange[kKindCount][kDiameterCount][2];             // 2632: 0.1 mm
    std::int16_t m_sThkRange[kKindCount][kThicknessCount][2];            // 3612: 0.1 mm
    std::int32_t m_nPrice[kKindCount][kDiameterCount][kThicknessCount];  // 6972: yen per t or per set
    static_assert(sizeof m_nGradeExtra + sizeof m_nRegionExtra + sizeof m_nRegionExtra2 + sizeof m_sLenRange +
                      sizeof m_nLenExtra + sizeof m_nLenExtra2 + sizeof m_sDiaRange + sizeof m_sThkRange +
                      sizeof m_nPrice ==
                  kRecordSize);

protected:
    void Layout(platform::RecordIO& io) override;
};
