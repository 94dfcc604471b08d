// The printed tables of the sample sites and their word-processor export
// side by side: the comparison table of every pile kind, breakdowns and
// work-unit sheets, printed into PDF files and exported; LibreOffice lays
// the exports out (one call for all of them). Page for page the export
// holds the rows of the print, a pile's block is one table row, no text is
// split over lines, and no text is squeezed below 70 % of its width.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <filesystem>
#include <stdexcept>

#include "hikaku_test_util.h"
#include "platform/gui/form_engine.h"
#include "ui/hikaku_ids.h"
#include "ui/sagyou_tanka_dlg.h"
#include "ui/utiwake_dlg.h"

using namespace hikaku_test;
using platform::gui::RecordingSeams;
using testing_support::WholeSetHost;
namespace fs = std::filesystem;

namespace {

constexpr double kNarrowest = 0.7;

// What one print or export run laid out: the texts of each page as the
// print draws them, and the export's table rows and content.
struct RunRecord {
    std::vector<std::vector<CInsAll3::PlacedText>> pages;
    std::vector<std::vector<std::vector<std::string>>> rows;
    std::string content;
};

template <class Dlg>
class Recorded : public Dlg {
public:
    using Dlg::Dlg;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override {
        if (CInsAll3* e = this->m_pInsAll) {
            RunRecord run;
            for (int p = 1; p <= e->m_nPageCount; ++p) run.pages.push_back(e->Texts(UINT(p)));
            const platform::gui::OdtDocument doc = e->Document();
            run.rows = doc.Rows();
            run.content = doc.ContentXml();
            runs.push_back(std::move(run));
        }
        Dlg::OnEndPrinting(dc, info);
    }
    std::vector<RunRecord> runs;
};

// A printed table and its export: the print run, the export run, the PDF
// of the print and the exported document.
struct Printed {
    std::string name;
    RunRecord print, exported;
    std::string pdf, odt;
};

// Prints and exports with a dialog whose two runs are recorded.
template <class Dlg>
Printed PrintAndExport(RecordingSeams& seams, Recorded<Dlg>& dlg, const std::string& name, const std::string& folder,
                       const std::function<void()>& print, const std::function<void()>& exportRun) {
    Printed out;
    out.name = name;
    out.pdf = folder + "/" + name + ".pdf";
    const std::string pdf = out.pdf;
    seams.printing->makeDevice = [pdf] { return platform::gui::QPrinterDevice::Pdf(pdf); };
    dlg.runs.clear();
    print();
    const std::size_t opened = seams.desktop->opened.size();
    exportRun();
    EXPECT_EQ(dlg.runs.size(), 2u) << name;
    EXPECT_EQ(seams.desktop->opened.size(), opened + 1) << name;
    if (dlg.runs.size() != 2 || seams.desktop->opened.size() != opened + 1) return out;
    out.print = dlg.runs[0];
    out.exported = dlg.runs[1];
    out.odt = folder + "/" + name + ".odt";
    fs::rename(seams.desktop->opened.back(), out.odt);
    return out;
}

// The sample site with the estimation kind (-1: its own); a sample that does
// not load ends the test (the exception is reported as its failure).
Site Sample(const char* name, int kind) {
    Site site;
    if (const ::testing::AssertionResult loaded = LoadExample(name, site); !loaded)
        throw std::runtime_error(loaded.message());
    if (kind >= 0) site.conditions.m_nSekisanKind = kind;
    return site;
}

// The comparison table of a sample site, its piles `copies` times over.
Printed Comparison(const char* sample, const std::string& folder, int copies = 1) {
    RecordingSeams seams;
    Site site = Sample(sample, -1);
    const std::size_t n = site.piles.size();
    for (int c = 1; c < copies; ++c)
        for (std::size_t i = 0; i < n; ++i) {
            site.piles.push_back(std::make_unique<CNVPileData>(*site.piles[i]));
            site.array.push_back(site.piles.back().get());
        }
    auto owned = std::make_unique<Recorded<CNVHikakuDlg>>();
    Recorded<CNVHikakuDlg>* dlg = owned.get();
    Printed out;
    RunSite(
        seams, site,
        [&](CNVHikakuDlg&) {
            out = PrintAndExport<CNVHikakuDlg>(
                seams, *dlg, std::string("comparison_") + sample + (copies > 1 ? "_long" : ""), folder,
                [&] { gui_test::Click(gui_test::Control(*dlg, hikaku::kPrintButtonId)); },
                [&] { gui_test::Click(gui_test::Control(*dlg, hikaku::kWordButtonId)); });
        },
        FinishWizard, std::move(owned));
    return out;
}

// The line of a breakdown whose detail sheet has the most rows.
int FullestSheet(const CNVCostBreakdown& bd) {
    int best = -1, rows = 0;
    for (int i = 0; i < bd.GetSize(); ++i)
        if (bd.GetAt(i)->m_Detail.m_nRowCount > rows) best = i, rows = bd.GetAt(i)->m_Detail.m_nRowCount;
    return best;
}

// The breakdown of display row 0 of a sample under an estimation kind,
// and the work-unit sheet with the most rows of the first pile that has
// detail sheets.
std::vector<Printed> BreakdownAndSheet(const char* sample, int kind, const std::string& folder) {
    RecordingSeams seams;
    Site site = Sample(sample, kind);
    std::vector<Printed> out;
    RunSite(seams, site, [&](CNVHikakuDlg& main) {
        const std::string name = std::string(sample) + "_" + std::to_string(kind);
        Recorded<CNVUtiwakeDlg> bd(&main);
        bd.m_nSelRow = 0;
        out.push_back(PrintAndExport<CNVUtiwakeDlg>(
            seams, bd, "breakdown_" + name, folder, [&] { bd.OnFilePrint(); }, [&] { bd.OnWordOutput(); }));
        while (bd.m_nSelRow + 1 < main.m_pDoc->m_BreakdownArray.GetSize() &&
               FullestSheet(*main.m_pDoc->GetSortedBreakdown(bd.m_nSelRow)) < 0)
            ++bd.m_nSelRow;
        const CNVCostBreakdown* b = main.m_pDoc->GetSortedBreakdown(bd.m_nSelRow);
        ASSERT_NE(b, nullptr);
        Recorded<CNVSagyouTankaDlg> sheet(&bd);
        sheet.m_nLine = FullestSheet(*b);
        ASSERT_GE(sheet.m_nLine, 0) << name << " has no detail sheet";
        out.push_back(PrintAndExport<CNVSagyouTankaDlg>(
            seams, sheet, "sheet_" + name, folder, [&] { sheet.OnFilePrint(); }, [&] { sheet.OnWordOutput(); }));
    });
    return out;
}

// The lines of each page of a PDF; empty when pdftotext is missing.
std::vector<std::vector<std::string>> PdfLines(const std::string& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    std::vector<std::vector<std::string>> pages(1);
    for (QString line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        while (line.startsWith('\f')) {
            pages.emplace_back();
            line.remove(0, 1);
        }
        if (!line.trimmed().isEmpty()) pages.back().push_back(line.toStdString());
    }
    if (pages.back().empty()) pages.pop_back();
    return pages;
}

std::string Compact(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// Japanese and Latin letters or digits side by side, and blanks only
// single ones (the reader of the PDF places wider gaps as it likes).
bool MixesScripts(const std::string& text) {
    const QString t = QString::fromStdString(text).trimmed();
    bool latin = false, japanese = false;
    for (QChar c : t) (c.unicode() < 0x80 ? latin : japanese) |= c.isLetterOrNumber();
    return latin && japanese && !t.contains("  ");
}

// Every text of each page of the print stands whole on one line of the
// page of the PDF (the lines of a text with line breaks each on one), the
// reader's blanks aside; a text of Japanese and Latin that is not squeezed
// stands there as written, without blanks added between the scripts.
void ExpectTextsOnLines(const Printed& p, const std::string& pdf, const char* what) {
    const auto pages = PdfLines(pdf);
    ASSERT_EQ(pages.size(), p.print.pages.size()) << p.name << " " << what << ": pages";
    for (std::size_t page = 0; page < pages.size(); ++page)
        for (const auto& t : p.print.pages[page])
            for (const QString& part : QString::fromStdString(t.text).split('\n')) {
                const std::string whole = Compact(part.toStdString());
                if (whole.empty()) continue;
                const std::string written = part.trimmed().toStdString();
                const bool verbatim = t.scale == 1.0 && MixesScripts(written);
                bool found = false, asWritten = false;
                for (const std::string& line : pages[page]) {
                    found = found || Compact(line).find(whole) != std::string::npos;
                    asWritten = asWritten || line.find(written) != std::string::npos;
                }
                EXPECT_TRUE(found) << p.name << " " << what << " page " << page + 1 << ": \"" << part.toStdString()
                                   << "\" is not whole on one line";
                if (found && verbatim) {
                    EXPECT_TRUE(asWritten)
                        << p.name << " " << what << " page " << page + 1 << ": \"" << written << "\" is not as written";
                }
            }
}

// The export's rows hold the print's bands, page for page and in order: a
// band of one table row (a pile's row, two-line blocks included; a heading
// row) has all its texts in one table row of the export, and the next band
// in a later row; the texts of a head of several rows in the rows that
// follow.
void ExpectSameRows(const Printed& p) {
    ASSERT_EQ(p.exported.pages.size(), p.print.pages.size()) << p.name;
    ASSERT_EQ(p.exported.rows.size(), p.print.pages.size()) << p.name;
    auto pieces = [](const std::string& s) {
        std::vector<std::string> out;
        for (const QString& piece : QString::fromStdString(s).split(QRegularExpression("[\t\n]")))
            if (!piece.isEmpty()) out.push_back(piece.toStdString());
        return out;
    };
    for (std::size_t page = 0; page < p.print.pages.size(); ++page) {
        const auto& rows = p.exported.rows[page];
        auto holds = [&](std::size_t r, const std::string& text) {
            for (const std::string& cell : rows[r])
                for (const std::string& piece : pieces(cell))
                    if (piece == text) return true;
            return false;
        };
        std::map<int, std::vector<const CInsAll3::PlacedText*>> bands;
        for (const auto& t : p.print.pages[page]) bands[t.band].push_back(&t);
        std::size_t cursor = 0;
        for (const auto& [band, texts] : bands) {
            double top = 1e9, bottom = -1e9;
            for (const auto* t : texts) top = std::min(top, t->y), bottom = std::max(bottom, t->y + t->h);
            const bool oneRow = std::none_of(texts.begin(), texts.end(), [&](const auto* t) {
                return t->y > top + 0.1 && t->y + t->h < bottom - 0.1;
            });
            const std::string where = p.name + " page " + std::to_string(page + 1) + " band " + std::to_string(band);
            if (oneRow) {
                std::size_t r = cursor;
                auto all = [&](std::size_t row) {
                    for (const auto* t : texts)
                        for (const std::string& piece : pieces(t->text))
                            if (!holds(row, piece)) return false;
                    return true;
                };
                while (r < rows.size() && !all(r)) ++r;
                EXPECT_LT(r, rows.size())
                    << where << ": no export row holds the band (\"" << texts[0]->text << "\" ...)";
                cursor = r + 1;
                continue;
            }
            std::size_t last = cursor;
            for (const auto* t : texts)
                for (const std::string& piece : pieces(t->text)) {
                    std::size_t r = cursor;
                    while (r < rows.size() && !holds(r, piece)) ++r;
                    EXPECT_LT(r, rows.size()) << where << ": \"" << piece << "\" is not in the export";
                    if (r < rows.size()) last = std::max(last, r);
                }
            cursor = last + 1;
        }
    }
}

void ExpectNoNarrowText(const RunRecord& run, const std::string& name) {
    for (std::size_t page = 0; page < run.pages.size(); ++page)
        for (const auto& t : run.pages[page])
            EXPECT_GE(t.scale, kNarrowest)
                << name << " page " << page + 1 << ": \"" << t.text << "\" printed at " << int(t.scale * 100) << " %";
    static const QRegularExpression scale("style:text-scale=\"(\\d+)%\"");
    for (auto m = scale.globalMatch(QString::fromStdString(run.content)); m.hasNext();)
        EXPECT_GE(m.next().captured(1).toInt(), int(kNarrowest * 100)) << name << ": an exported text style";
}

// The comparison table's unit masses (entries 23-25) end at the right edge
// of their cells like the masses beside them (11, 14, 19); an H-section's
// size (entries 15-18) is one text, as the table on the screen writes it.
void ExpectComparisonAlignment(const Printed& p, int pileKind) {
    static const QRegularExpression hSize("^\\d+×\\d+×\\d+\\.\\d×\\d+\\.\\d$");
    int masses = 0, hSizes = 0;
    for (const auto& page : p.print.pages)
        for (const auto& t : page) {
            if ((t.entry >= 23 && t.entry <= 25) || t.entry == 11 || t.entry == 14 || t.entry == 19) {
                EXPECT_NEAR(t.inkRight, t.x + t.w, 0.3)
                    << p.name << ": \"" << t.text << "\" (entry " << t.entry << ") does not end at its cell's edge";
                ++masses;
            }
            if (t.entry >= 15 && t.entry <= 18) {
                EXPECT_TRUE(hSize.match(QString::fromStdString(t.text)).hasMatch())
                    << p.name << ": \"" << t.text << "\"";
                EXPECT_EQ(t.scale, 1.0) << t.text;
                ++hSizes;
            }
        }
    EXPECT_EQ(masses > 0, pileKind != 4) << p.name;
    EXPECT_EQ(hSizes > 0, pileKind == 1 || pileKind == 2) << p.name;
}

// Lays the documents out with LibreOffice in one call; the PDFs beside
// them. FALSE when soffice is not installed.
bool ConvertWithWordProcessor(const std::vector<std::string>& odts, const std::string& folder) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) return false;
    QStringList args{"-env:UserInstallation=file://" + QString::fromStdString(folder + "/profile"),
                     "--headless",
                     "--convert-to",
                     "pdf",
                     "--outdir",
                     QString::fromStdString(folder + "/soffice")};
    for (const std::string& odt : odts) args << QString::fromStdString(odt);
    QProcess p;
    p.start(soffice, args);
    EXPECT_TRUE(p.waitForFinished(240000)) << "soffice did not finish";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return true;
}

// Every breakdown and every work-unit sheet of the sample sites, under each
// estimation kind that their piles take: no text printed or exported
// narrower than the limit.
TEST(PrintAndExport, NoTextOfTheSamplesIsSqueezedBelowTheLimit) {
    WholeSetHost host("set");
    CopyForms(host);
    const struct {
        const char* sample;
        std::vector<int> kinds;
    } cases[] = {
        {"single_pipe", {kSekisanKani, kSekisanBoring, kSekisanDown}},
        {"h_section", {kSekisanKani, kSekisanBoring, kSekisanDown}},
        {"pipe_with_h", {kSekisanKani, kSekisanBoring, kSekisanDown}},
        {"double_pipe", {kSekisanKani, kSekisanBoring, kSekisanDown}},
        {"rc_shaft", {kSekisanSinso}},
    };
    int breakdowns = 0, sheets = 0;
    for (const auto& c : cases)
        for (int kind : c.kinds)
            for (int joint : {0, 1}) {
                RecordingSeams seams;
                Site site = Sample(c.sample, kind);
                site.conditions.m_nJointType = joint;
                RunSite(seams, site, [&](CNVHikakuDlg& main) {
                    auto check = [&](auto& dlg, const std::string& name, auto run) {
                        dlg.runs.clear();
                        run();
                        for (const RunRecord& r : dlg.runs) ExpectNoNarrowText(r, name);
                        for (const std::string& path : seams.desktop->opened) fs::remove(path);
                        seams.desktop->opened.clear();
                    };
                    for (int row = 0; row < main.m_pDoc->m_BreakdownArray.GetSize(); ++row) {
                        const std::string name = std::string(c.sample) + " kind " + std::to_string(kind) + " joint " +
                                                 std::to_string(joint) + " row " + std::to_string(row);
                        Recorded<CNVUtiwakeDlg> bd(&main);
                        bd.m_nSelRow = row;
                        check(bd, name, [&] {
                            bd.OnFilePrint();
                            bd.OnWordOutput();
                        });
                        ++breakdowns;
                        const CNVCostBreakdown* b = main.m_pDoc->GetSortedBreakdown(row);
                        for (int line = 0; b && line < b->GetSize(); ++line) {
                            if (b->GetAt(line)->m_Detail.m_nRowCount <= 0) continue;
                            Recorded<CNVSagyouTankaDlg> sheet(&bd);
                            sheet.m_nLine = line;
                            check(sheet, name + " line " + std::to_string(line), [&] {
                                sheet.OnFilePrint();
                                sheet.OnWordOutput();
                            });
                            ++sheets;
                        }
                    }
                });
            }
    EXPECT_GT(breakdowns, 50);
    EXPECT_GT(sheets, 20);
}

TEST(PrintAndExport, TheExportHoldsThePrintedRowsOfTheSamples) {
    WholeSetHost host("set");
    CopyForms(host);
    const fs::path folder = fs::path(MAVO_TEST_OUTPUT_DIR) / "print_export";
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::vector<Printed> docs;
    for (const char* sample : kExamples) docs.push_back(Comparison(sample, folder.string()));
    // Pages that follow: 12 double pipes on 9 and 3 rows.
    docs.push_back(Comparison("double_pipe", folder.string(), 4));
    EXPECT_EQ(docs.back().print.pages.size(), 2u);
    // The methods with the longest texts: the ministry's boring machine
    // (sundries remarks), the BH method (pipes of 700-900 mm) and the deep
    // foundation's detail sheets.
    for (const auto& [sample, kind] : {std::pair{"single_pipe", kSekisanBoring},
                                       std::pair{"double_pipe", kSekisanBoring}, std::pair{"rc_shaft", kSekisanSinso}})
        for (Printed& p : BreakdownAndSheet(sample, kind, folder.string())) docs.push_back(std::move(p));

    for (int kind = 0; kind < 5; ++kind) ExpectComparisonAlignment(docs[std::size_t(kind)], kind);
    std::vector<std::string> odts;
    for (const Printed& p : docs) {
        SCOPED_TRACE(p.name);
        ASSERT_FALSE(p.print.pages.empty());
        ExpectNoNarrowText(p.print, p.name);
        ExpectNoNarrowText(p.exported, p.name + " (export)");
        ExpectSameRows(p);
        if (!p.odt.empty()) odts.push_back(p.odt);
    }
    if (PdfLines(docs[0].pdf).empty()) GTEST_SKIP() << "pdftotext is not installed";
    for (const Printed& p : docs) ExpectTextsOnLines(p, p.pdf, "print");
    if (!ConvertWithWordProcessor(odts, folder.string())) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    for (const Printed& p : docs)
        ExpectTextsOnLines(p, (folder / "soffice" / (p.name + ".pdf")).string(), "export laid out by LibreOffice");
}

}  // namespace
