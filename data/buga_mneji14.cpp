/*
 * Keeps the two screw-joint times and picks one by pile diameter; archive reading and writing goes
 * to the buga_archive templates, which work on this object.
 */
#include "data/buga_mneji14.h"

#include <cmath>

#include "data/buga_archive.h"

BOOL CNVMNejiBuga::LoadSave(int save) { return buga_archive::LoadSave(*this, save); }

bool CNVMNejiBuga::Serialize(platform::ArchiveReader& ar) { return buga_archive::Serialize(*this, ar); }

void CNVMNejiBuga::Serialize(platform::ArchiveWriter& ar) { buga_archive::Serialize(*this, ar); }

void CNVMNejiBuga::SetDefaults() {
    m_dTime[0] = 30.0;
    m_dTime[1] = 30.0;
}

double CNVMNejiBuga::GetTime(int i) const { return i == 0 || i == 1 ? m_dTime[i] : 0.0; }

void CNVMNejiBuga::SetTime(int i, double v) {
    if (i == 0 || i == 1) m_dTime[i] = v;
}

double CNVMNejiBuga::GetJointTime(double d) const {
    // NaN fails both range comparisons and would otherwise end up with m_dTime[1].
    if (!std::isfinite(d) || d < 170.0) return 0.0;
    return d <= 450.0 ? m_dTime[0] : m_dTime[1];
}
