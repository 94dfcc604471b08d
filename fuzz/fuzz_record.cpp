// A raw-record table loads arbitrary bytes over its defaults without harm.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/data_file.h"
#include "fuzz/scratch_folder.h"

namespace {

// Every default is nonzero, so a field that the file does not reach can be told from one read as
// zero.
class FuzzTable : public CNVBugaFile {
public:
    explicit FuzzTable(const std::string& path) : CNVBugaFile(FALSE) {
        m_strPath = path;
        m_nSize = 64;
        // Read() runs in the constructor's body, so the defaults below are set before any file
        // bytes go over them.
        Read();
    }
    std::int32_t m_n[5] = {1, 2, 3, 4, 5};
    double m_d[4] = {0.5, 0.5, 0.5, 0.5};
    std::int16_t m_s[2] = {7, 8};

protected:
    // The offsets are m_n 0 to 19, m_d 24 to 55 and m_s 56 to 59, with padding up to the m_nSize
    // of 64.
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
    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::Get();
    const std::string path = scratch.DataFolder() + "/record";
    scratch.Put(path, data, size);
    FuzzTable t(path);
    // m_s[1] takes bytes 58 and 59, so a file under 60 bytes cannot hold it whole.
    if (size < 60 && t.m_s[1] != 8) std::abort();  // a cut field keeps its default
    scratch.Clean();
    return 0;
}
