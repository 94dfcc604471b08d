#include "data/module_path.h"

#include "platform/core/app.h"

CNVModulePath::CNVModulePath() {
    std::string folder = platform::AppFolder();
    m_strDataPath = (folder == "/" ? std::string() : folder) + "/Mavo";
}

std::string CNVModulePath::MakeDataPath(const std::string& name) const { return m_strDataPath + "/" + name; }
