/*
 * Finds a pile's assembly values in a 6 x 3 table: the diameter class gives the column, the getter
 * the row.
 */
#include "data/buga_skumitate14.h"

#include "data/buga_common.h"

void CNVSKumitateBuga::SetDefaults() {
    buga::Fill(m_dValue, {0.6, 0.9, 1.2, 0.9, 1.1, 1.3, 1.3, 1.5, 1.7, 1.1, 1.6, 2.1, 0.6, 0.6, 0.6, 3.0, 3.0, 3.0});
    m_dNoDiameter = -1.0;
}

void CNVSKumitateBuga::Layout(platform::RecordIO& io) { buga::Field(io, m_dValue); }

int CNVSKumitateBuga::GetDiameterClass(double D) const {
    if (D == m_dNoDiameter) return -1;
    if (D >= 1400.0 && D < 2500.0) return 0;
    if (D >= 2500.0 && D < 3000.0) return 1;
    if (D >= 3000.0 && D <= 4500.0) return 2;
    return -1;
}

// With the built-in values, 2600 mm is class 1, so row 3 gives 1.6.
double CNVSKumitateBuga::Value(int row, double diameter) const {
    const int c = GetDiameterClass(diameter);
    return c < 0 ? m_dNoValue : m_dValue[row][c];
}
