#include "data/tanka_jinken14.h"

CNVTankaJinken14::CNVTankaJinken14(BOOL write, const std::string& folder) : CNVTankaLeaf(write, folder) {
    Load();
}

CNVTankaJinken14::~CNVTankaJinken14() { Save(); }

void CNVTankaJinken14::SetDefaults() {
    m_nForeman = 20100;
    m_nSpecialWorker = 17100;
    m_nOrdinaryWorker = 14000;
    m_nWelder = 19100;
    m_nSteeplejack = 17600;
    m_nTunnelWorker = 18100;
    m_nSpecialDriver = 17400;
}

void CNVTankaJinken14::Layout(platform::RecordIO& io) {
    io.I32(m_nForeman);
    io.I32(m_nSpecialWorker);
    io.I32(m_nOrdinaryWorker);
    io.I32(m_nWelder);
    io.I32(m_nSteeplejack);
    io.I32(m_nTunnelWorker);
    io.I32(m_nSpecialDriver);
}
