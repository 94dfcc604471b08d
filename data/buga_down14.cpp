/*
 * Works out the days to drill one pile by multiplying a thickness-weighted soil rate, a
 * wall-thickness factor and the days listed for a size and length class. The tables start from
 * built-in defaults and are then read from the record file; an object for one method and option
 * copies them from such a record. CalcPileDays turns its inputs into class numbers first, and an
 * input without a class ends in a none value or a special negative answer instead of a product.
 */
#include "data/buga_down14.h"

#include <algorithm>
#include <cmath>

#include "data/buga_common.h"
#include "data/dositu_kind.h"

// The temporary built with FALSE does the loading; its values are then copied into this object.
CNVDownBuga::CNVDownBuga(signed char method, signed char option) : CNVDownBuga(CNVDownBuga(FALSE), method, option) {}

CNVDownBuga::CNVDownBuga(const CNVDownBuga& record, signed char method, signed char option) : CNVBugaFile(FALSE) {
    m_cMethod = method;
    m_cOption = option;
    CopyRecord(record);
}

// The path must be set before Load, which reads from it. The result of Load is dropped here, so a
// failed read does not show in the constructor.
CNVDownBuga::CNVDownBuga(BOOL writable) : CNVBugaFile(writable) {
    m_strPath = MakeBugaPath(kFileName);
    Load();
}

// Defaults go in before Read, so a value that the read does not replace keeps its default.
BOOL CNVDownBuga::Load() {
    m_nSize = kRecordSize;
    SetDefaults();
    return Read();
}

void CNVDownBuga::SetDefaults() {
    m_cNoClass = -1;
    // Values run job by job with the two methods side by side: the third pair, 1 and 2, means one
    // ordinary worker with the crane and two with the boring machine.
    buga::Fill(m_dCrew, {1, 1, 2, 2, 1, 2, 1, 1});
    buga::Fill(m_dSoilFactor, {0.68, 0.97, 0.95, 1.02, 1.0, 1.05, 1.27});
    buga::Fill(m_dThicknessFactor, {1.0, 1.0, 1.0, 1.0, 1.04, 1.06, 1.0, 1.09, 1.13, 1.0, 1.15, 1.21, 1.0, 1.15, 1.21});
    m_dMortarLossRate = 0.3;
    m_dConcreteLossRate = 0.02;
    m_dMiscRate = 0.18;
    m_dMortarFillLossRate = 0.23;
    // Each line is one diameter class, holding three length classes of two methods each; 1.47 in
    // the first line is [0][1][0].
    buga::Fill(m_dPipeDays, {0.74, 0.75, 1.47, 1.42, 2.08, 1.98,  //
                             0.75, 0.76, 1.52, 1.46, 2.15, 2.05,  //
                             0.77, 0.77, 1.56, 1.51, 2.22, 2.11,  //
                             0.78, 0.79, 1.60, 1.54, 2.28, 2.16,  //
                             0.80, 0.80, 1.65, 1.59, 2.36, 2.23,  //
                             0.83, 0.84, 1.75, 1.68, 2.52, 2.38,  //
                             0.87, 0.87, 1.86, 1.78, 2.67, 2.52});
    buga::Fill(m_dHBeamDays, {0.74, 0.75, 1.47, 1.42, 2.07, 1.97,  //
                              0.75, 0.76, 1.52, 1.47, 2.16, 2.05,  //
                              0.78, 0.78, 1.61, 1.55, 2.30, 2.18,  //
                              0.80, 0.81, 1.69, 1.63, 2.43, 2.30,  //
                              0.84, 0.84, 1.81, 1.74, 2.63, 2.48,  //
                              0.87, 0.87, 1.94, 1.85, 2.84, 2.68,  //
                              0.88, 0.88, 2.06, 1.96, 3.06, 2.88});
}

// The order of these calls is the file format. It differs from the order in SetDefaults, and the
// offset assertions in the header do not check it, so keep it in step with the declarations.
void CNVDownBuga::Layout(platform::RecordIO& io) {
    buga::Field(io, m_dCrew);
    buga::Field(io, m_dSoilFactor);
    buga::Field(io, m_dHBeamDays);
    buga::Field(io, m_dThicknessFactor);
    buga::Field(io, m_dMortarLossRate);
    buga::Field(io, m_dConcreteLossRate);
    buga::Field(io, m_dMiscRate);
    buga::Field(io, m_dPipeDays);
    buga::Field(io, m_dMortarFillLossRate);
}

// Only the method is checked; job must be 0 to 3, as the four crew getters pass it.
double CNVDownBuga::Crew(int job) const { return HasMethod() ? m_dCrew[job][m_cMethod] : m_dNoValue; }

double CNVDownBuga::GetMortarFillLossRate(double, signed char) const { return m_dMortarFillLossRate; }

double CNVDownBuga::GetLossRate(double size, signed char fillKind) const {
    // Written as a negated range so that a NaN size is refused too.
    if (!(size >= 170.0 && size <= 580.0)) return m_dNoValue;
    if (fillKind == 0) return m_dMortarLossRate;
    if (fillKind == 1) return m_dConcreteLossRate;
    return m_dNoValue;
}

// There is no lower limit, so a zero or negative length falls in class 0.
signed char CNVDownBuga::LengthClass(double L) const {
    return static_cast<signed char>(buga::ClassAtMost(L, -INFINITY, {12.0, 24.0, 30.0}));
}

// The bounds follow two rules, so neither shared class helper fits: 15, 21 and 27 open the next
// class, while 30 still belongs to class 3. Thus 15.0 gives 1, 30.0 gives 3 and 30.1 gives 4.
signed char CNVDownBuga::ThicknessClass(double t) const {
    if (!std::isfinite(t) || t < 0.1) return m_cNoIndex;
    if (t < 15.0) return 0;
    if (t < 21.0) return 1;
    if (t < 27.0) return 2;
    if (t <= 30.0) return 3;
    return 4;
}

signed char CNVDownBuga::PipeDiameterClass(double D) const {
    return static_cast<signed char>(buga::ClassAtMost(D, 170.0, {220.0, 270.0, 320.0, 360.0, 430.0, 510.0, 580.0}));
}

// The bounds differ from those for pipes: 300 mm is class 1 here but class 2 in PipeDiameterClass.
signed char CNVDownBuga::HBeamDiameterClass(double D) const {
    return static_cast<signed char>(buga::ClassAtMost(D, 170.0, {220.0, 320.0, 360.0, 430.0, 500.0, 570.0, 580.0}));
}

// Groups count from 1 and the columns are in another order: group 1 uses column 2 (0.95 by
// default) and group 7 column 3 (1.02).
signed char CNVDownBuga::SoilColumn(signed char group) const {
    static constexpr signed char kColumn[] = {2, 0, 1, 4, 5, 6, 3};
    if (group < 1 || group > 7) return m_cNoIndex;
    return kColumn[group - 1];
}

double CNVDownBuga::AverageSoilRate(double netDrillLength, double requiredDepth, const double layerBottom[10],
                                    const int soilCode[10]) const {
    CNVDosituKind kind;
    auto factorOf = [&](int code) {
        const int group = kind.ToDownSoilClass(code);
        // This test comes before the column lookup so that an undrilled layer adds 0 to the sum;
        // without a column it would turn the whole rate into the none value.
        if (kind.GetDownSoilName(group) == "削孔なし") return 0.0;
        const signed char column = SoilColumn(static_cast<signed char>(group));
        return column == m_cNoIndex ? m_dNoValue : m_dSoilFactor[column];
    };
    return buga::WeightedSoilRate(netDrillLength, requiredDepth, layerBottom, soilCode, factorOf, m_dNoValue);
}

// With the default tables, a 300 mm pipe of 16 mm wall, 20 m net length, the crane and a soil rate
// of 1.0 gives 1.0 x 1.04 x 1.56 = 1.6224 days.
double CNVDownBuga::CalcPileDays(double size, double thickness, double netDrillLength, double /*pileLength*/,
                                 double requiredDepth, const double layerBottom[10], const int soilCode[10],
                                 BOOL beyondLimit, double layerTableBottom) const {
    // When the layer table ends above the required depth, the soil is not known all the way down
    // and no rate is formed.
    const double soilRate = layerTableBottom < requiredDepth
                                ? m_dNoValue
                                : AverageSoilRate(netDrillLength, requiredDepth, layerBottom, soilCode);
    // With beyondLimit set, a length over 30 m is priced in the longest class; otherwise it ends
    // here, before the soil rate is looked at.
    const signed char lc = beyondLimit ? 2 : LengthClass(netDrillLength);
    if (lc == m_cNoIndex) return kLengthOutOfRange;

    double factor;
    double days;
    if (m_cOption == 0) {
        const signed char tc = ThicknessClass(thickness);
        factor = tc == m_cNoIndex ? m_dNoValue : m_dThicknessFactor[tc][lc];
        const signed char dc = PipeDiameterClass(size);
        days = dc == m_cNoIndex || !HasMethod() ? m_dNoValue : m_dPipeDays[dc][lc][m_cMethod];
        // Tested before the common check below so that a pipe entry of -1.0 gets its own answer.
        if (days == -1.0) return kPipeNotInTable;
    } else if (m_cOption == 1) {
        factor = 1.0;
        const signed char dc = HBeamDiameterClass(size);
        days = dc == m_cNoIndex || !HasMethod() ? m_dNoValue : m_dHBeamDays[dc][lc][m_cMethod];
    } else {
        return m_dNoValue;
    }
    // The none value is an ordinary number, so it has to be caught before it enters the product.
    if (soilRate == m_dNoValue || factor == m_dNoValue || days == m_dNoValue) return m_dNoValue;
    return soilRate * factor * days;
}
