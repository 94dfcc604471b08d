// The dialog layer: templates, data exchange, commands, message boxes, the
// edit and grid controls, menus and the wizard, driven through the seams.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <functional>

#include "common/temp_dir.h"

#include "gui_test_util.h"
#include "platform/core/app.h"
#include "platform/gui/controls.h"
#include "platform/gui/dialog_template.h"
#include "platform/gui/property_sheet.h"
#include "platform/gui/recording_seams.h"
#include "platform/gui/widgets.h"

using namespace platform::gui;
using gui_test::Control;

// The menu that dialog 9001 attaches with b.Menu(9100). TestDlg maps a handler to item 9101, and
// the menu test checks 9103 and reads back the text of 9102, so these ids and that text are part
// of what the tests expect.
MAVO_MENU_TEMPLATE(9100) {
    auto file = m.Popup("ファイル(&F)");
    file.Item(9101, "印刷(&P)...").Separator().Item(9102, "終了(&X)");
    m.Popup("表示(&V)").Item(9103, "全表示(&A)");
}

// The window behind TestDlg. Its ids are repeated as plain numbers in the bindings, the scripts
// and the expected messages, so a changed id has to be changed there too.
MAVO_DIALOG_TEMPLATE(9001) {
    b.Caption("テスト");
    b.Menu(9100);
    auto& t = b.Table(2);
    t.Text("名前(&N)");
    t.PlainEdit(1001);
    t.Text("数量(&Q)");
    // The limits 1 and 100 come back word for word in the message that the edit test expects, and
    // 100 itself must pass as valid.
    t.Edit(1002, EditSettings::Integer(1, 100));
    auto& g = b.Group("選択");
    // Opens the radio group at 1010. DDX_Radio is bound to this first id and counts from it: 1010
    // is 0, 1011 is 1, 1012 is 2.
    g.Radio(1010, "Ａ(&A)", kGroupStart);
    g.Radio(1011, "Ｂ(&B)");
    g.Radio(1012, "Ｃ(&C)");
    b.Check(1020, "チェック(&K)");
    b.Combo(1030, {"一", "二", "三"});
    // Three columns by four rows. The expected clipboard text and the sort over rows 1 to 4 rest
    // on this size.
    b.Grid(1040, 3, 4);
    b.OkCancel();
}

namespace {

// A dialog whose members are loaded into the controls when the window opens and read back on OK.
// Its log tells the two directions apart by the order of the entries, so a test can see which
// exchanges ran. The log is not cleared between runs of the same object.
class TestDlg : public CDialog {
public:
    TestDlg() : CDialog(9001) {
        MapCommand(9101, [this] { log.push_back("print"); });
    }
    // Runs in both directions. A load logs "SetData" and then "exchange", a save logs "exchange"
    // and then "GetData", so the last entry tells which kind of exchange finished last.
    void DoDataExchange(CDataExchange* pDX) override {
        // Ties the grid and qty members to their controls. The load exchange runs before the
        // script, so scripts can use dlg.grid and dlg.qty at once.
        DDX_Control(pDX, 1040, grid);
        DDX_Control(pDX, 1002, qty);
        bool save = pDX->m_bSaveAndValidate;
        log.push_back(save ? "exchange" : "SetData");
        DDX_Text(pDX, 1001, name);
        DDX_Radio(pDX, 1010, radio);
        DDX_Check(pDX, 1020, check);
        DDX_CBIndex(pDX, 1030, combo);
        log.push_back(save ? "GetData" : "exchange");
    }
    std::string name = "初期";
    // Indexes count from 0: radio 2 checks the third button (1012), and combo 1 selects the second
    // entry.
    int radio = 2, check = 1, combo = 1;
    std::vector<std::string> log;
    CSpreadSheet grid;
    CT_Edit qty;
};

// GoogleTest builds a new fixture object for each test, so the queued scripts and recorded message
// boxes start afresh every time. A script has to be pushed before the DoModal call that runs it.
class LayerTest : public ::testing::Test {
protected:
    RecordingSeams seams;
};

}  // namespace

// One load, one user's session and one save. The radio goes from 2 to 1, the click turns check
// from 1 to 0, and the combo goes from 1 to 2; the members are compared after the window is gone.
TEST_F(LayerTest, DataExchangeRunsInItsFixedOrderAndReadsTheControlsBack) {
    TestDlg dlg;
    seams.modal->Push(9001, [](CDialog& d) {
        auto* edit = qobject_cast<QLineEdit*>(Control(d, 1001));
        // Inside a script an ASSERT returns from the lambda only. DoModal still finishes and the
        // checks after it still run.
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->text().toStdString(), "初期");
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(Control(d, 1012))->isChecked());
        edit->setText("変更");
        gui_test::Click(Control(d, 1011));
        gui_test::Click(Control(d, 1020));
        qobject_cast<QComboBox*>(Control(d, 1030))->setCurrentIndex(2);
        gui_test::Click(Control(d, IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Two entries for the load and two for the save: OK runs the exchange once more and no
    // further.
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"SetData", "exchange", "exchange", "GetData"}));
    EXPECT_EQ(dlg.name, "変更");
    EXPECT_EQ(dlg.radio, 1);
    EXPECT_EQ(dlg.check, 0);
    EXPECT_EQ(dlg.combo, 2);
    EXPECT_FALSE(dlg.GetSafeHwnd());  // the window is gone, the object stays
    EXPECT_FALSE(dlg.grid.GetSafeHwnd());
}

namespace {

// TestDlg with one more binding, whose id the code got wrong.
class MisboundDlg : public TestDlg {
public:
    // Takes the faulty binding as a function, so one class serves all the cases of the table
    // below.
    explicit MisboundDlg(std::function<void(CDataExchange*)> bind) : m_bind(std::move(bind)) {}
    void DoDataExchange(CDataExchange* pDX) override {
        // The correct bindings go first, so the faulty one is the single miss of the exchange and
        // the log already holds the entries of the load.
        TestDlg::DoDataExchange(pDX);
        m_bind(pDX);
    }

private:
    std::function<void(CDataExchange*)> m_bind;
};

}  // namespace

// Each case runs a dialog with one bad binding. The load exchange records the miss, OK is then
// refused, and the script ends with the dialog still open, which makes DoModal return IDCANCEL.
TEST_F(LayerTest, ABindingOfAControlThatTheWindowLacksIsReportedAndOkSavesNothing) {
    CSpreadSheet grid;
    std::string text;
    int number = 0;
    double real = 0.0;
    struct Case {
        const char* binding;
        int id;
        std::function<void(CDataExchange*)> bind;
    };
    // Ids 1041 and 1003 to 1005 are not in the template at all. The last three ids exist but
    // cannot serve the binding, and they have to be reported just the same. The three DDX_Text
    // cases cover its string, int and double forms.
    const Case cases[] = {
        {"DDX_Control", 1041, [&](CDataExchange* pDX) { DDX_Control(pDX, 1041, grid); }},
        {"DDX_Text", 1003, [&](CDataExchange* pDX) { DDX_Text(pDX, 1003, text); }},
        {"DDX_Text", 1004, [&](CDataExchange* pDX) { DDX_Text(pDX, 1004, number); }},
        {"DDX_Text", 1005, [&](CDataExchange* pDX) { DDX_Text(pDX, 1005, real); }},
        {"DDX_Radio", 1011, [&](CDataExchange* pDX) { DDX_Radio(pDX, 1011, number); }},      // not the group's first
        {"DDX_Check", 1030, [&](CDataExchange* pDX) { DDX_Check(pDX, 1030, number); }},      // a combo box
        {"DDX_CBIndex", 1020, [&](CDataExchange* pDX) { DDX_CBIndex(pDX, 1020, number); }},  // a check box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.binding) + " " + std::to_string(c.id));
        // Has to live before DoModal starts, or the miss would fail the test. A new one in each
        // pass starts with an empty record, and its destructor puts the previous seam back.
        gui_test::ExpectUnbound unbound;
        MisboundDlg dlg(c.bind);
        seams.modal->Push(9001, [](CDialog& d) {
            // Changes a correctly bound field, so that a save slipping through would show in
            // dlg.name, which must still be "初期" afterwards.
            qobject_cast<QLineEdit*>(Control(d, 1001))->setText("変更");
            gui_test::Click(Control(d, IDOK));
            EXPECT_FALSE(d.HasEnded());  // OK refused
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        // One miss comes from the load exchange. A second would mean that the refused OK had run
        // the exchange again.
        ASSERT_EQ(unbound.recording->misses.size(), 1u);
        const RecordingBindings::Miss& miss = unbound.recording->misses[0];
        EXPECT_EQ(miss.templateId, 9001u);
        EXPECT_EQ(miss.controlId, c.id);
        EXPECT_EQ(miss.binding, c.binding);
        EXPECT_EQ(dlg.name, "初期");
        EXPECT_EQ(dlg.log, (std::vector<std::string>{"SetData", "exchange"}));  // no save exchange ran
    }
    // Pins the wording of the report, with the dialog first, then the control, then the binding.
    EXPECT_EQ(UnboundMessage(313, 1619, "DDX_Control"), "dialog 313 has no control 1619 (DDX_Control)");
}

// FindDlgItem returns null and records nothing, while GetDlgItem returns null and records a miss.
// That one miss is enough to have OK refused, although all the DDX bindings of this dialog are
// right.
TEST_F(LayerTest, GetDlgItemReportsAMissingControlAndFindDlgItemOnlyAsks) {
    gui_test::ExpectUnbound unbound;
    TestDlg dlg;
    seams.modal->Push(9001, [&](CDialog& d) {
        EXPECT_EQ(d.FindDlgItem(1099), nullptr);
        EXPECT_NE(d.FindDlgItem(1001), nullptr);
        EXPECT_TRUE(unbound.recording->misses.empty());
        EXPECT_EQ(d.GetDlgItem(1099), nullptr);
        ASSERT_EQ(unbound.recording->misses.size(), 1u);
        EXPECT_EQ(unbound.recording->misses[0].binding, "GetDlgItem");
        gui_test::Click(Control(d, IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.log.back(), "exchange");  // no save exchange
}

// With -1 the load checks no button of the group, and the save with still nothing checked gives -1
// again, not 0.
TEST_F(LayerTest, RadioGroupWithNothingCheckedReadsMinusOne) {
    TestDlg dlg;
    dlg.radio = -1;
    seams.modal->Push(9001, [](CDialog& d) {
        for (int id : {1010, 1011, 1012}) EXPECT_FALSE(qobject_cast<QAbstractButton*>(Control(d, id))->isChecked());
        // Sends the OK command straight to the dialog, so no mouse click or key is involved that
        // could touch the radio buttons.
        d.OnCmdMsg(IDOK, 0);
    });
    dlg.radio = -1;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.radio, -1);
}

// Runs the same object twice, first with no script and then with Esc. Both runs end in IDCANCEL
// without a save, so the name set between them survives.
TEST_F(LayerTest, UnscriptedOrCancelledRunsEndWithCancelAndKeepTheMembers) {
    TestDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);  // no script
    // The list holds the template id of the run that found no script queued.
    EXPECT_EQ(seams.modal->unscripted, std::vector<UINT>{9001});
    seams.modal->Push(9001, [](CDialog& d) { gui_test::Key(Control(d, 1001), Qt::Key_Escape); });
    dlg.name = "そのまま";
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.name, "そのまま");
    EXPECT_EQ(dlg.log.back(), "exchange");  // no save exchange after Esc
}

// Enter in the edit does two things in order: it commits "42", which fires the change handler, and
// then presses OK. The count of 1 shows that closing the dialog does not commit the same text
// again.
TEST_F(LayerTest, EnterPressesTheDefaultButtonAfterCommittingTheEdit) {
    TestDlg dlg;
    int changes = 0;
    dlg.MapEditChange(1002, [&] { ++changes; });
    seams.modal->Push(9001, [](CDialog& d) {
        QWidget* qty = Control(d, 1002);
        gui_test::Focus(qty);
        gui_test::Type(qty, "42");
        gui_test::Key(qty, Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(changes, 1);
}

// The caption comes from SetAppName. MessageBox keeps plain MB_OK, whereas AfxMessageBox adds an
// exclamation icon to an OK box and a question icon to a Yes/No box.
TEST_F(LayerTest, MessageBoxesCarryTheHostNameAndTheDefaultIcons) {
    platform::SetAppName("ホスト設計");
    CWnd none;
    none.MessageBox("本文");
    AfxMessageBox("警告");
    AfxMessageBox("よろしいですか？", MB_YESNO);
    // Answers are queued ahead of the call that takes them; this one makes the next box return
    // IDNO.
    seams.messages->answers.push_back(IDNO);
    EXPECT_EQ(AfxMessageBox("もう一度", MB_YESNO), IDNO);
    ASSERT_EQ(seams.messages->calls.size(), 4u);
    EXPECT_EQ(seams.messages->calls[0].caption, "ホスト設計");
    EXPECT_EQ(seams.messages->calls[0].type, MB_OK);
    EXPECT_EQ(seams.messages->calls[1].type, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(seams.messages->calls[2].type, MB_YESNO | MB_ICONQUESTION);
}

// The caption of a short message stands whole in the title bar: the box is
// wide enough for the caption in a bold title font beside the title bar's
// icon and three buttons (about 100 pixels on the desktops of our users).
TEST_F(LayerTest, AShortMessageBoxShowsItsCaptionWhole) {
    SetMessageBoxes(nullptr);  // the boxes the user sees
    for (const char* caption : {"mavo-host", "地すべり抑止杭設計システム"}) {
        SCOPED_TRACE(caption);
        platform::SetAppName(caption);
        int width = 0, needed = 0;
        // Has to be queued before AfxMessageBox, which blocks until the box is closed. The timer
        // fires in the event loop of the box, when the box is the active modal widget.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_TRUE(box);
            QFont title = box->font();
            title.setBold(true);
            needed = QFontMetrics(title).horizontalAdvance(QString::fromUtf8(caption)) + 100;
            width = box->width();
            // Closes the box with its default button. Without this key AfxMessageBox would not
            // return and the test would hang.
            gui_test::Key(box, Qt::Key_Return);
        });
        EXPECT_EQ(AfxMessageBox("入力範囲は\n1～100です"), IDOK);
        // Compared out here with values copied in the timer, because the box has been closed by
        // now.
        EXPECT_GE(width, needed);
    }
}

// Follows one edit through its states: blank, set by code, typed, committed by loss of focus, and
// refused by the limits. A change event belongs to a commit, not to a keystroke or to a value set
// by code.
TEST_F(LayerTest, EditControlBlankValueLimitsAndCommitEvents) {
    TestDlg dlg;
    int changes = 0;
    dlg.MapEditChange(1002, [&] { ++changes; });
    seams.modal->Push(9001, [&](CDialog& d) {
        CT_Edit& e = dlg.qty;
        // Makes -1 stand for blank in both directions: setting -1 empties the text, and an empty
        // field reads as -1.
        e.SetNullValue(-1);
        e.SetLongValue(-1);
        EXPECT_TRUE(e.IsBlank());
        EXPECT_EQ(e.GetTextValue(), "");
        EXPECT_EQ(e.GetLongValue(), -1);
        e.SetLongValue(7);
        EXPECT_EQ(e.GetTextValue(), "7");
        EXPECT_EQ(changes, 0);  // values set by code fire nothing
        QWidget* w = Control(d, 1002);
        gui_test::Focus(w);
        w->findChild<QLineEdit*>();
        // Removes the 7 set above, so that the typed text is 50 on its own.
        qobject_cast<QLineEdit*>(w)->clear();
        gui_test::Type(w, "50");
        EXPECT_EQ(changes, 0);  // no event per keystroke
        gui_test::Focus(Control(d, 1001));
        EXPECT_EQ(changes, 1);  // leaving the field commits
        EXPECT_EQ(e.GetLongValue(), 50);
        // A text outside the limits, not yet committed: the check refuses
        // it, and the value read is the last committed one.
        qobject_cast<QLineEdit*>(w)->setText("150");
        EXPECT_EQ(e.GetLongValue(), 50);
        EXPECT_FALSE(e.CheckValue(TRUE, FALSE));
        ASSERT_EQ(seams.messages->calls.size(), 1u);
        EXPECT_EQ(seams.messages->calls[0].text, "入力範囲は\n1～100です");
        // The upper limit itself is accepted, so the range includes its ends.
        e.SetLongValue(100);
        EXPECT_TRUE(e.CheckValue(TRUE, TRUE));
        qobject_cast<QLineEdit*>(w)->setText("");
        EXPECT_TRUE(e.CheckValue(TRUE, TRUE));  // blank is valid
        EXPECT_EQ(e.GetLongValue(), -1);
    });
    dlg.DoModal();
}

// A whole-number edit without limits of its own keeps to the 32-bit range.
TEST_F(LayerTest, IntegerEditWithoutLimitsRefusesValuesBeyondTheIntRange) {
    // One typed text, whether the edit refuses it, and the value it must hold afterwards. A
    // refused text leaves 7, the value set before typing.
    struct Case {
        const char* typed;
        bool refused;
        long value;
    };
    // The two ends of the 32-bit range pass and their next neighbours are refused. The longest
    // text does not fit 64 bits either, so it also covers a number that overflows while it is
    // being read.
    const Case cases[] = {
        {"2147483647", false, 2147483647L},
        {"-2147483648", false, -2147483648L},
        {"2147483648", true, 7},
        {"-2147483649", true, 7},
        {"3000000000", true, 7},
        {"99999999999999999999999", true, 7},
    };
    TestDlg dlg;
    seams.modal->Push(9001, [&](CDialog& d) {
        CT_Edit& e = dlg.qty;
        // Widens the limits of the template from 1 and 100 to far beyond 32 bits, so that the int
        // range is the one that decides and the one the message names.
        e.SetMinValue(-1e15);
        e.SetMaxValue(1e15);
        QWidget* w = Control(d, 1002);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            // Drops the messages of the earlier cases, so the counts below belong to this case
            // alone.
            seams.messages->calls.clear();
            e.SetLongValue(7);
            gui_test::Focus(w);
            qobject_cast<QLineEdit*>(w)->clear();
            gui_test::Type(w, c.typed);
            // Moving the focus away commits the text; a refusal shows its message at this point.
            gui_test::Focus(Control(d, 1001));
            EXPECT_EQ(e.GetLongValue(), c.value);
            if (!c.refused) {
                EXPECT_TRUE(seams.messages->calls.empty());
                continue;
            }
            ASSERT_EQ(seams.messages->calls.size(), 1u);
            EXPECT_EQ(seams.messages->calls[0].text, "入力範囲は\n-2147483648～2147483647です");
            // The refused text is gone from the field too, replaced by the last committed value.
            EXPECT_EQ(e.GetTextValue(), "7");
        }
    });
    dlg.DoModal();
}

// Checks the order of events when the user types into one cell and clicks another: the change
// comes first, then the leaving of the old cell, then the click on the new one.
TEST_F(LayerTest, GridCommitsTheTypedTextBeforeLeaveCellFires) {
    TestDlg dlg;
    std::vector<std::string> events;
    dlg.MapGridChange(
        1040, [&](long c, long r) { events.push_back("Change " + std::to_string(c) + "," + std::to_string(r)); });
    // Reads the cell while it is being left. The "12.5" in the recorded entry proves that the
    // typed text was already stored when the handler ran.
    dlg.MapGridLeaveCell(1040, [&](long c, long r, long nc, long nr, BOOL*) {
        events.push_back("LeaveCell " + std::to_string(c) + "," + std::to_string(r) + "->" + std::to_string(nc) + "," +
                         std::to_string(nr) + " " + dlg.grid.GetCellText(c, r));
    });
    dlg.MapGridClick(1040,
                     [&](long c, long r) { events.push_back("Click " + std::to_string(c) + "," + std::to_string(r)); });
    seams.modal->Push(9001, [&](CDialog&) {
        auto* g = dlg.grid.Grid();
        dlg.grid.ActivateCell(2, 1);
        // Forgets what activating the cell may have fired, so the list starts with the typing.
        events.clear();
        // Clicks the cell, types "1" and then "2.5", and presses Enter. The expected LeaveCell
        // still starts from 2,1, so Enter commits without moving on.
        gui_test::TypeInCell(g, 2, 1, "12.5");
        gui_test::ClickCell(g, 3, 2);
    });
    dlg.DoModal();
    // Guards the end() - 3 below, which would be invalid with fewer than three events. Earlier
    // events, such as those of the click that begins the typing, are not compared.
    ASSERT_GE(events.size(), 3u);
    std::vector<std::string> tail(events.end() - 3, events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Change 2,1", "LeaveCell 2,1->3,2 12.5", "Click 3,2"}));
}

// The getters and setters without coordinates work on the current cell, chosen by SetCol and
// SetRow, so the order of these calls matters throughout this test.
TEST_F(LayerTest, GridCellTypesLocksColoursAndTheClipboardCopy) {
    TestDlg dlg;
    seams.modal->Push(9001, [&](CDialog&) {
        CSpreadSheet& g = dlg.grid;
        g.SetColHeaders({"名称", "数量", "金額"});
        g.SetCellText(0, 0, "角");
        g.SetColType(2, CellType::Real(2, 0.01, 999.99));
        g.SetCol(2);
        g.SetRow(3);
        EXPECT_DOUBLE_EQ(g.GetFloatMin(), 0.01);
        EXPECT_DOUBLE_EQ(g.GetFloatMax(), 999.99);
        // Overrides the limit in cell 2,3 only. Cell 2,2, read next, still has the 999.99 of its
        // column.
        g.SetFloatMax(10.0);  // one cell of the column
        EXPECT_DOUBLE_EQ(g.GetFloatMax(), 10.0);
        g.SetRow(2);
        EXPECT_DOUBLE_EQ(g.GetFloatMax(), 999.99);
        g.SetCellText(1, 1, "杭");
        g.SetCellText(2, 1, "1.50");
        g.SetCol(3);
        g.SetRow(1);
        g.SetForeColor(RGB(128, 128, 128));
        g.SetLock(TRUE);
        EXPECT_EQ(g.GetForeColor(), RGB(128, 128, 128));
        EXPECT_TRUE(g.GetLock());
        g.SetCol(1);
        // With row -1 the call below applies to column 1 as a whole, not to a single cell.
        g.SetRow(-1);
        g.SetColHidden(TRUE);
        g.CopyAllToClipboard();
        // The copy begins with the header row and puts the row number before each row. The hidden
        // column is left out, so "名称" and "杭" are missing, and the empty cells of column 3 leave a
        // tab at the end of the line.
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "角\t数量\t金額\n1\t1.50\t\n2\t\t\n3\t\t\n4\t\t\n");
        // Typing into a locked cell changes nothing.
        gui_test::TypeInCell(g.Grid(), 3, 1, "9");
        EXPECT_EQ(g.GetCellText(3, 1), "");
    });
    dlg.DoModal();
}

// Sorts whole rows by column 1 and then by column 2. Row 3 (4.0) comes first, rows 4 and 1 tie at
// 30.5 and are settled by 1 before 9, and row 2 with its empty key goes last although the order is
// ascending.
TEST_F(LayerTest, GridSortsRowsByKeyWithEmptyRowsLast) {
    TestDlg dlg;
    seams.modal->Push(9001, [&](CDialog&) {
        CSpreadSheet& g = dlg.grid;
        // The expected order is by number: compared as text, "30.5" would come before "4.0".
        g.SetColType(1, CellType::Real(1, 0, 1000));
        const char* values[] = {"30.5", "", "4.0", "30.5"};
        const char* tags[] = {"a", "b", "c", "d"};
        for (int r = 1; r <= 4; ++r) {
            g.SetCellText(1, r, values[r - 1]);
            // The tag is in no sort key. It shows where each row went and that the other cells
            // travel with the keys.
            g.SetCellText(3, r, tags[r - 1]);
        }
        g.SetCellText(2, 1, "9");
        g.SetCellText(2, 4, "1");
        // The block to sort runs from SetCol and SetRow to SetCol2 and SetRow2, here the whole
        // grid. It has to be set, and block mode switched on, before the sort action.
        g.SetCol(1);
        g.SetRow(1);
        g.SetCol2(g.GetMaxCols());
        g.SetRow2(g.GetMaxRows());
        g.SetBlockMode(TRUE);
        g.SetSortBy(SS_SORT_BY_ROW);
        g.SetSortKey(1, 1);
        g.SetSortKeyOrder(1, SS_SORT_ORDER_ASCENDING);
        g.SetSortKey(2, 2);
        g.SetSortKeyOrder(2, SS_SORT_ORDER_ASCENDING);
        // Sorts at once, using the block and keys set above; the cells are read in their new order
        // right after.
        g.SetAction(SS_ACTION_SORT);
        g.SetBlockMode(FALSE);
        std::string order;
        for (int r = 1; r <= 4; ++r) order += g.GetCellText(3, r);
        EXPECT_EQ(order, "cdab");  // 4.0 < 30.5 (key 2: 1 < 9) < empty
    });
    dlg.DoModal();
}

// A grayed item refuses Trigger and its handler stays quiet; once enabled again it runs. That is
// why "print" is counted once after two attempts. The menu text keeps its "&" mark.
TEST_F(LayerTest, MenuStatesAreSetByCodeAndCommandsReachTheirHandlers) {
    TestDlg dlg;
    seams.modal->Push(9001, [&](CDialog& d) {
        CMenu* menu = d.GetMenu();
        ASSERT_TRUE(menu);
        menu->CheckMenuItem(9103, MF_CHECKED);
        menu->EnableMenuItem(9101, MF_GRAYED);
        EXPECT_EQ(menu->GetMenuState(9103), MF_CHECKED);
        EXPECT_EQ(menu->GetMenuState(9101), MF_GRAYED);
        EXPECT_FALSE(menu->Trigger(9101));
        menu->EnableMenuItem(9101, MF_ENABLED);
        EXPECT_TRUE(menu->Trigger(9101));
        EXPECT_EQ(menu->GetMenuString(9102), "終了(&X)");
    });
    dlg.DoModal();
    EXPECT_EQ(std::count(dlg.log.begin(), dlg.log.end(), "print"), 1);
}

// The wizard.

MAVO_DIALOG_TEMPLATE(9011) {
    b.Text("一枚目");
    b.PlainEdit(1101);
}
// Neither page has buttons of its own: Back, Next and Finish belong to the sheet and are looked up
// in its window.
MAVO_DIALOG_TEMPLATE(9012) {
    b.Text("二枚目");
    b.PlainEdit(1102);
}

namespace {

// A wizard page that writes its creation, loads and saves, with its template id, into a log shared
// by the pages, so the order across pages can be checked. The log is held by reference and has to
// outlive the page.
class Page : public CPropertyPage {
public:
    Page(UINT id, int edit, std::vector<std::string>& log) : CPropertyPage(id), m_edit(edit), m_log(log) {}
    void DoDataExchange(CDataExchange* pDX) override {
        m_log.push_back(std::to_string(GetTemplateID()) + (pDX->m_bSaveAndValidate ? " save" : " load"));
        DDX_Text(pDX, m_edit, value);
        // The buttons are set on each load, that is, whenever the page is activated. The page with
        // edit 1101 gets Next alone; the other gets Back and Finish. The cast relies on the page
        // having been added to a CPropertySheet.
        if (!pDX->m_bSaveAndValidate)
            static_cast<CPropertySheet*>(GetSheet())
                ->SetWizardButtons(m_edit == 1101 ? PSWIZB_NEXT : PSWIZB_BACK | PSWIZB_FINISH);
    }
    BOOL OnInitDialog() override {
        // Logged before the base class runs, so "created" stands ahead of anything that call may
        // log.
        m_log.push_back(std::to_string(GetTemplateID()) + " created");
        return CPropertyPage::OnInitDialog();
    }
    std::string value;

private:
    int m_edit;
    std::vector<std::string>& m_log;
};

}  // namespace

// Follows the way Next, Back, Next, Finish. Leaving a page saves it in either direction and
// entering one loads it, while "created" appears once per page, when it is first shown.
TEST_F(LayerTest, WizardCreatesPagesLazilyAndExchangesOnEveryActivation) {
    std::vector<std::string> log;
    Page p1(9011, 1101, log), p2(9012, 1102, log);
    CPropertySheet sheet("Wizard");
    // The sheet is given pointers to pages on the stack, which stay alive until DoModal has
    // returned.
    sheet.AddPage(&p1);
    sheet.AddPage(&p2);
    sheet.SetWizardMode();
    // The sheet has no template of its own, so its script is queued under id 0.
    seams.modal->Push(0, [&](CDialog& d) {
        EXPECT_EQ(log, (std::vector<std::string>{"9011 created", "9011 load"}));
        EXPECT_FALSE(p2.GetSafeHwnd());
        EXPECT_FALSE(d.GetDlgItem(ID_WIZBACK)->IsWindowEnabled());
        EXPECT_TRUE(d.GetDlgItem(ID_WIZNEXT)->IsWindowVisible());
        EXPECT_FALSE(d.GetDlgItem(ID_WIZFINISH)->IsWindowVisible());
        qobject_cast<QLineEdit*>(Control(p1, 1101))->setText("現場");
        gui_test::Click(Control(d, ID_WIZNEXT));
        EXPECT_EQ(p1.value, "現場");
        EXPECT_TRUE(d.GetDlgItem(ID_WIZFINISH)->IsWindowVisible());  // Finish takes Next's place
        EXPECT_FALSE(d.GetDlgItem(ID_WIZNEXT)->IsWindowVisible());
        EXPECT_TRUE(d.GetDlgItem(ID_WIZBACK)->IsWindowEnabled());
        gui_test::Key(Control(p2, 1102), Qt::Key_Escape);  // swallowed
        EXPECT_FALSE(d.HasEnded());
        // Back saves the second page as well, which gives "9012 save" before "9011 load" in the
        // log.
        gui_test::Click(Control(d, ID_WIZBACK));
        gui_test::Click(Control(d, ID_WIZNEXT));
        gui_test::Click(Control(d, ID_WIZFINISH));
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(log, (std::vector<std::string>{"9011 created", "9011 load", "9011 save", "9012 created", "9012 load",
                                             "9012 save", "9011 load", "9011 save", "9012 load", "9012 save"}));
}

// When Next is hidden, the focus it had must pass to Finish. If it went to Back, a user pressing
// Enter repeatedly would be sent to the first page instead of completing the wizard.
TEST_F(LayerTest, WizardEnterGoesOnWhenFinishTakesNextsPlace) {
    std::vector<std::string> log;
    Page p1(9011, 1101, log), p2(9012, 1102, log);
    CPropertySheet sheet("Wizard");
    sheet.AddPage(&p1);
    sheet.AddPage(&p2);
    sheet.SetWizardMode();
    seams.modal->Push(0, [&](CDialog& d) {
        gui_test::Focus(Control(d, ID_WIZNEXT));
        // Goes to whichever widget has the focus, so this depends on the Focus call above; the
        // second Enter depends on where the wizard moved the focus.
        gui_test::KeyToFocus(Qt::Key_Return);  // Next, from the keyboard
        ASSERT_TRUE(p2.GetSafeHwnd());
        EXPECT_EQ(QApplication::focusWidget(), Control(d, ID_WIZFINISH));
        gui_test::KeyToFocus(Qt::Key_Return);  // Finish, not "< 戻る"
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
}

// Closing the window through the widget, as the title bar's close box does, ends the wizard with
// IDCANCEL.
TEST_F(LayerTest, WizardCloseBoxCancels) {
    std::vector<std::string> log;
    Page p1(9011, 1101, log);
    CPropertySheet sheet("Wizard");
    sheet.AddPage(&p1);
    sheet.SetWizardMode();
    seams.modal->Push(0, [](CDialog& d) { d.GetSafeHwnd()->close(); });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

// The list control and the trash.

MAVO_DIALOG_TEMPLATE(9003) {
    b.Caption("一覧");
    b.List(1726, 20, 6);
    b.OkCancel();
}

// The click handler gets the item index counted from 0, or -1 for a click beside the items; the
// key handler gets a virtual key code, not Qt's.
TEST_F(LayerTest, ListControlReportsClicksOnItemsAndBesideThemAndItsKeys) {
    CDialog dlg(9003);
    std::vector<int> clicks, keys;
    dlg.MapListClick(1726, [&](int item) { clicks.push_back(item); });
    dlg.MapListKeyDown(1726, [&](int vk) { keys.push_back(vk); });
    seams.modal->Push(9003, [&](CDialog& d) {
        auto* list = d.GetDlgItemAs<CListCtrl>(1726);
        list->InsertColumn(0, "単価データ一覧");
        for (const char* name : {"初期単価", "参考歩掛 H20", "現場A"}) list->InsertItem(list->GetItemCount(), name, 0);
        EXPECT_EQ(list->GetItemCount(), 3);
        // Selects the third item by code. It adds no entry to clicks, which holds only the two
        // mouse clicks at the end.
        list->SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        // Starting from -1 searches from the first item on.
        EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), 2);
        EXPECT_EQ(list->GetItemText(1, 0), "参考歩掛 H20");
        auto* tree = static_cast<QTreeWidget*>(list->GetSafeHwnd());
        QRect second = tree->visualItemRect(tree->topLevelItem(1));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
        // Three pixels above the lower edge is below the three rows, so this click hits no item.
        // Both clicks go to the viewport, whose coordinates visualItemRect uses.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, tree->viewport()->height() - 3));
        gui_test::Key(tree, Qt::Key_Delete);
        list->DeleteAllItems();
        EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), -1);
    });
    dlg.DoModal();
    EXPECT_EQ(clicks, (std::vector<int>{1, -1}));
    EXPECT_EQ(keys, std::vector<int>{VK_DELETE});
}

// Works on real folders in a temporary directory, without the recording seams of the fixture.
// XDG_DATA_HOME points to a folder that does not exist, so the move has to create it along with
// Trash/files.
TEST(Trash, MovesAFolderIntoTheTrashEvenWhenTheTrashsParentIsMissing) {
    testing_support::TempDir dir;
    QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir.Sub("share")));  // not there yet
    std::filesystem::create_directories(dir.Sub("sets/古い単価"));
    // A file inside the folder, to show that the contents arrive in the trash with it.
    testing_support::WriteAll(dir.Sub("sets/古い単価/KANI14.tnk"), {1, 2, 3});
    SetDesktop(nullptr);
    EXPECT_TRUE(Desktop().MoveToTrash(dir.Sub("sets/古い単価")));
    EXPECT_FALSE(std::filesystem::exists(dir.Sub("sets/古い単価")));
    EXPECT_TRUE(std::filesystem::exists(dir.Sub("share/Trash/files/古い単価/KANI14.tnk")));
    EXPECT_FALSE(Desktop().MoveToTrash(dir.Sub("sets/無い")));
    // Puts the environment back for later tests in this process. The checks above are EXPECTs, so
    // this is reached even when one of them fails. A variable that was set but empty ends up
    // unset.
    if (oldData.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldData);
}

// Without a loaded Japanese translation, translate would return the source text "Cancel".
// QFont::family gives the family asked for, not the one matched on the machine, so the second
// check covers the setting, not the installed font.
TEST(GuiSetUp, QtsOwnTextsSpeakJapanese) {
    ASSERT_TRUE(EnsureGuiReady());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "キャンセル");
    EXPECT_EQ(QApplication::font().family().toStdString(), "Noto Sans CJK JP");
}
