// The two productivity archives and the BH table load arbitrary bytes over
// their defaults without harm, and their lookups stay inside the tables.
#include <cstdint>
#include <cstdlib>

#include "data/buga_bh14.h"
#include "data/buga_mboring14.h"
#include "data/buga_mneji14.h"
#include "fuzz/scratch_folder.h"

namespace {

void Put(const char* name, const std::uint8_t* data, std::size_t size) {
    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::Get();
    scratch.Put(scratch.DataFolder() + "/" + name, data, size);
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
    // The value ends the file's last field but three (bytes 1864 to 1871).
    if (size < 1872 && bh.m_dWear5[4][0] != 1.9) std::abort();
    bh.GetWearQty(index, index, probe);
    bh.GetBitTypeName(index);
    bh.GetSoilDrillTime(index, index, probe);
    bh.CalcSettingTime(index, index, probe, probe / 50.0);
    bh.CalcDiameterScaled(probe);
    bh.GetIntByKind(probe, index);
    bh.GetCountByLength(probe / 50.0);
    fuzz::ScratchFolder::Get().Clean();
    return 0;
}
