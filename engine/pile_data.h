// The records that the host design application and the module share: one
// designed pile, the host's array of piles, and the estimation conditions.
//
// The host is compiled against these declarations: keep the members' order,
// names and types. The host fills the input members; the module writes the
// computed members (drill diameter, excavation length, masses and per-pile
// volumes) and the print flag into the host's objects during a call.
#pragma once

#include <string>
#include <vector>

#include "data/pile_kinds.h"
#include "platform/core/types.h"

class CNVPileData {
public:
    CNVPileData() = default;
    virtual ~CNVPileData() = default;
    CNVPileData(const CNVPileData&) = default;
    // Copies every member.
    CNVPileData& operator=(const CNVPileData&) = default;

    BOOL m_bPrint = FALSE;             // 1 = a print target
    double m_dGradeQty[4] = {};        // quantity for grade 400, 490, 520, 570
    double m_dDrillDiameter = -1.0;    // drill diameter (mm), computed
    double m_dOuterDiameter = -1.0;    // single or outer pipe, or RC shaft (mm)
    double m_dInnerDiameter = -1.0;    // inner pipe of a double pipe (mm)
    double m_dOuterThickness = -1.0;   // wall of the single or outer pipe (mm)
    double m_dInnerThickness = -1.0;   // wall of the inner pipe (mm)
    int m_nH = -1;                     // H-section height (mm)
    int m_nB = -1;                     // H-section flange width (mm)
    double m_dT1 = -1.0;               // H-section web thickness (mm)
    double m_dT2 = -1.0;               // H-section flange thickness (mm)
    double m_dPileVolumeOuter = -1.0;  // outer member per pile (m3), computed
    double m_dPileVolumeH = -1.0;      // H-section per pile (m3), computed
    double m_dPileVolumeInner = -1.0;  // inner pipe per pile (m3), computed
    double m_dVolumeOuter = -1.0;      // outer member per metre (m3/m)
    double m_dVolumeH = -1.0;          // H-section per metre (m3/m)
    double m_dVolumeInner = -1.0;      // inner pipe per metre (m3/m)
    double m_dMassOuter = -1.0;        // single or outer pipe per pile (t), computed
    double m_dMassH = -1.0;            // H-section per pile (t), computed
    double m_dMassInner = -1.0;        // inner pipe per pile (t), computed
    double m_dRebarMass = -1.0;        // reinforcing steel of an RC pile (t per pile)
    double m_dUnitMassOuter = -1.0;    // kg/m
    double m_dUnitMassH = -1.0;        // kg/m
    double m_dUnitMassInner = -1.0;    // kg/m
    double m_dLength = -1.0;           // pile length (m)
    double m_dHeadDepth = -1.0;        // pile head below the ground surface (m)
    double m_dDrillLength = -1.0;      // excavation length (m), computed
    double m_dSpacing = -1.0;          // pile spacing (m)
    unsigned char m_byGridColumn = 0;  // column of the steel-pipe settings grid (3-12)
    int m_nOuterMaterial[5] = {};      // 1 = the outer pipe may be of material kind i
    int m_nInnerMaterial[5] = {};      // 1 = the inner pipe may be of material kind i
    double m_dNull = -1.0;             // the host's no-value marker of doubles
    int m_nNull = -1;                  // the host's no-value marker of ints
};

// The host's piles (pointers: the host owns the objects) and the site texts.
// Destroying the array never deletes the piles.
class CNVPileDataArray : public std::vector<CNVPileData*> {
public:
    virtual ~CNVPileDataArray() = default;

    int GetSize() const { return static_cast<int>(size()); }
    CNVPileData* GetAtOrNull(int i) const {
        return i >= 0 && i < GetSize() ? (*this)[static_cast<size_t>(i)] : nullptr;
    }

    std::string m_strGenbaName;    // site name
    std::string m_strSokusenName;  // survey-line name
    std::string m_strBikou;        // remarks
    int m_nSpare = 0;              // carried, never read
    int m_nPileKind = 0;           // 0 single pipe, 1 H-section, 2 pipe with H inside,
                                   // 3 double pipe, 4 reinforced-concrete shaft
};

// The pile kinds of m_nPileKind: kPileSinglePipe ... kPileRcShaft, in
// data/pile_kinds.h (the productivity tables are indexed by them too).

// The material options of the conditions (1 = estimate this material).
inline constexpr int kMaterialOptionCount = 7;

// The estimation conditions, read at the start of a call and handed back.
struct SekisanJouken {
    int m_nSekisanKind = 0;  // 0 simple, 8 boring machine, 9 down-the-hole, 10 deep foundation
    std::string m_strMemo;
    int m_nSoilKind[10] = {};  // general soil code 0-10 of layers 1-10
    double m_dLayerDepth[10] = {-1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0};
    double m_dLayerBottom = -1.0;
    double m_dSteelLength = 12.0;  // standard steel segment (m)
    int m_nRegion = 0;             // 0 not set, 1-12
    int m_nKasetsuCost = -1;       // temporary works (yen per pile), -1 not entered
    int m_nMachineMoving = 0;      // 0 attached winch, 1 auxiliary crane
    int m_nFilling = 0;            // 0 mortar, 1 concrete
    double m_dRodLength = 3.0;     // rod standard length (m)
    int m_nExcavatorAccess = 1;    // deep foundation
    int m_nLinerThickness = 0;     // 0 not set, 1-7
    double m_dHoursPerDay = 5.0;   // BH method
    // Material options 0 to kMaterialOptionCount - 1; the bytes after them
    // are the host's, carried unchanged.
    unsigned char m_bMaterial[12] = {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    signed char m_bOtherMethod = 1;   // other association's method outside a range
    signed char m_bCraneOnSite = 1;   // down-the-hole hammer
    signed char m_bLiftLimits = 0;    // standards' length limits lifted
    signed char m_byJointCount1 = 0;  // BH method
    int m_nJointType = 0;             // 0 welded, 1 screw joint
    signed char m_byJointCount2 = 0;  // BH method
    int m_nMachineSelect = 0;         // BH machine: 0 automatic, 1 22 kW, 2 30 kW
};

// The estimation kinds of m_nSekisanKind.
inline constexpr int kSekisanKani = 0;    // simple estimate
inline constexpr int kSekisanBoring = 8;  // boring machine (and the BH method)
inline constexpr int kSekisanDown = 9;    // down-the-hole hammer (both methods)
inline constexpr int kSekisanSinso = 10;  // deep foundation (and the BH method)
