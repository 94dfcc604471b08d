/*
 * Turns a query (method, diameter, depth, soil factor) into working days per pile, and those into
 * person-days and machine-days. A query object first takes over a record; CalcPileDays then
 * multiplies the days per metre by soil factor and depth, and the quantity getters scale the
 * stored m_dPileDays by crew or machine counts. A value of -1 means "does not apply" and is tested
 * before each multiplication, so that it never enters a product.
 */
#include "data/buga_skussaku14.h"

#include <algorithm>
#include <cmath>

#include "data/buga_common.h"
#include "platform/core/rounding.h"

CNVSKussakuBuga::CNVSKussakuBuga(BOOL writable) : CNVBugaFile(writable) {
    m_strPath = MakeBugaPath(kFileName);
    Load();
}

// The temporary reads the file and lives until the delegated constructor has copied its record;
// built with FALSE, it writes nothing when destroyed.
CNVSKussakuBuga::CNVSKussakuBuga(double soilFactor, double depth, int method, double diameter, int soilGroup)
    : CNVSKussakuBuga(CNVSKussakuBuga(FALSE), soilFactor, depth, method, diameter, soilGroup) {}

CNVSKussakuBuga::CNVSKussakuBuga(SoilGroup soilGroup) : CNVSKussakuBuga(CNVSKussakuBuga(FALSE), soilGroup) {}

CNVSKussakuBuga::CNVSKussakuBuga(const CNVSKussakuBuga& record, double soilFactor, double depth, int method,
                                 double diameter, int soilGroup)
    : CNVBugaFile(FALSE) {
    m_dSoilFactor = soilFactor;
    m_dDepth = depth;
    m_nMethod = method;
    m_dDiameter = diameter;
    m_nSoilGroup = soilGroup;
    // CopyRecord runs SetDefaults, which resets m_dPileDays but leaves the query fields alone, so
    // the days must be calculated after it.
    CopyRecord(record);
    CalcPileDays();
}

CNVSKussakuBuga::CNVSKussakuBuga(const CNVSKussakuBuga& record, SoilGroup soilGroup) : CNVBugaFile(FALSE) {
    m_nSoilGroup = soilGroup.group;
    CopyRecord(record);
}

BOOL CNVSKussakuBuga::Load() {
    m_nSize = kRecordSize;
    SetDefaults();
    return Read();
}

void CNVSKussakuBuga::SetDefaults() {
    m_dPileDays = -1.0;
    m_nNoCount = -1;
    buga::Fill(m_nMachineUse, {1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 1, 0});
    buga::Fill(m_nMachineCount, {1, 1, 1, 1});
    buga::Fill(m_nCrew, {1, 1, 1, 1, 2, 4, 2, 4, 1, 1, 1, 1, 1, 1, 1, 1});
    buga::Fill(m_dSoilCoef, {0.57, 1.12});
    buga::Fill(m_dDaysA, {0.34, 0.45, 0.56, 0.67, 0.41, 0.54, 0.67, 0.8, 0.48, 0.63, 0.78, 0.93,  //
                          0.54, 0.71, 0.88, 1.06, 0.6,  0.79, 0.98, 1.17});
    // Rows are diameter classes, columns depth classes of 5 m. The first three rows begin with -1:
    // up to 4000 mm there is no rate for depths to 20 m, and GetDaysPerMeter hands that -1 on as
    // it stands.
    buga::Fill(m_dDaysB, {-1,   -1,   -1,   -1,   1.04, 1.06, 1.07, 1.08,  //
                          -1,   -1,   -1,   -1,   1.11, 1.13, 1.14, 1.15,  //
                          -1,   -1,   -1,   -1,   1.17, 1.19, 1.2,  1.22,  //
                          1.06, 1.16, 1.2,  1.23, 1.25, 1.27, 1.29, 1.3,   //
                          1.13, 1.23, 1.28, 1.31, 1.33, 1.36, 1.37, 1.39,  //
                          1.23, 1.33, 1.38, 1.42, 1.45, 1.47, 1.49, 1.5,   //
                          1.32, 1.43, 1.49, 1.52, 1.55, 1.58, 1.6,  1.61,  //
                          1.45, 1.57, 1.63, 1.67, 1.71, 1.73, 1.75, 1.77,  //
                          1.6,  1.74, 1.81, 1.86, 1.89, 1.92, 1.94, 1.97,  //
                          1.76, 1.91, 1.99, 2.04, 2.08, 2.11, 2.14, 2.16});
    buga::Fill(m_dDaysC, {0.98, 1.15, 1.33, 1.5,  -1,   -1,   -1,   -1,    //
                          0.98, 1.15, 1.33, 1.5,  1.67, 1.85, 2.02, 2.19,  //
                          1.36, 1.52, 1.68, 1.84, 2.0,  2.16, 2.32, 2.48,  //
                          1.65, 1.86, 2.07, 2.28, 2.49, 2.7,  2.91, 3.12,  //
                          2.1,  2.36, 2.68, 2.89, 3.16, 3.42, 3.69, 3.95});
    buga::Fill(m_dScaffoldArea, {1.2, 1.5, 3.6, 3.6, 5.0, 6.6, 8.2, 9.7, 11.3, 12.9, 14.4, 16.0});
    m_dMiscRate = 0.19;
    m_dReserved = 2.4;
}

// Loading and storing share this order, so moving a field changes the file format. The integers
// fill the first 128 bytes and the doubles follow; the query and m_dPileDays are not stored.
void CNVSKussakuBuga::Layout(platform::RecordIO& io) {
    buga::Field(io, m_nMachineUse);
    buga::Field(io, m_nMachineCount);
    buga::Field(io, m_nCrew);
    buga::Field(io, m_dSoilCoef);
    buga::Field(io, m_dDaysA);
    buga::Field(io, m_dDaysB);
    buga::Field(io, m_dDaysC);
    buga::Field(io, m_dScaffoldArea);
    buga::Field(io, m_dMiscRate);
    buga::Field(io, m_dReserved);
}

// For method C, 2500 mm is still class 2 and anything above it class 3, where the built-in tunnel
// crew rises from 2 to 4.
int CNVSKussakuBuga::GetMethodClass(double D, int method) const {
    if (method == kMethodA && D >= 1500.0 && D <= 4000.0) return 0;
    if (method == kMethodB && D >= 2500.0 && D <= 7500.0) return 1;
    if (method == kMethodC && D >= 1500.0 && D <= 2500.0) return 2;
    if (method == kMethodC && D > 2500.0 && D <= 4500.0) return 3;
    return -1;
}

int CNVSKussakuBuga::DiameterClassA(double D) const {
    return buga::ClassAtMost(D, 1500.0, {2000.0, 2500.0, 3000.0, 3500.0, 4000.0});
}

int CNVSKussakuBuga::DiameterClassB(double D) const {
    return buga::ClassAtMost(D, 2500.0,
                             {3000.0, 3500.0, 4000.0, 4500.0, 5000.0, 5500.0, 6000.0, 6500.0, 7000.0, 7500.0});
}

int CNVSKussakuBuga::DiameterClassC(double D) const {
    return buga::ClassAtMost(D, 1500.0, {2500.0, 3000.0, 3500.0, 4000.0, 4500.0});
}

int CNVSKussakuBuga::DepthClassA(double depth) const {
    return buga::ClassAtMost(depth, -INFINITY, {5.0, 10.0, 15.0, 20.0});
}

int CNVSKussakuBuga::DepthClassB(double depth) const {
    return buga::ClassAtMost(depth, -INFINITY, {5.0, 10.0, 15.0, 20.0, 25.0, 30.0, 35.0, 40.0});
}

int CNVSKussakuBuga::GetDiameterClass(double D) const {
    return buga::ClassAtMost(
        D, 1500.0, {2000.0, 2500.0, 3000.0, 3500.0, 4000.0, 4500.0, 5000.0, 5500.0, 6000.0, 6500.0, 7000.0, 7500.0});
}

int CNVSKussakuBuga::SoilFactorIndex(int group) const {
    if (group == 1 || group == 2) return 0;
    if (group >= 3 && group <= 5) return 1;
    return -1;
}

double CNVSKussakuBuga::GetDaysPerMeter(int method, double D, double depth) const {
    // Must come before the column fallback below, which would give an infinite depth the rate of
    // the deepest column.
    if (!std::isfinite(depth)) return m_dNoValue;
    int row;
    int col;
    if (method == kMethodA) {
        row = DiameterClassA(D);
        col = DepthClassA(depth);
        // Depths past 20 m keep the last column's rate: 25 m at 1800 mm gives the built-in 0.67
        // days per metre.
        if (col < 0) col = 3;
        return row < 0 ? m_dNoValue : m_dDaysA[row][col];
    }
    if (method == kMethodB) {
        row = DiameterClassB(D);
        col = DepthClassB(depth);
        if (col < 0) col = 7;
        return row < 0 ? m_dNoValue : m_dDaysB[row][col];
    }
    if (method == kMethodC) {
        row = DiameterClassC(D);
        col = DepthClassC(depth);
        if (col < 0) col = 7;
        return row < 0 ? m_dNoValue : m_dDaysC[row][col];
    }
    return m_dNoValue;
}

// With the built-in values, method A at 1800 mm and 8 m has 0.45 days per metre; a soil factor of
// 0.57 gives 0.45 x 0.57 x 8 = 2.052 days.
void CNVSKussakuBuga::CalcPileDays() {
    const double d = GetDaysPerMeter(m_nMethod, m_dDiameter, m_dDepth);
    if (d == -1.0 || m_dSoilFactor == -1.0) {
        m_dPileDays = m_dNoValue;
        return;
    }
    m_dPileDays = f8_45(d * m_dSoilFactor * m_dDepth, 0.0001);
}

double CNVSKussakuBuga::GetSoilFactor() const {
    // 0.0 differs from m_dNoValue: used as the soil factor, it makes CalcPileDays return zero days
    // instead of "not applicable".
    if (m_nSoilGroup == 6) return 0.0;
    const int i = SoilFactorIndex(m_nSoilGroup);
    return i < 0 ? m_dNoValue : m_dSoilCoef[i];
}

int CNVSKussakuBuga::Uses(int row) const {
    // The method is used directly as a column index, so it is checked first; row is not checked,
    // and the callers pass 0 to 3.
    if (m_nMethod < kMethodA || m_nMethod > kMethodC) return m_nNoCount;
    return m_nMachineUse[row][m_nMethod];
}

double CNVSKussakuBuga::PersonDays(int row) const {
    const int cls = GetMethodClass(m_dDiameter, m_nMethod);
    // The crew column is the method class, not the method. For the 2.052 days above, two tunnel
    // workers give 4.104 person-days.
    const int crew = cls < 0 ? m_nNoCount : m_nCrew[row][cls];
    if (crew == m_nNoCount || m_dPileDays == -1.0) return m_dNoValue;
    return f8_45(crew * m_dPileDays, 0.0001);
}

double CNVSKussakuBuga::MachineDays(int row) const {
    const int used = Uses(row);
    const int count = m_nMachineCount[row];
    // An unknown method makes Uses return -1, which passes the first test; the second stops it,
    // since CalcPileDays finds no days for such a method.
    if (used == 0 || m_dPileDays == -1.0 || count == m_nNoCount) return m_dNoValue;
    return f8_45(count * m_dPileDays, 0.0001);
}
