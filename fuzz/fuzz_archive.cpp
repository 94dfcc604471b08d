// The archive reader is bounded by its bytes for any input.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::ArchiveReader r(data, size);
    std::string s;
    std::int32_t v = 0;
    double d = 0;
    if (r.ReadString(s) && s.size() > size * 2) std::abort();
    r.ReadInt32(v);
    while (r.ReadDouble(d)) {
    }
    if (r.Remaining() >= 8) std::abort();
    return 0;
}
