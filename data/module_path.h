// The data folder: the sub-folder "Mavo" of the host executable's folder.
#pragma once

#include <string>

class CNVModulePath {
public:
    // Computes the data folder from the host application's folder (never from
    // the module's own file).
    CNVModulePath();
    // The data folder, "/" and the name (used unchanged; nothing is checked).
    std::string MakeDataPath(const std::string& name) const;

    std::string m_strDataPath;  // no trailing "/"
};
