/*
 * Supplies the built-in BH productivity values, maps them to their file record and answers lookups
 * on them. Construction sets the path and loads the record, with the defaults filled in before the
 * file is read. A lookup first turns a diameter, length or soil code into a small class number,
 * then uses it to index the tables. A classifier without a match returns m_cNoIndex, which has to
 * be tested before indexing; the lookups turn it into their own no-data value.
 */
#include "data/buga_bh14.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "data/buga_common.h"
#include "data/dositu_kind.h"
#include "data/pile_kinds.h"
#include "platform/core/rounding.h"

CNVBHBuga::CNVBHBuga(BOOL writable) : CNVBugaFile(writable) {
    m_strPath = MakeBugaPath(kFileName);
    Load();
}

// The defaults go in before Read, so they are never laid over values taken from the file. The
// result is that of Read alone.
BOOL CNVBHBuga::Load() {
    m_nSize = kRecordSize;
    SetDefaults();
    return Read();
}

// In these tables -1 marks a value that is not given, while 0 is an ordinary value.
void CNVBHBuga::SetDefaults() {
    m_nNoData = -1;
    m_nNoRow = -1;
    buga::Fill(m_dCrew, {1, 1, 1, 2, 1});
    buga::Fill(m_nPrepTime, {150, 80});
    buga::Fill(m_nDrillTime, {70, 30, 35, 130, 95, 130, 170, 0, 40, 20, 30, 90, 60, 120, 155, 0});
    buga::Fill(m_dDrillFactor, {0.85, 0.9, 0.95, 1.0, 1.03, 1.05, 1.1, 1.15, 1.2, 1.25, 1.3, 1.35, 1.4, 1.45});
    // Setting times of the pipe with an H-section inside and of the double
    // pipe are those of their parts.
    buga::Fill(m_nSetTime, {6, 4, 0, 0, 6, 3, 2, 0, 0, 3});
    // Runs after the fill because it overwrites the zeros left in columns 2 and 3: the winch row
    // becomes 6, 4, 10, 12, 6 and the truck crane row 3, 2, 5, 6, 3.
    for (auto& row : m_nSetTime) {
        row[2] = row[0] + row[1];
        row[3] = row[0] + row[0];
    }
    m_dCleanTime = 30.0;
    m_dRCJointTime = 15.0;
    buga::Fill(m_nExchangeCount, {0, 0, 0});
    buga::Fill(m_nPipeJointTime, {-1, 25, -1, 35, 25, 50, 25, 65, 30, 75, 30, 85, 35, 100, 35, 110, 40, 125, -1, -1});
    buga::Fill(m_nHJointTime, {-1, -1, -1, -1, 40, 55, 70, 105, 145, -1});
    buga::Fill(m_dThicknessFactor, {1.0, 1.4, 1.9, 2.5, 3.2, 3.2});
    m_dWorkFactor = 1.0;
    m_dSundriesRate = 0.13;
    buga::Fill(m_nFillRate, {6, 4});
    buga::Fill(m_dMortarFactor, {1.25, 1.25, 1.25, 1.2, 1.2, 1.2, 1.2, 1.2, 1.15, 1.15, 1.15, 1.1, 1.1, 1.1});
    // Both copies need m_dMortarFactor already filled. They are separate record fields, so a file
    // may hold different values for each.
    std::copy(std::begin(m_dMortarFactor), std::end(m_dMortarFactor), m_dConcMortarFactor);
    std::copy(std::begin(m_dMortarFactor), std::end(m_dMortarFactor), m_dConcFactor);
    // The five leading -1 entries are the diameter classes up to 650 mm, the same ones
    // GetIntByKind refuses for concrete piles.
    buga::Fill(m_dRCConcFactor, {-1, -1, -1, -1, -1, 1.2, 1.2, 1.2, 1.15, 1.15, 1.15, 1.1, 1.1, 1.1});
    buga::Fill(m_nBitType, {1, 1, 1, 2, 2, 2, 2, 0});
    buga::Fill(m_dWear0, {0.015, 0.018, 0.021, 0.023, 0.013, 0.015, 0.019, 0.021, 2.8, 3.1, 3.4, 3.8});
    buga::Fill(m_dWear1, {0.006, 0.009, 0.012, 0.014, 0.007, 0.009, 0.011, 0.012, 2.1, 2.3, 2.5, 2.7});
    buga::Fill(m_dWear2, {0.005, 0.007, 0.01, 0.012, 0.006, 0.007, 0.009, 0.01, 0.9, 0.9, 1.1, 1.3});
    // Rows 3-6 have values for the smallest diameter group only:
    // bit, drill collar, sub-socket, rod, bentonite.
    auto rock = [](double(&block)[5][4], std::initializer_list<double> items) {
        // The list may hold at most five items, one per block row; nothing here checks the bound.
        int i = 0;
        for (double v : items) {
            block[i][0] = v;
            block[i][1] = block[i][2] = block[i][3] = -1.0;
            ++i;
        }
    };
    rock(m_dWear3, {0.062, 0.0018, 0.002, 0.009, 2.8});
    rock(m_dWear4, {0.022, 0.0012, 0.001, 0.009, 2.1});
    rock(m_dWear5, {0.029, 0.0018, 0.0012, 0.011, 1.9});
    rock(m_dWear6, {0.038, 0.0023, 0.0016, 0.014, 1.5});
}

// The order of these calls is the file format and has to agree with the kOff constants in the
// header. Moving a field would make existing files read into the wrong tables.
void CNVBHBuga::Layout(platform::RecordIO& io) {
    buga::Field(io, m_dCrew);
    buga::Field(io, m_nPrepTime);
    buga::Field(io, m_nDrillTime);
    buga::Field(io, m_dDrillFactor);
    buga::Field(io, m_nSetTime);
    buga::Field(io, m_dCleanTime);
    buga::Field(io, m_dRCJointTime);
    buga::Field(io, m_nExchangeCount);
    buga::Field(io, m_nPipeJointTime);
    buga::Field(io, m_nHJointTime);
    // The ten 32-bit joint times end at offset 412; the padding brings the following doubles to
    // 416, a multiple of 8.
    io.Pad(4);
    buga::Field(io, m_dThicknessFactor);
    buga::Field(io, m_dWorkFactor);
    buga::Field(io, m_dSundriesRate);
    buga::Field(io, m_nFillRate);
    buga::Field(io, m_dMortarFactor);
    buga::Field(io, m_dConcMortarFactor);
    buga::Field(io, m_dConcFactor);
    buga::Field(io, m_dRCConcFactor);
    buga::Field(io, m_nBitType);
    buga::Field(io, m_dWear0);
    buga::Field(io, m_dWear1);
    buga::Field(io, m_dWear2);
    buga::Field(io, m_dWear3);
    buga::Field(io, m_dWear4);
    // Block 6 comes before block 5 in the record. Sorting these two lines would swap the wear of
    // soil rows 5 and 6.
    buga::Field(io, m_dWear6);
    buga::Field(io, m_dWear5);
}

// Each limit belongs to the class it closes: 620 mm gives class 4 (up to 650), and 1500 mm gives
// 13, the last index of the 14-entry factor tables.
signed char CNVBHBuga::DiameterClass(double d) const {
    return static_cast<signed char>(buga::ClassAtMost(
        d, 450.0,
        {450.0, 500.0, 550.0, 600.0, 650.0, 700.0, 800.0, 900.0, 1000.0, 1100.0, 1200.0, 1300.0, 1400.0, 1500.0}));
}

signed char CNVBHBuga::SizeClass(double D) const {
    return static_cast<signed char>(
        buga::ClassAtMost(D, -INFINITY, {200.0, 300.0, 400.0, 500.0, 600.0, 700.0, 800.0, 900.0, 1000.0, 1450.0}));
}

signed char CNVBHBuga::ThicknessClass(double t) const {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // values.
    if (!(t > 0.0)) return m_cNoIndex;
    return static_cast<signed char>(buga::ClassAtMost(t, 0.0, {12.0, 17.0, 22.0, 26.0, 30.0, INFINITY}));
}

signed char CNVBHBuga::HBeamSizeIndex(double H, double B) const {
    static constexpr double kSizes[] = {100, 125, 150, 175, 200, 250, 300, 350, 400};
    // 9 is a real index, the last entry of m_nHJointTime, and by default that entry is -1. Sizes
    // are compared exactly, so 201 x 201 also gives 9.
    if (H != B) return 9;
    for (int i = 0; i < 9; ++i) {
        if (H == kSizes[i]) return static_cast<signed char>(i);
    }
    return 9;
}

signed char CNVBHBuga::LengthClass(double x) const {
    // The limits differ in kind: 4.0 already gives class 1 and 12.0 class 2, but 30.0 still
    // belongs to class 2.
    if (!std::isfinite(x) || x < 0.0) return m_cNoIndex;
    if (x < 4.0) return 0;
    if (x < 12.0) return 1;
    if (x <= 30.0) return 2;
    return m_cNoIndex;
}

signed char CNVBHBuga::SoilRow(int bhSoilClass) const {
    // BH soil classes 1-8 to the table's soil rows.
    static constexpr signed char kRow[] = {kRowClay,      kRowSand,     kRowGravel,  kRowSoftRock1,
                                           kRowSoftRock2, kRowHardRock, kRowBoulder, kRowNoDrill};
    if (bhSoilClass < 1 || bhSoilClass > 8) return m_cNoIndex;
    // Soil classes count from 1 and follow another order than the rows: class 1 is clay, row 2,
    // and class 7 is boulders, row 3.
    return kRow[bhSoilClass - 1];
}

signed char CNVBHBuga::RodClass(int soilRow, double d) const {
    if (soilRow >= 0 && soilRow < 3) {
        if (d >= 450.0 && d <= 900.0) return 0;
        if (d > 900.0 && d <= 1500.0) return 1;
    } else if (soilRow >= 3 && soilRow <= 6) {
        if (d >= 450.0 && d <= 600.0) return 1;
    }
    return m_cNoIndex;
}

int CNVBHBuga::GetPrepTime(int movingMethod) const {
    if (movingMethod == 0) return m_nPrepTime[0];
    if (movingMethod == 1 || movingMethod == 2) return m_nPrepTime[1];
    return m_nNoData;
}

int CNVBHBuga::GetSoilDrillTime(int soilCode, int column, double d) const {
    const signed char r = SoilRow(CNVDosituKind().ToBHSoilClass(soilCode));
    if (r == m_cNoIndex || column < 0 || column > 1) return m_nNoData;
    bool applies;
    // These comparisons rely on the numeric order of the row constants: 0-2 soils, 3-6 boulders
    // and rock, 7 no drilling. Row 7 applies at any diameter and by default gives 0 minutes, not
    // m_nNoData.
    if (r <= kRowClay) {
        applies = d >= 450.0 && d <= 1500.0;
    } else if (r <= kRowHardRock) {
        applies = d >= 450.0 && d <= 600.0;
    } else {
        applies = true;
    }
    return applies ? m_nDrillTime[column][r] : m_nNoData;
}

double CNVBHBuga::DrillFactor(double d) const {
    const signed char c = DiameterClass(d);
    if (c == m_cNoIndex || m_dDrillFactor[c] < 0.0) return m_dNoValue;
    return m_dDrillFactor[c];
}

// Failure gives 0.0 here, not m_dNoValue. With the defaults, pile kind 0 set by winch at 800 mm
// over 10 m takes 6 x 10 x 1.1 = 66 minutes.
double CNVBHBuga::CalcSettingTime(int pileKind, int movingMethod, double d, double L) const {
    if (!IsPileKind(pileKind)) return 0.0;
    int t;
    if (movingMethod == 0) {
        t = m_nSetTime[0][pileKind];
    } else if (movingMethod == 1 || movingMethod == 2) {
        t = m_nSetTime[1][pileKind];
    } else {
        return 0.0;
    }
    const double f = DrillFactor(d);
    if (t < 0 || f == m_dNoValue) return 0.0;
    return t * L * f;
}

int CNVBHBuga::CalcDiameterScaled(double d) const {
    const double f = DrillFactor(d);
    if (f == m_dNoValue || m_dCleanTime < 0.0) return m_nNoData;
    return IntOr(f8_45(m_dCleanTime * f, 1.0), m_nNoData);
}

int CNVBHBuga::GetCountByLength(double x) const {
    const signed char c = LengthClass(x);
    return c == m_cNoIndex ? m_nNoData : m_nExchangeCount[c];
}

int CNVBHBuga::GetIntByKind(double d, int index) const {
    if (index < 0 || index > 1) return m_nNoData;
    if (index == 1) {
        const signed char c = DiameterClass(d);
        // Class 5 is the first above 650 mm. Index 0 does not look at the diameter at all.
        if (c == m_cNoIndex || c < 5) return m_nNoData;
    }
    return m_nFillRate[index];
}

// Unlike DrillFactor, this passes a negative table entry on as stored.
double CNVBHBuga::ByDiameter(const double (&factors)[14], double d) const {
    const signed char c = DiameterClass(d);
    return c == m_cNoIndex ? m_dNoValue : factors[c];
}

// The blocks have two layouts, so a kind is not itself a row: rods are in row 1 for soils but row
// 3 for boulders and rock. Collars and sockets exist only in the latter.
signed char CNVBHBuga::GetWearRow(int soilRow, int kind) const {
    if (soilRow == m_nNoRow || soilRow < 0 || soilRow >= kRowNoDrill) return m_cNoIndex;
    if (kind == kBit) return 0;
    if (soilRow <= kRowClay) {
        if (kind == kRod) return 1;
        if (kind == kBentonite) return 2;
        return m_cNoIndex;
    }
    switch (kind) {
    case kRod: return 3;
    case kBentonite: return 4;
    case kCollar: return 1;
    case kSocket: return 2;
    default: return m_cNoIndex;
    }
}

double CNVBHBuga::GetWearQty(int soilRow, int kind, double d) const {
    const signed char item = GetWearRow(soilRow, kind);
    const signed char c = DiameterClass(d);
    if (item == m_cNoIndex || c == m_cNoIndex) return m_dNoValue;
    // Groups end at 600, 900, 1200 and 1500 mm. A rod in gravel at 800 mm has class 6, group 1,
    // and so reads m_dWear0[1][1], 0.015 by default.
    const int g = c <= 3 ? 0 : c <= 7 ? 1 : c <= 10 ? 2 : 3;
    switch (soilRow) {
    case kRowGravel: return m_dWear0[item][g];
    case kRowSand: return m_dWear1[item][g];
    case kRowClay: return m_dWear2[item][g];
    case kRowBoulder: return m_dWear3[item][g];
    case kRowSoftRock1: return m_dWear4[item][g];
    case kRowSoftRock2: return m_dWear5[item][g];
    case kRowHardRock: return m_dWear6[item][g];
    default: return m_dNoValue;
    }
}

// Tells only whether the soil row's block has such an item; the quantity at a given diameter may
// still be -1.
BOOL CNVBHBuga::HasWearItem(int soilRow, int kind) const {
    return GetWearRow(soilRow, kind) != m_cNoIndex ? TRUE : FALSE;
}

std::string CNVBHBuga::GetBitTypeName(int soilRow) const {
    // Row 7 is accepted here, though GetWearRow rejects it.
    if (soilRow < 0 || soilRow > kRowNoDrill) return {};
    switch (m_nBitType[soilRow]) {
    case 0: return "メタルクラウン";
    case 1: return "ウィングビット";
    case 2: return "トリコンビット";
    default: return {};
    }
}

std::string CNVBHBuga::GetWearUnit(int kind) const {
    switch (kind) {
    case kBit:
    case kSocket: return "個";
    case kRod:
    case kCollar: return "本";
    case kBentonite: return "袋";
    default: return {};
    }
}
