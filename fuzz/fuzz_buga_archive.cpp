// The two productivity archives and the BH table load arbitrary bytes over
// their defaults without harm, and their lookups stay inside the tables.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/buga_bh14.h"
#include "data/buga_mboring14.h"
#include "data/buga_mneji14.h"
#include "platform/core/app.h"
#include "platform/core/files.h"

namespace {

// A host folder of the fuzzer's own, with its data folder.
const std::string& DataFolder() {
    static const std::string folder = [] {
        char base[] = "/tmp/mavo-fuzz-buga-XXXXXX";
        const char* made = ::mkdtemp(base);
        if (made == nullptr) std::abort();
        const std::string host = made;
        platform::SetAppFolder(host);
        platform::MakeFolders(host + "/Mavo");
        static const std::string removeAtExit = host;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(removeAtExit, ec);
        });
        return host + "/Mavo";
    }();
    return folder;
}

void Put(const char* name, const std::uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen((DataFolder() + "/" + name).c_str(), "wb");
    if (f == nullptr) std::abort();
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Put(CNVMBoringBuga::kFileName, data, size);
    Put(CNVMNejiBuga::kFileName, data, size);
    Put(CNVBHBuga::kFileName, data, size);
    const double probe = size == 0 ? 0.0 : data[0] * 8.0;  // 0 to 2040 mm or m
    const int index = size < 2 ? 0 : int(data[1] % 12) - 2;

    CNVMBoringBuga boring;
    if (!boring.LoadSave(0)) std::abort();
    // Too short for a signature, a version and one value: all defaults.
    if (size < 13 && boring.GetCrew(3) != 0.75) std::abort();
    boring.LookupSetupDays(index, probe / 50.0);
    boring.LookupFillDays(index, probe / 50.0, probe);
    boring.LookupMortarLoss(index, probe);
    boring.LookupBitWearRate(probe, index);
    boring.GetBitWearRate(index, index);

    CNVMNejiBuga neji;
    if (!neji.LoadSave(0)) std::abort();
    if (size < 13 && neji.GetTime(1) != 30.0) std::abort();
    neji.GetJointDays(probe);

    CNVBHBuga bh(FALSE);
    if (size < 8 && bh.GetCrew1() != 1.0) std::abort();
    if (size < 1896 && bh.m_dWear5[4][0] != 1.9) std::abort();
    bh.GetWearQty(index, index, probe);
    bh.GetBitTypeName(index);
    bh.GetSoilDrillTime(index, index, probe);
    bh.CalcSettingTime(index, index, probe, probe / 50.0);
    bh.CalcDiameterScaled(probe);
    bh.GetIntByKind(probe, index);
    bh.GetCountByLength(probe / 50.0);
    return 0;
}
