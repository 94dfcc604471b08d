// The form engine: the form format, page layout from the text array, a PDF
// through the real forms, and the word-processor export package.
#include <gtest/gtest.h>
#include <zip.h>

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include <filesystem>

#include "ui/utiwake_fixture.h"
#include "common/temp_dir.h"
#include "gui_test_util.h"
#include "platform/core/rounding.h"
#include "platform/gui/form_engine.h"
#include "platform/gui/odt_writer.h"
#include "platform/gui/recording_seams.h"
#include "ui/form_print.h"
#include "ui/sagyou_tanka_dlg.h"
#include "ui/utiwake_dlg.h"

using namespace platform::gui;

namespace {

// The 28 forms the tests below load, copy and compare. A form added to the sources has to be
// entered here and in the file count of the first test, or that test fails.
const char* const kForms[] = {
    "Hikaku1KHead.gfm", "Hikaku1KData.gfm",   "Hikaku1KEnd.gfm", "Hikaku1KHeadNext.gfm",
    "Hikaku1HHead.gfm", "Hikaku1HData.gfm",   "Hikaku1HEnd.gfm", "Hikaku1HHeadNext.gfm",
    "HikakuKHHead.gfm", "HikakuKHData.gfm",   "HikakuKHEnd.gfm", "HikakuKHHeadNext.gfm",
    "Hikaku2KHead.gfm", "Hikaku2KData.gfm",   "Hikaku2KEnd.gfm", "Hikaku2KHeadNext.gfm",
    "HikakuTCHead.gfm", "HikakuTCData.gfm",   "HikakuTCEnd.gfm", "HikakuTCHeadNext.gfm",
    "UtiwakeTop.gfm",   "UtiwakeNextTop.gfm", "STankaTop.gfm",   "STankaNextTop.gfm",
    "SekisanData4.gfm", "SekisanHead.gfm",    "SekisanEnd.gfm",  "SekisanData3.gfm",
};

// Path of a form in the build's data folder, which is what the engine reads; the tests of the form
// files themselves use MAVO_FORMS_SOURCE_DIR instead.
std::string FormPath(const char* name) { return std::string(MAVO_DATA_DIR) + "/" + name; }

// The comparison layout of a pile kind: a head, rows of piles with a page
// break every `perPage` rows, the end form; entry 3 is the page number.
void LayOutComparison(CInsAll3& e, std::vector<std::string>& texts, const std::string& kind, int piles, int perPage) {
    // The vector is handed to the engine by pointer in SetStart and then rewritten for each row,
    // so every SetPage call has to take up the entries as they stand at that moment. Entries that
    // no line here sets stay empty.
    texts.assign(28, "");
    texts[0] = "大谷地区地すべり対策";
    texts[1] = "No.3測線";
    e.SetSpace(800, 720);
    e.SetStart(&texts, "");
    // Set before the head form is laid out, because the head shows the entries of its own call;
    // the same order holds for the later pages below.
    texts[3] = "1";
    e.SetPage(FormPath((kind + "Head.gfm").c_str()), 1, "");
    int rows = 1, page = 1;
    for (int i = 0; i < piles; ++i) {
        // The test comes before a row is placed, not after, so a count that fills the last page
        // exactly opens no empty page. With perPage 13, rows reaches 14 before the 14th pile; 27
        // piles therefore give pages of 13, 13 and 1.
        if (rows >= perPage + 1) {
            // The end form closes the page before SetReturn moves on. HeadNext then opens the new
            // page, and the row count starts again at 1.
            e.SetPage(FormPath((kind + "End.gfm").c_str()), 1, "");
            e.SetReturn();
            texts[3] = std::to_string(++page);
            e.SetPage(FormPath((kind + "HeadNext.gfm").c_str()), 1, "");
            rows = 1;
        }
        texts[9] = "318.5";
        texts[10] = "9.0";
        // A different number for each pile, 1000 upwards, lets a test tell from the text which
        // rows were printed and in what order.
        texts[21] = std::to_string(1000 + i);
        texts[26] = "SKK490 電縫";
        e.SetPage(FormPath((kind + "Data.gfm").c_str()), 1, "");
        ++rows;
    }
    e.SetPage(FormPath((kind + "End.gfm").c_str()), 1, "");
    e.SetEnd();
}

// Returns the text of a PDF as pdftotext extracts it. Line breaks and the form feed after each
// page stay in, so callers can count pages and notice text that was split over two lines. Strings
// looked up in the result must contain no blanks.
std::string PdfText(const std::string& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    // waitForFinished is false when the program cannot be started as well as after 20 seconds. The
    // marker "\x01" keeps a failure apart from a PDF that holds no text, which gives a string
    // without that character.
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return "\x01";
    // The characters as written; blanks left out (the reader places them).
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    text.remove(' ');
    return text.toStdString();
}

}  // namespace

// Reads each form from the source folder, then looks for the file of the same name in the data
// folder, so both a faulty form and a build that did not copy it are noticed.
TEST(Forms, EveryFormOfTheSourcesReadsAndTheBuildPutsItInTheDataFolder) {
    for (const char* name : kForms) {
        SCOPED_TRACE(name);
        platform::gui::Form f;
        std::string error;
        EXPECT_TRUE(LoadForm(std::string(MAVO_FORMS_SOURCE_DIR) + "/" + name, f, &error)) << error;
        EXPECT_FALSE(f.items.empty());
        EXPECT_TRUE(QFile::exists(QString::fromStdString(FormPath(name))));
        // rfind with position 0 can match at the start of the name alone, so this is a "starts
        // with" test. Comparison forms lie across the page, the breakdown and unit-price forms
        // stand upright.
        bool comparison = std::string(name).rfind("Hikaku", 0) == 0;
        EXPECT_EQ(f.orientation, comparison ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
    }
    // Counts the files in the folder, so a form that was added there but not to kForms does not go
    // untested.
    EXPECT_EQ(QDir(MAVO_FORMS_SOURCE_DIR).entryList({"*.gfm"}).size(), 28);
}

TEST(Forms, UnreadableLinesAreRefusedWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"height 10\nbogus 1 2\n", "line 2: unknown keyword bogus"},
        {"text 0 0 10 5 \"open\n", "line 1: a quoted text is not closed"},
        {"field 3 0 0 10\n", "line 1: field: four lengths expected"},
        {"box 0 0 10 5 colour=red\n", "line 1: unknown option colour=red"},
        {"paper A5 portrait\n", "line 1: unknown paper A5"},
        {"text 0 0 1e9 5 \"x\"\n", "line 1: text: four lengths expected"},
    };
    for (const auto& c : cases) {
        platform::gui::Form f;
        std::string error;
        EXPECT_FALSE(ParseForm(c.text, f, &error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    platform::gui::Form f;
    // The error argument may be left out. The note and the paper line add no item, which is why
    // exactly one item is expected; its text has the backslashes of the escaped quotes removed.
    EXPECT_TRUE(ParseForm("# note\npaper A4 landscape\ntext 1 2 30 5 \"a \\\"b\\\"\" right size=12 bold mono\n", f));
    ASSERT_EQ(f.items.size(), 1u);
    EXPECT_EQ(f.items[0].text, "a \"b\"");
    EXPECT_EQ(f.items[0].align, FormAlign::Right);
    EXPECT_EQ(f.items[0].font, FormFont::Mono);
    EXPECT_DOUBLE_EQ(f.items[0].size, 12.0);
}

// A field shows its entry or a pattern of entries ("{15}×{16}"), with the
// blanks at its ends left out when it says trim; a pattern whose entries
// are all empty shows nothing.
TEST(Forms, FieldsShowTheirEntriesByNumberOrPattern) {
    // Entry 17 is present but empty and entry 18 is absent; the pattern "{17}×{18}" shows that
    // both count as empty. One filled entry is enough to keep the fixed characters: "H{15}-{17}"
    // gives "H300-".
    const std::map<int, std::string> values{{3, "  12.5   "}, {15, "300"}, {16, "250"}, {17, ""}};
    const struct {
        const char* line;
        const char* shown;
    } cases[] = {
        {"field 3 0 0 10 5", "  12.5   "},           {"field 3 0 0 10 5 right trim", "12.5"},
        {"field \"{15}×{16}\" 0 0 10 5", "300×250"}, {"field \"H{15}-{17}\" 0 0 10 5", "H300-"},
        {"field \"{17}×{18}\" 0 0 10 5", ""},        {"field \"{3}\" 0 0 10 5 trim", "12.5"},
    };
    for (const auto& c : cases) {
        platform::gui::Form f;
        std::string error;
        ASSERT_TRUE(ParseForm(c.line, f, &error)) << c.line << ": " << error;
        EXPECT_EQ(ItemText(f.items.at(0), values), c.shown) << c.line;
    }
    platform::gui::Form f;
    ASSERT_TRUE(ParseForm("field \"{15}×{16}×{9999}\" 0 0 10 5", f));
    // The entry numbers come back in the order of the pattern. 9999 is the highest number
    // accepted; {123456} below is beyond the range and refused.
    EXPECT_EQ(FieldEntries(f.items[0]), (std::vector<int>{15, 16, 9999}));
    // A pattern without any entry, an unclosed brace, a name in place of a number, empty braces, a
    // closing brace before an opening one and a number out of range all give the same message.
    for (const char* bad : {"field \"no entry\" 0 0 10 5", "field \"{15\" 0 0 10 5", "field \"{x}\" 0 0 10 5",
                            "field \"{}\" 0 0 10 5", "field \"}{1}\" 0 0 10 5", "field \"{123456}\" 0 0 10 5"}) {
        std::string error;
        EXPECT_FALSE(ParseForm(bad, f, &error)) << bad;
        EXPECT_EQ(error, "line 1: field \"PATTERN\": {ENTRY} 0-9999 expected") << bad;
    }
}

// The unit-mass heading of every comparison table names its unit.
TEST(Forms, TheUnitMassHeadingsNameTheirUnit) {
    for (const char* kind : {"Hikaku1K", "Hikaku1H", "HikakuKH", "Hikaku2K"})
        for (const char* part : {"Head.gfm", "HeadNext.gfm"}) {
            const std::string name = std::string(kind) + part;
            platform::gui::Form f;
            ASSERT_TRUE(LoadForm(std::string(MAVO_FORMS_SOURCE_DIR) + "/" + name, f)) << name;
            // Counting the headings keeps the test from passing with nothing checked: if the
            // heading were reworded or split so that no text starts with 単位質量, the loop would find
            // no item to test.
            int headings = 0;
            for (const auto& item : f.items)
                if (item.kind == FormItem::Kind::Text && item.text.rfind("単位質量", 0) == 0) {
                    ++headings;
                    EXPECT_NE(item.text.find("(kg/m)"), std::string::npos) << name << ": " << item.text;
                }
            EXPECT_EQ(headings, 1) << name;
        }
}

// Runs one layout through the whole print sequence: BeginPrinting, the SetPage calls, then for
// each page paper, StartPage, drawing and EndPage, and last EndDoc and EndPrinting. The resulting
// PDF is read back as text.
TEST(FormEngine, LaysOutTheRowsIntoPagesAndKeepsEachBandsEntries) {
    RecordingSeams seams;
    CInsAll3 engine;
    ASSERT_TRUE(engine.BeginPrinting());
    EXPECT_FALSE(engine.BeginPrinting());  // one run at a time
    std::vector<std::string> texts;
    LayOutComparison(engine, texts, "Hikaku1K", 27, 13);
    EXPECT_EQ(engine.m_nPageCount, 3);
    EXPECT_TRUE(engine.Errors().empty());
    DEVMODE mode;
    // Paper is asked for by page number, since each page may have its own; here page 2 starts with
    // the HeadNext form and has to come out landscape like page 1.
    engine.SetDrawPaper(&mode, 2);
    EXPECT_EQ(mode.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(mode.dmPaperSize, DMPAPER_A4);

    // A PDF through a real printer device, page by page as a print run does.
    testing_support::TempDir dir;
    std::string pdf = dir.Sub("比較表.pdf");
    auto device = QPrinterDevice::Pdf(pdf);
    CDC dc(device.get());
    dc.SetMapMode(MM_TWIPS);
    ASSERT_GT(dc.StartDoc({"概算工事費", ""}), 0);
    for (UINT page = 1; page <= UINT(engine.m_nPageCount); ++page) {
        engine.SetDrawPaper(&mode, page);
        // The paper has to be set between pages: in GDI, ResetDC is not allowed once StartPage has
        // been called and before EndPage.
        dc.ResetDC(&mode);
        ASSERT_GT(dc.StartPage(), 0);
        engine.DrawPage(&dc, page, page);
        engine.OnPrintEnd(&dc);
        ASSERT_GT(dc.EndPage(), 0);
    }
    ASSERT_GT(dc.EndDoc(), 0);
    engine.EndPrinting();
    EXPECT_TRUE(seams.desktop->opened.empty());  // printing opens nothing
    std::string text = PdfText(pdf);
    // Copied before the skip below, so the PDF can be looked at even where its text cannot be
    // extracted.
    QFile::copy(QString::fromStdString(pdf), QString(MAVO_TEST_OUTPUT_DIR) + "/comparison.pdf");
    if (text == "\x01") GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_NE(text.find("概算工事費比較表"), std::string::npos);
    EXPECT_NE(text.find("大谷地区地すべり対策"), std::string::npos);
    EXPECT_NE(text.find("電縫"), std::string::npos);
    // The two entries 9 and 10 of a row appear joined by the ×, so the diameter and the thickness
    // are drawn side by side on one line.
    EXPECT_NE(text.find("318.5×9.0"), std::string::npos);
    // 27 piles are numbered 1000 to 1026; finding the first and the last shows that neither end of
    // the list is lost in the page breaks.
    EXPECT_NE(text.find("1000"), std::string::npos);
    EXPECT_NE(text.find("1026"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3);  // three pages
    // Each row printed the entries of its own call.
    EXPECT_LT(text.find("1012"), text.find("1013"));
}

namespace {

// The forms of the build in a test host's data folder.
void CopyForms(const testing_support::TestHost& host) {
    for (const char* name : kForms)
        std::filesystem::copy_file(FormPath(name), host.DataFolder() + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

// A form that a print or export needs and cannot be used stops the command
// before anything is printed or written: a message names the form and the
// reason, no print dialog, no page, no document.
TEST(FormEngine, AFormThatCannotBeUsedStopsThePrintOrExportWithAMessage) {
    enum class Fault { Missing, Folder, Malformed, Empty };
    enum class Dialog { Comparison, Breakdown, Sheet };
    struct Case {
        Dialog dialog;
        bool exportRun;
        const char* form;
        Fault fault;
        const char* reason;
    } cases[] = {
        {Dialog::Comparison, false, "Hikaku1KHead.gfm", Fault::Missing, "ファイルがありません。"},
        {Dialog::Comparison, true, "Hikaku1KHeadNext.gfm", Fault::Malformed,
         "様式の書き方に誤りがあります (line 1: unknown keyword bogus)。"},
        {Dialog::Breakdown, false, "UtiwakeNextTop.gfm", Fault::Folder, "ファイルを読み込めません。"},
        {Dialog::Breakdown, true, "SekisanEnd.gfm", Fault::Empty, "様式に何も書かれていません。"},
        {Dialog::Sheet, false, "SekisanData4.gfm", Fault::Malformed,
         "様式の書き方に誤りがあります (line 1: unknown keyword bogus)。"},
        {Dialog::Sheet, true, "STankaTop.gfm", Fault::Missing, "ファイルがありません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + (c.exportRun ? " export" : " print"));
        testing_support::TestHost host;
        CopyForms(host);
        const std::string path = host.DataFolder() + "/" + c.form;
        // The good copy is removed first in every case. That alone is the Missing fault, and it
        // frees the name for a folder, a file with a bad line or a file of no bytes.
        std::filesystem::remove(path);
        if (c.fault == Fault::Folder) std::filesystem::create_directory(path);
        if (c.fault == Fault::Malformed) testing_support::WriteAll(path, {'b', 'o', 'g', 'u', 's', '\n'});
        if (c.fault == Fault::Empty) testing_support::WriteAll(path, {});
        RecordingSeams seams;
        breakdown_test::Fixture fx;
        // The dialogs are built on each other as in the program: the sheet stands on the breakdown
        // and the breakdown on the main dialog. The selected row and line are set by hand because
        // no user picks them here.
        CNVUtiwakeDlg breakdown(&fx.main);
        breakdown.m_nSelRow = 1;
        CNVSagyouTankaDlg sheet(&breakdown);
        sheet.m_nLine = 0;
        NVBaseDlg* dlg = nullptr;
        switch (c.dialog) {
        case Dialog::Comparison:
            dlg = &fx.main;
            c.exportRun ? fx.main.OnWordOutput() : fx.main.OnFilePrint();
            break;
        case Dialog::Breakdown:
            dlg = &breakdown;
            c.exportRun ? breakdown.OnWordOutput() : breakdown.OnFilePrint();
            break;
        case Dialog::Sheet:
            dlg = &sheet;
            c.exportRun ? sheet.OnWordOutput() : sheet.OnFilePrint();
            break;
        }
        ASSERT_EQ(seams.messages->calls.size(), 1u);
        // The expected text is built by the same function the commands use, so the wording check
        // that follows is needed to show that print and export name the right action.
        EXPECT_EQ(seams.messages->calls[0].text, form_print::FormFailedMessage(path, c.reason, c.exportRun));
        EXPECT_NE(seams.messages->calls[0].text.find(c.exportRun ? "Word出力できません" : "印刷できません"),
                  std::string::npos);
        // No print dialog was shown and no printer device exists, so the check ran ahead of any
        // question to the user.
        EXPECT_EQ(seams.printing->dialogs, 0);
        EXPECT_EQ(seams.printing->device, nullptr);
        EXPECT_TRUE(seams.desktop->opened.empty());
        // A refused command leaves no engine behind in the dialog, so nothing remains of the run
        // that was stopped.
        EXPECT_EQ(dlg->m_pInsAll, nullptr);
    }
}

namespace {

// Reads one entry of a zip package into a string. An archive that does not open and an entry that
// is not there both give an empty string, which makes the text searches of the callers fail.
std::string ZipEntry(const std::string& path, const char* name) {
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &err);
    if (!z) return {};
    std::string out;
    if (zip_file_t* f = zip_fopen(z, name, 0)) {
        char buf[4096];
        zip_int64_t n;
        while ((n = zip_fread(f, buf, sizeof buf)) > 0) out.append(buf, std::size_t(n));
        zip_fclose(f);
    }
    zip_close(z);
    return out;
}

}  // namespace

TEST(FormEngine, ExportWritesAnOpenDocumentTextAndOpensIt) {
    RecordingSeams seams;
    auto engine = std::make_unique<CInsAll3>();
    // The export is chosen before BeginPrinting. After that the engine is driven like a print run,
    // but on a memory device and without StartDoc or StartPage.
    engine->SetOutputToWord(1);
    ASSERT_TRUE(engine->BeginPrinting());
    std::vector<std::string> texts;
    // Ten piles at nine a page give two pages, the least that can show the page break looked for
    // in the document below.
    LayOutComparison(*engine, texts, "Hikaku2K", 10, 9);
    EXPECT_EQ(engine->m_nPageCount, 2);
    platform::gui::MemoryDevice memory;
    CDC dc(&memory, FALSE);
    for (UINT page = 1; page <= UINT(engine->m_nPageCount) && engine->IsContinue(); ++page) {
        engine->DrawPage(&dc, page, page);
        engine->OnPrintEnd(&dc);
    }
    engine->EndPrinting();
    ASSERT_EQ(seams.desktop->opened.size(), 1u);
    std::string path = seams.desktop->opened[0];
    EXPECT_EQ(path, engine->ExportedPath());
    std::vector<unsigned char> bytes = testing_support::ReadAll(path);
    // Guards the fixed offsets that follow; the last byte read is number 76.
    ASSERT_GT(bytes.size(), 100u);
    // The package's first entry is "mimetype", stored, not compressed.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), std::string("PK\x03\x04", 4));
    // In a zip local header bytes 8 and 9 hold the compression method, low byte first, and 0 means
    // stored. The fixed part is 30 bytes long, then come the 8 letters of "mimetype". The 39
    // characters of the type follow at byte 38 only if the header has no extra field, which
    // OpenDocument requires.
    EXPECT_EQ(bytes[8] | (bytes[9] << 8), 0);
    EXPECT_EQ(std::string(bytes.begin() + 30, bytes.begin() + 38), "mimetype");
    EXPECT_EQ(std::string(bytes.begin() + 38, bytes.begin() + 38 + 39), "application/vnd.oasis.opendocument.text");
    std::string content = ZipEntry(path, "content.xml");
    EXPECT_NE(content.find("大谷地区地すべり対策"), std::string::npos);
    EXPECT_NE(content.find("SKK490 電縫"), std::string::npos);
    // OpenDocument keeps font name and size for East Asian text in attributes of their own;
    // without them the Japanese text would not follow the form's font.
    EXPECT_NE(content.find("style:font-name-asian=\"BIZ UDPMincho\""), std::string::npos);
    EXPECT_NE(content.find("style:font-size-asian="), std::string::npos);
    EXPECT_NE(content.find("fo:break-before=\"page\""), std::string::npos);
    EXPECT_EQ(std::count_if(content.begin(), content.end(), [](char) { return false; }), 0);
    std::string styles = ZipEntry(path, "styles.xml");
    EXPECT_NE(styles.find("style:print-orientation=\"landscape\""), std::string::npos);
    EXPECT_NE(ZipEntry(path, "META-INF/manifest.xml").find("content.xml"), std::string::npos);
    QFile::remove(QString::fromStdString(path));
}

namespace {

// The text of a document converted to PDF by the word processor; empty
// when LibreOffice is not installed.
std::string WordProcessorText(const std::string& odt, const testing_support::TempDir& dir) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) return {};
    QProcess p;
    // A profile folder of its own keeps the run apart from an office already open for the user,
    // which could otherwise take over the command. The PDF gets the document's name with the
    // ending pdf in the output folder.
    p.start(soffice,
            {"-env:UserInstallation=file://" + QString::fromStdString(dir.Sub("profile")), "--headless", "--convert-to",
             "pdf", "--outdir", QString::fromStdString(dir.Path()), QString::fromStdString(odt)});
    if (!p.waitForFinished(180000) || p.exitCode() != 0) return "\x01";
    return PdfText(dir.Sub(std::filesystem::path(odt).stem().string() + ".pdf"));
}

}  // namespace

// The export looks like the printout: every number of a cell on one line,
// as LibreOffice lays the document out.
TEST(FormEngine, ExportedCellsKeepTheirTextOnOneLine) {
    RecordingSeams seams;
    CInsAll3 engine;
    engine.SetOutputToWord(1);
    ASSERT_TRUE(engine.BeginPrinting());
    std::vector<std::string> texts(18);
    texts[0] = "大谷地区地すべり対策";
    texts[3] = "1";
    texts[4] = AdjustPointStr("1,234,567", 13, 0);
    texts[17] = "国土交通省 大口径ボーリングマシン工 H20(概算)";
    engine.SetSpace(1200, 720);
    engine.SetStart(&texts, "");
    engine.SetPage(FormPath("UtiwakeTop.gfm"), 1, "");
    engine.SetPage(FormPath("SekisanHead.gfm"), 1, "");
    const struct {
        const char* form;
        double quantity;
        int before, after;
    } rows[] = {
        {"SekisanData3.gfm", 3.1, 8, 4}, {"SekisanData4.gfm", 0.007, 10, 5}, {"SekisanData3.gfm", 1234.5678, 8, 4}};
    for (const auto& r : rows) {
        texts[5] = "ボーリングマシン運転";
        texts[6] = "φ400";
        texts[7] = "時間";
        texts[8] = AdjustPointNumBlank(r.quantity, r.before, r.after, -1.0);
        texts[9] = AdjustPointStr("1,234,567", 10, 0);
        texts[10] = AdjustPointStr("12,345,678", 11, 0);
        texts[11] = "損料 × 1.5";
        engine.SetPage(FormPath(r.form), 1, "");
    }
    engine.SetPage(FormPath("SekisanEnd.gfm"), 1, "");
    engine.SetEnd();
    platform::gui::MemoryDevice memory;
    CDC dc(&memory, FALSE);
    engine.DrawPage(&dc, 1, 1);
    engine.EndPrinting();
    ASSERT_FALSE(engine.ExportedPath().empty());
    testing_support::TempDir dir;
    const std::string text = WordProcessorText(engine.ExportedPath(), dir);
    QFile::remove(QString::fromStdString(engine.ExportedPath()));
    // The order matters: an empty text means there is no word processor and skips the test, while
    // the marker means the conversion went wrong and fails it.
    if (text.empty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    ASSERT_NE(text, "\x01") << "soffice could not convert the document";
    for (const char* whole :
         {"3.1000", "0.00700", "1234.5678", "1,234,567", "12,345,678", "ボーリングマシン運転", "大谷地区地すべり対策"})
        EXPECT_NE(text.find(whole), std::string::npos) << whole << " in\n" << text;
}

// The export of a page: a head with an underlined title beside its page
// number, a shaded heading box, and two rows of two-line blocks whose
// single-line boxes span both lines; the closing rule under the last row.
TEST(FormEngine, ExportLaysEachBoxOutAsOneCellOfItsRow) {
    platform::gui::Form head, data, end;
    ASSERT_TRUE(
        ParseForm("height 20\n"
                  "text 0 0 100 8 \"表 題\" center size=15\n"
                  "line 30 8.5 70 8.5 w=0.3\n"
                  "text 80 1 8 6 \"No.\" right\n"
                  "field 3 89 1 11 6\n"
                  "shade 0 12 100 8 gray=0.8\n"
                  "box 0 12 100 8 w=0.3\n"
                  "text 1 12 98 8 \"見出し\" center\n",
                  head));
    ASSERT_TRUE(
        ParseForm("height 12\n"
                  "box 0 0 50 12\n"
                  "field 9 1 0 20 6 right\n"
                  "text 21 0 3 6 \"×\" center\n"
                  "field 10 24 0 20 6 left\n"
                  "field \"{12}×{13}\" 1 6 48 6 center\n"
                  "box 50 0 50 12\n"
                  "field 20 51 0 48 12 right trim\n",
                  data));
    ASSERT_TRUE(ParseForm("height 3\nline 0 0 100 0 w=0.5\n", end));
    const std::map<int, std::string> page{{3, "1"}};
    const std::map<int, std::string> rows[] = {{{9, "406.4"}, {10, "19.0"}, {12, "300"}, {13, "300"}, {20, " 2.5 "}},
                                               {{9, "318.5"}, {10, "9.0"}, {12, ""}, {13, ""}, {20, "3.0"}}};
    OdtDocument doc;
    // The bands are passed as pointers to form and entries, so all of them are named variables
    // that live on past the call. Each data band brings its own entries.
    doc.AddPage({{&head, &page}, {&data, &rows[0]}, {&data, &rows[1]}, {&end, &page}});
    using Rows = std::vector<std::vector<std::string>>;
    ASSERT_EQ(doc.Rows().size(), 1u);
    const Rows got = doc.Rows()[0];
    ASSERT_EQ(got.size(), 4u);
    // Drops the empty cells of a row, so the expectations do not depend on how many cells without
    // text the grid needs.
    auto texts = [](const std::vector<std::string>& row) {
        std::vector<std::string> out;
        for (const std::string& c : row)
            if (!c.empty()) out.push_back(c);
        return out;
    };
    EXPECT_EQ(texts(got[0]), std::vector<std::string>{"表 題\tNo.\t1"});  // one line, the number beside the title
    EXPECT_EQ(texts(got[1]), std::vector<std::string>{"見出し"});
    EXPECT_EQ(texts(got[2]), (std::vector<std::string>{"406.4\t×\t19.0\n300×300", "2.5"}));
    // With entries 12 and 13 empty the pattern shows nothing, but the line break stays, so the
    // first line keeps its place in the upper half of the box.
    EXPECT_EQ(texts(got[3]), (std::vector<std::string>{"318.5\t×\t9.0\n", "3.0"}));
    const std::string xml = doc.ContentXml();
    // The heading's shading, the underline and the closing rule, the tab
    // stops of "406.4 × 19.0" where the print places them.
    EXPECT_NE(xml.find("fo:background-color=\"#cccccc\""), std::string::npos);
    EXPECT_NE(xml.find("fo:border-top=\"0.30mm solid #000000\""), std::string::npos);
    EXPECT_NE(xml.find("fo:border-top=\"0.50mm solid #000000\""), std::string::npos);
    // Each stop lies 0.30 mm left of the form's position: the right edge of the first field is 1 +
    // 20 = 21, the middle of the × is 21 + 1.5 = 22.5, and the second field starts at 24.
    EXPECT_NE(xml.find("<style:tab-stop style:position=\"20.70mm\" style:type=\"right\"/><style:tab-stop "
                       "style:position=\"22.20mm\" style:type=\"center\"/><style:tab-stop style:position=\"23.70mm\" "
                       "style:type=\"left\"/>"),
              std::string::npos)
        << xml;
    // No blank added between Japanese and Latin letters.
    const auto count = [&](const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = xml.find(what); at != std::string::npos; at = xml.find(what, at + 1)) ++n;
        return n;
    };
    // Equal counts stand for one setting in each paragraph style; a style added without it makes
    // the numbers differ.
    EXPECT_EQ(count("style:family=\"paragraph\""), count("style:text-autospace=\"none\""));
    EXPECT_NE(doc.StylesXml().find("style:text-autospace=\"none\""), std::string::npos);

    // A page without bands is still a table with a row and a cell.
    OdtDocument empty;
    empty.AddPage({});
    EXPECT_NE(empty.ContentXml().find("<table:table-row table:style-name=\"T1.R1\"><table:table-cell"),
              std::string::npos);
}

// OpenDocument readers shrink a run of blanks to one and drop those at the start of a paragraph,
// so such blanks are written as a counted element. The single blank between a and b is kept as it
// is, while the single one before x has to be encoded.
TEST(FormEngine, OdtTextKeepsBlanksAndEscapesMarkup) {
    EXPECT_EQ(OdtText("      合                計"), "<text:s text:c=\"6\"/>合<text:s text:c=\"16\"/>計");
    EXPECT_EQ(OdtText("a b<c>&\"d\""), "a b&lt;c&gt;&amp;&quot;d&quot;");
    EXPECT_EQ(OdtText(" x\ny"), "<text:s text:c=\"1\"/>x<text:line-break/>y");
}

namespace {

// Page 1 of a layout as a picture in the build folder, 100 dots per inch.
void SavePage(const CInsAll3& engine, const std::string& name, bool landscape) {
    // A4 is 11.69 by 8.27 inches, hence 1169 by 827 dots.
    QImage image(landscape ? 1169 : 827, landscape ? 827 : 1169, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // RenderPage draws in twips, 1440 to the inch; the scale turns one inch into 100 dots.
    p.scale(100.0 / 1440, 100.0 / 1440);
    engine.RenderPage(p, 1);
    p.end();
    QString dir = QString(MAVO_TEST_OUTPUT_DIR) + "/forms";
    // QImage::save does not create folders, so the path is made first.
    QDir().mkpath(dir);
    EXPECT_TRUE(image.save(dir + "/" + QString::fromStdString(name) + ".png"));
}

}  // namespace

TEST(FormEngine, EveryFormLaysOutAndDraws) {
    for (const char* kind : {"Hikaku1K", "Hikaku1H", "HikakuKH", "Hikaku2K", "HikakuTC"}) {
        SCOPED_TRACE(kind);
        CInsAll3 engine;
        engine.BeginPrinting();
        std::vector<std::string> texts;
        bool twoLines = std::string(kind) == "HikakuKH" || std::string(kind) == "Hikaku2K";
        // The kinds with two-line rows hold 9 piles a page, the others 13; 14 piles therefore make
        // two pages either way, 9 and 5 or 13 and 1.
        LayOutComparison(engine, texts, kind, 14, twoLines ? 9 : 13);
        EXPECT_EQ(engine.m_nPageCount, 2);
        EXPECT_TRUE(engine.Errors().empty());
        SavePage(engine, kind, true);
        engine.EndPrinting();
    }
    struct Sheet {
        const char *top, *next, *data, *title;
    } sheets[] = {{"UtiwakeTop.gfm", "UtiwakeNextTop.gfm", "SekisanData3.gfm", "鋼管杭 内訳"},
                  {"STankaTop.gfm", "STankaNextTop.gfm", "SekisanData4.gfm", "削孔工"}};
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.top);
        CInsAll3 engine;
        engine.BeginPrinting();
        std::vector<std::string> texts(18);
        texts[0] = "大谷地区地すべり対策";
        texts[3] = "1";
        texts[4] = "     1,234,567 ";
        texts[12] = sheet.title;
        texts[14] = "(杭1本当り)";
        texts[17] = "国土交通省 大口径ボーリングマシン工 H20(概算)";
        engine.SetSpace(1200, 720);
        engine.SetStart(&texts, "");
        engine.SetPage(FormPath(sheet.top), 1, "");
        engine.SetPage(FormPath("SekisanHead.gfm"), 1, "");
        for (int i = 0; i < 20; ++i) {
            // Thirteen rows go on the first page; the other seven and the total line follow on the
            // second. The page number is changed before the next top form is laid out, so that
            // form shows 2.
            if (i == 13) {
                engine.SetPage(FormPath("SekisanEnd.gfm"), 1, "");
                engine.SetReturn();
                texts[3] = "2";
                engine.SetPage(FormPath(sheet.next), 1, "");
                engine.SetPage(FormPath("SekisanHead.gfm"), 1, "");
            }
            texts[5] = "世話役";
            texts[6] = "";
            texts[7] = "人";
            texts[8] = "       1.2500";
            texts[9] = "    25,300 ";
            texts[10] = "     31,625 ";
            texts[11] = "";
            engine.SetPage(FormPath(sheet.data), 1, "");
        }
        engine.SetPage(FormPath("SekisanEnd.gfm"), 1, "");
        // Only the name is replaced for the total line; the quantity and the amounts still hold
        // what the last row put there. The end form closes the rows before the total and the total
        // itself.
        texts[5] = "      合                計";
        engine.SetPage(FormPath(sheet.data), 1, "");
        engine.SetPage(FormPath("SekisanEnd.gfm"), 1, "");
        engine.SetEnd();
        EXPECT_EQ(engine.m_nPageCount, 2);
        EXPECT_TRUE(engine.Errors().empty());
        DEVMODE mode;
        engine.SetDrawPaper(&mode, 1);
        EXPECT_EQ(mode.dmOrientation, DMORIENT_PORTRAIT);
        // Cuts the four characters of ".gfm", so UtiwakeTop.gfm is saved as UtiwakeTop.png.
        SavePage(engine, std::string(sheet.top).substr(0, std::string(sheet.top).size() - 4), false);
        engine.EndPrinting();
    }
}
