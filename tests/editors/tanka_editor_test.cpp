// The unit-price editor on a set of its own: every page loads from the set's
// files, OK writes them, Cancel writes nothing; the steel-pipe pages with
// their copies, the material combo, range editing, the bulk change and the
// resets; the pages that keep fields they do not show.
#include <gtest/gtest.h>

#include <QComboBox>
#include <cstring>
#include <filesystem>
#include <functional>

#include "data/numbers.h"

#include "common/temp_dir.h"
#include "data/tanka_directz14.h"
#include "data/tanka_hkou14.h"
#include "data/tanka_kani14.h"
#include "data/tanka_kikaison14.h"
#include "data/tanka_koukan14.h"
#include "data/tanka_liner14.h"
#include "data/tanka_sakkou14.h"
#include "data/tanka_set.h"
#include "data/tanka_supply14.h"
#include "editors/hani_settei_dlg.h"
#include "editors/tanka_directz_dlg.h"
#include "editors/tanka_hensyu_dlg.h"
#include "editors/tanka_hkou_dlg.h"
#include "editors/tanka_ids.h"
#include "editors/tanka_kani_dlg.h"
#include "editors/tanka_kikaison_dlg.h"
#include "editors/tanka_koukan1_dlg.h"
#include "editors/tanka_koukan2_dlg.h"
#include "editors/tanka_supply_dlg.h"
#include "engine/money_work.h"
#include "gui/gui_test_util.h"
#include "platform/gui/recording_seams.h"

using namespace platform::gui;
using gui_test::Control;
using testing_support::ReadAll;
namespace ids = tanka_ids;

namespace {

const char* const kFiles[9] = {"DirectZ14.TNK", "HKou14.tnk",  "Jinken14.TNK", "KANI14.tnk",  "KikaiSon14.TNK",
                               "Koukan14.tnk",  "Liner14.tnk", "Sakkou14.tnk", "Supply14.tnk"};

class TankaEditorTest : public ::testing::Test {
protected:
    TankaEditorTest() { doc.m_strTankaFolder = host.SetFolder("test"); }
    std::string Path(const char* file) const { return host.SetFolder("test") + "/" + file; }
    std::vector<std::vector<unsigned char>> AllFiles() const {
        std::vector<std::vector<unsigned char>> all;
        for (const char* f : kFiles) all.push_back(ReadAll(Path(f)));
        return all;
    }
    template <class Page>
    static Page& PageOf(CNVTankaHensyuDlg& dlg, int index) {
        return *static_cast<Page*>(dlg.GetPage(index));
    }
    static void SelectMaterial(CNVTankaHensyuDlg& dlg, int item) {
        auto* combo = qobject_cast<QComboBox*>(Control(dlg, ids::hensyu::kMaterialCombo));
        combo->setCurrentIndex(item);
        emit combo->activated(item);
        QCoreApplication::processEvents();
    }
    // Types into a cell and leaves it for the cell below.
    static void Enter(CSpreadSheet& grid, long col, long row, const std::string& text) {
        gui_test::TypeInCell(grid.Grid(), col, row, text);
        gui_test::ClickCell(grid.Grid(), col, row + 1);
    }
    testing_support::TestHost host;
    RecordingSeams seams;
    CNVMoneyWork doc;
};

}  // namespace

TEST_F(TankaEditorTest, OkWithoutChangesWritesEverySetFileWithItsValues) {
    CNVTankaHensyuDlg dlg(0, nullptr, &doc);
    seams.modal->Push(ids::hensyu::kTemplate, [&](CDialog&) {
        EXPECT_EQ(dlg.m_Label.GetCaption(), "現在選択中の単価 ： test");
        EXPECT_TRUE(Control(dlg, ids::hensyu::kMaterialCombo)->isVisible());
        gui_test::Render(dlg.GetSafeHwnd(), "dlg_329_page310");
        for (int id : {ids::hensyu::kKoukan2Button, ids::hensyu::kHKouButton, ids::hensyu::kJinkenButton,
                       ids::hensyu::kLinerButton, ids::hensyu::kSupplyButton, ids::hensyu::kDirectZButton,
                       ids::hensyu::kKaniButton, ids::hensyu::kKikaiSonButton}) {
            gui_test::Click(Control(dlg, id));
            gui_test::Render(dlg.GetSafeHwnd(), "dlg_329_radio" + std::to_string(id));
            EXPECT_EQ(Control(dlg, ids::hensyu::kMaterialCombo)->isVisible(), id == ids::hensyu::kKoukan2Button) << id;
            EXPECT_TRUE(dlg.GetPage(dlg.m_nPage)->IsWindowVisible());
        }
        EXPECT_EQ(dlg.m_nPage, 8);
        gui_test::Click(Control(dlg, IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The missing files were written with the built-in values: as a set
    // written whole would be.
    const auto written = AllFiles();
    testing_support::TestHost other;
    ASSERT_TRUE(WriteTankaSet(other.SetFolder("test")));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(written[std::size_t(i)], ReadAll(other.SetFolder("test") + "/" + kFiles[i])) << kFiles[i];
}

TEST_F(TankaEditorTest, CancelAfterChangesOnEveryKindOfPageWritesNothing) {
    ASSERT_TRUE(WriteTankaSet(host.SetFolder("test")));
    const auto before = AllFiles();
    CNVTankaHensyuDlg dlg(0, nullptr, &doc);
    seams.modal->Push(ids::hensyu::kTemplate, [&](CDialog&) {
        Enter(PageOf<CNVTankaKoukan1Dlg>(dlg, 0).m_Grid, 1, 1, "1,234");
        SelectMaterial(dlg, 3);
        gui_test::Click(Control(dlg, ids::hensyu::kKoukan2Button));
        Enter(PageOf<CNVTankaKoukan2Dlg>(dlg, 1).m_RegionGrid, 1, 1, "500");
        gui_test::Click(Control(dlg, ids::hensyu::kKaniButton));
        Enter(PageOf<CNVTankaKaniDlg>(dlg, 7).m_Grid, 1, 1, "777");
        gui_test::Click(Control(dlg, IDCANCEL));
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(AllFiles(), before);
}

TEST_F(TankaEditorTest, SteelPipePagesKeepEveryKindAndBothReachTheFileWithOk) {
    ASSERT_TRUE(WriteTankaSet(host.SetFolder("test")));
    CNVTankaKoukan14 original(FALSE);
    CNVTankaHensyuDlg dlg(0, nullptr, &doc);
    seams.modal->Push(ids::hensyu::kTemplate, [&](CDialog&) {
        auto& prices = PageOf<CNVTankaKoukan1Dlg>(dlg, 0);
        auto& extras = PageOf<CNVTankaKoukan2Dlg>(dlg, 1);
        Enter(prices.m_Grid, 1, 1, "111,000");  // kind 0
        SelectMaterial(dlg, 2);                 // kind 3
        EXPECT_EQ(prices.m_Grid.GetCellText(1, 1), FormatIntComma(original.m_nPrice[3][0][0], -1, 1.0));
        Enter(prices.m_Grid, 2, 1, "333,000");
        SelectMaterial(dlg, 0);
        EXPECT_EQ(prices.m_Grid.GetCellText(1, 1), "111,000");
        gui_test::Click(Control(dlg, ids::hensyu::kKoukan2Button));
        Enter(extras.m_LengthGrid, 1, 1, "2,500");
        // Items 0-2 share kind 0 on the extras page.
        SelectMaterial(dlg, 1);
        EXPECT_EQ(extras.m_LengthGrid.GetCellText(1, 1), "2,500");
        // The screw-joint kinds are priced per set: no extras.
        SelectMaterial(dlg, 4);
        EXPECT_FALSE(extras.m_LengthGrid.IsWindowEnabled());
        EXPECT_FALSE(extras.GetDlgItem(ids::koukan2::kLengthButton)->IsWindowEnabled());
        extras.m_RegionGrid.SetCol(1);
        extras.m_RegionGrid.SetRow(1);
        EXPECT_EQ(extras.m_RegionGrid.GetBackColor(), RGB(192, 192, 192));
        SelectMaterial(dlg, 3);
        EXPECT_TRUE(extras.m_LengthGrid.IsWindowEnabled());
        gui_test::Click(Control(dlg, IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    CNVTankaKoukan14 t(FALSE);
    EXPECT_EQ(t.m_nPrice[0][0][0], 111000);
    EXPECT_EQ(t.m_nPrice[3][1][0], 333000);
    EXPECT_EQ(t.m_nLenExtra[0][0], 2500);
    EXPECT_EQ(std::memcmp(t.m_nPrice[2], original.m_nPrice[2], sizeof t.m_nPrice[2]), 0);
    EXPECT_EQ(std::memcmp(t.m_nGradeExtra, original.m_nGradeExtra, sizeof t.m_nGradeExtra), 0);
}

TEST_F(TankaEditorTest, RangeEditingMovesPricesWithTheirRangesAndANewRangeIsEmpty) {
    CNVTankaKoukan14 original(FALSE);
    int filled = 0;
    while (filled < 35 && original.m_sDiaRange[0][filled][0] != -1) ++filled;
    ASSERT_GT(filled, 2);
    ASSERT_LT(filled, 35);
    CNVTankaHensyuDlg dlg(0, nullptr, &doc);
    seams.modal->Push(ids::hensyu::kTemplate, [&](CDialog&) {
        auto& page = PageOf<CNVTankaKoukan1Dlg>(dlg, 0);
        gui_test::Click(Control(page, ids::koukan1::kDiameterButton));  // 杭径編集(&O)
        // The first range was removed and the others moved up with their
        // prices; the range added behind them has none.
        EXPECT_EQ(page.m_sDiaRange[0][0][0], original.m_sDiaRange[0][1][0]);
        for (int t = 0; t < 120; ++t) EXPECT_EQ(page.m_nPrice[0][0][t], original.m_nPrice[0][1][t]);
        EXPECT_EQ(page.m_sDiaRange[0][filled - 1][0], 29900);
        EXPECT_EQ(page.m_sDiaRange[0][filled - 1][1], 30000);
        EXPECT_EQ(page.m_nPrice[0][filled - 1][0], -1);
        EXPECT_EQ(page.m_sDiaRange[0][filled][0], -1);
        EXPECT_EQ(page.m_Grid.GetCellText(filled, 1), "");
        // Cancel in the range dialog changes nothing.
        gui_test::Click(Control(page, ids::koukan1::kThicknessButton));  // 肉厚編集(&P)
        EXPECT_EQ(page.m_sThkRange[0][0][0], original.m_sThkRange[0][0][0]);
    });
    seams.modal->Push(ids::hani::kTemplate, [&](CDialog& d) {
        auto& range = static_cast<CNVHaniSetteiDlg&>(d);
        EXPECT_EQ(range.GetDlgItemText(ids::hani::kUnit), "(mm)");
        EXPECT_EQ(range.m_Grid.GetMaxRows(), 35);
        gui_test::Render(d.GetSafeHwnd(), "dlg_431");
        GridWidget* g = range.m_Grid.Grid();
        for (long c : {1L, 2L}) {
            gui_test::ClickCell(g, c, 1);
            gui_test::Key(g, Qt::Key_F3);
        }
        EXPECT_EQ(range.m_Grid.GetCellText(1, 1), "");
        gui_test::TypeInCell(g, 1, 35, "9000");  // above the maximum: refused by the cell
        EXPECT_EQ(range.m_Grid.GetCellText(1, 35), "");
        gui_test::TypeInCell(g, 1, 35, "2990.0");
        gui_test::TypeInCell(g, 2, 35, "3000.0");
        gui_test::Click(Control(d, IDOK));
    });
    seams.modal->Push(ids::hani::kTemplate, [](CDialog& d) { gui_test::Click(Control(d, IDCANCEL)); });
    dlg.DoModal();
    EXPECT_TRUE(seams.modal->mismatches.empty());
}

TEST(RangeDialog, SortsSwapsReversedPairsRemovesRepeatsAndKeepsSourceIndexes) {
    RecordingSeams seams;
    CNVHaniSetteiDlg dlg;
    const short bounds[6][2] = {{1000, 2000}, {500, 100}, {1000, 2000}, {-1, -1}, {300, 400}, {-1, -1}};
    dlg.SetRanges(bounds, 6);
    dlg.m_dMin = 0.1;
    dlg.m_dMax = 3000.0;
    seams.modal->Push(ids::hani::kTemplate, [&](CDialog& d) {
        EXPECT_EQ(dlg.m_Grid.GetCellText(1, 2), "  50.0");
        EXPECT_EQ(dlg.m_Grid.GetCellText(1, 4), "");
        gui_test::TypeInCell(dlg.m_Grid.Grid(), 1, 6, "318.5");
        gui_test::TypeInCell(dlg.m_Grid.Grid(), 2, 6, "4.6");  // reversed: put right
        gui_test::Click(Control(d, IDOK));
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Sorted by lower bound, the repeated range once, empty rows last.
    const short sorted[6][3] = {{46, 3185, -1},  {100, 500, 1}, {300, 400, 4},
                                {1000, 2000, 0}, {-1, -1, -1},  {-1, -1, -1}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(dlg.m_Records[i].lower, sorted[i][0]) << i;
        EXPECT_EQ(dlg.m_Records[i].upper, sorted[i][1]) << i;
        if (sorted[i][0] != -1) {
            EXPECT_EQ(dlg.m_Records[i].index, sorted[i][2]) << i;
        }
    }
}

TEST_F(TankaEditorTest, LengthEditingMovesExtrasWithTheirClassesAndANewClassHasNone) {
    CNVTankaKoukan14 original(FALSE);
    int filled = 0;
    while (filled < 20 && original.m_sLenRange[0][filled][0] != -1) ++filled;
    ASSERT_GT(filled, 1);
    ASSERT_LT(filled, 20);
    CNVTankaHensyuDlg dlg(1, nullptr, &doc);
    seams.modal->Push(ids::hensyu::kTemplate, [&](CDialog&) {
        auto& page = PageOf<CNVTankaKoukan2Dlg>(dlg, 1);
        gui_test::Click(Control(page, ids::koukan2::kLengthButton));  // 長さ編集
        EXPECT_EQ(page.m_sLenRange[0][0][0], original.m_sLenRange[0][1][0]);
        EXPECT_EQ(page.m_nLenExtra[0][0], original.m_nLenExtra[0][1]);
        EXPECT_EQ(page.m_sLenRange[0][filled - 1][0], 990);
        EXPECT_EQ(page.m_nLenExtra[0][filled - 1], -1);
        EXPECT_EQ(page.m_LengthGrid.GetCellText(1, filled), "");
        gui_test::Click(Control(dlg, IDOK));
    });
    seams.modal->Push(ids::hani::kTemplate, [&](CDialog& d) {
        auto& range = static_cast<CNVHaniSetteiDlg&>(d);
        EXPECT_EQ(range.GetDlgItemText(ids::hani::kUnit), "(m)");
        GridWidget* g = range.m_Grid.Grid();
        for (long c : {1L, 2L}) {
            gui_test::ClickCell(g, c, 1);
            gui_test::Key(g, Qt::Key_F3);
        }
        gui_test::TypeInCell(g, 1, 20, "99.0");
        gui_test::TypeInCell(g, 2, 20, "99.9");
        gui_test::Click(Control(d, IDOK));
    });
    dlg.DoModal();
    CNVTankaKoukan14 t(FALSE);
    EXPECT_EQ(t.m_sLenRange[0][filled - 1][1], 999);
    EXPECT_EQ(t.m_nLenExtra[0][filled - 1], -1);
}

// OK on a set whose files cannot be written (here files with a second name,
// which no user may replace, or a set folder gone while the editor was
// open): the message names each file once, the editor stays open with the
// edits, and another OK once the set can be written saves them.
TEST_F(TankaEditorTest, ASetThatCannotBeWrittenKeepsTheEditorOpenWithTheEdits) {
    namespace fs = std::filesystem;
    const std::string folder = host.SetFolder("test");
    auto link = [&](std::vector<const char*> files) {
        return [this, files] {
            for (const char* f : files) fs::create_hard_link(Path(f), Path(f) + ".second");
        };
    };
    auto unlink = [&](std::vector<const char*> files) {
        return [this, files] {
            for (const char* f : files) fs::remove(Path(f) + ".second");
        };
    };
    struct Case {
        const char* what;
        std::function<void()> spoil, repair;
        std::vector<const char*> named;  // in the order written
    } cases[] = {
        // both steel-pipe pages write Koukan14.tnk
        {"steel-pipe table", link({"Koukan14.tnk"}), unlink({"Koukan14.tnk"}), {"Koukan14.tnk"}},
        {"labour and steel-pipe tables",
         link({"Koukan14.tnk", "Jinken14.TNK"}),
         unlink({"Koukan14.tnk", "Jinken14.TNK"}),
         {"Jinken14.TNK", "Koukan14.tnk"}},
        {"set folder gone",
         [&] { fs::remove_all(folder); },
         [&] { fs::create_directories(folder); },
         {"HKou14.tnk", "Jinken14.TNK", "Liner14.tnk", "Supply14.tnk", "DirectZ14.TNK", "Sakkou14.tnk", "KANI14.tnk",
          "KikaiSon14.TNK", "Koukan14.tnk"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        ASSERT_TRUE(WriteTankaSet(folder));
        seams.messages->calls.clear();
        CNVTankaHensyuDlg dlg(0, nullptr, &doc);
        seams.modal->Push(ids::hensyu::kTemplate, [&](CDialog& d) {
            auto& prices = PageOf<CNVTankaKoukan1Dlg>(dlg, 0);
            Enter(prices.m_Grid, 1, 1, "111,000");
            gui_test::Click(Control(dlg, ids::hensyu::kKaniButton));
            Enter(PageOf<CNVTankaKaniDlg>(dlg, 7).m_Grid, 1, 1, "777");
            c.spoil();
            gui_test::Click(Control(dlg, IDOK));
            ASSERT_FALSE(d.HasEnded());
            std::string text = kTableSaveFailed;
            for (const char* f : c.named) text += "\n" + Path(f);
            ASSERT_EQ(seams.messages->calls.size(), 1u);
            EXPECT_EQ(seams.messages->calls[0].text, text);
            EXPECT_EQ(prices.m_Grid.GetCellText(1, 1), "111,000");
            EXPECT_EQ(PageOf<CNVTankaKaniDlg>(dlg, 7).m_Grid.GetCellText(1, 1), "777");
            c.repair();
            gui_test::Click(Control(dlg, IDOK));
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(seams.messages->calls.size(), 1u);
        CNVTankaKoukan14 t(FALSE);
        EXPECT_EQ(t.m_nPrice[0][0][0], 111000);
    }
}
