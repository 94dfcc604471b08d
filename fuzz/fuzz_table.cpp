// One table file of any bytes under a whole calculation: the first byte
// chooses the table, the second the sample site, the estimation kind and the
// other-method switch, the rest is the file. The calculation never goes wrong
// on the way (the sanitizers see to it), and a pile it prices has a positive
// cost.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/buga_bh14.h"
#include "data/buga_down14.h"
#include "data/buga_mboring14.h"
#include "data/buga_mdown14.h"
#include "data/buga_mneji14.h"
#include "data/buga_sgraut14.h"
#include "data/buga_skumitate14.h"
#include "data/buga_skussaku14.h"
#include "data/tanka_directz14.h"
#include "data/tanka_hkou14.h"
#include "data/tanka_jinken14.h"
#include "data/tanka_kani14.h"
#include "data/tanka_kikaison14.h"
#include "data/tanka_koukan14.h"
#include "data/tanka_liner14.h"
#include "data/tanka_sakkou14.h"
#include "data/tanka_supply14.h"
#include "engine/money_work.h"
#include "fuzz/scratch_folder.h"
#include "host/site_file.h"

namespace {

struct TableFile {
    const char* name;
    bool inSet;  // a unit-price file of the set, else a productivity file of the data folder
};

const TableFile kTables[] = {
    {CNVBHBuga::kFileName, false},         {CNVDownBuga::kFileName, false},     {CNVMBoringBuga::kFileName, false},
    {CNVMDownBuga::kFileName, false},      {CNVMNejiBuga::kFileName, false},    {CNVSGrautBuga::kFileName, false},
    {CNVSKumitateBuga::kFileName, false},  {CNVSKussakuBuga::kFileName, false}, {CNVTankaDirectZ14::kFileName, true},
    {CNVTankaHKou14::kFileName, true},     {CNVTankaJinken14::kFileName, true}, {CNVTankaKani14::kFileName, true},
    {CNVTankaKikaiSon14::kFileName, true}, {CNVTankaKoukan14::kFileName, true}, {CNVTankaLiner14::kFileName, true},
    {CNVTankaSakkou14::kFileName, true},   {CNVTankaSupply14::kFileName, true},
};
constexpr std::size_t kTableCount = std::size(kTables);
const int kKinds[] = {0, 8, 9, 10};

// The sample sites, one of each pile kind.
const std::vector<std::unique_ptr<Site>>& Samples() {
    static const std::vector<std::unique_ptr<Site>> sites = [] {
        std::vector<std::unique_ptr<Site>> all;
        for (const char* name : {"single_pipe", "h_section", "pipe_with_h", "double_pipe", "rc_shaft"}) {
            std::ifstream in(std::string(MAVO_EXAMPLES) + "/" + name + ".json", std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            auto site = std::make_unique<Site>();
            std::string error;
            if (!ParseSite(text, *site, error)) std::abort();
            all.push_back(std::move(site));
        }
        return all;
    }();
    return sites;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    fuzz::ScratchFolder& scratch = fuzz::ScratchFolder::Get();
    const TableFile& table = kTables[data[0] % kTableCount];
    const Site& site = *Samples()[data[1] % 5];
    scratch.Put((table.inSet ? scratch.SetFolder() : scratch.DataFolder()) + "/" + table.name, data + 2, size - 2);

    SekisanJouken conditions = site.conditions;
    conditions.m_nSekisanKind = kKinds[(data[1] / 5) % 4];
    conditions.m_bOtherMethod = (data[1] / 20) % 2;
    CNVMoneyWork doc;
    doc.SetSekisanJouken(conditions);
    doc.SetPileArray(site.array);
    doc.CalculateAll();
    for (int i = 0; i < doc.m_BreakdownArray.GetSize(); ++i) {
        const CNVCostBreakdown* bd = doc.m_BreakdownArray.GetAtOrNull(i);
        if (bd != nullptr && bd->m_nCostPerPile != -1 && bd->m_nCostPerPile < 1) std::abort();
    }
    scratch.Clean();
    return 0;
}
