#include "data/tanka_directz14.h"

CNVTankaDirectZ14::CNVTankaDirectZ14(BOOL write, const std::string& folder) : CNVTankaLeaf(write, folder) { Load(); }

CNVTankaDirectZ14::~CNVTankaDirectZ14() { Save(); }

void CNVTankaDirectZ14::SetDefaults() {
    m_nConcrete = 11500;
    m_nMortarSteel = 15800;
    m_nMortarRC = 14100;
    m_nRebar = 114000;
    m_nConcreteWork = 15080;
    m_nScaffold = 2690;
    m_nStrutWork = 148027;
    m_nRebarWork = 163700;
    m_dConcreteFactor = 1.02;
    m_dGroutFactor = 1.14;
}

void CNVTankaDirectZ14::Layout(platform::RecordIO& io) {
    io.I32(m_nConcrete);
    io.I32(m_nMortarSteel);
    io.I32(m_nMortarRC);
    io.I32(m_nRebar);
    io.I32(m_nConcreteWork);
    io.I32(m_nScaffold);
    io.I32(m_nStrutWork);
    io.I32(m_nRebarWork);
    io.F64(m_dConcreteFactor);
    io.F64(m_dGroutFactor);
}
