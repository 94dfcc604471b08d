#include "data/tanka_set.h"

#include <filesystem>
#include <system_error>

#include "data/tanka_common.h"
#include "data/tanka_directz14.h"
#include "data/tanka_hkou14.h"
#include "data/tanka_jinken14.h"
#include "data/tanka_kani14.h"
#include "data/tanka_kikaison14.h"
#include "data/tanka_koukan14.h"
#include "data/tanka_liner14.h"
#include "data/tanka_sakkou14.h"
#include "data/tanka_supply14.h"

namespace {

template <typename T>
bool HasFullFile(const std::string& folder) {
    std::error_code ec;
    const std::filesystem::path path = TankaFilePath(folder, T::kFileName);
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    auto size = std::filesystem::file_size(path, ec);
    return !ec && size == std::uintmax_t(T::kRecordSize);
}

template <typename... T>
bool AllFull(const std::string& folder) {
    return (HasFullFile<T>(folder) && ...);
}

}  // namespace

BOOL WriteTankaSet(const std::string& folder) {
    if (folder.empty()) return FALSE;
    {
        // Destroyed in the reverse order of construction, each writing its file.
        CNVTankaDirectZ14 directZ(TRUE, folder);
        CNVTankaHKou14 hKou(TRUE, folder);
        CNVTankaJinken14 jinken(TRUE, folder);
        CNVTankaKani14 kani(TRUE, folder);
        CNVTankaKikaiSon14 kikaiSon(TRUE, folder);
        CNVTankaKoukan14 koukan(TRUE, folder);
        CNVTankaLiner14 liner(TRUE, folder);
        CNVTankaSakkou14 sakkou(TRUE, folder);
        CNVTankaSupply14 supply(TRUE, folder);
    }
    return IsWholeTankaSet(folder);
}

BOOL IsWholeTankaSet(const std::string& folder) {
    return !folder.empty() &&
                   AllFull<CNVTankaDirectZ14, CNVTankaHKou14, CNVTankaJinken14, CNVTankaKani14, CNVTankaKikaiSon14,
                           CNVTankaKoukan14, CNVTankaLiner14, CNVTankaSakkou14, CNVTankaSupply14>(folder)
               ? TRUE
               : FALSE;
}
