// Printing of the comparison table on the real form engine and forms, its
// export to the word processor, and the engine of each run.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <filesystem>

#include "hikaku_test_util.h"
#include "platform/gui/form_engine.h"

using namespace hikaku_test;
using platform::gui::RecordingSeams;
using testing_support::TestHost;
using testing_support::WholeSetHost;
namespace fs = std::filesystem;

namespace {

// A site of n piles of one kind; pile i has the outer diameter 701 + i mm so
// that its printed row can be found. Piles in `off` are no print targets.
Site MakeSite(int kind, int n, std::set<int> off = {}) {
    Site site;
    site.conditions = FreshConditions();
    site.conditions.m_nSekisanKind = 0;
    site.conditions.m_nSoilKind[0] = 2;
    site.conditions.m_dLayerDepth[0] = 30.0;
    site.conditions.m_bMaterial[4] = 0;       // one pipe material: no twin rows
    site.conditions.m_nKasetsuCost = 100000;  // the simple estimate needs its temporary cost
    site.array.m_nPileKind = kind;
    site.array.m_strGenbaName = "試験現場";
    for (int i = 0; i < n; ++i) {
        auto p = std::make_unique<CNVPileData>();
        p->m_bPrint = off.count(i) ? 0 : 1;
        p->m_dGradeQty[0] = 1.0;
        p->m_dOuterDiameter = 701.0 + i;
        p->m_dOuterThickness = 12.0;
        p->m_dInnerDiameter = 500.0;
        p->m_dInnerThickness = 9.0;
        p->m_nH = 300, p->m_nB = 300, p->m_dT1 = 10.0, p->m_dT2 = 15.0;
        p->m_dUnitMassOuter = 200.0;
        p->m_dLength = 12.0;
        p->m_dSpacing = 2.0;
        site.array.push_back(p.get());
        site.piles.push_back(std::move(p));
    }
    return site;
}

std::string PdfPageText(const std::string& pdf, int page) {
    QProcess p;
    p.start("pdftotext",
            {"-f", QString::number(page), "-l", QString::number(page), "-layout", QString::fromStdString(pdf), "-"});
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return "\x01";
    return QString::fromUtf8(p.readAllStandardOutput()).toStdString();
}

int PdfPages(const std::string& pdf) {
    int n = 0;
    while (n < 20 && PdfPageText(pdf, n + 1) != "\x01") ++n;
    return n;
}

// Prints the site's table through the print button into a PDF.
std::string PrintToPdf(TestHost& host, RecordingSeams& seams, Site& site, const std::string& name) {
    CopyForms(host);
    const std::string pdf = host.AppFolder() + "/" + name + ".pdf";
    seams.printing->makeDevice = [pdf] { return platform::gui::QPrinterDevice::Pdf(pdf); };
    RunSite(seams, site, [](CNVHikakuDlg& dlg) { gui_test::Click(gui_test::Control(dlg, hikaku::kPrintButtonId)); });
    // A copy for review in the build folder.
    const fs::path review = fs::path(MAVO_TEST_OUTPUT_DIR) / "prints";
    fs::create_directories(review);
    std::error_code ec;
    fs::copy_file(pdf, review / (name + ".pdf"), fs::copy_options::overwrite_existing, ec);
    return pdf;
}

// 13 piles a page (9 for the pipe with an H-section inside and the double
// pipe); flagged-off piles never print.
TEST(HikakuPrint, PagesOfThePrintTargets) {
    struct Case {
        int kind;
        std::vector<int> rows;
    };
    for (const Case& c : {Case{0, {13, 13, 1}}, Case{3, {9, 9, 9}}}) {
        WholeSetHost host("set");
        RecordingSeams seams;
        Site site = MakeSite(c.kind, 30, {5, 17, 29});
        const std::string pdf = PrintToPdf(host, seams, site, "kind" + std::to_string(c.kind));
        ASSERT_EQ(PdfPages(pdf), int(c.rows.size())) << c.kind;
        // The print dialog offered the document's pages, From and To preset
        // to the first and the last.
        const UINT pages = UINT(c.rows.size());
        EXPECT_EQ(seams.printing->dialogs, 1);
        EXPECT_EQ((std::vector<UINT>{seams.printing->lastMinPage, seams.printing->lastMaxPage,
                                     seams.printing->lastPresetFrom, seams.printing->lastPresetTo}),
                  (std::vector<UINT>{1, pages, 1, pages}))
            << c.kind;
        const QRegularExpression row("\\b7[0-3][0-9]\\.0\\b");
        for (int page = 1; page <= int(c.rows.size()); ++page) {
            const QString text = QString::fromStdString(PdfPageText(pdf, page));
            EXPECT_EQ(int(text.count(row)), c.rows[std::size_t(page - 1)]) << c.kind << " page " << page;
            EXPECT_TRUE(text.contains("試験現場")) << page;
            for (const char* skipped : {"706.0", "718.0", "730.0"}) EXPECT_FALSE(text.contains(skipped)) << page;
        }
    }
}

// A sample site end to end: the header, sizes and costs as the table shows
// them.
TEST(HikakuPrint, SampleSiteToPdf) {
    WholeSetHost host("set");
    RecordingSeams seams;
    Site site;
    ASSERT_TRUE(LoadExample("single_pipe", site));
    const std::string pdf = PrintToPdf(host, seams, site, "single_pipe");
    ASSERT_EQ(PdfPages(pdf), 1);
    const std::string text = PdfPageText(pdf, 1);
    EXPECT_NE(text.find(site.array.m_strGenbaName), std::string::npos);
    EXPECT_NE(text.find("1,512"), std::string::npos) << text;
    EXPECT_NE(text.find("406.4"), std::string::npos);
    // The text layer holds the characters as written (the title is spaced
    // out on the form).
    QString compact = QString::fromStdString(text);
    compact.remove(' ');
    EXPECT_TRUE(compact.contains(QString::fromUtf8("概算工事費比較表"))) << text;
}

// No print target: the head and end forms only, one page.
TEST(HikakuPrint, NoTargetsPrintsTheHeadAndEnd) {
    WholeSetHost host("set");
    RecordingSeams seams;
    Site site = MakeSite(0, 3, {0, 1, 2});
    const std::string pdf = PrintToPdf(host, seams, site, "none");
    ASSERT_EQ(PdfPages(pdf), 1);
    EXPECT_FALSE(QString::fromStdString(PdfPageText(pdf, 1)).contains(QRegularExpression("\\b70[0-2]\\.0\\b")));
}

// A main dialog whose export cannot prepare its device context.
class FailingExportDlg : public CNVHikakuDlg {
public:
    BOOL OnPreparePrinting(CPrintInfo* info) override {
        if (info->m_bPreview) return FALSE;
        return CNVHikakuDlg::OnPreparePrinting(info);
    }
};

// Every way out of an export releases its engine: the next print draws on
// the printer, not into a document.
TEST(HikakuPrint, AFailedExportLeavesNoEngineBehind) {
    WholeSetHost host("set");
    CopyForms(host);
    RecordingSeams seams;
    Site site;
    ASSERT_TRUE(LoadExample("single_pipe", site));
    bool released = false;
    RunSite(
        seams, site,
        [&](CNVHikakuDlg& dlg) {
            gui_test::Click(gui_test::Control(dlg, hikaku::kWordButtonId));
            released = dlg.m_pInsAll == nullptr;
            gui_test::Click(gui_test::Control(dlg, hikaku::kPrintButtonId));
            EXPECT_EQ(dlg.m_pInsAll, nullptr);
        },
        FinishWizard, std::make_unique<FailingExportDlg>());
    EXPECT_TRUE(released);
    EXPECT_TRUE(seams.desktop->opened.empty());  // no document
    ASSERT_NE(seams.printing->device, nullptr);
    ASSERT_EQ(seams.printing->device->pages.size(), 1u);
    const QImage& page = seams.printing->device->pages[0];
    int inked = 0;
    for (int y = 0; y < page.height(); y += 4)
        for (int x = 0; x < page.width(); x += 4) inked += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(inked, 100);  // the forms were drawn on the printer
}

// The export writes the same pages into a document that the desktop opens.
TEST(HikakuPrint, ExportOpensADocument) {
    WholeSetHost host("set");
    CopyForms(host);
    RecordingSeams seams;
    Site site = MakeSite(0, 20);
    RunSite(seams, site, [&](CNVHikakuDlg& dlg) {
        gui_test::Click(gui_test::Control(dlg, hikaku::kWordButtonId));
        EXPECT_EQ(dlg.m_pInsAll, nullptr);
    });
    ASSERT_EQ(seams.desktop->opened.size(), 1u);
    EXPECT_EQ(fs::path(seams.desktop->opened[0]).extension(), ".odt");
    EXPECT_TRUE(fs::exists(seams.desktop->opened[0]));
    EXPECT_EQ(seams.printing->dialogs, 0);
    fs::remove(seams.desktop->opened[0]);
}

}  // namespace
