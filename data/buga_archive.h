// Productivity tables kept as class-library archives: a length-prefixed
// signature text, the 32-bit version number, then the table's doubles in a
// fixed order. Loading takes the signature and the version as they stand.
#pragma once

#include <cstdint>
#include <span>
#include <string>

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

}  // namespace buga_archive
