/*
 * Holds the boring-machine tables, fills them with defaults, copies them page by page and answers
 * lookups by pile kind, size and length. Each lookup first turns its measurements into class
 * numbers and then reads one array, answering 0.0 where no class fits. Values lists the arrays as
 * one sequence, while loading and saving are passed on to the shared archive helpers. The lookups
 * read whatever the arrays hold, so the tables must be loaded or copied first.
 */
#include "data/buga_mboring14.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/buga_archive.h"
#include "data/buga_common.h"
#include "data/pile_kinds.h"

using buga::Elements;

namespace {

// The bounds come from the array's own type, so a resized field needs no change here. The sign is
// tested before the cast, since a negative index would become a huge unsigned number.
template <typename A>
bool InRange(const A&, int i) {
    return i >= 0 && std::size_t(i) < std::extent_v<A, 0>;
}

template <typename A>
bool InRange(const A& a, int row, int col) {
    return InRange(a, row) && col >= 0 && std::size_t(col) < std::extent_v<A, 1>;
}

// Both arguments share one array type, so the element counts are equal.
template <typename A>
void Copy(A& to, const A& from) {
    auto d = Elements(to);
    auto s = Elements(from);
    std::copy(s.begin(), s.end(), d.begin());
}

}  // namespace

// The spans point into this object and must not outlive it. Their lengths add up to 85, the
// kValueCount from which kFileSize is worked out; a new field has to be added here and counted
// there.
std::array<std::span<double>, 14> CNVMBoringBuga::Values() {
    return {Elements(m_dCrew),
            Elements(m_dDrillDays),
            Elements(m_dSetupDays),
            Elements(m_dPipeWeldDays),
            Elements(m_dHBeamWeldDays),
            Elements(m_dThicknessFactor),
            Elements(m_dMiscRate),
            Elements(m_dHBeamFillDays),
            Elements(m_dPipeFillDays),
            Elements(m_dMortarLoss),
            Elements(m_dHBeamMortarLossRate),
            Elements(m_dMortarLossRate),
            Elements(m_dConcreteLossRate),
            Elements(m_dBitWearRate)};
}

BOOL CNVMBoringBuga::LoadSave(int save) { return buga_archive::LoadSave(*this, save); }

bool CNVMBoringBuga::Serialize(platform::ArchiveReader& ar) { return buga_archive::Serialize(*this, ar); }

void CNVMBoringBuga::Serialize(platform::ArchiveWriter& ar) { buga_archive::Serialize(*this, ar); }

void CNVMBoringBuga::SetDefaults() {
    buga::Fill(m_dCrew, {1.0, 2.0, 2.0, 0.75});
    buga::Fill(m_dDrillDays, {0.15, 0.07, 0.24, 0.34, 0.44});
    buga::Fill(m_dSetupDays, {0.60, 0.76, 0.93, 1.10, 0.57, 0.74, 0.90, 1.07, 1.17, 1.50, 1.83, 2.17});
    buga::Fill(m_dPipeWeldDays, {0.08, 0.12, 0.15, 0.18});
    buga::Fill(m_dHBeamWeldDays, {0.08, 0.20, 0.43, 0.43});
    buga::Fill(m_dThicknessFactor, {1.0, 1.6, 2.15, 2.86, 2.86});
    // Sundries are kept as a percentage, unlike the loss rates below, which are fractions.
    m_dMiscRate = 23.0;
    buga::Fill(m_dHBeamFillDays, {0.09, 0.15, 0.21, 0.27, 0.16, 0.31, 0.47, 0.62});
    buga::Fill(m_dPipeFillDays, {0.10, 0.18, 0.23, 0.30, 0.14, 0.28, 0.42, 0.60});
    buga::Fill(m_dMortarLoss, {0.6, 0.5, 0.2, 0.6, 0.5, 0.2});
    m_dHBeamMortarLossRate = 0.1;
    m_dMortarLossRate = 0.3;
    m_dConcreteLossRate = 0.02;
    // The values fill rows of five, which the line breaks do not follow: row 0 is 14, 14, 14, 14,
    // 24 and row 1 is 16, 35, 35, 35, 62.
    buga::Fill(m_dBitWearRate, {14, 14, 14, 14, 24, 16, 35, 35, 35, 62, 14, 35, 45, 45, 80,  //
                                9,  35, 45, 45, 80, 7,  35, 45, 45, 80});
}

// Only table values are copied; the signature and version of this object stay as they are. The
// tests are independent ifs so that part 0 passes through all of them.
void CNVMBoringBuga::CopyPart(const CNVMBoringBuga& source, int part) {
    if (part == 0 || part == 1) {
        Copy(m_dCrew, source.m_dCrew);
        Copy(m_dDrillDays, source.m_dDrillDays);
        Copy(m_dSetupDays, source.m_dSetupDays);
    }
    if (part == 0 || part == 2) {
        Copy(m_dPipeWeldDays, source.m_dPipeWeldDays);
        Copy(m_dHBeamWeldDays, source.m_dHBeamWeldDays);
        Copy(m_dThicknessFactor, source.m_dThicknessFactor);
        m_dMiscRate = source.m_dMiscRate;
    }
    if (part == 0 || part == 3) {
        Copy(m_dHBeamFillDays, source.m_dHBeamFillDays);
        Copy(m_dPipeFillDays, source.m_dPipeFillDays);
        Copy(m_dMortarLoss, source.m_dMortarLoss);
        m_dHBeamMortarLossRate = source.m_dHBeamMortarLossRate;
        m_dMortarLossRate = source.m_dMortarLossRate;
        m_dConcreteLossRate = source.m_dConcreteLossRate;
    }
    if (part == 0 || part == 4) Copy(m_dBitWearRate, source.m_dBitWearRate);
}

// The getters and setters of the array fields that are called (one index or two).
#define MBORING_GET_1(Name, field) \
    double CNVMBoringBuga::Get##Name(int i) const { return InRange(field, i) ? field[i] : 0.0; }
// An index out of range is dropped silently, so a caller gets no sign that nothing was stored.
#define MBORING_SET_1(Name, field)                    \
    void CNVMBoringBuga::Set##Name(int i, double v) { \
        if (InRange(field, i)) field[i] = v;          \
    }
#define MBORING_GET_2(Name, field) \
    double CNVMBoringBuga::Get##Name(int r, int c) const { return InRange(field, r, c) ? field[r][c] : 0.0; }
#define MBORING_SET_2(Name, field)                           \
    void CNVMBoringBuga::Set##Name(int r, int c, double v) { \
        if (InRange(field, r, c)) field[r][c] = v;           \
    }

// The suffix must match the number of indexes of the field, and each accessor made here needs its
// declaration in the class.
MBORING_GET_1(Crew, m_dCrew)
MBORING_SET_1(Crew, m_dCrew)
MBORING_GET_1(DrillDays, m_dDrillDays)
MBORING_GET_2(SetupDays, m_dSetupDays)
MBORING_SET_2(SetupDays, m_dSetupDays)
MBORING_GET_1(ThicknessFactor, m_dThicknessFactor)
MBORING_GET_2(HBeamFillDays, m_dHBeamFillDays)
MBORING_SET_2(MortarLoss, m_dMortarLoss)
MBORING_GET_2(BitWearRate, m_dBitWearRate)
MBORING_SET_2(BitWearRate, m_dBitWearRate)

#undef MBORING_GET_1
#undef MBORING_SET_1
#undef MBORING_GET_2
#undef MBORING_SET_2

int CNVMBoringBuga::LengthClass(double L) { return buga::ClassAtMost(L, -INFINITY, {9.0, 18.0, 27.0, 35.0}); }

// The kind is used directly as the row, so kinds from kPileSinglePipe to kPilePipeWithH must stay
// within rows 0 to 2. A double pipe has no row of its own and takes twice the single-pipe days,
// which is why it is handled before the range test.
double CNVMBoringBuga::LookupSetupDays(int kind, double L) const {
    const int c = LengthClass(L);
    if (c < 0) return 0.0;
    if (kind == kPileDoublePipe) return 2.0 * m_dSetupDays[kPileSinglePipe][c];
    if (kind < kPileSinglePipe || kind > kPilePipeWithH) return 0.0;
    return m_dSetupDays[kind][c];
}

double CNVMBoringBuga::LookupFillDays(int kind, double L, double size) const {
    const int c = LengthClass(L);
    if (c < 0) return 0.0;
    if (kind == kPileHSection) {
        // The open last bound puts everything from 350 mm up in row 1, and the separate test then
        // cuts off above 510. A bound of 510 in the list would refuse exactly 510 mm. By default,
        // 350 mm at 10 m reads row 1, class 1: 0.31.
        const int row = buga::ClassBelow(size, 190.0, {350.0, INFINITY});
        if (row < 0 || size > 510.0) return 0.0;
        return m_dHBeamFillDays[row][c];
    }
    if (!IsPipePileKind(kind)) return 0.0;
    // Pipes change rows at 400 mm, so the same 350 mm at 10 m stays in row 0 and gives 0.18.
    const int row = buga::ClassBelow(size, 190.0, {400.0, INFINITY});
    if (row < 0 || size > 510.0) return 0.0;
    return m_dPipeFillDays[row][c];
}

// A bound belongs to the class above it: 300 mm is class 1, 0.12 by default. Any finite diameter
// from 170 mm up has a class.
double CNVMBoringBuga::LookupPipeWeldDays(double D) const {
    const int c = buga::ClassBelow(D, 170.0, {300.0, 400.0, 500.0, INFINITY});
    return c < 0 ? 0.0 : m_dPipeWeldDays[c];
}

double CNVMBoringBuga::LookupHBeamWeldDays(int H, int B) const {
    if (H <= 0 || B <= 0) return 0.0;
    // The sum is formed in 64 bits so that large int sizes cannot overflow. For H 300 and B 300 it
    // is 600 + 1200 = 1800, class 2, which gives 0.43 by default.
    const std::int64_t s = 2 * std::int64_t(H) + 4 * std::int64_t(B);
    const int c = s <= 1050 ? 0 : s <= 1500 ? 1 : s <= 2100 ? 2 : 3;
    return m_dHBeamWeldDays[c];
}

double CNVMBoringBuga::LookupThicknessFactor(double t) const {
    // Zero must be refused here because ClassAtMost with a lower limit of 0.0 would put it in
    // class 0; the negated form catches NaN as well.
    if (!(t > 0.0)) return 0.0;
    const int c = buga::ClassAtMost(t, 0.0, {15.0, 20.0, 25.0, 30.0, INFINITY});
    return c < 0 ? 0.0 : m_dThicknessFactor[c];
}

double CNVMBoringBuga::LookupMortarLoss(int kind, double size) const {
    // H-sections have one rate for every size, so the size is not checked for them.
    if (kind == kPileHSection) return m_dHBeamMortarLossRate;
    int row;
    if (kind == kPileSinglePipe || kind == kPileDoublePipe) {
        row = 0;
    } else if (kind == kPilePipeWithH) {
        row = 1;
    } else {
        return 0.0;
    }
    const int c = buga::ClassAtMost(size, 190.0, {250.0, 425.0, 510.0});
    return c < 0 ? 0.0 : m_dMortarLoss[row][c];
}

// Both indexes are checked before the array is read. A size of 320 mm still belongs to row 1, so
// with soil column 4 the default answer is 62 percent.
double CNVMBoringBuga::LookupBitWearRate(double size, int soilColumn) const {
    const int row = buga::ClassAtMost(size, 190.0, {220.0, 320.0, 425.0, 475.0, 510.0});
    if (row < 0 || soilColumn < 0 || soilColumn > 4) return 0.0;
    return m_dBitWearRate[row][soilColumn];
}
