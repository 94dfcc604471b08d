// The common frame and page of the table editors, on a small frame with the
// labour page and a page that keeps a copy of its values: loading when the
// frame opens, OK saves and Cancel writes nothing, the range check of grid
// cells, F3 and the refusals of DestroyWindow.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/temp_dir.h"
#include "data/tanka_jinken14.h"
#include "editors/nv_editor_frame.h"
#include "editors/tanka_jinken_dlg.h"
#include "frames_test_util.h"
#include "gui/gui_test_util.h"
#include "platform/gui/dialog_template.h"
#include "platform/gui/recording_seams.h"

using namespace platform::gui;
using gui_test::Control;
using testing_support::ReadAll;

MAVO_DIALOG_TEMPLATE(9329) {
    b.Caption("編集");
    auto& r = b.Row();
    r.Radio(1611, "一(&A)", kGroupStart);
    r.Radio(1612, "二(&B)");
    b.PageArea();
    b.OkCancel();
}

MAVO_DIALOG_TEMPLATE(9313) {
    b.Child();
    auto* g = b.Grid(1611, 2, 2);
    CSpreadSheet s;
    s.Attach(g);
    s.SetColType(1, CellType::Real(1, 0.5, 10.0));
    s.SetColType(2, CellType::Whole(1, 20));
    s.Detach();
}

namespace {

// A page that keeps its values in a copy and writes it when destroyed.
class CopyPage : public CNVEditorPage {
public:
    explicit CopyPage(CWnd* parent) : CNVEditorPage(9313, parent, PageKeys::B) {
        AddGrid(1611, m_Grid);
        MapGridLeaveCell(1611, [this](long c, long r, long, long, BOOL*) {
            if (c == 1)
                CheckFloatCell(m_Grid, c, r, -1.0);
            else
                CheckIntCell(m_Grid, c, r, -1);
        });
    }
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, 1611, m_Grid);
        if (pDX->m_bSaveAndValidate)
            GetData();
        else
            SetData();
    }
    void SetData() override { m_Grid.SetCellText(1, 1, copy); }
    void GetData() override { copy = m_Grid.GetCellText(1, 1); }
    BOOL SavesOnDestroy() const override { return TRUE; }
    void SaveTable() override { saved = copy; }
    CSpreadSheet m_Grid;
    std::string copy = "1.0", saved;
};

class TestFrame : public CNVEditorFrame {
public:
    TestFrame() : CNVEditorFrame(9329, nullptr, 0) {
        jinken = new CNVTankaJinkenDlg(this);
        AddPage(jinken, 1611);
        copyPage = new CopyPage(this);
        AddPage(copyPage, 1612);
    }
    CNVTankaJinkenDlg* jinken;
    CopyPage* copyPage;
};

// A page whose code names a grid that its template does not have.
class MisboundPage : public CNVEditorPage {
public:
    explicit MisboundPage(CWnd* parent) : CNVEditorPage(9313, parent, PageKeys::B) { AddGrid(1619, m_Grid); }
    void GetData() override { ++saves; }
    CSpreadSheet m_Grid;
    int saves = 0;
};

class MisboundFrame : public CNVEditorFrame {
public:
    MisboundFrame() : CNVEditorFrame(9329, nullptr, 0) {
        jinken = new CNVTankaJinkenDlg(this);
        AddPage(jinken, 1611);
        misbound = new MisboundPage(this);
        AddPage(misbound, 1612);
    }
    CNVTankaJinkenDlg* jinken;
    MisboundPage* misbound;
};

class EditorFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        CNVTankaJinken14 t(TRUE);
        t.m_nForeman = 21000;
        t.m_nWelder = -1;
    }
    std::string File() const { return host.SetFolder("test") + "/Jinken14.TNK"; }
    testing_support::TestHost host;
    RecordingSeams seams;
};

}  // namespace

TEST_F(EditorFrameTest, PagesLoadWhenTheFrameOpensAndCancelWritesNothing) {
    const auto before = ReadAll(File());
    TestFrame dlg;
    seams.modal->Push(9329, [&](CDialog&) {
        CSpreadSheet& g = dlg.jinken->m_Grid;
        EXPECT_EQ(g.GetCellText(1, 1), "21,000");
        EXPECT_EQ(g.GetCellText(1, 4), "");  // the no-data marker shows empty
        EXPECT_EQ(g.GetCellText(0, 0), "職種");
        EXPECT_EQ(dlg.copyPage->m_Grid.GetCellText(1, 1), "1.0");
        EXPECT_TRUE(dlg.jinken->IsWindowVisible());
        EXPECT_FALSE(dlg.copyPage->IsWindowVisible());
        gui_test::TypeInCell(g.Grid(), 1, 2, "5000");
        gui_test::ClickCell(g.Grid(), 1, 3);
        gui_test::Click(Control(dlg, IDCANCEL));
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(ReadAll(File()), before);
    EXPECT_EQ(dlg.copyPage->saved, "");
}

TEST_F(EditorFrameTest, OkSavesEveryPageAndAnEmptiedCellIsStoredAsTheMarker) {
    TestFrame dlg;
    seams.modal->Push(9329, [&](CDialog&) {
        CSpreadSheet& g = dlg.jinken->m_Grid;
        gui_test::TypeInCell(g.Grid(), 1, 2, "12,500");
        gui_test::ClickCell(g.Grid(), 1, 1);
        gui_test::Key(g.Grid(), Qt::Key_F3);  // empties the active cell
        EXPECT_EQ(g.GetCellText(1, 1), "");
        gui_test::TypeInCell(g.Grid(), 1, 4, "30000");
        gui_test::ClickCell(g.Grid(), 1, 5);
        // The radio button shows the other page; values typed stay.
        gui_test::Click(Control(dlg, 1612));
        EXPECT_EQ(dlg.m_nPage, 1);
        EXPECT_TRUE(dlg.copyPage->IsWindowVisible());
        EXPECT_FALSE(dlg.jinken->IsWindowVisible());
        gui_test::TypeInCell(dlg.copyPage->m_Grid.Grid(), 1, 1, "2.5");
        gui_test::ClickCell(dlg.copyPage->m_Grid.Grid(), 2, 2);
        // A whole number written with a zero decimal is that number.
        gui_test::TypeInCell(dlg.copyPage->m_Grid.Grid(), 2, 1, "4.0");
        EXPECT_EQ(dlg.copyPage->m_Grid.GetCellText(2, 1), "4");
        EXPECT_TRUE(seams.messages->calls.empty());
        gui_test::Click(Control(dlg, IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    CNVTankaJinken14 t(FALSE);
    EXPECT_EQ(t.m_nForeman, -1);
    EXPECT_EQ(t.m_nSpecialWorker, 12500);
    EXPECT_EQ(t.m_nWelder, 30000);
    EXPECT_EQ(dlg.copyPage->saved, "2.5");
}

// A typed value outside its cell's limits, or one the cell cannot hold as
// typed, is refused by the grid, whichever way it is committed: the range
// message with the cell's own decimals, and the cell keeps its value (so
// that OK saves that one).
TEST_F(EditorFrameTest, TheGridRefusesATypedValueTheCellCannotHoldHoweverItIsCommitted) {
    enum class Way { Enter, Leave, Tab, PageSwitch, Ok };
    struct Case {
        const char* name;
        bool copyPage;
        long col;
        const char* typed;
        Way way;
        const char* message;
    };
    const Case cases[] = {
        {"price, Enter", false, 1, "1,000,000", Way::Enter, "入力範囲は\n1～999999です"},
        {"price, leaving the cell", false, 1, "0", Way::Leave, "入力範囲は\n1～999999です"},
        {"price, Tab", false, 1, "1000000", Way::Tab, "入力範囲は\n1～999999です"},
        {"price, page switch", false, 1, "1,000,000", Way::PageSwitch, "入力範囲は\n1～999999です"},
        {"price, OK", false, 1, "2000000", Way::Ok, "入力範囲は\n1～999999です"},
        {"real, leaving the cell", true, 1, "10.5", Way::Leave, "入力範囲は\n0.5～10.0です"},
        {"real, OK", true, 1, "0.4", Way::Ok, "入力範囲は\n0.5～10.0です"},
        {"integer, Enter", true, 2, "21", Way::Enter, "入力範囲は\n1～20です"},
        {"integer, page switch", true, 2, "0", Way::PageSwitch, "入力範囲は\n1～20です"},
        // Texts the cell cannot hold as typed: refused, never cut, rounded
        // or read as no price.
        {"price, a fraction", false, 1, "12.5", Way::Enter, "入力範囲は\n1～999999です"},
        {"price, separators out of place", false, 1, "12,34", Way::Leave, "入力範囲は\n1～999999です"},
        {"price, a letter", false, 1, "12a", Way::Enter, "入力範囲は\n1～999999です"},
        {"price, longer than the cell", false, 1, "0000000000012", Way::Enter, "入力範囲は\n1～999999です"},
        {"real, more decimals than the cell", true, 1, "2.55", Way::Enter, "入力範囲は\n0.5～10.0です"},
        {"real, a minus", true, 1, "-5", Way::Tab, "入力範囲は\n0.5～10.0です"},
        {"real, a point alone", true, 1, ".", Way::Ok, "入力範囲は\n0.5～10.0です"},
        {"integer, a minus", true, 2, "-5", Way::Enter, "入力範囲は\n1～20です"},
        {"integer, a fraction", true, 2, "1.5", Way::Leave, "入力範囲は\n1～20です"},
        {"price, a point", false, 1, "5000.0", Way::Enter, "入力範囲は\n1～999999です"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seams.messages->calls.clear();
        TestFrame dlg;
        std::string before;
        seams.modal->Push(9329, [&](CDialog&) {
            if (c.copyPage) gui_test::Click(Control(dlg, 1612));
            CSpreadSheet& grid = c.copyPage ? dlg.copyPage->m_Grid : dlg.jinken->m_Grid;
            GridWidget* g = grid.Grid();
            before = grid.GetCellText(c.col, 1);
            gui_test::TypeInCell(g, c.col, 1, c.typed, c.way == Way::Enter);
            switch (c.way) {
            case Way::Enter: break;
            case Way::Leave: gui_test::ClickCell(g, c.col, 2); break;
            case Way::Tab: gui_test::KeyToFocus(Qt::Key_Tab); break;
            case Way::PageSwitch: gui_test::Click(Control(dlg, c.copyPage ? 1611 : 1612)); break;
            case Way::Ok: gui_test::Click(Control(dlg, IDOK)); break;
            }
            ASSERT_EQ(seams.messages->calls.size(), 1u);
            EXPECT_EQ(seams.messages->calls[0].text, c.message);
            if (dlg.HasEnded()) return;  // OK went on with the value kept
            EXPECT_EQ(grid.GetCellText(c.col, 1), before);
            gui_test::Click(Control(dlg, IDOK));
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        if (c.copyPage && c.col == 1) {
            EXPECT_EQ(dlg.copyPage->saved, before);
        }
        if (!c.copyPage) {
            EXPECT_EQ(CNVTankaJinken14(FALSE).m_nForeman, 21000);
        }
    }
}

// The page's own check, for a text that reached the cell without the grid's
// check (put there by code): the message, the cell emptied, and the next
// leave not checked.
TEST_F(EditorFrameTest, ThePageCheckEmptiesACellOutsideItsLimitsAndSkipsTheNextLeave) {
    TestFrame dlg;
    seams.modal->Push(9329, [&](CDialog&) {
        CSpreadSheet& g = dlg.jinken->m_Grid;
        gui_test::TypeInCell(g.Grid(), 1, 1, "999999");  // the maximum itself
        gui_test::ClickCell(g.Grid(), 1, 2);
        EXPECT_TRUE(seams.messages->calls.empty());
        g.SetCellText(1, 2, "1,000,000");
        gui_test::ClickCell(g.Grid(), 1, 3);
        ASSERT_EQ(seams.messages->calls.size(), 1u);
        EXPECT_EQ(seams.messages->calls[0].text, "入力範囲は\n1～999999です");
        EXPECT_EQ(g.GetCellText(1, 2), "");
        EXPECT_EQ(dlg.jinken->m_bRangeError, 1);
        g.SetCellText(1, 3, "0");  // not checked
        gui_test::ClickCell(g.Grid(), 1, 4);
        EXPECT_EQ(seams.messages->calls.size(), 1u);
        EXPECT_EQ(g.GetCellText(1, 3), "0");
        EXPECT_EQ(dlg.jinken->m_bRangeError, 0);
        g.SetCellText(1, 4, "0");  // checked again
        gui_test::ClickCell(g.Grid(), 1, 5);
        EXPECT_EQ(seams.messages->calls.size(), 2u);
        gui_test::Click(Control(dlg, IDOK));
    });
    dlg.DoModal();
    CNVTankaJinken14 t(FALSE);
    EXPECT_EQ(t.m_nForeman, 999999);
    EXPECT_EQ(t.m_nSpecialWorker, -1);
}

TEST_F(EditorFrameTest, DestroyRefusesOnceWhileARejectionIsPendingButOkStillSaves) {
    TestFrame dlg;
    seams.modal->Push(9329, [&](CDialog&) {
        dlg.jinken->m_bRangeError = 1;
        EXPECT_FALSE(dlg.jinken->DestroyWindow());
        EXPECT_EQ(dlg.jinken->m_bRangeError, 0);
        EXPECT_TRUE(dlg.jinken->IsWindow());
        // A value refused on the copy page just before OK: OK keeps the copy.
        gui_test::Click(Control(dlg, 1612));
        GridWidget* g = dlg.copyPage->m_Grid.Grid();
        gui_test::TypeInCell(g, 1, 1, "3.5");
        gui_test::ClickCell(g, 1, 2);
        dlg.copyPage->m_Grid.SetCellText(1, 2, "99");
        gui_test::ClickCell(g, 2, 2);
        EXPECT_EQ(dlg.copyPage->m_bRangeError, 1);
        gui_test::Click(Control(dlg, IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.copyPage->saved, "3.5");
}

TEST_F(EditorFrameTest, AMissingFileShowsTheBuiltInPricesAndOkWritesIt) {
    std::filesystem::remove(File());
    TestFrame dlg;
    seams.modal->Push(9329, [&](CDialog&) { gui_test::Click(Control(dlg, IDOK)); });
    dlg.DoModal();
    EXPECT_EQ(ReadAll(File()).size(), std::size_t(CNVTankaJinken14::kRecordSize));
    CNVTankaJinken14 builtIn(FALSE, "");
    CNVTankaJinken14 written(FALSE);
    EXPECT_EQ(written.m_nForeman, builtIn.m_nForeman);
    EXPECT_EQ(written.m_nSpecialDriver, builtIn.m_nSpecialDriver);
}

TEST_F(EditorFrameTest, APageWithAGridItsTemplateLacksIsReportedAndOkWritesNoPage) {
    const auto before = ReadAll(File());
    gui_test::ExpectUnbound unbound;
    MisboundFrame dlg;
    seams.modal->Push(9329, [&](CDialog& d) {
        gui_test::TypeInCell(dlg.jinken->m_Grid.Grid(), 1, 2, "12,500");
        gui_test::ClickCell(dlg.jinken->m_Grid.Grid(), 1, 1);
        gui_test::Click(Control(dlg, IDOK));
        EXPECT_FALSE(d.HasEnded());  // OK refused: the editor stays open
        gui_test::Click(Control(dlg, IDCANCEL));
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(unbound.recording->misses.size(), 1u);
    EXPECT_EQ(unbound.recording->misses[0].templateId, 9313u);
    EXPECT_EQ(unbound.recording->misses[0].controlId, 1619);
    EXPECT_EQ(dlg.misbound->saves, 0);
    EXPECT_EQ(ReadAll(File()), before);  // the labour page before it wrote nothing either
    EXPECT_TRUE(seams.messages->calls.empty());
}

// The set folder goes away while the editor is open, or the file is one
// that may not be replaced (here one with a second name, which no user may
// replace): OK names it, the file stays as it was and the editor stays open
// with the edits.
TEST_F(EditorFrameTest, OkTellsWhichTableCouldNotBeWritten) {
    { CNVTankaJinken14 t(TRUE); }
    const auto before = ReadAll(File());
    const std::pair<const char*, std::function<void()>> causes[] = {
        {"second name", [&] { std::filesystem::create_hard_link(File(), host.SetFolder("test") + "/copy"); }},
        {"folder gone", [&] { std::filesystem::remove_all(host.SetFolder("test")); }},
    };
    for (const auto& [cause, spoil] : causes) {
        seams.messages->calls.clear();
        TestFrame dlg;
        seams.modal->Push(9329, [&](CDialog& d) {
            spoil();
            gui_test::TypeInCell(dlg.jinken->m_Grid.Grid(), 1, 2, "12,500");
            gui_test::ClickCell(dlg.jinken->m_Grid.Grid(), 1, 1);
            gui_test::Click(Control(dlg, IDOK));
            EXPECT_FALSE(d.HasEnded()) << cause;
            EXPECT_EQ(dlg.jinken->m_Grid.GetCellText(1, 2), "12,500") << cause;
            gui_test::Click(Control(dlg, IDCANCEL));
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << cause;
        ASSERT_EQ(seams.messages->calls.size(), 1u) << cause;
        EXPECT_EQ(seams.messages->calls[0].text, std::string(kTableSaveFailed) + "\n" + File()) << cause;
        EXPECT_TRUE(TakeFailedWrites().empty());
        EXPECT_EQ(ReadAll(File()) == before, std::string(cause) == "second name") << cause;
    }
}

namespace {

// Where the keyboard focus stands in a frame: "1622" for a control of the
// frame, "p1611" for one of the page shown, "?" elsewhere.
std::string FocusStop(CNVEditorFrame& frame) {
    QWidget* control = nullptr;
    const int id = DialogFrame::ControlIdOf(QApplication::focusWidget(), &control);
    if (!control) return "?";
    DialogFrame* owner = DialogFrame::FrameOf(control);
    if (owner == frame.GetSafeHwnd()) return std::to_string(id);
    CNVEditorPage* shown = frame.GetPage(frame.m_nPage);
    return shown && owner == shown->GetSafeHwnd() ? "p" + std::to_string(id) : "?";
}

// Tab from the focus round the frame and back to it; then Shift+Tab the
// same way back.
void ExpectTabRound(CNVEditorFrame& frame, const std::vector<std::string>& round) {
    const std::string start = FocusStop(frame);
    std::vector<std::string> seen, back;
    for (std::size_t i = 0; i < round.size(); ++i) {
        gui_test::KeyToFocus(Qt::Key_Tab);
        seen.push_back(FocusStop(frame));
    }
    EXPECT_EQ(seen, round);
    std::vector<std::string> reverse(round.rbegin() + 1, round.rend());
    reverse.push_back(start);
    for (std::size_t i = 0; i < round.size(); ++i) {
        gui_test::KeyToFocus(Qt::Key_Backtab, Qt::ShiftModifier);
        back.push_back(FocusStop(frame));
    }
    EXPECT_EQ(back, reverse);
}

}  // namespace

// Every editor frame opens with the focus on its first control (the material
// list of the unit-price editor, the button of the page shown in the others),
// and a click on a page button leaves the focus on that button. From there
// Tab goes through the controls above the page, the page shown in its order,
// then OK and Cancel and round to the top again; Shift+Tab the reverse. Enter
// right after opening closes the editor with OK.
TEST_F(EditorFrameTest, FocusOnOpeningAndTabRoundEveryFrame) {
    struct Row {
        UINT frame;
        std::string opening;
        std::vector<std::string> firstPage;  // the Tab round from the opening focus
        int secondButton;
        std::vector<std::string> secondPage;  // the round from the second page's button
    };
    const std::vector<Row> rows = {
        {329,
         "1622",
         {"1611", "p1637", "p1621", "p1611", "p1681", "p1682", "1", "2", "1622"},
         1612,
         {"p1621", "p1612", "p1618", "p1723", "1", "2", "1622", "1612"}},
        {333,
         "1696",
         {"p1611", "p1620", "p1613", "1", "2", "1696"},
         1697,
         {"p1611", "p1612", "p1620", "p1703", "1", "2", "1697"}},
        {441,
         "1605",
         {"p1611", "p1613", "p1621", "p1622", "p1618", "1", "2", "1605"},
         1606,
         {"p1621", "p1619", "p1616", "p1617", "p1620", "p1615", "1", "2", "1606"}},
        {386,
         "1605",
         {"p1611", "p1613", "p1621", "p1618", "1", "2", "1605"},
         1606,
         {"p1618", "p1613", "p1615", "1", "2", "1606"}},
        {426, "1605", {"p1611", "p1613", "p1618", "1", "2", "1605"}, 1606, {"p1611", "p1618", "1", "2", "1606"}},
        {387,
         "1605",
         {"p1611", "p1618", "p1620", "p1619", "p1717", "1", "2", "1605"},
         1606,
         {"p1716", "p1611", "p1717", "p1718", "p1719", "p1720", "1", "2", "1606"}},
    };
    std::vector<UINT> seen;
    editor_frames::ForEach([&](CNVEditorFrame& frame) {
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.frame == frame.GetTemplateID(); });
        ASSERT_NE(row, rows.end()) << frame.GetTemplateID();
        SCOPED_TRACE(row->frame);
        seen.push_back(row->frame);
        seams.modal->Push(0, [&](CDialog&) {
            EXPECT_EQ(FocusStop(frame), row->opening);
            ExpectTabRound(frame, row->firstPage);
            gui_test::Click(Control(frame, row->secondButton));
            EXPECT_EQ(frame.m_nPage, 1);
            EXPECT_EQ(FocusStop(frame), std::to_string(row->secondButton));
            ExpectTabRound(frame, row->secondPage);
            gui_test::Click(Control(frame, IDCANCEL));
        });
        EXPECT_EQ(frame.DoModal(), IDCANCEL);
        seams.modal->Push(0, [&](CDialog&) { gui_test::KeyToFocus(Qt::Key_Return); });
        EXPECT_EQ(frame.DoModal(), IDOK);
        EXPECT_TRUE(seams.modal->unscripted.empty());  // no other dialog opened on the way
    });
    EXPECT_EQ(seen.size(), rows.size());
}
