// Productivity tables kept as class-library archives: a length-prefixed
// signature text, the 32-bit version number, then the table's doubles in a
// fixed order. Loading takes the signature and the version as they stand.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "data/module_path.h"
#include "platform/core/archive.h"
#include "platform/core/types.h"

namespace buga_archive {

inline constexpr std::int32_t kVersion = 300;

// The table's values, field after field in file order.
using Fields = std::span<const std::span<double>>;

// Reads the signature, the version and then the values in order, each over
// its present value. A value that the archive does not hold whole ends the
// read; what was read before it stays. FALSE when the read ended early.
bool Read(platform::ArchiveReader& ar, std::string& signature, int& version, Fields fields);
// Writes the signature, kVersion and the values.
void Write(platform::ArchiveWriter& ar, const std::string& signature, Fields fields);

// Reads the archive file at `path` as Read does (nothing when it is missing
// or cannot be read). Never throws.
void LoadFile(const std::string& path, std::string& signature, int& version, Fields fields);
// Writes the archive file whole (temporary file, then rename); FALSE when
// any step fails, the old file then staying as it was. Never throws.
BOOL SaveFile(const std::string& path, const std::string& signature, Fields fields);

// The operations of an archive table, which names its file (kFileName), its
// signature (kSignature), its values in file order (Values()), SetDefaults()
// and the members m_strSignature and m_nVersion.
template <typename Table>
BOOL LoadSave(Table& t, int save) {
    const std::string path = CNVModulePath().MakeDataPath(Table::kFileName);
    auto values = t.Values();
    if (save != 0) return SaveFile(path, Table::kSignature, values);
    t.SetDefaults();
    LoadFile(path, t.m_strSignature, t.m_nVersion, values);
    return TRUE;
}

template <typename Table>
bool Serialize(Table& t, platform::ArchiveReader& ar) {
    auto values = t.Values();
    return Read(ar, t.m_strSignature, t.m_nVersion, values);
}

template <typename Table>
void Serialize(Table& t, platform::ArchiveWriter& ar) {
    auto values = t.Values();
    Write(ar, Table::kSignature, values);
}

}  // namespace buga_archive
