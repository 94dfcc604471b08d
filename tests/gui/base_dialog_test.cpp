// The base dialog and base page: keys, context help, focus memory, the grid
// helpers and the print run on a recording printer.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <functional>
#include <QTimer>

#include "common/temp_dir.h"
#include "gui_test_util.h"
#include "platform/gui/dialog_template.h"
#include "platform/gui/recording_seams.h"
#include "ui/base/nv_base_dlg.h"
#include "ui/base/nv_property_page.h"

using namespace platform::gui;
using gui_test::Control;

// A template id of the tests' own: the module's templates are linked in too.
MAVO_DIALOG_TEMPLATE(9304) {
    // The edits stand in the order 1001, 1002, 1003, which is the order the arrow keys are
    // expected to follow.
    b.Caption("基本");
    b.PlainEdit(1001);
    b.PlainEdit(1002);
    b.PlainEdit(1003);
    b.Grid(1611, 3, 3);
    b.OkCancel();
}

MAVO_DIALOG_TEMPLATE(9439) {
    b.PlainEdit(1614);
    b.PlainEdit(1615);
}

namespace {

class BaseDlg : public NVBaseDlg {
public:
    BaseDlg() : NVBaseDlg(9304, nullptr) {}
    // Ties the member to control 1611. The grid can be used only once the dialog is running, so
    // the tests touch it inside the scripts they queue.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 1611, grid); }
    CSpreadSheet grid;
};

class BaseTest : public ::testing::Test {
protected:
    // The help files are created before each test, so F1 finds one to open.
    BaseTest() { host.AddHelpFiles(); }
    testing_support::TestHost host;
    RecordingSeams seams;
};

}  // namespace

TEST_F(BaseTest, UpMovesBackDownMovesOnAndNeitherReachesTheEdit) {
    BaseDlg dlg;
    // Push queues a script for the dialog with this template id; it runs while DoModal below is
    // active. DoModal must therefore come after Push, and nothing in the script has happened
    // before it.
    seams.modal->Push(9304, [](CDialog& d) {
        auto* second = qobject_cast<QLineEdit*>(Control(d, 1002));
        second->setText("ab");
        gui_test::Focus(second);
        // The cursor stands between the two letters, so a key that moved it either way would be
        // noticed.
        second->setCursorPosition(1);
        gui_test::Key(second, Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), Control(d, 1001));
        EXPECT_EQ(second->cursorPosition(), 1);  // the key never reached the edit
        // Focus is on 1001 after the Up key, so two Down keys are needed to reach 1003.
        gui_test::KeyToFocus(Qt::Key_Down);
        gui_test::KeyToFocus(Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), Control(d, 1003));
    });
    dlg.DoModal();
}

TEST_F(BaseTest, F1OpensTheHelpFileOfTheDataFolderAtTheTemplateContext) {
    BaseDlg dlg;
    seams.modal->Push(9304, [](CDialog& d) {
        gui_test::Focus(Control(d, 1001));
        gui_test::KeyToFocus(Qt::Key_F1);
    });
    dlg.DoModal();
    ASSERT_EQ(seams.desktop->help.size(), 1u);
    EXPECT_EQ(seams.desktop->help[0].file, host.DataFolder() + "/T_Norvek.hlp");
    // The context number is the MFC base for dialog resources, 0x20000, plus the template id.
    EXPECT_EQ(seams.desktop->help[0].context, 0x20000u + 9304u);
}

namespace {

class Page : public CNVPropertyPage {
public:
    Page() : CNVPropertyPage(9439, nullptr) {}
    std::vector<UINT> keysSeen;
    BOOL PreTranslateMessage(MSG* pMsg) override {
        // The base class runs first, and only keys it reports as consumed are recorded. The key is
        // read from the message afterwards, so a key that the base class has rewritten is recorded
        // in its new form.
        BOOL r = CNVPropertyPage::PreTranslateMessage(pMsg);
        if (r && pMsg->message == WM_KEYDOWN) keysSeen.push_back(UINT(pMsg->wParam));
        return r;
    }
};

}  // namespace

TEST_F(BaseTest, PageConsumesF1AndEscAndTheWizardStays) {
    Page page;
    CPropertySheet sheet("Wizard");
    sheet.AddPage(&page);
    sheet.SetWizardMode();
    // The sheet is built from a title and not from a template, so its script is queued under id 0.
    seams.modal->Push(0, [&](CDialog& d) {
        gui_test::Focus(Control(page, 1614));
        gui_test::KeyToFocus(Qt::Key_F1);
        gui_test::KeyToFocus(Qt::Key_Escape);
        // Esc would normally cancel a dialog. On a page it is swallowed, and the wizard must still
        // be open.
        EXPECT_FALSE(d.HasEnded());
        gui_test::KeyToFocus(Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), Control(page, 1615));
    });
    sheet.DoModal();
    // The Down key appears as VK_TAB, because the page turns it into a Tab before passing it on as
    // a move to the next control.
    EXPECT_EQ(page.keysSeen, (std::vector<UINT>{UINT(VK_F1), UINT(VK_ESCAPE), UINT(VK_TAB)}));
    ASSERT_EQ(seams.desktop->help.size(), 1u);
    EXPECT_EQ(seams.desktop->help[0].context, 0x20000u + 9439u);
}

TEST_F(BaseTest, SaveFocusCtrlRemembersOnlyControlsOfTheDialog) {
    BaseDlg dlg;
    QLineEdit outside;
    seams.modal->Push(9304, [&](CDialog& d) {
        gui_test::Focus(Control(d, 1002));
        EXPECT_TRUE(dlg.SaveFocusCtrl());
        EXPECT_EQ(dlg.m_nFocusID, 1002);
        CWnd* remembered = dlg.m_pFocusWnd;
        EXPECT_FALSE(dlg.IsFocusChanged());
        gui_test::Focus(Control(d, 1003));
        EXPECT_TRUE(dlg.IsFocusChanged());
        // A null window is no child of the dialog. The call is given the remembered id as its
        // output, and the later check for 1002 also shows that a refusal leaves it alone.
        EXPECT_FALSE(dlg.IsDialogChild(nullptr, &dlg.m_nFocusID));
        outside.show();
        outside.activateWindow();
        outside.setFocus();
        QCoreApplication::processEvents();
        // Not every platform lets a test window take the focus. The checks run only when it really
        // moved outside the dialog; then the earlier control has to stay remembered.
        if (QApplication::focusWidget() == &outside) {
            EXPECT_FALSE(dlg.SaveFocusCtrl());
            EXPECT_EQ(dlg.m_nFocusID, 1002);
            EXPECT_EQ(dlg.m_pFocusWnd, remembered);
        }
    });
    dlg.DoModal();
}

TEST_F(BaseTest, ClearGridTextKeepsOrClearsTheHeaders) {
    BaseDlg dlg;
    seams.modal->Push(9304, [&](CDialog&) {
        CSpreadSheet& g = dlg.grid;
        // Starting at 1 spares row 0 and column 0, which hold the headers; the call without a
        // start clears them too. The grid is filled again in each pass, so the order of the two
        // does not matter.
        for (int first : {1, 0}) {
            g.SetCellText(0, 0, "角");
            g.SetColHeaders({"甲", "乙", "丙"});
            g.SetRowHeaders({"一", "二", "三"});
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= 3; ++c) g.SetCellText(c, r, "x");
            if (first == 1)
                dlg.ClearGridText(&g, 1);
            else
                dlg.ClearGridText(&g);
            // The block is read from the corner, so headers and cells come out together, with tabs
            // between columns and a newline after each row.
            std::string all = g.BlockAsText(0, 0, 3, 3);
            if (first == 1)
                EXPECT_EQ(all, "角\t甲\t乙\t丙\n一\t\t\t\n二\t\t\t\n三\t\t\t\n");
            else
                EXPECT_EQ(g.GetCellText(0, 0) + g.GetCellText(1, 0) + g.GetCellText(0, 1) + g.GetCellText(3, 3), "");
            // Clearing must not leave a block selected, whichever start was used.
            EXPECT_FALSE(g.GetBlockMode());
        }
    });
    dlg.DoModal();
}

TEST_F(BaseTest, ClearActiveCellEmptiesTheRememberedGridsActiveCell) {
    BaseDlg dlg;
    seams.modal->Push(9304, [&](CDialog& d) {
        dlg.grid.SetCellText(2, 3, "5");
        dlg.grid.SetCellText(1, 1, "7");
        dlg.grid.ActivateCell(2, 3);
        gui_test::Focus(Control(d, 1611));
        // ClearActiveCell works on the control remembered by SaveFocusCtrl, so the grid needs the
        // focus and has to be saved first.
        ASSERT_TRUE(dlg.SaveFocusCtrl());
        dlg.ClearActiveCell();
        EXPECT_EQ(dlg.grid.GetCellText(2, 3), "");
        EXPECT_EQ(dlg.grid.GetCellText(1, 1), "7");
    });
    dlg.DoModal();
}

// The print run.

namespace {

// Records which pages were printed and when the begin and end hooks ran. The page count is given
// in the begin hook, through the print info.
class PrintingDlg : public BaseDlg {
public:
    UINT pages = 5;
    std::vector<UINT> printed;
    std::vector<std::string> hooks;
    void OnBeginPrinting(CDC*, CPrintInfo* info) override {
        hooks.push_back("begin");
        info->SetMaxPage(pages);
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { hooks.push_back("end"); }
    void OnPrint(CDC* dc, CPrintInfo* info) override {
        // Recorded before the base class prints, so a page counts as soon as its printing is asked
        // for.
        printed.push_back(info->m_nCurPage);
        NVBaseDlg::OnPrint(dc, info);
    }
};

}  // namespace

// A range of 0 to 0 means the whole layout. A range given backwards is printed backwards, and the
// end is cut to the last page: 4 to 9 of five pages gives 4 and 5.
TEST_F(BaseTest, PrintRunPagesAndRanges) {
    struct Case {
        const char* name;
        int answer;
        UINT from, to;
        std::vector<UINT> pages;
    } cases[] = {
        {"cancel prints nothing", IDCANCEL, 0, 0, {}}, {"all pages", IDOK, 0, 0, {1, 2, 3, 4, 5}},
        {"pages 2 to 3", IDOK, 2, 3, {2, 3}},          {"backwards", IDOK, 4, 2, {4, 3, 2}},
        {"clamped to the layout", IDOK, 4, 9, {4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each case starts with empty records.
        PrintingDlg dlg;
        seams.printing->answer = c.answer;
        seams.printing->fromPage = c.from;
        seams.printing->toPage = c.to;
        dlg.OnFilePrint();
        EXPECT_EQ(dlg.printed, c.pages);
        // The file output (PDF) is offered beside the printers.
        EXPECT_FALSE(seams.printing->lastFlags & PD_HIDEPRINTTOFILE);
        if (c.answer == IDCANCEL) {
            // The begin hook runs only after the print dialog was accepted, so on cancel neither
            // hook is called and no message appears.
            EXPECT_TRUE(dlg.hooks.empty());
            EXPECT_TRUE(seams.messages->calls.empty());
            continue;
        }
        ASSERT_TRUE(seams.printing->device);
        EXPECT_EQ(seams.printing->device->docName, "概算工事費");
        EXPECT_EQ(seams.printing->device->events.back(), "EndDoc");
        EXPECT_EQ(dlg.hooks, (std::vector<std::string>{"begin", "end"}));
        EXPECT_EQ(seams.printing->device->pages.size(), c.pages.size());
    }
}

TEST_F(BaseTest, PrintRunWithoutAPageCountPrintsTheFirstPageOnly) {
    PrintingDlg dlg;
    // 0xFFFF is the value MFC uses for a last page that was not set. Taking it as a real count
    // would print 65535 pages.
    dlg.pages = 0xFFFF;
    dlg.OnFilePrint();
    EXPECT_EQ(dlg.printed, std::vector<UINT>{1});
}

// A print that cannot start, or whose page or end fails, says so: the
// output is not complete.
TEST_F(BaseTest, FailedStartPageOrEndIsReported) {
    {
        PrintingDlg dlg;
        seams.printing->makeDevice = [] {
            auto d = std::make_unique<FakePrintDevice>();
            d->failStartDoc = true;
            return d;
        };
        dlg.OnFilePrint();
        EXPECT_TRUE(dlg.printed.empty());
        // The end hook runs even though no page was printed, so whatever the begin hook set up can
        // be released.
        EXPECT_EQ(dlg.hooks, (std::vector<std::string>{"begin", "end"}));
        ASSERT_EQ(seams.messages->calls.size(), 1u);
        EXPECT_EQ(seams.messages->calls[0].text, nv::kPrintStartFailed);
    }
    // The numbers name the page that fails, and 0 means none. A page that does not start is never
    // drawn, so only page 1 is recorded; a page that does not end was drawn already, so 2 is
    // recorded too. Both abort the document. If only the end of the document fails, all five pages
    // were drawn and the message still comes.
    struct Case {
        const char* name;
        int failStartPage, failEndPage;
        bool failEndDoc;
        std::vector<UINT> printed;
        const char* lastEvent;
    } cases[] = {
        {"page 2 does not start", 2, 0, false, {1}, "AbortDoc"},
        {"page 2 does not end", 0, 2, false, {1, 2}, "AbortDoc"},
        {"the document does not end", 0, 0, true, {1, 2, 3, 4, 5}, "EndDoc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintingDlg dlg;
        FakePrintDevice* device = nullptr;
        seams.printing->makeDevice = [&] {
            auto d = std::make_unique<FakePrintDevice>();
            d->failStartPage = c.failStartPage;
            d->failEndPage = c.failEndPage;
            d->failEndDoc = c.failEndDoc;
            // The raw pointer is taken before ownership passes to the caller. It is read after the
            // run, so the device has to outlive OnFilePrint.
            device = d.get();
            return d;
        };
        // Drops the messages of the start failure and of the case before, so exactly one must come
        // from this run.
        seams.messages->calls.clear();
        dlg.OnFilePrint();
        EXPECT_EQ(dlg.printed, c.printed);
        ASSERT_TRUE(device);
        EXPECT_EQ(device->events.back(), c.lastEvent);
        ASSERT_EQ(seams.messages->calls.size(), 1u);
        EXPECT_EQ(seams.messages->calls[0].text, nv::kPrintFailed);
        EXPECT_EQ(dlg.hooks.back(), "end");
    }
}

TEST(DocumentName, IsCutTo31BytesOnACharacterBoundary) {
    EXPECT_EQ(nv::CutToBytes("概算工事費", 31), "概算工事費");
    // Eleven three-byte characters are 33 bytes: ten fit.
    EXPECT_EQ(nv::CutToBytes("概算工事費概算工事費概", 31), "概算工事費概算工事費");
    EXPECT_EQ(nv::CutToBytes(std::string(40, 'a'), 31), std::string(31, 'a'));
    // One byte plus ten characters of three bytes is exactly 31, so the limit itself is still
    // allowed.
    EXPECT_EQ(nv::CutToBytes("a概算工事費概算工事費概", 31), "a概算工事費概算工事費");
}

// The message that F1 shows when the help file is missing closes by Enter
// or Esc, and F1 shows it once: the key on its way up to the dialog is not
// taken for a second F1.
TEST(BaseHelpMessage, ShowsOnceAndClosesByItsKeys) {
    // The shared fixture is not used because it creates help files, and this message needs them to
    // be missing.
    testing_support::TestHost host;  // no help files
    RecordingSeams seams;
    // Has to follow the recording seams, which otherwise catch the messages before a real box
    // appears.
    SetMessageBoxes(nullptr);  // the boxes the user sees
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        int shown = 0;
        // Each box that comes up gets the key; a box that stays is closed by
        // the test after a while. The timers end with the context.
        QObject context;
        // Looks for an open message box, counts it and sends it the key, then looks again after 50
        // ms for a second one. It stops at the first look that finds no box, and after five boxes
        // in any case, so a box that kept returning could not hold the test for ever.
        std::function<void()> answer = [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box || !box->inherits("QMessageBox")) return;
            ++shown;
            QTest::keyClick(box, key);
            // The box is also the receiver of this timer, so the call is dropped if the key has
            // already closed and destroyed it.
            QTimer::singleShot(200, box, [box] { box->done(0); });
            if (shown < 5) QTimer::singleShot(50, &context, answer);
        };
        BaseDlg dlg;
        seams.modal->Push(9304, [&](CDialog& d) {
            gui_test::Focus(Control(d, 1001));
            // Queued before the key is sent, because F1 does not return until the message box is
            // closed. The timer fires inside the box's own event loop.
            QTimer::singleShot(0, &context, answer);
            gui_test::KeyToFocus(Qt::Key_F1);
        });
        dlg.DoModal();
        EXPECT_EQ(shown, 1);
    }
}
