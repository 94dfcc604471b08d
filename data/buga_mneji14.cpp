#include "data/buga_mneji14.h"

#include <cmath>

#include "data/buga_archive.h"
#include "data/module_path.h"

BOOL CNVMNejiBuga::LoadSave(int save) {
    const std::string path = CNVModulePath().MakeDataPath(kFileName);
    auto values = Values();
    if (save != 0) return buga_archive::SaveFile(path, kSignature, values);
    SetDefaults();
    buga_archive::LoadFile(path, m_strSignature, m_nVersion, values);
    return TRUE;
}

bool CNVMNejiBuga::Serialize(platform::ArchiveReader& ar) {
    auto values = Values();
    return buga_archive::Read(ar, m_strSignature, m_nVersion, values);
}

void CNVMNejiBuga::Serialize(platform::ArchiveWriter& ar) {
    auto values = Values();
    buga_archive::Write(ar, kSignature, values);
}

void CNVMNejiBuga::SetDefaults() {
    m_dTime[0] = 30.0;
    m_dTime[1] = 30.0;
}

double CNVMNejiBuga::GetTime(int i) const { return i == 0 || i == 1 ? m_dTime[i] : 0.0; }

void CNVMNejiBuga::SetTime(int i, double v) {
    if (i == 0 || i == 1) m_dTime[i] = v;
}

double CNVMNejiBuga::GetJointTime(double d) const {
    if (!std::isfinite(d) || d < 170.0) return 0.0;
    return d <= 450.0 ? m_dTime[0] : m_dTime[1];
}
