// Small helpers shared by the unit-price tables.
#pragma once

#include <string>

#include "data/data_file.h"
#include "platform/core/files.h"

// The path of a unit-price file in a set folder; "" when no folder is named,
// so that the table reads and writes nothing.
inline std::string TankaFilePath(const std::string& folder, const char* name) {
    return folder.empty() ? std::string() : platform::JoinPath(folder, name);
}

// TRUE when 0 <= index < count.
inline bool TankaIndexIn(int index, int count) { return index >= 0 && index < count; }
