// Productivity values of the boring association's BH method ("BH14.bgk" in
// the data folder, a 1896-byte record): crews, preparation, drilling,
// setting, cleaning, joint and filling times with their factors, the
// sundries rate, filling factors and the wear of bits and consumables per
// metre drilled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/data_file.h"

class CNVBHBuga : public CNVBugaFile {
public:
    static constexpr const char* kFileName = "BH14.bgk";
    static constexpr int kRecordSize = 1896;

    // Soil rows of the table.
    static constexpr int kRowGravel = 0;  // sandy gravel, gravelly soil
    static constexpr int kRowSand = 1;
    static constexpr int kRowClay = 2;
    static constexpr int kRowBoulder = 3;
    static constexpr int kRowSoftRock1 = 4;
    static constexpr int kRowSoftRock2 = 5;  // soft rock II, medium-hard rock
    static constexpr int kRowHardRock = 6;
    static constexpr int kRowNoDrill = 7;

    // Consumable kinds of the wear lookups.
    static constexpr int kBit = 0;
    static constexpr int kRod = 1;
    static constexpr int kBentonite = 2;
    static constexpr int kCollar = 3;
    static constexpr int kSocket = 4;

    explicit CNVBHBuga(BOOL writable);
    ~CNVBHBuga() override { Save(); }

    BOOL Load();
    BOOL Save() { return Write(); }

    // Classifiers (m_cNoIndex when none).
    // Drilling diameter: 0 for exactly 450 mm, then 50 mm steps to 700, 100
    // mm steps to 1500 (classes 1-13).
    signed char DiameterClass(double d) const;
    // Pipe diameter: 0 up to 200 mm, 100 mm steps to 1000 (1-8), 9 up to 1450.
    signed char SizeClass(double D) const;
    // Wall thickness: 0 up to 12 mm, 1 to 17, 2 to 22, 3 to 26, 4 to 30, 5 above.
    signed char ThicknessClass(double t) const;
    // H-section sizes 100, 125, 150, 175, 200, 250, 300, 350, 400 with equal
    // height and width: 0-8; any other section 9.
    signed char HBeamSizeIndex(double H, double B) const;
    // Drilled length: 0 under 4 m, 1 under 12 m, 2 up to 30 m.
    signed char LengthClass(double x) const;
    // The soil row of a BH soil class.
    signed char SoilRow(int bhSoilClass) const;
    // Rod class of a soil row and drilling diameter: 0 (101 mm rods), 1 (150 mm).
    signed char RodClass(int soilRow, double d) const;

    // Foreman, special worker, special driver, ordinary worker, welder.
    double GetCrew1() const { return m_dCrew[0]; }
    double GetCrew2() const { return m_dCrew[1]; }
    double GetCrew3() const { return m_dCrew[2]; }
    double GetCrew4() const { return m_dCrew[3]; }
    double GetCrew5() const { return m_dCrew[4]; }

    // Lookups: m_nNoData (ints) or m_dNoValue (doubles) when nothing applies.
    // Moving method 0 attached winch, 1 or 2 auxiliary truck crane.
    int GetPrepTime(int movingMethod) const;
    // Drilling minutes per metre of a general soil code with the 22 kW
    // (column 0) or 30 kW (column 1) machine at a drilling diameter.
    int GetSoilDrillTime(int soilCode, int column, double d) const;
    // Setting minutes of a pile: time per metre x length x drilling factor;
    // 0.0 when the time is not given or the diameter has no factor.
    double CalcSettingTime(int pileKind, int movingMethod, double d, double L) const;
    // Hole-cleaning minutes: reference time x drilling factor, to whole minutes.
    int CalcDiameterScaled(double d) const;
    // Bit exchanges per pile by drilled length, and for the longest class.
    int GetCountByLength(double x) const;
    int GetCountLongest() const { return m_nExchangeCount[2]; }
    // Filling minutes per metre: index 0 mortar piles, 1 concrete piles
    // (drilling diameters above 650 mm only).
    int GetIntByKind(double d, int index) const;
    // Filling factors by drilling diameter: mortar with mortar filling, mortar
    // and concrete with concrete filling, concrete of reinforced-concrete piles.
    double GetDiameterTable1(double d) const { return ByDiameter(m_dMortarFactor, d); }
    double GetDiameterTable2(double d) const { return ByDiameter(m_dConcMortarFactor, d); }
    double GetDiameterTable3(double d) const { return ByDiameter(m_dConcFactor, d); }
    double GetDiameterTable4(double d) const { return ByDiameter(m_dRCConcFactor, d); }

    // Item row of a consumable kind in the wear block of a soil row.
    signed char GetWearRow(int soilRow, int kind) const;
    // Wear per metre drilled of a consumable in a soil row at a diameter.
    double GetWearQty(int soilRow, int kind, double d) const;
    double GetBitWearQty(int soilRow, double d) const { return GetWearQty(soilRow, kBit, d); }
    double GetRodWearQty(int soilRow, double d) const { return GetWearQty(soilRow, kRod, d); }
    double GetBentoniteQty(int soilRow, double d) const { return GetWearQty(soilRow, kBentonite, d); }
    double GetCollarWearQty(int soilRow, double d) const { return GetWearQty(soilRow, kCollar, d); }
    double GetSocketWearQty(int soilRow, double d) const { return GetWearQty(soilRow, kSocket, d); }
    BOOL HasWearItem(int soilRow, int kind) const;
    BOOL HasBitWear(int soilRow) const { return HasWearItem(soilRow, kBit); }
    BOOL HasRodWear(int soilRow) const { return HasWearItem(soilRow, kRod); }
    BOOL HasBentonite(int soilRow) const { return HasWearItem(soilRow, kBentonite); }
    BOOL HasCollarWear(int soilRow) const { return HasWearItem(soilRow, kCollar); }
    BOOL HasSocketWear(int soilRow) const { return HasWearItem(soilRow, kSocket); }
    // The bit used in a soil row: "メタルクラウン", "ウィングビット",
    // "トリコンビット", or "".
    std::string GetBitTypeName(int soilRow) const;
    // The unit of a consumable kind ("個", "本", "袋"); "" for another kind.
    std::string GetWearUnit(int kind) const;

    // The record, in file order.
    double m_dCrew[5];
    std::int32_t m_nPrepTime[2];      // [winch, truck crane]
    std::int32_t m_nDrillTime[2][8];  // [22 kW, 30 kW][soil row]
    double m_dDrillFactor[14];        // [drilling-diameter class]
    std::int32_t m_nSetTime[2][5];    // [winch, truck crane][pile kind]
    double m_dCleanTime;
    double m_dRCJointTime;
    std::int32_t m_nExchangeCount[3];      // [drilled-length class]
    std::int32_t m_nPipeJointTime[10][2];  // [pipe size class][screw, welded]
    std::int32_t m_nHJointTime[10];        // [H-section index]
    // 4 bytes of padding
    double m_dThicknessFactor[6];
    double m_dWorkFactor;
    double m_dSundriesRate;       // fraction
    std::int32_t m_nFillRate[2];  // [mortar piles, concrete piles]
    double m_dMortarFactor[14];
    double m_dConcMortarFactor[14];
    double m_dConcFactor[14];
    double m_dRCConcFactor[14];
    std::int32_t m_nBitType[8];  // [soil row]
    double m_dWear0[3][4];       // [bit, rod, bentonite][diameter group]
    double m_dWear1[3][4];
    double m_dWear2[3][4];
    double m_dWear3[5][4];  // [bit, collar, socket, rod, bentonite][group]
    double m_dWear4[5][4];
    double m_dWear6[5][4];  // stored before soil row 5
    double m_dWear5[5][4];

    int m_nNoData = -1;
    int m_nNoRow = -1;

    static constexpr std::size_t kOffCrew = 0;
    static constexpr std::size_t kOffPrepTime = 40;
    static constexpr std::size_t kOffDrillTime = 48;
    static constexpr std::size_t kOffDrillFactor = 112;
    static constexpr std::size_t kOffSetTime = 224;
    static constexpr std::size_t kOffCleanTime = 264;
    static constexpr std::size_t kOffRCJointTime = 272;
    static constexpr std::size_t kOffExchangeCount = 280;
    static constexpr std::size_t kOffPipeJointTime = 292;
    static constexpr std::size_t kOffHJointTime = 372;
    static constexpr std::size_t kOffPadding = 412;
    static constexpr std::size_t kOffThicknessFactor = 416;
    static constexpr std::size_t kOffWorkFactor = 464;
    static constexpr std::size_t kOffSundriesRate = 472;
    static constexpr std::size_t kOffFillRate = 480;
    static constexpr std::size_t kOffMortarFactor = 488;
    static constexpr std::size_t kOffConcMortarFactor = 600;
    static constexpr std::size_t kOffConcFactor = 712;
    static constexpr std::size_t kOffRCConcFactor = 824;
    static constexpr std::size_t kOffBitType = 936;
    static constexpr std::size_t kOffWear0 = 968;
    static constexpr std::size_t kOffWear1 = 1064;
    static constexpr std::size_t kOffWear2 = 1160;
    static constexpr std::size_t kOffWear3 = 1256;
    static constexpr std::size_t kOffWear4 = 1416;
    static constexpr std::size_t kOffWear6 = 1576;
    static constexpr std::size_t kOffWear5 = 1736;

protected:
    void SetDefaults() override;
    void Layout(platform::RecordIO& io) override;

private:
    // The drilling factor of a diameter; m_dNoValue when the diameter has no
    // class or its factor is not given.
    double DrillFactor(double d) const;
    double ByDiameter(const double (&factors)[14], double d) const;
};

static_assert(CNVBHBuga::kOffPrepTime == CNVBHBuga::kOffCrew + sizeof(CNVBHBuga::m_dCrew));
static_assert(CNVBHBuga::kOffDrillTime == CNVBHBuga::kOffPrepTime + sizeof(CNVBHBuga::m_nPrepTime));
static_assert(CNVBHBuga::kOffDrillFactor == CNVBHBuga::kOffDrillTime + sizeof(CNVBHBuga::m_nDrillTime));
static_assert(CNVBHBuga::kOffSetTime == CNVBHBuga::kOffDrillFactor + sizeof(CNVBHBuga::m_dDrillFactor));
static_assert(CNVBHBuga::kOffCleanTime == CNVBHBuga::kOffSetTime + sizeof(CNVBHBuga::m_nSetTime));
static_assert(CNVBHBuga::kOffExchangeCount == CNVBHBuga::kOffRCJointTime + 8);
static_assert(CNVBHBuga::kOffPipeJointTime == CNVBHBuga::kOffExchangeCount + sizeof(CNVBHBuga::m_nExchangeCount));
static_assert(CNVBHBuga::kOffHJointTime == CNVBHBuga::kOffPipeJointTime + sizeof(CNVBHBuga::m_nPipeJointTime));
static_assert(CNVBHBuga::kOffPadding == CNVBHBuga::kOffHJointTime + sizeof(CNVBHBuga::m_nHJointTime));
static_assert(CNVBHBuga::kOffThicknessFactor == CNVBHBuga::kOffPadding + 4);
static_assert(CNVBHBuga::kOffWorkFactor == CNVBHBuga::kOffThicknessFactor + sizeof(CNVBHBuga::m_dThicknessFactor));
static_assert(CNVBHBuga::kOffFillRate == CNVBHBuga::kOffSundriesRate + 8);
static_assert(CNVBHBuga::kOffMortarFactor == CNVBHBuga::kOffFillRate + sizeof(CNVBHBuga::m_nFillRate));
static_assert(CNVBHBuga::kOffBitType == CNVBHBuga::kOffRCConcFactor + sizeof(CNVBHBuga::m_dRCConcFactor));
static_assert(CNVBHBuga::kOffWear0 == CNVBHBuga::kOffBitType + sizeof(CNVBHBuga::m_nBitType));
static_assert(CNVBHBuga::kOffWear3 == CNVBHBuga::kOffWear2 + sizeof(CNVBHBuga::m_dWear2));
static_assert(CNVBHBuga::kOffWear6 == CNVBHBuga::kOffWear4 + sizeof(CNVBHBuga::m_dWear4));
static_assert(CNVBHBuga::kRecordSize == CNVBHBuga::kOffWear5 + sizeof(CNVBHBuga::m_dWear5));
