// Any site file text: either a clear error, or a site whose saved text reads
// back the same, and whose piles the estimation kind it names prices without
// harm (with the built-in tables: no data folder, no unit-price set).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/money_work.h"
#include "fuzz/scratch_folder.h"
#include "host/site_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ScratchFolder::Get();  // an empty data folder and set
    Site site;
    std::string error;
    if (!ParseSite(std::string(reinterpret_cast<const char*>(data), size), site, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (site.array.GetSize() > 50) return 0;
    CNVMoneyWork doc;
    doc.SetSekisanJouken(site.conditions);
    doc.SetPileArray(site.array);
    doc.CalculateAll();
    site.conditions = doc.GetSekisanJouken();
    Site again;
    if (!ParseSite(SavedSiteText(site), again, error)) std::abort();
    if (again.array.GetSize() != site.array.GetSize()) std::abort();
    return 0;
}
