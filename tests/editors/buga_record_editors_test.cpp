// The editors of the raw-record productivity tables: the association's and
// the ministry's down-the-hole-hammer, the BH and the deep-foundation
// editors. Pages load through read-only tables and save through writable
// ones only at OK; a value typed outside its cell's stored limits is refused
// and the cell keeps its value; an empty cell is stored as the table's marker.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "bugaed_test_util.h"
#include "data/buga_bh14.h"
#include "data/buga_down14.h"
#include "data/buga_mdown14.h"
#include "data/buga_sgraut14.h"
#include "data/buga_skumitate14.h"
#include "data/buga_skussaku14.h"
#include "editors/buga_bh_dlg.h"
#include "editors/buga_down_dlg.h"
#include "editors/buga_ids.h"
#include "editors/buga_mboring_dlg.h"
#include "editors/buga_mdown_dlg.h"
#include "editors/buga_neji_dlg.h"
#include "editors/buga_sinso_dlg.h"

using namespace bugaed_test;
using gui_test::Click;
using gui_test::Control;
using testing_support::ReadAll;
using namespace buga_ids;

namespace {

// Gives each test its own data folder and its own recorded message boxes and dialogs. A test seeds
// tables through writable objects, pushes a script for a dialog template, lets DoModal run it, and
// then checks the record through a read-only table or the file's raw bytes. The host is declared
// before the seams, so it is built first and destroyed last.
class RecordEditorTest : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return host.DataFolder() + "/" + name; }
    // n counts from 0. The cast is unchecked, so d must be a CNVEditorFrame; the screw-joint
    // dialog has no pages and must not be passed here.
    CNVEditorPage& Page(CDialog& d, int n) { return *static_cast<CNVEditorFrame&>(d).GetPage(n); }
    // The messages shown so far, and forgets them.
    std::vector<std::string> TakeMessages() {
        // Clearing after the copy lets a script compare the whole list after each step: a second
        // refusal shows up as one message, not two, and an unexpected extra box fails the
        // comparison.
        std::vector<std::string> texts;
        for (const auto& c : seams.messages->calls) texts.push_back(c.text);
        seams.messages->calls.clear();
        return texts;
    }

    testing_support::TestHost host;
    RecordingSeams seams;
};

using Messages = std::vector<std::string>;

}  // namespace

// The association's down-the-hole-hammer editor.

TEST_F(RecordEditorTest, MDownShowsTheSundriesRateInPercentAndKeepsTheUnshownValue) {
    {
        // The braces end the writable table before the dialog is built, so the editor can get
        // these values only from what was stored.
        CNVMDownBuga t(TRUE);
        t.m_dMiscRate = 0.35;
        // No page shows this value. It is seeded with something unmistakable to prove that OK
        // writes back the loaded record instead of building a new one from the cells.
        t.m_dReserved = 123.456;
        t.m_dCrew[4] = -1.0;
    }
    CNVMDownBugaDlg dlg(0, nullptr);
    // The script has to be queued before DoModal, which runs it; the template id ties it to this
    // dialog.
    seams.modal->Push(mdown::frame::kTemplate, [this](CDialog& d) {
        EXPECT_EQ(CellText(Page(d, 0), mdown::sekou1::kCrew, 5, 1), "");  // the marker shows empty
        CNVEditorPage& second = ShowPage(d, mdown::frame::kSekou2Button, 1);
        // The record holds a fraction and the edit a percentage: 0.35 shows as 35, and the 40
        // typed next must come back as 0.4.
        EXPECT_EQ(EditText(second, mdown::sekou2::kMiscRate), "35");
        TypeInEdit(second, mdown::sekou2::kMiscRate, "40");
        // A negative loss rate is legal here, since the cell's limits are -1.0 to 1.0. It must
        // pass without a message, which the check after DoModal confirms.
        TypeAndLeave(second, mdown::sekou2::kLossRate, 1, 1, "-0.5", 1, 2);
        Click(Control(d, IDOK));
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(seams.messages->calls.empty());
    const auto bytes = ReadAll(Path(CNVMDownBuga::kFileName));
    // This is an ASSERT because DoubleAt answers 0.0 for an offset past the end; a short file
    // would otherwise give misleading value failures below.
    ASSERT_EQ(bytes.size(), std::size_t(CNVMDownBuga::kRecordSize));
    EXPECT_DOUBLE_EQ(DoubleAt(bytes, CNVMDownBuga::kOffMiscRate), 0.4);
    EXPECT_DOUBLE_EQ(DoubleAt(bytes, CNVMDownBuga::kOffMortarLoss), -0.5);
    EXPECT_DOUBLE_EQ(DoubleAt(bytes, CNVMDownBuga::kOffReserved), 123.456);
    // Element 4 of the crew array lies 4 * 8 = 32 bytes in. The cell that showed empty must go
    // back as the exact marker -1.0, not as 0.
    EXPECT_EQ(DoubleAt(bytes, CNVMDownBuga::kOffCrew + 32), -1.0);
}

// Every productivity editor: a typed value outside its cell's stored limits
// is refused by the grid with the range message (the limits with the cell's
// decimals) and the cell keeps its value, also right after another refusal
// and also when OK commits it; OK then saves the kept value.
TEST_F(RecordEditorTest, EveryEditorGridRefusesATypedValueOutsideItsCellLimits) {
    using Runner = std::function<int(const std::function<void(CDialog&)>&)>;
    // Wraps an editor into a function that runs one script in it. make and id are captured by
    // value because the runner outlives this call, and make is called on every run, so each run
    // gets a new dialog that has to load its table again.
    auto editor = [this](auto make, UINT id) -> Runner {
        return [this, make, id](const std::function<void(CDialog&)>& script) {
            auto dlg = make();
            seams.modal->Push(id, script);
            return int(dlg->DoModal());
        };
    };
    // The runners are named locals because each case keeps a pointer to one, and pageOf recognises
    // the screw-joint editor by comparing that pointer with &neji.
    const Runner boring = editor([] { return std::make_unique<CNVMBoringBugaDlg>(nullptr); }, 333);
    const Runner mdown = editor([] { return std::make_unique<CNVMDownBugaDlg>(0, nullptr); }, 386);
    const Runner down = editor([] { return std::make_unique<CNVDownBugaDlg>(0, nullptr); }, 441);
    const Runner bh = editor([] { return std::make_unique<CNVBHBugaDlg>(0, nullptr); }, 387);
    const Runner sinso = editor([] { return std::make_unique<CNVSinsoBugaDlg>(0, nullptr); }, 426);
    const Runner neji = editor([] { return std::make_unique<CNVNejiJikanDlg>(nullptr); }, 442);
    struct Case {
        // Goes into SCOPED_TRACE, so a failure inside the shared loop tells which case it belongs
        // to.
        const char* name;
        const Runner* run;
        int radio;  // 0: the page shown first (or no pages)
        int page;
        int grid;
        // Both count from 1, as the grid does; the Qt model counts from 0.
        long col, row;
        const char* typed;
        bool byOk;  // committed by OK instead of leaving the cell
        const char* message;
    };
    // Each typed value lies above its cell's upper limit, some only just: 10 against 9.9, and 10.0
    // against 9.99. The limits in the message carry the cell's own decimals, so the texts differ
    // between grids even where the ranges are alike.
    const Case cases[] = {
        {"boring crew", &boring, 0, 0, mboring::sekou1::kCrew, 1, 1, "50", false, "入力範囲は\n0.01～9.99です"},
        {"boring crew by OK", &boring, 0, 0, mboring::sekou1::kCrew, 1, 1, "50", true, "入力範囲は\n0.01～9.99です"},
        {"association crew", &mdown, 0, 0, mdown::sekou1::kCrew, 1, 1, "10", false, "入力範囲は\n0.1～9.9です"},
        {"association crew by OK", &mdown, 0, 0, mdown::sekou1::kCrew, 1, 1, "12", true, "入力範囲は\n0.1～9.9です"},
        {"association loss rate", &mdown, mdown::frame::kSekou2Button, 1, mdown::sekou2::kLossRate, 1, 1, "1.5", false,
         "入力範囲は\n-1.0～1.0です"},
        {"ministry soil factor", &down, 0, 0, down::sekou1::kSoilFactor, 1, 1, "10.0", false,
         "入力範囲は\n0.01～9.99です"},
        {"ministry crew by OK", &down, 0, 0, down::sekou1::kSoilFactor, 1, 1, "12", true, "入力範囲は\n0.01～9.99です"},
        {"BH drilling factor", &bh, 0, 0, bh::sekou1::kDrillFactor, 1, 1, "50", false, "入力範囲は\n0.01～9.99です"},
        {"BH filling rate", &bh, bh::frame::kNakazumeButton, 2, bh::nakazume::kFillTime, 1, 2, "100", false,
         "入力範囲は\n1.0～99.0です"},
        {"deep-foundation crew", &sinso, 0, 0, sinso::kussaku1::kCrew, 1, 1, "12", false, "入力範囲は\n1.0～9.0です"},
        {"deep-foundation scaffold", &sinso, sinso::frame::kKussaku3Button, 2, sinso::kussaku3::kScaffoldArea, 1, 1,
         "150", false, "入力範囲は\n0.1～99.9です"},
        {"screw-joint time", &neji, 0, 0, neji::page::kGrid, 1, 1, "250", false, "入力範囲は\n0.00～99.00です"},
    };
    // The page of the case's grid (the screw-joint editor has no pages).
    auto pageOf = [&](const Case& c, CDialog& d) -> CWnd& {
        // The explicit CWnd& return type keeps this a reference to the live page. Both branches of
        // the conditional below are cast to the same base, because a dialog and an editor page are
        // different types.
        if (c.radio) return ShowPage(d, c.radio, c.page);
        return c.run == &neji ? static_cast<CWnd&>(d) : static_cast<CWnd&>(Page(d, 0));
    };
    // The cases share one data folder, so a later case on the same table starts from the record
    // the earlier one saved. That works because each case ends with the value it began with.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops whatever an earlier case left behind, so the exact comparisons below count this
        // case's messages only.
        TakeMessages();
        // Declared outside the script because the second run, in a new dialog, compares with it
        // too.
        std::string before;
        const int result = (*c.run)([&](CDialog& d) {
            CWnd& page = pageOf(c, d);
            before = CellText(page, c.grid, c.col, c.row);
            // In an OK case the typed text must still be uncommitted when OK is clicked, hence the
            // false last argument; otherwise the refusal would come from leaving the cell.
            gui_test::TypeInCell(GridOf(page, c.grid), c.col, c.row, c.typed, !c.byOk);
            if (c.byOk) {
                Click(Control(d, IDOK));
                EXPECT_EQ(TakeMessages(), Messages{c.message});
                // OK is held: the editor stays open, the focus in the cell.
                ASSERT_FALSE(d.HasEnded());
                // The model index takes the row first and counts from 0, so cell column 1, row 1
                // is index(0, 0).
                EXPECT_EQ(GridOf(page, c.grid)->currentIndex(),
                          GridOf(page, c.grid)->model()->index(int(c.row - 1), int(c.col - 1)));
                EXPECT_TRUE(GridOf(page, c.grid)->hasFocus());
            } else {
                // Clicking the cell below is what leaves the edited cell, so the grid needs a row
                // after the one tested.
                gui_test::ClickCell(GridOf(page, c.grid), c.col, c.row + 1);
                EXPECT_EQ(TakeMessages(), Messages{c.message});
                // The next value typed is checked too.
                TypeAndLeave(page, c.grid, c.col, c.row, c.typed, c.col, c.row + 1);
                EXPECT_EQ(TakeMessages(), Messages{c.message});
            }
            EXPECT_EQ(CellText(page, c.grid, c.col, c.row), before);
            // This OK must go through even where the one before was held: the refused text is gone
            // and the cell holds its old value again. If the text were still pending, the result
            // would not be IDOK.
            Click(Control(d, IDOK));
        });
        EXPECT_EQ(result, IDOK);
        // The kept value is what the editor saved: it shows again.
        (*c.run)([&](CDialog& d) {
            CWnd& page = pageOf(c, d);
            EXPECT_EQ(CellText(page, c.grid, c.col, c.row), before);
        });
    }
}

TEST_F(RecordEditorTest, CancelLeavesEveryTableFileAsItWas) {
    // Each editor with changes on its pages, then Cancel: present files keep
    // their bytes, missing ones stay missing.
    { CNVMDownBuga t(TRUE); }
    { CNVBHBuga t(TRUE); }
    // Only the first and third of these files exist at this point; the others must not be created
    // by merely opening an editor.
    const std::vector<std::string> files = {CNVMDownBuga::kFileName, CNVDownBuga::kFileName, CNVBHBuga::kFileName,
                                            CNVSKussakuBuga::kFileName, CNVSGrautBuga::kFileName};
    std::vector<std::vector<unsigned char>> before;
    for (const auto& f : files) before.push_back(ReadAll(Path(f.c_str())));

    // Each page by its radio, with the grid typed into (0: none on the page).
    using Pages = std::vector<std::pair<int, int>>;
    // The position in the list is also the page number, so the pages must be listed in frame order
    // without gaps. A page with nothing to type still needs its entry with grid 0: without it the
    // BH consumables page would be looked up as page 2 instead of 3.
    auto typeEverywhere = [this](CDialog& d, const Pages& pages) {
        for (std::size_t i = 0; i < pages.size(); ++i) {
            CNVEditorPage& p = ShowPage(d, pages[i].first, int(i));
            if (pages[i].second) gui_test::TypeInCell(GridOf(p, pages[i].second), 1, 1, "2");
        }
        Click(Control(d, IDCANCEL));
    };
    CNVMDownBugaDlg mdown(0, nullptr);
    seams.modal->Push(mdown::frame::kTemplate, [&](CDialog& d) {
        typeEverywhere(d, {{mdown::frame::kSekou1Button, mdown::sekou1::kPipeDays},
                           {mdown::frame::kSekou2Button, mdown::sekou2::kHSteelDays}});
    });
    EXPECT_EQ(mdown.DoModal(), IDCANCEL);
    CNVDownBugaDlg down(0, nullptr);
    seams.modal->Push(down::frame::kTemplate, [&](CDialog& d) {
        typeEverywhere(d, {{down::frame::kSekou1Button, down::sekou1::kThickness},
                           {down::frame::kSekou2Button, down::sekou2::kCraneHBeamDays}});
    });
    EXPECT_EQ(down.DoModal(), IDCANCEL);
    CNVBHBugaDlg bh(0, nullptr);
    seams.modal->Push(bh::frame::kTemplate, [&](CDialog& d) {
        typeEverywhere(d, {{bh::frame::kSekou1Button, bh::sekou1::kCrew},
                           {bh::frame::kSekou2Button, bh::sekou2::kExchangeCount},
                           {bh::frame::kNakazumeButton, 0},
                           {bh::frame::kSyoumouButton, bh::syoumou::kWear}});
    });
    EXPECT_EQ(bh.DoModal(), IDCANCEL);
    CNVSinsoBugaDlg sinso(0, nullptr);
    seams.modal->Push(sinso::frame::kTemplate, [&](CDialog& d) {
        typeEverywhere(d, {{sinso::frame::kKussaku1Button, sinso::kussaku1::kCrew},
                           {sinso::frame::kKussaku2Button, sinso::kussaku2::kDaysB},
                           {sinso::frame::kKussaku3Button, 0},
                           {sinso::frame::kGrautButton, sinso::graut::kGrid},
                           {sinso::frame::kKumitateButton, sinso::kumitate::kGrid}});
    });
    EXPECT_EQ(sinso.DoModal(), IDCANCEL);

    for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(ReadAll(Path(files[i].c_str())), before[i]) << files[i];
    // Absence is tested directly, since comparing bytes is no clear proof that a file was never
    // created.
    EXPECT_FALSE(Exists(Path(CNVDownBuga::kFileName)));
    EXPECT_FALSE(Exists(Path(CNVSKumitateBuga::kFileName)));
}

// The ministry's down-the-hole-hammer editor.

TEST_F(RecordEditorTest, DownKeepsTheTwoWaysOfWorkingApartAndShowsTheRateInPercent) {
    {
        CNVDownBuga t(TRUE);
        t.m_dMiscRate = 0.2;
        // Column 2, row 3 of the boring grid. The last index tells the two ways of working apart:
        // 1 is boring, 0 is crane.
        t.m_dPipeDays[1][2][1] = 4.44;
    }
    CNVDownBugaDlg dlg(0, nullptr);
    seams.modal->Push(down::frame::kTemplate, [this](CDialog& d) {
        CNVEditorPage& first = Page(d, 0);
        EXPECT_EQ(CellText(first, down::sekou1::kBoringPipeDays, 2, 3), "4.44");
        // The same column and row as the seeded 4.44, but in the crane grid, so a mix-up of the
        // two would overwrite the neighbouring double.
        TypeAndLeave(first, down::sekou1::kCranePipeDays, 2, 3, "3.21", 1, 1);
        TypeAndLeave(first, down::sekou1::kSoilFactor, 1, 1, "10.0", 2, 1);  // refused: the factor stays
        EXPECT_EQ(TakeMessages(), Messages{"入力範囲は\n0.01～9.99です"});
        CNVEditorPage& second = ShowPage(d, down::frame::kSekou2Button, 1);
        EXPECT_EQ(EditText(second, down::sekou2::kMiscRate), "20");
        TypeInEdit(second, down::sekou2::kMiscRate, "25");
        // Unlike the sundries rate, this one is typed and stored as the same fraction: -0.25 stays
        // -0.25, while 25 above becomes 0.25.
        TypeInEdit(second, down::sekou2::kMortarFillLossRate, "-0.25");
        Click(Control(d, IDOK));
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    const auto bytes = ReadAll(Path(CNVDownBuga::kFileName));
    ASSERT_EQ(bytes.size(), std::size_t(CNVDownBuga::kRecordSize));
    // The array starts at 600 and holds pairs of doubles, crane then boring. Index [1] adds 3 * 16
    // = 48 and index [2] adds 2 * 16 = 32, so crane is at 680 and boring 8 bytes further at 688.
    EXPECT_DOUBLE_EQ(DoubleAt(bytes, 600 + 48 + 32), 3.21);
    EXPECT_DOUBLE_EQ(DoubleAt(bytes, 600 + 48 + 32 + 8), 4.44);
    EXPECT_DOUBLE_EQ(DoubleAt(bytes, CNVDownBuga::kOffSoilFactor), 0.68);  // the factor shown before
    EXPECT_DOUBLE_EQ(DoubleAt(bytes, CNVDownBuga::kOffMiscRate), 0.25);
    EXPECT_DOUBLE_EQ(DoubleAt(bytes, CNVDownBuga::kOffMortarFillLossRate), -0.25);
}

// The BH editor.

TEST_F(RecordEditorTest, BHDerivesTheSettingTimesOfTheCombinedPileKinds) {
    CNVBHBugaDlg dlg(0, nullptr);
    seams.modal->Push(bh::frame::kTemplate, [this](CDialog& d) {
        CNVEditorPage& first = Page(d, 0);
        // Columns: reinforced concrete, H-section, steel pipe; rows winch, truck crane.
        TypeAndLeave(first, bh::sekou1::kSetTime, 2, 1, "30", 3, 1);
        TypeAndLeave(first, bh::sekou1::kSetTime, 3, 1, "20", 2, 2);
        TypeAndLeave(first, bh::sekou1::kSetTime, 2, 2, "7", 3, 2);
        // Leaves the truck-crane row with an H-section time of 7 but no steel-pipe time, the case
        // in which nothing may be derived.
        EmptyCell(first, bh::sekou1::kSetTime, 3, 2);
        Click(Control(d, IDOK));
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Opened only after DoModal has returned, so it reads the record that OK saved.
    CNVBHBuga t(FALSE);
    EXPECT_EQ(t.m_nSetTime[0][0], 20);
    EXPECT_EQ(t.m_nSetTime[0][1], 30);
    // The sum of the 30 and 20 typed in the winch row.
    EXPECT_EQ(t.m_nSetTime[0][2], 50);
    EXPECT_EQ(t.m_nSetTime[0][3], 40);
    // A steel-pipe time that is not given gives no derived time either.
    EXPECT_EQ(t.m_nSetTime[1][0], -1);
    EXPECT_EQ(t.m_nSetTime[1][1], 7);
    // The marker must not be added as a number: 7 + (-1) would give a plausible but wrong 6.
    EXPECT_EQ(t.m_nSetTime[1][2], -1);
    EXPECT_EQ(t.m_nSetTime[1][3], -1);
}

TEST_F(RecordEditorTest, BHStoresWholeMinutesAndTheRateAsAFractionAndOnlyItsOwnFactorRows) {
    double rcBefore[14];
    {
        CNVBHBuga t(TRUE);
        t.m_dSundriesRate = 0.1;
        // Fourteen different factors, 1.00 to 1.13, so that a value stored under a neighbouring
        // index is noticed.
        for (int i = 0; i < 14; ++i) t.m_dRCConcFactor[i] = 1.0 + 0.01 * i;
        std::copy(std::begin(t.m_dRCConcFactor), std::end(t.m_dRCConcFactor), rcBefore);
    }
    CNVBHBugaDlg dlg(0, nullptr);
    seams.modal->Push(bh::frame::kTemplate, [this](CDialog& d) {
        CNVEditorPage& second = ShowPage(d, bh::frame::kSekou2Button, 1);
        // The half minute is dropped on saving: 12.5 typed is 12.0 in the record.
        TypeInEdit(second, bh::sekou2::kCleanTime, "12.5");
        CNVEditorPage& fill = ShowPage(d, bh::frame::kNakazumeButton, 2);
        EXPECT_EQ(EditText(fill, bh::nakazume::kSundriesRate), "10");
        TypeInEdit(fill, bh::nakazume::kSundriesRate, "15");
        // Rows 3-7 and 14-16 of the reinforced-concrete grid are not filled.
        EXPECT_EQ(CellText(fill, bh::nakazume::kRCFactor, 1, 7), "");
        // Around here the grid row is the array index plus 3: row 8 shows element 5, 1.0 + 0.05,
        // and row 9, typed into next, is element 6.
        EXPECT_EQ(CellText(fill, bh::nakazume::kRCFactor, 1, 8), "1.05");
        TypeAndLeave(fill, bh::nakazume::kRCFactor, 1, 9, "2.5", 1, 8);
        Click(Control(d, IDOK));
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    CNVBHBuga t(FALSE);
    EXPECT_EQ(t.m_dCleanTime, 12.0);
    EXPECT_DOUBLE_EQ(t.m_dSundriesRate, 0.15);
    // Checks all fourteen factors, not just the edited one, because saving must not put the marker
    // or a shifted value into any of the others.
    for (int i = 0; i < 14; ++i) EXPECT_DOUBLE_EQ(t.m_dRCConcFactor[i], i == 6 ? 2.5 : rcBefore[i]) << i;
}

TEST_F(RecordEditorTest, BHRefusesValuesOutsideTheCellLimitsOnEveryPage) {
    // No table file exists yet in this test, so this holds the built-in values; being read-only,
    // it serves as a reference for what the refused cells must keep.
    const CNVBHBuga builtIn(FALSE);
    CNVBHBugaDlg dlg(0, nullptr);
    seams.modal->Push(bh::frame::kTemplate, [this](CDialog& d) {
        TypeAndLeave(Page(d, 0), bh::sekou1::kDrillFactor, 1, 1, "50", 2, 1);  // above the stored 9.99
        EXPECT_EQ(TakeMessages(), Messages{"入力範囲は\n0.01～9.99です"});
        CNVEditorPage& fill = ShowPage(d, bh::frame::kNakazumeButton, 2);
        const std::string kept = CellText(fill, bh::nakazume::kSteelFactor, 1, 3);
        TypeAndLeave(fill, bh::nakazume::kSteelFactor, 1, 3, "10.0", 1, 4);
        EXPECT_EQ(TakeMessages(), Messages{"入力範囲は\n0.01～9.99です"});
        EXPECT_EQ(CellText(fill, bh::nakazume::kSteelFactor, 1, 3), kept);
        // A valid value in the same grid after a refusal. It must raise no message, or the next
        // TakeMessages would return two.
        TypeAndLeave(fill, bh::nakazume::kSteelFactor, 1, 5, "1.5", 1, 6);
        TypeAndLeave(fill, bh::nakazume::kFillTime, 1, 2, "100", 2, 1);
        EXPECT_EQ(TakeMessages(), Messages{"入力範囲は\n1.0～99.0です"});
        Click(Control(fill, bh::nakazume::kExplainButton));
        Click(Control(d, IDOK));
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // The explanation button opens a second dialog, recorded as 444 after the editor's own 387.
    EXPECT_EQ(seams.modal->runs, (std::vector<UINT>{387, 444}));
    CNVBHBuga t(FALSE);
    EXPECT_DOUBLE_EQ(t.m_dDrillFactor[0], builtIn.m_dDrillFactor[0]);
    EXPECT_DOUBLE_EQ(t.m_dMortarFactor[0], builtIn.m_dMortarFactor[0]);
    EXPECT_EQ(t.m_nFillRate[0], builtIn.m_nFillRate[0]);
}

TEST_F(RecordEditorTest, BHConsumablesGridShowsSoftRockBeforeHardRock) {
    {
        CNVBHBuga t(TRUE);
        // Two different values tell the two arrays apart: the first must appear in row 20 and the
        // second in row 25, with all four decimals.
        t.m_dWear5[0][0] = 0.5555;
        t.m_dWear6[0][0] = 0.6666;
    }
    CNVBHBugaDlg dlg(0, nullptr);
    seams.modal->Push(bh::frame::kTemplate, [this](CDialog& d) {
        CNVEditorPage& wear = ShowPage(d, bh::frame::kSyoumouButton, 3);
        EXPECT_EQ(CellText(wear, bh::syoumou::kWear, 3, 20), "0.5555");
        EXPECT_EQ(CellText(wear, bh::syoumou::kWear, 3, 25), "0.6666");
    });
    // The result is not checked, as the script only reads cells and the test is about what the
    // page shows.
    dlg.DoModal();
}

// The deep-foundation editor.

TEST_F(RecordEditorTest, SinsoSavesEveryPageAndKeepsWhatItDoesNotShow) {
    {
        CNVSKussakuBuga t(TRUE);
        t.m_dMiscRate = 0.23;
        t.m_nMachineUse[1][2] = 7;
        t.m_dReserved = 9.75;
    }
    {
        CNVSGrautBuga g(TRUE);
        // This table holds its rate as a percentage, so 21.0 shows as 21, whereas the 0.23 of the
        // table above shows as 23. Treating both alike would be wrong by a factor of 100.
        g.m_dMiscRate = 21.0;
        g.m_dMortar = 3.25;
    }
    // Built after the seeding, so it reads the seeded record. It is compared only on the crew and
    // scaffold values, which the seeding did not touch.
    const CNVSKussakuBuga builtIn(FALSE);
    CNVSinsoBugaDlg dlg(0, nullptr);
    seams.modal->Push(sinso::frame::kTemplate, [this](CDialog& d) {
        CNVEditorPage& first = Page(d, 0);
        const std::string crew = CellText(first, sinso::kussaku1::kCrew, 1, 1);
        TypeAndLeave(first, sinso::kussaku1::kCrew, 1, 1, "12", 2, 1);
        EXPECT_EQ(TakeMessages(), Messages{"入力範囲は\n1.0～9.0です"});
        EXPECT_EQ(CellText(first, sinso::kussaku1::kCrew, 1, 1), crew);
        TypeAndLeave(first, sinso::kussaku1::kDaysA, 1, 1, "0.5", 2, 1);
        // Here the column is the first index: column 5, row 8 is stored as m_dDaysC[4][7].
        TypeAndLeave(ShowPage(d, sinso::frame::kKussaku2Button, 1), sinso::kussaku2::kDaysC, 5, 8, "1.25", 1, 1);
        CNVEditorPage& third = ShowPage(d, sinso::frame::kKussaku3Button, 2);
        EXPECT_EQ(EditText(third, sinso::kussaku3::kMiscRate), "23");
        TypeAndLeave(third, sinso::kussaku3::kScaffoldArea, 1, 1, "150", 1, 2);
        EXPECT_EQ(TakeMessages(), Messages{"入力範囲は\n0.1～99.9です"});
        CNVEditorPage& grout = ShowPage(d, sinso::frame::kGrautButton, 3);
        // The cell text includes a leading blank, so the comparison does too.
        EXPECT_EQ(CellText(grout, sinso::graut::kGrid, 3, 4), " 21");
        // In this table the row is the first index and column 3 holds the first value, so row 5
        // ends up in m_dValue[4][0].
        TypeAndLeave(ShowPage(d, sinso::frame::kKumitateButton, 4), sinso::kumitate::kGrid, 3, 5, "0.75", 3, 1);
        Click(Control(d, IDOK));
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // Both refusals were already taken inside the script, so anything left here would come from a
    // later page or from OK.
    EXPECT_TRUE(seams.messages->calls.empty());
    CNVSKussakuBuga t(FALSE);
    EXPECT_EQ(t.m_nCrew[0][0], builtIn.m_nCrew[0][0]);
    EXPECT_DOUBLE_EQ(t.m_dDaysA[0][0], 0.5);
    EXPECT_DOUBLE_EQ(t.m_dDaysC[4][7], 1.25);
    EXPECT_DOUBLE_EQ(t.m_dScaffoldArea[0], builtIn.m_dScaffoldArea[0]);
    EXPECT_DOUBLE_EQ(t.m_dMiscRate, 0.23);
    EXPECT_EQ(t.m_nMachineUse[1][2], 7);
    EXPECT_DOUBLE_EQ(t.m_dReserved, 9.75);
    CNVSGrautBuga g(FALSE);
    EXPECT_DOUBLE_EQ(g.m_dMiscRate, 21.0);
    EXPECT_DOUBLE_EQ(g.m_dMortar, 3.25);
    CNVSKumitateBuga k(FALSE);
    EXPECT_DOUBLE_EQ(k.m_dValue[4][0], 0.75);
}

TEST_F(RecordEditorTest, SinsoF3EmptiesTheActiveCellOfTheScaffoldGrid) {
    CNVSinsoBugaDlg dlg(0, nullptr);
    seams.modal->Push(sinso::frame::kTemplate, [](CDialog& d) {
        CNVEditorPage& third = ShowPage(d, sinso::frame::kKussaku3Button, 2);
        GridWidget* g = GridOf(third, sinso::kussaku3::kScaffoldArea);
        // The cell must hold something first, or finding it empty after F3 would prove nothing.
        ASSERT_NE(CellText(third, sinso::kussaku3::kScaffoldArea, 1, 3), "");
        // F3 acts on the active cell, so the click has to come before the key.
        gui_test::ClickCell(g, 1, 3);
        gui_test::Key(g, Qt::Key_F3);
        EXPECT_EQ(CellText(third, sinso::kussaku3::kScaffoldArea, 1, 3), "");
        Click(Control(d, IDOK));
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    CNVSKussakuBuga t(FALSE);
    // Row 3 is element 2; the emptied cell is saved as the marker.
    EXPECT_EQ(t.m_dScaffoldArea[2], -1.0);
}
