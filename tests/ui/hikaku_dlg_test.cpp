#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QRadioButton>
#include <set>
#include <sstream>

#include "data/numbers.h"
#include "editors/tanka_ids.h"
#include "hikaku_test_util.h"
#include "ui/core/comparison_columns.h"
#include "ui/hikaku_ids.h"
#include "ui/mavo_velk.h"
#include "ui/small_dialog_ids.h"
#include "ui/utiwake_dlg.h"

using namespace hikaku_test;
using platform::gui::RecordingSeams;
using testing_support::TestHost;
using testing_support::WholeSetHost;

namespace {

std::vector<std::string> Column(CNVHikakuDlg& dlg, long col) {
    std::vector<std::string> out;
    for (long r = 1; r <= dlg.m_Grid.GetMaxRows(); ++r) out.push_back(dlg.m_Grid.GetCellText(col, r));
    return out;
}

UINT MenuState(CNVHikakuDlg& dlg, UINT id) { return dlg.GetMenu()->GetMenuState(id, MF_BYCOMMAND); }

// The conditions go back into the host's record whichever way the dialog
// closed; H-section and reinforced-concrete piles are always welded; bytes
// 7-11 of the material flags are the host's.
TEST(HikakuController, ConditionsComeBackHoweverTheDialogCloses) {
    enum Close { Ok, Esc, WizardCancelled };
    for (Close close : {Ok, Esc, WizardCancelled}) {
        for (int kind : {0, 1, 4}) {
            WholeSetHost host("set");
            RecordingSeams seams;
            Site site;
            ASSERT_TRUE(LoadExample(kExamples[kind], site));
            site.conditions.m_nJointType = 1;
            site.conditions.m_strMemo = "メモ";
            for (int i = 7; i < 12; ++i) site.conditions.m_bMaterial[i] = static_cast<unsigned char>(0xA0 + i);
            const SekisanJouken before = site.conditions;
            const double drill = site.piles[0]->m_dDrillDiameter;
            bool ran = false;
            RunSite(
                seams, site,
                [&](CNVHikakuDlg& dlg) {
                    ran = true;
                    if (close == Ok) gui_test::Click(gui_test::Control(dlg, IDOK));
                    if (close == Esc) gui_test::Key(dlg.GetSafeHwnd(), Qt::Key_Escape);
                    EXPECT_TRUE(dlg.HasEnded());
                },
                close == WizardCancelled ? CloseWizard : FinishWizard);
            const SekisanJouken& j = site.conditions;
            const std::string what = std::to_string(close) + "/" + std::to_string(kind);
            EXPECT_EQ(ran, close != WizardCancelled) << what;
            EXPECT_EQ(j.m_nJointType, kind == 0 ? 1 : 0) << what;
            EXPECT_EQ(j.m_strMemo, "メモ") << what;
            EXPECT_EQ(j.m_nSekisanKind, before.m_nSekisanKind) << what;
            for (int i = 0; i < 10; ++i) EXPECT_EQ(j.m_nSoilKind[i], before.m_nSoilKind[i]) << what;
            for (int i = 7; i < 12; ++i) EXPECT_EQ(j.m_bMaterial[i], before.m_bMaterial[i]) << what << " byte " << i;
            // A cancelled wizard: no calculation, and the flags stay the host's.
            if (close == WizardCancelled) {
                EXPECT_EQ(site.piles[0]->m_dDrillDiameter, drill) << what;
                for (auto& p : site.piles) EXPECT_EQ(p->m_bPrint, 1) << what;
            }
        }
    }
}

// The columns of the table per pile kind: headers written over the stored
// ones, and the columns hidden for the kind.
TEST(HikakuDlg, ColumnLayoutPerPileKind) {
    struct Case {
        int kind;
        std::set<long> hidden;
        std::vector<std::pair<long, std::string>> headers;
        std::vector<std::pair<long, double>> widths;  // characters
    };
    const Case cases[] = {
        {0,
         {13, 14, 15, 16},
         {{2, "外径×肉厚 (mm)"}, {4, "材質と製法   単鋼管"}, {9, "削孔長 (m)"}, {10, "削孔径 (mm)"}},
         {{2, 13.0}, {4, 20.0}}},
        {1, {4, 13, 14, 15, 16}, {{2, "Ｈ×Ｂ×t1×t2 (mm)"}, {9, "削孔長 (m)"}}, {{2, 15.0}}},
        {2, {14}, {{2, "外径×肉厚 (mm)"}, {4, "材質と製法   外側鋼管"}, {13, "Ｈ×Ｂ×t1×t2 (mm)"}}, {{13, 16.0}}},
        {3,
         {},
         {{4, "材質と製法   外側鋼管"}, {13, "外径×肉厚 (mm)"}, {14, "材質と製法   内側鋼管"}},
         {{2, 13.0}, {13, 9.5}, {14, 22.0}}},
        {4,
         {2, 3, 4, 11, 12, 13, 14, 15, 16},
         {{9, "掘削長 (m)"}, {10, "公称径 (mm)"}, {7, "概算工費 (千円/本)"}},
         {{9, 7.0}, {10, 7.0}}},
    };
    for (const Case& c : cases) {
        WholeSetHost host("set");
        RecordingSeams seams;
        Site site;
        ASSERT_TRUE(LoadExample(kExamples[c.kind], site));
        RunSite(seams, site, [&](CNVHikakuDlg& dlg) {
            platform::gui::GridWidget* g = Grid(dlg);
            for (long col = 1; col <= 16; ++col)
                EXPECT_EQ(g->isColumnHidden(int(col - 1)), c.hidden.count(col) == 1) << c.kind << " col " << col;
            for (auto& [col, header] : c.headers) EXPECT_EQ(dlg.m_Grid.GetCellText(col, 0), header) << c.kind;
            for (auto& [col, width] : c.widths)
                EXPECT_EQ(dlg.m_Grid.GetColWidth(col), width) << c.kind << " col " << col;
            EXPECT_EQ(dlg.m_Grid.GetCellText(1, 0), "印刷");
            gui_test::Render(dlg.GetSafeHwnd(), std::string("hikaku_") + kExamples[c.kind]);
        });
    }
}

// The table as the dialog's template stores it, before a pile kind writes
// over it: the headers, widths (characters) and cell types of the column
// table (the stored header of column 13 holds five blanks).
TEST(HikakuDlg, TemplateStoresTheColumnTable) {
    RecordingSeams seams;
    CDialog dlg(hikaku::kTemplateId);
    seams.modal->Push(hikaku::kTemplateId, [](CDialog& d) {
        auto grids = d.GetSafeHwnd()->findChildren<platform::gui::GridWidget*>();
        ASSERT_EQ(grids.size(), 1);
        CSpreadSheet grid;
        grid.Attach(grids[0]);
        const std::vector<std::string> stored{"印刷",
                                              "外径×肉厚 寸法 (mm)",
                                              "強度",
                                              "外側鋼管",
                                              "杭間隔 (m)",
                                              "杭長 (m)",
                                              "概算工費 (千円/本)",
                                              "概算工費 (千円/ｍ)",
                                              "掘削長 (m)",
                                              "削孔径 (mm)",
                                              "単位質量 (kg/m)",
                                              "質量 (t/本)",
                                              "Ｈ×Ｂ×t1×t2     寸法 (mm)",
                                              "内側鋼管",
                                              "単位質量 (kg/m)",
                                              "質量 (t/本)"};
        const double widths[17] = {4.0, 4.5, 13.0, 6.5, 20.0, 6.0,  7.0, 9.5, 9.5,
                                   7.0, 7.0, 8.0,  7.0, 16.0, 20.0, 8.0, 7.0};
        const std::set<long> text{2, 3, 4, 13, 14};
        EXPECT_EQ(grid.GetColWidth(0), widths[0]);
        for (long col = 1; col <= 16; ++col) {
            const ComparisonColumnSpec& spec = kComparisonColumnTable[static_cast<std::size_t>(col - 1)];
            EXPECT_EQ(grid.GetCellText(col, 0), spec.header) << col;
            EXPECT_EQ(grid.GetColWidth(col), spec.width) << col;
            EXPECT_EQ(spec.header, stored[static_cast<std::size_t>(col - 1)]) << col;
            EXPECT_EQ(spec.width, widths[col]) << col;
            EXPECT_EQ(spec.cell == ComparisonCellType::Text, text.count(col) == 1) << col;
        }
        grid.Detach();
    });
    dlg.DoModal();
}

// After the calculation the table is in the order of the cost per pile,
// ascending, with the check mark at that item; the sort menu reorders
// without a new calculation.
TEST(HikakuDlg, SortMenuOrdersAndChecks) {
    WholeSetHost host("set");
    RecordingSeams seams;
    Site site;
    ASSERT_TRUE(LoadExample("single_pipe", site));
    RunSite(seams, site, [&](CNVHikakuDlg& dlg) {
        EXPECT_EQ(dlg.m_pDoc->m_nSortMode, 1);
        EXPECT_EQ(MenuState(dlg, hikaku::kCmdSortFirst + 1) & MF_CHECKED, UINT(MF_CHECKED));
        EXPECT_EQ(MenuState(dlg, hikaku::kCmdSortFirst) & MF_CHECKED, 0u);
        std::vector<std::string> costs = Column(dlg, 7);
        // Priced piles ascending, the unpriced ones last.
        std::vector<int> priced;
        for (auto& t : costs)
            if (!t.empty()) priced.push_back(ParseComma(t, -1, 1.0));
        EXPECT_TRUE(std::is_sorted(priced.begin(), priced.end()));
        EXPECT_TRUE(costs.back().empty());

        EXPECT_TRUE(dlg.GetMenu()->Trigger(hikaku::kCmdSortFirst + 2));  // cost per pile, descending
        EXPECT_EQ(dlg.m_pDoc->m_nSortMode, 2);
        EXPECT_EQ(MenuState(dlg, hikaku::kCmdSortFirst + 2) & MF_CHECKED, UINT(MF_CHECKED));
        EXPECT_EQ(MenuState(dlg, hikaku::kCmdSortFirst + 1) & MF_CHECKED, 0u);
        std::vector<std::string> down = Column(dlg, 7);
        EXPECT_EQ(ParseComma(down[0], -1, 1.0), priced.back());
    });
}

// Clicks on the table: the first selects, the second toggles; moving onto
// column 1 of the selected row toggles once; F3 toggles the active row; in
// the print-targets view nothing toggles and the print-target commands are
// off.
TEST(HikakuDlg, PrintFlagsByClicksAndTheTwoViews) {
    WholeSetHost host("set");
    RecordingSeams seams;
    Site site;
    ASSERT_TRUE(LoadExample("single_pipe", site));
    RunSite(seams, site, [&](CNVHikakuDlg& dlg) {
        platform::gui::GridWidget* g = Grid(dlg);
        auto flag = [&](long row) { return dlg.m_Grid.GetCellText(1, row); };
        auto pileFlag = [&](int row) { return PileOfDisplayRow(*dlg.m_pDoc, row)->m_bPrint; };
        gui_test::ClickCell(g, 3, 2);
        EXPECT_EQ(flag(2), "1");
        gui_test::ClickCell(g, 3, 2);
        EXPECT_EQ(flag(2), "0");
        EXPECT_EQ(pileFlag(1), 0);  // the pile has it at once
        // Into column 1 of the selected row: LeaveCell and Click, one toggle.
        gui_test::ClickCell(g, 1, 2);
        EXPECT_EQ(flag(2), "1");
        // A double click on another row toggles it once.
        gui_test::ClickCell(g, 5, 4);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier,
                           g->visualRect(g->model()->index(3, 4)).center());
        QCoreApplication::processEvents();
        EXPECT_EQ(flag(4), "0");
        // F3 on the grid toggles the active row.
        g->setFocus();
        gui_test::Key(g, Qt::Key_F3);
        EXPECT_EQ(flag(4), "1");
        gui_test::Key(g, Qt::Key_F3);
        EXPECT_EQ(flag(4), "0");

        // Only the print targets: every row but display row 3 (table row 4).
        gui_test::Click(gui_test::Control(dlg, hikaku::kViewTargetsId));
        EXPECT_EQ(dlg.m_nView, 1);
        EXPECT_EQ(dlg.m_Grid.GetMaxRows(), 7);
        for (auto& t : Column(dlg, 1)) EXPECT_EQ(t, "1");
        for (UINT id : {33017u, 33019u, 33015u, 33016u}) EXPECT_EQ(MenuState(dlg, id) & MF_GRAYED, UINT(MF_GRAYED));
        EXPECT_FALSE(dlg.GetDlgItem(hikaku::kInsatuTaisyouButtonId)->IsWindowEnabled());
        gui_test::ClickCell(g, 3, 2);
        gui_test::ClickCell(g, 3, 2);
        EXPECT_EQ(flag(2), "1");

        gui_test::Click(gui_test::Control(dlg, hikaku::kViewAllId));
        EXPECT_EQ(dlg.m_Grid.GetMaxRows(), 8);
        EXPECT_EQ(MenuState(dlg, hikaku::kCmdPrintAllOn) & MF_GRAYED, 0u);
        EXPECT_TRUE(dlg.GetDlgItem(hikaku::kInsatuTaisyouButtonId)->IsWindowEnabled());
        EXPECT_EQ(flag(4), "0");

        // All off from the menu, then the end button reads the table back.
        EXPECT_TRUE(dlg.GetMenu()->Trigger(hikaku::kCmdPrintAllOff));
        for (auto& t : Column(dlg, 1)) EXPECT_EQ(t, "0");
        dlg.m_Grid.SetCellText(1, 1, "1");
        gui_test::Click(gui_test::Control(dlg, IDOK));
    });
    int flagged = 0;
    for (auto& p : site.piles) flagged += p->m_bPrint;
    EXPECT_EQ(flagged, 1);
}

// The print-target and sort commands through their dialogs: a row range
// entered backwards, the choice by grade, the sort order; Cancel changes
// nothing.
TEST(HikakuDlg, PrintTargetAndSortDialogs) {
    WholeSetHost host("set");
    RecordingSeams seams;
    Site site;
    ASSERT_TRUE(LoadExample("single_pipe", site));
    RunSite(seams, site, [&](CNVHikakuDlg& dlg) {
        using gui_test::Control;
        // Types the two row numbers (a click into the first selects the row
        // range in dialog 345) and closes with OK.
        auto typeRows = [](const char* first, const char* last) {
            return [first, last](CDialog& d) {
                gui_test::Click(Control(d, small_ids::insatu_taisyou::kFirstRowEdit));
                gui_test::Type(Control(d, small_ids::insatu_taisyou::kFirstRowEdit), first);
                gui_test::Focus(Control(d, small_ids::insatu_taisyou::kLastRowEdit));
                gui_test::Type(Control(d, small_ids::insatu_taisyou::kLastRowEdit), last);
                gui_test::Click(Control(d, IDOK));
            };
        };
        dlg.GetMenu()->Trigger(hikaku::kCmdPrintAllOff);
        seams.modal->Push(small_ids::insatu_taisyou::kRenzokuGyouTemplate, typeRows("5", "3"));
        dlg.GetMenu()->Trigger(hikaku::kCmdPrintByRows);
        EXPECT_EQ(Column(dlg, 1), (std::vector<std::string>{"0", "0", "1", "1", "1", "0", "0", "0"}));

        // A range past the last of the 8 rows flags the rows that are there.
        dlg.GetMenu()->Trigger(hikaku::kCmdPrintAllOff);
        seams.modal->Push(small_ids::insatu_taisyou::kTemplate, typeRows("3", "50"));
        gui_test::Click(Control(dlg, hikaku::kInsatuTaisyouButtonId));
        EXPECT_EQ(Column(dlg, 1), (std::vector<std::string>{"0", "0", "1", "1", "1", "1", "1", "1"}));

        // By grade from the print-target dialog: 490 on, the others off.
        seams.modal->Push(small_ids::insatu_taisyou::kTemplate, [](CDialog& d) {
            gui_test::Click(Control(d, small_ids::insatu_taisyou::kGrade490Check));
            gui_test::Click(Control(d, IDOK));
        });
        gui_test::Click(Control(dlg, hikaku::kInsatuTaisyouButtonId));
        for (long r = 1; r <= dlg.m_Grid.GetMaxRows(); ++r)
            EXPECT_EQ(dlg.m_Grid.GetCellText(1, r), dlg.m_Grid.GetCellText(3, r) == " 490材" ? "1" : "0") << r;

        seams.modal->Push(small_ids::narabekae::kTemplate, [](CDialog& d) { gui_test::Click(Control(d, IDCANCEL)); });
        gui_test::Click(Control(dlg, hikaku::kNarabekaeButtonId));
        EXPECT_EQ(dlg.m_pDoc->m_nSortMode, 1);
        seams.modal->Push(small_ids::narabekae::kTemplate, [](CDialog& d) {
            gui_test::Click(Control(d, small_ids::narabekae::kFirstRadio));  // the host's order
            gui_test::Click(Control(d, IDOK));
        });
        gui_test::Click(Control(dlg, hikaku::kNarabekaeButtonId));
        EXPECT_EQ(dlg.m_pDoc->m_nSortMode, 0);
        EXPECT_EQ(MenuState(dlg, hikaku::kCmdSortFirst) & MF_CHECKED, UINT(MF_CHECKED));
        EXPECT_EQ(PileOfDisplayRow(*dlg.m_pDoc, 0), site.piles[0].get());
    });
}

// "内訳" opens the breakdown of the selected row; in the print-targets view
// the row counts the print targets only (any flag but 0 is one); an empty
// table (no current row) opens nothing.
TEST(HikakuDlg, BreakdownOfTheSelectedRow) {
    WholeSetHost host("set");
    RecordingSeams seams;
    Site site;
    ASSERT_TRUE(LoadExample("single_pipe", site));
    std::vector<int> shown;
    RunSite(seams, site, [&](CNVHikakuDlg& dlg) {
        for (int i = 0; i < 3; ++i)
            seams.modal->Push(utiwake::kTemplateId, [&](CDialog&) { shown.push_back(dlg.m_pUtiwakeDlg->m_nSelRow); });
        platform::gui::GridWidget* g = Grid(dlg);
        QWidget* button = gui_test::Control(dlg, hikaku::kUtiwakeButtonId);
        // No print target: the print-targets view is empty, no current row.
        dlg.GetMenu()->Trigger(hikaku::kCmdPrintAllOff);
        gui_test::Click(gui_test::Control(dlg, hikaku::kViewTargetsId));
        EXPECT_EQ(dlg.m_Grid.GetActiveRow(), 0);
        gui_test::Click(button);
        gui_test::Click(gui_test::Control(dlg, hikaku::kViewAllId));
        gui_test::ClickCell(g, 3, 3);
        gui_test::Click(button);
        // Display rows 1 (flag 2) and 3 are the print targets.
        dlg.m_Grid.SetCellText(1, 2, "2");
        dlg.m_Grid.SetCellText(1, 4, "1");
        gui_test::Click(gui_test::Control(dlg, hikaku::kViewTargetsId));
        gui_test::ClickCell(g, 3, 2);  // the second print target
        gui_test::Click(button);
    });
    EXPECT_EQ(shown, (std::vector<int>{2, 3}));
}

// "表をコピー": the whole table with its header row and row numbers, the
// visible columns only, tab-separated; the current column is kept and the
// table selects its row again, not the whole table.
TEST(HikakuDlg, CopyTableTakesHeadersAndVisibleColumns) {
    WholeSetHost host("set");
    RecordingSeams seams;
    Site site;
    ASSERT_TRUE(LoadExample("rc_shaft", site));
    std::string text;
    long rows = 0;
    RunSite(seams, site, [&](CNVHikakuDlg& dlg) {
        gui_test::ClickCell(dlg.m_Grid.Grid(), 5, 2);
        ASSERT_EQ(gui_test::SelectedRows(dlg.m_Grid.Grid()), std::vector<long>{2});
        dlg.m_Grid.SetCol(5);
        gui_test::Click(gui_test::Control(dlg, hikaku::kCopyButtonId));
        text = QApplication::clipboard()->text().toStdString();
        rows = dlg.m_Grid.GetMaxRows();
        EXPECT_EQ(dlg.m_Grid.GetCol(), 5);
        EXPECT_EQ(dlg.m_Grid.GetOperationMode(), 2);
        EXPECT_EQ(gui_test::SelectedRows(dlg.m_Grid.Grid()), std::vector<long>{2});
    });
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(long(lines.size()), rows + 1);
    EXPECT_EQ(lines[0],
              "\t印刷\t杭間隔 (m)\t杭長 (m)\t概算工費 (千円/本)\t概算工費 (千円/ｍ)\t掘削長 (m)\t公称径 (mm)");
    EXPECT_EQ(lines[1].substr(0, 4), "1\t1\t");
    EXPECT_EQ(std::count(lines[1].begin(), lines[1].end(), '\t'), 7);
}

// The help menu opens the compiled help file of the host's folder with the
// desktop; the version box runs.
TEST(HikakuDlg, HelpAndVersion) {
    WholeSetHost host("set");
    host.AddHelpFiles();
    RecordingSeams seams;
    Site site;
    ASSERT_TRUE(LoadExample("single_pipe", site));
    RunSite(seams, site, [&](CNVHikakuDlg& dlg) {
        dlg.GetMenu()->Trigger(hikaku::kCmdHelpContents);
        dlg.GetMenu()->Trigger(hikaku::kCmdAbout);
    });
    ASSERT_EQ(seams.desktop->opened.size(), 1u);
    EXPECT_EQ(seams.desktop->opened[0], host.AppFolder() + "/MAVOHELP.chm");
    EXPECT_EQ(std::count(seams.modal->runs.begin(), seams.modal->runs.end(), 342u), 1);
}

// F1 and the help menu's contents never fail silently: a missing help
// file, or one that nothing on the desktop opens, is named in a message.
TEST(HikakuDlg, HelpThatCannotOpenNamesTheFile) {
    struct Case {
        const char* name;
        bool menu;         // ヘルプ→目次, else F1 in the table
        bool files;        // the help files are there
        bool viewerOpens;  // the desktop opens them
        bool missing;      // the message (none when the help opened)
        bool message;
    };
    const Case cases[] = {
        {"F1, no help file", false, false, true, true, true},
        {"contents, no help file", true, false, true, true, true},
        {"F1, nothing opens it", false, true, false, false, true},
        {"contents, nothing opens it", true, true, false, false, true},
        {"F1, opened", false, true, true, false, false},
        {"contents, opened", true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WholeSetHost host("set");
        if (c.files) host.AddHelpFiles();
        RecordingSeams seams;
        seams.desktop->helpResult = c.viewerOpens;
        seams.desktop->openResult = c.viewerOpens;
        Site site;
        ASSERT_TRUE(LoadExample("single_pipe", site));
        std::vector<std::string> messages;
        RunSite(seams, site, [&](CNVHikakuDlg& dlg) {
            seams.messages->calls.clear();
            if (c.menu) {
                dlg.GetMenu()->Trigger(hikaku::kCmdHelpContents);
            } else {
                gui_test::Focus(dlg.m_Grid.Grid());
                gui_test::KeyToFocus(Qt::Key_F1);
            }
            for (const auto& m : seams.messages->calls) messages.push_back(m.text);
        });
        const std::string path = c.menu ? host.AppFolder() + "/MAVOHELP.chm" : host.DataFolder() + "/T_Norvek.hlp";
        const std::vector<std::string> expected =
            !c.message
                ? std::vector<std::string>{}
                : std::vector<std::string>{c.missing ? nv::HelpMissingMessage(path) : nv::HelpNotOpenedMessage(path)};
        EXPECT_EQ(messages, expected);
        // The desktop is asked only for a file that is there.
        EXPECT_EQ(seams.desktop->help.size() + seams.desktop->opened.size(), c.files ? 1u : 0u);
    }
}

// A missing unit-price set (a set that is gone, an empty set folder) is
// reported in the host's message boxes; the folder manager is offered with
// the set shown as incomplete, and when it is cancelled the call goes on with
// the initial set, which the label names.
TEST(HikakuController, MissingSetIsReportedWithTheHostsCaption) {
    const struct Case {
        const char* what;
        bool folderThere;
    } cases[] = {{"set that is gone", false}, {"empty set in the sets folder", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestHost host("missing");
        if (!c.folderThere) std::filesystem::remove_all(host.SetFolder("missing"));
        platform::SetAppName("ホスト");
        RecordingSeams seams;
        seams.modal->Push(tanka_ids::kirikae::kTemplate, [](CDialog& d) {
            EXPECT_TRUE(gui_test::Control(d, tanka_ids::kirikae::kMissingLabel)->isVisible());
            EXPECT_FALSE(gui_test::Control(d, IDOK)->isEnabled());
            gui_test::Click(gui_test::Control(d, IDCANCEL));
        });
        Site site;
        ASSERT_TRUE(LoadExample("single_pipe", site));
        std::string label;
        RunSite(seams, site, [&](CNVHikakuDlg& dlg) { label = dlg.m_Label.GetCaption(); });
        ASSERT_EQ(seams.messages->calls.size(), 2u);
        EXPECT_EQ(seams.messages->calls[0].text,
                  host.SetFolder("missing") + "\nが見つかりません。\nファイルの有無を確認してください。");
        EXPECT_EQ(seams.messages->calls[0].caption, "ホスト");
        EXPECT_EQ(seams.messages->calls[0].type, UINT(MB_OK | MB_ICONEXCLAMATION));
        EXPECT_EQ(seams.messages->calls[1].text, "初期単価に設定します。");
        EXPECT_EQ(label, "現在選択中の単価 ： 初期単価");
        ASSERT_FALSE(seams.modal->runs.empty());
        EXPECT_EQ(seams.modal->runs.front(), tanka_ids::kirikae::kTemplate);
        EXPECT_TRUE(seams.modal->mismatches.empty());
    }
}

// The plain entry: an empty table, nothing to print, the profile untouched.
TEST(HikakuController, PlainEntryShowsAnEmptyTable) {
    TestHost host("");
    RecordingSeams seams;
    long rows = -1;
    seams.modal->Push(0, FinishWizard);
    seams.modal->Push(hikaku::kTemplateId, [&](CDialog& d) {
        auto& dlg = static_cast<CNVHikakuDlg&>(d);
        rows = dlg.m_Grid.GetMaxRows();
        gui_test::Click(gui_test::Control(dlg, hikaku::kPrintButtonId));
    });
    CMavoVelk().HikakuDlgOpen();
    EXPECT_EQ(rows, 0);
    ASSERT_EQ(seams.messages->calls.size(), 1u);
    EXPECT_EQ(seams.messages->calls[0].text, "データがないため印刷できません");
    EXPECT_EQ(seams.printing->dialogs, 0);
    EXPECT_EQ(host.Profile().GetString("Path", "MavoPath", ""), "");
}

}  // namespace
