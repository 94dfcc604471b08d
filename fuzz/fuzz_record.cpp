// A raw-record table loads arbitrary bytes over its defaults without harm.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "data/data_file.h"
#include "platform/core/app.h"
#include <cstdio>

namespace {

class FuzzTable : public CNVBugaFile {
public:
    explicit FuzzTable(const std::string& path) : CNVBugaFile(FALSE) {
        m_strPath = path;
        m_nSize = 64;
        Read();
    }
    std::int32_t m_n[5] = {1, 2, 3, 4, 5};
    double m_d[4] = {0.5, 0.5, 0.5, 0.5};
    std::int16_t m_s[2] = {7, 8};

protected:
    void Layout(platform::RecordIO& io) override {
        io.I32(m_n, 5);
        io.Pad(4);
        io.F64(m_d, 4);
        io.I16(m_s, 2);
        io.Pad(4);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/mavo-fuzz-record-" + std::to_string(::getpid());
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    FuzzTable t(path);
    if (size < 60 && t.m_s[1] != 8) std::abort();  // a cut field keeps its default
    return 0;
}
