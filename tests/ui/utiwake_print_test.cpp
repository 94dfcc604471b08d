// Printing and export of the breakdown and of a work-unit-price sheet on
// the real forms: pages of 13 rows after the heading, the next-page top form
// and page number on the following pages, the total row last.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/temp_dir.h"
#include "utiwake_fixture.h"
#include "gui/gui_test_util.h"
#include "platform/gui/form_engine.h"
#include "platform/gui/recording_seams.h"
#include "ui/sagyou_tanka_dlg.h"
#include "ui/utiwake_dlg.h"

using namespace platform::gui;
using breakdown_test::Fixture;
using Layout = std::vector<std::vector<CInsAll3::BandRecord>>;

namespace {

// Keeps the layout of each run before the engine goes.
template <class Dlg>
class Recorded : public Dlg {
public:
    using Dlg::Dlg;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override {
        if (this->m_pInsAll) layouts.push_back(this->m_pInsAll->Layout());
        Dlg::OnEndPrinting(dc, info);
    }
    std::vector<Layout> layouts;
};

// The forms of the build in the test host's data folder.
void CopyForms(const testing_support::TestHost& host) {
    for (const auto& e : std::filesystem::directory_iterator(MAVO_DATA_DIR))
        if (e.path().extension() == ".gfm")
            std::filesystem::copy_file(e.path(), host.DataFolder() + "/" + e.path().filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
}

// The forms of a page, and the name entries (5) of its data rows.
std::vector<std::string> Forms(const std::vector<CInsAll3::BandRecord>& page) {
    std::vector<std::string> out;
    for (const auto& b : page) out.push_back(b.form);
    return out;
}
std::vector<std::string> Names(const std::vector<CInsAll3::BandRecord>& page, const std::string& dataForm) {
    std::vector<std::string> out;
    for (const auto& b : page)
        if (b.form == dataForm) out.push_back(b.values.count(5) ? b.values.at(5) : "<no 5>");
    return out;
}

std::string Entry(const CInsAll3::BandRecord& b, int e) { return b.values.count(e) ? b.values.at(e) : "<none>"; }

class Printing : public ::testing::Test {
protected:
    void SetUp() override { CopyForms(host); }
    // A breakdown of n lines and the closing total line in display row 0.
    void LongBreakdown(int n) {
        auto bd = std::make_unique<CNVCostBreakdown>();
        bd->m_strTitle = CNVMoneyWork::GetBHTitle();
        for (int i = 0; i < n; ++i)
            bd->Add(breakdown_test::Line("行" + std::to_string(i + 1), "", "式", 1.0, 100, 100));
        breakdown_test::CloseBreakdown(*bd, 100 * n);
        fx.doc.m_BreakdownArray.SetAt(0, std::move(bd));
    }
    testing_support::TestHost host;
    RecordingSeams seams;
    Fixture fx;
};

TEST_F(Printing, BreakdownOfTwentyNineLinesPrintsThreePages) {
    LongBreakdown(29);
    Recorded<CNVUtiwakeDlg> dlg(&fx.main);
    dlg.m_nSelRow = 0;
    dlg.OnFilePrint();
    ASSERT_EQ(dlg.layouts.size(), 1u);
    const Layout& pages = dlg.layouts[0];
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(seams.printing->device->pagesStarted, 3);
    // The print dialog offered pages 1 to 3, From and To preset to them.
    EXPECT_EQ((std::vector<UINT>{seams.printing->lastMinPage, seams.printing->lastMaxPage,
                                 seams.printing->lastPresetFrom, seams.printing->lastPresetTo}),
              (std::vector<UINT>{1, 3, 1, 3}));
    EXPECT_EQ(seams.printing->device->docName, "概算工事費");

    std::vector<std::string> first(13, "SekisanData3.gfm");
    first.insert(first.begin(), {"UtiwakeTop.gfm", "SekisanHead.gfm"});
    first.push_back("SekisanEnd.gfm");
    EXPECT_EQ(Forms(pages[0]), first);
    EXPECT_EQ(Forms(pages[1]).front(), "UtiwakeNextTop.gfm");
    EXPECT_EQ(Names(pages[1], "SekisanData3.gfm").size(), 13u);
    EXPECT_EQ(Forms(pages[2]),
              (std::vector<std::string>{"UtiwakeNextTop.gfm", "SekisanHead.gfm", "SekisanData3.gfm", "SekisanData3.gfm",
                                        "SekisanData3.gfm", "SekisanEnd.gfm", "SekisanData3.gfm", "SekisanEnd.gfm"}));
    EXPECT_EQ(Names(pages[2], "SekisanData3.gfm"),
              (std::vector<std::string>{"行27", "行28", "行29", utiwake::kPrintTotalLabel}));
    EXPECT_EQ(Entry(pages[0][0], 3), "1");
    EXPECT_EQ(Entry(pages[1][0], 3), "2");
    EXPECT_EQ(Entry(pages[2][0], 3), "3");
    EXPECT_EQ(Entry(pages[0][0], 0), "現場A");
    EXPECT_EQ(Entry(pages[0][0], 4), "        2,900 ");
    EXPECT_EQ(Entry(pages[2][6], 10), "        2,900 ");  // the total row
}

TEST_F(Printing, BreakdownOfThirteenLinesFitsOnOnePage) {
    LongBreakdown(13);
    Recorded<CNVUtiwakeDlg> dlg(&fx.main);
    dlg.OnFilePrint();
    ASSERT_EQ(dlg.layouts.size(), 1u);
    ASSERT_EQ(dlg.layouts[0].size(), 1u);
    EXPECT_EQ(Names(dlg.layouts[0][0], "SekisanData3.gfm").size(), 14u);  // 13 lines and the total row
}

// Row texts as the forms get them: blanks for missing prices and
// quantities, the columns laid out on the decimal point.
TEST_F(Printing, BreakdownRowsLeaveMissingValuesEmpty) {
    Recorded<CNVUtiwakeDlg> dlg(&fx.main);
    dlg.m_nSelRow = 2;  // not priced
    dlg.OnFilePrint();
    ASSERT_EQ(dlg.layouts.size(), 1u);
    const auto& page = dlg.layouts[0][0];
    const auto& row = page[2];
    ASSERT_EQ(row.form, "SekisanData3.gfm");
    EXPECT_EQ(Entry(row, 5), "鋼管材料費");
    EXPECT_EQ(Entry(row, 8), "");
    EXPECT_EQ(Entry(row, 9), std::string(11, ' '));
    EXPECT_EQ(Entry(page.front(), 4), std::string(14, ' '));
    dlg.layouts.clear();
    dlg.m_nSelRow = 0;
    dlg.OnFilePrint();
    const auto& priced = dlg.layouts[0][0][2];
    EXPECT_EQ(Entry(priced, 8), "       1.2340");
    EXPECT_EQ(Entry(priced, 10), "    160,420 ");
}

TEST_F(Printing, BreakdownExportsTheSamePagesToTheWordProcessor) {
    LongBreakdown(20);
    Recorded<CNVUtiwakeDlg> dlg(&fx.main);
    dlg.OnWordOutput();
    ASSERT_EQ(dlg.layouts.size(), 1u);
    EXPECT_EQ(dlg.layouts[0].size(), 2u);
    EXPECT_EQ(seams.printing->dialogs, 0);
    ASSERT_EQ(seams.desktop->opened.size(), 1u);
    EXPECT_EQ(dlg.m_pInsAll, nullptr);
    std::filesystem::remove(seams.desktop->opened[0]);
}

// A sheet of n item rows on line 0 of display row 1.
class SheetPrinting : public Printing {
protected:
    void Sheet(int n) { breakdown_test::FillSheet(*fx.doc.m_BreakdownArray.GetAtOrNull(1)->GetAt(0), n, "本"); }
    Layout PrintLine(int line) {
        CNVUtiwakeDlg owner(&fx.main);
        owner.m_nSelRow = 1;
        Recorded<CNVSagyouTankaDlg> dlg(&owner);
        dlg.m_nLine = line;
        dlg.OnFilePrint();
        return dlg.layouts.empty() ? Layout() : dlg.layouts[0];
    }
};

TEST_F(SheetPrinting, FiveRowsThenTheTotalRowOnOnePage) {
    const Layout pages = PrintLine(0);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(Forms(pages[0]).front(), "STankaTop.gfm");
    EXPECT_EQ(Names(pages[0], "SekisanData4.gfm"),
              (std::vector<std::string>{"作業1", "作業2", "作業3", "作業4", "作業5", utiwake::kPrintTotalLabel}));
    EXPECT_EQ(Entry(pages[0][0], 12), "削孔工");
    EXPECT_EQ(Entry(pages[0][0], 14), "(本当り)");
    EXPECT_EQ(Entry(pages[0][0], 4), "       58,750 ");
    EXPECT_EQ(Entry(pages[0][2], 8), "         1.25000");
}

TEST_F(SheetPrinting, NineteenRowsPrintThirteenAndSix) {
    Sheet(19);
    const Layout pages = PrintLine(0);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(Names(pages[0], "SekisanData4.gfm").size(), 13u);
    EXPECT_EQ(Forms(pages[1]).front(), "STankaNextTop.gfm");
    EXPECT_EQ(Entry(pages[1][0], 3), "2");
    EXPECT_EQ(Names(pages[1], "SekisanData4.gfm").size(), 7u);  // 6 rows and the total row
}

// The export has no test for an empty sheet: the head and end forms with
// an empty total row.
TEST_F(SheetPrinting, LineWithoutSheetExportsAnEmptyTable) {
    CNVUtiwakeDlg owner(&fx.main);
    owner.m_nSelRow = 1;
    Recorded<CNVSagyouTankaDlg> dlg(&owner);
    dlg.m_nLine = 1;
    dlg.OnWordOutput();
    ASSERT_EQ(dlg.layouts.size(), 1u);
    ASSERT_EQ(dlg.layouts[0].size(), 1u);
    const auto& page = dlg.layouts[0][0];
    EXPECT_EQ(Forms(page), (std::vector<std::string>{"STankaTop.gfm", "SekisanHead.gfm", "SekisanEnd.gfm",
                                                     "SekisanData4.gfm", "SekisanEnd.gfm"}));
    EXPECT_EQ(Entry(page[0], 4), std::string(14, ' '));
    EXPECT_EQ(Entry(page[3], 10), std::string(14, ' '));
    ASSERT_EQ(seams.desktop->opened.size(), 1u);
    std::filesystem::remove(seams.desktop->opened[0]);
}

TEST_F(SheetPrinting, LineWithoutSheetIsNotPrinted) {
    EXPECT_TRUE(PrintLine(1).empty());
    ASSERT_EQ(seams.messages->calls.size(), 1u);
    EXPECT_EQ(seams.messages->calls[0].text, "データがないため印刷できません");
    EXPECT_EQ(seams.printing->dialogs, 0);
}

}  // namespace
