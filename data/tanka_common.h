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

// What every unit-price table shares: the file of its set folder, loading over
// the built-in values and saving. The leaf calls Load() in its constructor and
// Save() in its destructor.
template <typename Leaf>
class CNVTankaLeaf : public CNVTankaFile {
public:
    // The record's built-in values, then the file over them; FALSE when
    // there is no file to read.
    BOOL Load() {
        m_nSize = Leaf::kRecordSize;
        SetDefaults();
        return Read();
    }
    // Writes the whole record; FALSE when read-only or the write failed.
    BOOL Save() { return Write(); }

protected:
    CNVTankaLeaf(BOOL write, const std::string& folder) : CNVTankaFile(write) {
        m_strPath = TankaFilePath(folder, Leaf::kFileName);
    }
};

// TRUE when 0 <= index < count.
inline bool TankaIndexIn(int index, int count) { return index >= 0 && index < count; }
