/*
 * Works out a drilling time as soil rate x wall-thickness factor x table days, for steel pipes or
 * H-steel according to the mode. The tables get defaults and are then read from the record file;
 * an object made for a mode copies them from such a record. CalcDrillTime classifies length,
 * thickness and diameter, while AverageSoilRate weights the soil factors by layer thickness.
 */
#include "data/buga_mdown14.h"

#include <algorithm>
#include <cmath>

#include "data/buga_common.h"
#include "data/dositu_kind.h"

// Loading is left to the temporary record; this object takes over its values and adds the mode.
CNVMDownBuga::CNVMDownBuga(Mode mode) : CNVMDownBuga(CNVMDownBuga(FALSE), mode) {}

CNVMDownBuga::CNVMDownBuga(const CNVMDownBuga& record, Mode mode) : CNVBugaFile(FALSE) {
    m_cMode = static_cast<signed char>(mode);
    CopyRecord(record);
}

// Load uses the path, so the path is set first. The result of Load is not kept.
CNVMDownBuga::CNVMDownBuga(BOOL writable) : CNVBugaFile(writable) {
    m_strPath = MakeBugaPath(kFileName);
    Load();
}

// The defaults must come before Read; set afterwards, they would overwrite the values from the
// file.
BOOL CNVMDownBuga::Load() {
    m_nSize = kRecordSize;
    SetDefaults();
    return Read();
}

void CNVMDownBuga::SetDefaults() {
    m_cNoClass = -1;
    buga::Fill(m_dCrew, {1.0, 1.0, 2.0, 1.0, 1.0});
    buga::Fill(m_dSoilFactor, {0.71, 0.56, 0.91, 1.57, 1.0, 1.18, 1.43, 1.81});
    // Each group of three is one thickness class over the three length classes, four groups on the
    // first line and three on the second.
    buga::Fill(m_dThicknessFactor, {1.0, 1.11, 1.17, 1.0, 1.12, 1.18, 1.0, 1.13, 1.19, 1.0, 1.15, 1.22,  //
                                    1.0, 1.17, 1.23, 1.0, 1.19, 1.25, 1.0, 1.2,  1.28});
    // Each line is one diameter class and each column one of the six classes of LengthClass5.
    buga::Fill(m_dPipeDays, {0.46, 0.81, 1.06, 1.37, 1.65, 1.86,  //
                             0.48, 0.86, 1.12, 1.47, 1.77, 1.97,  //
                             0.49, 0.88, 1.14, 1.48, 1.79, 2.0,   //
                             0.53, 0.93, 1.2,  1.56, 1.91, 2.13,  //
                             0.58, 1.03, 1.37, 1.77, 2.15, 2.41,  //
                             0.59, 1.06, 1.38, 1.78, 2.17, 2.43});
    buga::Fill(m_dHSteelDays, {0.46, 0.81, 1.21, 1.56, 1.91, 2.25,  //
                               0.48, 0.86, 1.29, 1.66, 2.03, 2.37,  //
                               0.49, 0.88, 1.3,  1.68, 2.04, 2.41,  //
                               0.53, 0.93, 1.38, 1.78, 2.17, 2.55,  //
                               0.58, 1.03, 1.52, 1.99, 2.4,  2.83,  //
                               0.59, 1.06, 1.56, 2.01, 2.41, 2.84});
    m_dMortarLoss = 0.2;
    m_dConcreteLoss = 0.1;
    m_dReserved = 0.3;
    m_dMiscRate = 0.35;
}

// The sequence of calls fixes where each value lies in the file; swapping two of them would load
// existing files into the wrong fields.
void CNVMDownBuga::Layout(platform::RecordIO& io) {
    buga::Field(io, m_dCrew);
    buga::Field(io, m_dSoilFactor);
    buga::Field(io, m_dThicknessFactor);
    buga::Field(io, m_dPipeDays);
    buga::Field(io, m_dHSteelDays);
    buga::Field(io, m_dMortarLoss);
    buga::Field(io, m_dConcreteLoss);
    buga::Field(io, m_dReserved);
    buga::Field(io, m_dMiscRate);
}

signed char CNVMDownBuga::LengthClass(double L) const {
    return static_cast<signed char>(buga::ClassAtMost(L, -INFINITY, {12.0, 24.0, 30.0}));
}

// Sorts into six classes of 5 m each, finer than LengthClass but also ending at 30 m: 12 m is
// class 2 here and class 0 there.
signed char CNVMDownBuga::LengthClass5(double L) const {
    return static_cast<signed char>(buga::ClassAtMost(L, -INFINITY, {5.0, 10.0, 15.0, 20.0, 25.0, 30.0}));
}

// A bound opens the next class, so 13.0 mm is class 1, and 36 mm or more is class 6 without an
// upper limit.
signed char CNVMDownBuga::ThicknessClass(double t) const {
    return static_cast<signed char>(buga::ClassBelow(t, 0.1, {13.0, 17.0, 21.0, 25.0, 30.0, 36.0, INFINITY}));
}

// A bound closes its class: 570 mm is class 0, while sizes below 510 or above 1000 mm have none.
signed char CNVMDownBuga::DiameterClass(double d) const {
    return static_cast<signed char>(buga::ClassAtMost(d, 510.0, {570.0, 640.0, 720.0, 800.0, 900.0, 1000.0}));
}

// Soil classes count from 1 and are not in column order: class 1 reads column 2 (0.91 by default)
// and class 8 column 3 (1.57).
signed char CNVMDownBuga::SoilColumn(signed char soilClass) const {
    static constexpr signed char kColumn[] = {2, 0, 1, 4, 5, 6, 7, 3};
    if (soilClass < 1 || soilClass > 8) return m_cNoIndex;
    return kColumn[soilClass - 1];
}

double CNVMDownBuga::AverageSoilRate(double netLength, double requiredDepth, const double layerBottom[10],
                                     const int soilCode[10]) const {
    CNVDosituKind kind;
    auto factorOf = [&](int code) {
        const int soilClass = kind.ToMDownSoilClass(code);
        // Undrilled soil is picked out by name before the column lookup, so it counts as 0 and
        // does not void the average.
        if (kind.GetMDownSoilName(soilClass) == "削孔なし") return 0.0;
        const signed char column = SoilColumn(static_cast<signed char>(soilClass));
        return column == m_cNoIndex ? m_dNoValue : m_dSoilFactor[column];
    };
    return buga::WeightedSoilRate(netLength, requiredDepth, layerBottom, soilCode, factorOf, double(m_cNoClass));
}

// With the default tables, a 600 mm pipe of 14 mm wall and 14 m length at a soil rate of 1.0 gives
// 1.0 x 1.12 x 1.12 = 1.2544.
double CNVMDownBuga::CalcDrillTime(double size, double thickness, double netLength, double pileLength,
                                   double requiredDepth, const double layerBottom[10], const int soilCode[10],
                                   signed char beyondLimit, double layerTableBottom) const {
    // Soil data that stops short of the required depth gives no rate.
    const double rate = layerTableBottom < requiredDepth
                            ? m_dNoValue
                            : AverageSoilRate(netLength, requiredDepth, layerBottom, soilCode);
    // Both length classes come from the pile length; the net length is used only in the soil rate.
    // The two tables divide length differently, hence two indexes, and beyondLimit forces the last
    // class of each.
    const signed char c3 = beyondLimit != 0 ? 2 : LengthClass(pileLength);
    const signed char c6 = beyondLimit != 0 ? 5 : LengthClass5(pileLength);

    double factor;
    double days;
    if (m_cMode == static_cast<signed char>(Mode::Pipe)) {
        const signed char t = ThicknessClass(thickness);
        // Both indexes are tested before the table is read, since a class of none is not a valid
        // subscript.
        factor = t == m_cNoIndex || c3 == m_cNoIndex ? m_dNoValue : m_dThicknessFactor[t][c3];
        const signed char u = DiameterClass(size);
        days = u == m_cNoIndex || c6 == m_cNoIndex ? m_dNoValue : m_dPipeDays[u][c6];
    } else if (m_cMode == static_cast<signed char>(Mode::HSteel)) {
        // H-steel has no wall-thickness correction, so the thickness argument has no effect in
        // this mode.
        factor = 1.0;
        const signed char u = DiameterClass2(size);
        days = u == m_cNoIndex || c6 == m_cNoIndex ? m_dNoValue : m_dHSteelDays[u][c6];
    } else {
        return m_dNoValue;
    }
    if (rate == -1.0 || factor == -1.0 || days == -1.0) return m_dNoValue;
    return rate * factor * days;
}
