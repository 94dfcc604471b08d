// The comparison table of the main dialog on the offscreen platform: sites
// of 300 and 3000 piles made from the sample sites (the single pipe with
// both pipe materials gives two table rows per pile). "finish_to_table" is
// what the user waits for after the wizard's Finish: the calculation under
// the calculating box and the fill; "fill" is the refill without a new
// calculation (a sort, a view switch). The counter rows_per_s tells whether
// the fill stays linear in the rows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "host/site_file.h"
#include "platform/core/app.h"
#include "platform/gui/recording_seams.h"
#include "ui/hikaku_windows.h"
#include "ui/hikaku_dlg.h"

namespace {

// A host folder of its own with the module's data folder (the initial
// unit-price set is written on the first call).
struct BenchHost {
    std::filesystem::path dir;
    BenchHost() {
        dir = std::filesystem::temp_directory_path() / ("mavo-fill-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Mavo");
        platform::SetAppFolder(dir.string());
        platform::SetAppProfile(std::make_shared<platform::MemoryProfile>());
    }
    ~BenchHost() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

bool LoadRepeated(const std::string& name, int piles, Site& site) {
    std::string error;
    if (!LoadSite(std::string(MAVO_EXAMPLES) + "/" + name + ".json", site, error) || site.piles.empty()) {
        std::cerr << name << ": " << error << "\n";
        return false;
    }
    const std::size_t base = site.piles.size();
    for (int i = int(base); i < piles; ++i) {
        site.piles.push_back(std::make_unique<CNVPileData>(*site.piles[std::size_t(i) % base]));
        site.array.push_back(site.piles.back().get());
    }
    return true;
}

// The main dialog on the site, past its wizard; `measure` runs while the
// dialog is open.
void WithDialog(Site& site, const std::function<void(CNVHikakuDlg&)>& measure) {
    platform::gui::RecordingSeams seams;
    CNVHikakuWindows windows;
    CNVHikakuDlg* dlg = windows.Dialog();
    seams.modal->Push(0, [](CDialog& sheet) { sheet.EndDialog(IDOK); });
    seams.modal->Push(hikaku::kTemplateId, [dlg, &measure](CDialog&) { measure(*dlg); });
    CNVHikakuController controller(windows);
    controller.OpenSI(&site.array, &site.conditions);
}

// kind: the estimation kind of the calculation (-1: as the site has it).
void BM_Table(benchmark::State& state, const char* name, bool calculate, int kind = -1) {
    static BenchHost host;
    Site site;
    if (!LoadRepeated(name, int(state.range(0)), site)) {
        state.SkipWithError("no sample site");
        return;
    }
    long rows = 0;
    WithDialog(site, [&](CNVHikakuDlg& dlg) {
        if (kind >= 0) {
            dlg.m_pDoc->m_nSekisanKind = kind;
            dlg.OnUpdateView();
        }
        for (auto _ : state) {
            if (calculate) {
                dlg.OnUpdateView();
            } else {
                dlg.m_bNoRecalc = 1;
                dlg.UpdateData(FALSE);
                dlg.m_bNoRecalc = 0;
            }
            QCoreApplication::processEvents();  // the view catches up
        }
        rows = dlg.m_Grid.GetMaxRows();
    });
    state.counters["rows"] = double(rows);
    state.counters["rows_per_s"] = benchmark::Counter(double(rows), benchmark::Counter::kIsIterationInvariantRate);
}

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond); }

}  // namespace

BENCHMARK_CAPTURE(BM_Table, finish_to_table_single_pipe_simple, "single_pipe", true, 0)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Table, finish_to_table_single_pipe_boring, "single_pipe", true, 8)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Table, fill_single_pipe, "single_pipe", false)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Table, fill_double_pipe, "double_pipe", false)->Apply(Sizes);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
