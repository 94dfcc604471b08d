/*
 * Supplies the grout table's defaults and maps five of them, in this order, to the 40-byte record.
 */
#include "data/buga_sgraut14.h"

void CNVSGrautBuga::SetDefaults() {
    m_dForeman = 0.35;
    m_dSpecialWorker = 0.7;
    m_dOrdinaryWorker = 0.35;
    m_dMiscRate = 21.0;
    m_dMortar = 11.4;
    // Not in Layout, so loading leaves it at 10.
    m_dUnitVolume = 10.0;
}

void CNVSGrautBuga::Layout(platform::RecordIO& io) {
    io.F64(m_dForeman);
    io.F64(m_dSpecialWorker);
    io.F64(m_dOrdinaryWorker);
    io.F64(m_dMiscRate);
    io.F64(m_dMortar);
}
