#include "data/buga_archive.h"

#include <vector>

#include "platform/core/files.h"

namespace buga_archive {

namespace {

// Room for a signature of any 16-bit length and all values; a signature that
// claims more does not fit in what is read and leaves the table as it was.
constexpr std::size_t kMaxFileBytes = std::size_t(128) << 10;

}  // namespace

bool Read(platform::ArchiveReader& ar, std::string& signature, int& version, Fields fields) {
    std::string text;
    if (!ar.ReadString(text)) return false;
    signature.swap(text);
    std::int32_t v = 0;
    if (!ar.ReadInt32(v)) return false;
    version = v;
    for (std::span<double> field : fields) {
        for (double& value : field) {
            if (!ar.ReadDouble(value)) return false;
        }
    }
    return true;
}

void Write(platform::ArchiveWriter& ar, const std::string& signature, Fields fields) {
    ar.WriteString(signature);
    ar.WriteInt32(kVersion);
    for (std::span<double> field : fields) {
        for (double value : field) ar.WriteDouble(value);
    }
}

void LoadFile(const std::string& path, std::string& signature, int& version, Fields fields) {
    try {
        std::vector<std::uint8_t> bytes;
        if (!platform::ReadFileBytes(path, kMaxFileBytes, bytes)) return;
        platform::ArchiveReader ar(bytes);
        Read(ar, signature, version, fields);
    } catch (...) {
        // Out of memory: the values read so far stay, the rest keep theirs.
    }
}

BOOL SaveFile(const std::string& path, const std::string& signature, Fields fields) {
    try {
        platform::ArchiveWriter ar;
        Write(ar, signature, fields);
        const std::vector<std::uint8_t>& bytes = ar.Bytes();
        return platform::WriteFileAtomic(path, bytes.data(), bytes.size()) ? TRUE : FALSE;
    } catch (...) {
        return FALSE;
    }
}

}  // namespace buga_archive
