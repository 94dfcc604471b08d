/*
 * Supplies the built-in values and the record order of three prices, calling Load on construction
 * and Save on destruction.
 */
#include "data/tanka_kani14.h"

CNVTankaKani14::CNVTankaKani14(BOOL write, const std::string& folder) : CNVTankaLeaf(write, folder) { Load(); }

CNVTankaKani14::~CNVTankaKani14() { Save(); }

void CNVTankaKani14::SetDefaults() {
    m_nKaniReserved = 10000;
    m_nWeldPrice = 3600;
    m_nFillPrice = 30000;
}

void CNVTankaKani14::Layout(platform::RecordIO& io) {
    io.I32(m_nKaniReserved);
    io.I32(m_nWeldPrice);
    io.I32(m_nFillPrice);
}
