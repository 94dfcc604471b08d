// A whole calculation of a pile row, as the main dialog runs it on every
// refill: 10, 100 and 1000 piles made from the sample sites, per estimation
// kind, with the unit-price set on disk (every cost line opens its tables).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "data/tanka_set.h"
#include "engine/money_work.h"
#include "host/site_file.h"
#include "platform/core/app.h"

namespace {

// A host folder of its own with the initial unit-price set written.
class BenchHost {
public:
    BenchHost() {
        m_dir = std::filesystem::temp_directory_path() / ("mavo-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir / "Mavo/TANKA/set");
        platform::SetAppFolder(m_dir.string());
        auto profile = std::make_shared<platform::MemoryProfile>();
        profile->WriteString("Path", "MavoPath", (m_dir / "Mavo/TANKA/set").string());
        platform::SetAppProfile(profile);
        WriteTankaSet((m_dir / "Mavo/TANKA/set").string());
    }
    ~BenchHost() {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

private:
    std::filesystem::path m_dir;
};

BenchHost& Host() {
    static BenchHost host;
    return host;
}

// The site's piles repeated to n, lengths varied a little so the orders sort.
struct Row {
    Site site;
    std::vector<std::unique_ptr<CNVPileData>> piles;
    CNVPileDataArray array;
};

std::unique_ptr<Row> MakeRow(const std::string& name, int n, double diameterScale) {
    auto row = std::make_unique<Row>();
    std::string error;
    if (!LoadSite(std::string(MAVO_EXAMPLES) + "/" + name + ".json", row->site, error) || row->site.piles.empty()) {
        std::cerr << name << ": " << error << "\n";
        return nullptr;
    }
    row->array.m_nPileKind = row->site.array.m_nPileKind;
    for (int i = 0; i < n; ++i) {
        const CNVPileData& base = *row->site.piles[static_cast<size_t>(i) % row->site.piles.size()];
        auto p = std::make_unique<CNVPileData>(base);
        p->m_dLength = base.m_dLength + 0.5 * (i % 7);
        if (p->m_dOuterDiameter != p->m_dNull) p->m_dOuterDiameter *= diameterScale;
        row->array.push_back(p.get());
        row->piles.push_back(std::move(p));
    }
    return row;
}

// jointType 0 welded, 1 screw joints, -1 as the site has it; diameterScale
// scales the outer diameters of the site's piles.
void BM_CalculateAll(benchmark::State& state, const char* site, int kind, int jointType = -1,
                     double diameterScale = 1.0) {
    Host();
    auto row = MakeRow(site, static_cast<int>(state.range(0)), diameterScale);
    if (!row) {
        state.SkipWithError("no sample site");
        return;
    }
    CNVMoneyWork doc;
    doc.SetSekisanJouken(row->site.conditions);
    doc.m_nSekisanKind = kind;
    if (jointType >= 0) doc.SetJointType(jointType);
    doc.SetPileArray(row->array);
    for (auto _ : state) {
        doc.m_nSortMode = 1;
        doc.CalculateAll();
        benchmark::DoNotOptimize(doc.m_BreakdownArray.GetAtOrNull(0));
    }
    state.counters["rows"] = doc.m_BreakdownArray.GetSize();
    state.counters["per_pile"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond); }

}  // namespace

BENCHMARK_CAPTURE(BM_CalculateAll, simple_single_pipe, "single_pipe", 0)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_CalculateAll, simple_h_section, "h_section", 0)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_CalculateAll, simple_double_pipe, "double_pipe", 0)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_CalculateAll, boring_single_pipe, "single_pipe", 8)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_CalculateAll, down_single_pipe, "single_pipe", 9)->Apply(Sizes);
// Kinds 8 and 9 over the other steel pile kinds, and with screw joints (the
// joint sets and the joint times of every pile); the double pipes of 700 to
// 900 mm go to the association's down-the-hole hammer.
BENCHMARK_CAPTURE(BM_CalculateAll, boring_h_section, "h_section", 8)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_CalculateAll, boring_single_pipe_screw, "single_pipe", 8, 1)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_CalculateAll, down_pipe_with_h, "pipe_with_h", 9)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_CalculateAll, mdown_double_pipe_screw, "double_pipe", 9, 1)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_CalculateAll, sinso_rc_shaft, "rc_shaft", 10)->Apply(Sizes);
// The BH method: pipes of 700-900 mm under kind 8, and shafts of 600-1000 mm
// (with one of 1200 mm for the deep-foundation method) under kind 10.
BENCHMARK_CAPTURE(BM_CalculateAll, bh_double_pipe, "double_pipe", 8)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_CalculateAll, bh_rc_small_shafts, "rc_shaft", 10, -1, 0.4)->Apply(Sizes);

BENCHMARK_MAIN();
