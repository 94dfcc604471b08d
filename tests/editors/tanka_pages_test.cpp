// The price pages one by one, inside the unit-price editor: what each shows,
// what OK writes (and the fields it keeps), the bulk change, the resets and
// the bulk-change and name dialog itself.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cstring>

#include "common/temp_dir.h"
#include "data/numbers.h"
#include "data/tanka_directz14.h"
#include "data/tanka_hkou14.h"
#include "data/tanka_jinken14.h"
#include "data/tanka_kani14.h"
#include "data/tanka_kikaison14.h"
#include "data/tanka_koukan14.h"
#include "data/tanka_liner14.h"
#include "data/tanka_sakkou14.h"
#include "data/tanka_set.h"
#include "data/tanka_supply14.h"
#include "editors/tanka_directz_dlg.h"
#include "editors/tanka_hensyu_dlg.h"
#include "editors/tanka_hkou_dlg.h"
#include "editors/tanka_ids.h"
#include "editors/tanka_ikkatsu_dlg.h"
#include "editors/tanka_jinken_dlg.h"
#include "editors/tanka_jinken_dlg.h"
#include "editors/tanka_kani_dlg.h"
#include "editors/tanka_kikaison_dlg.h"
#include "editors/tanka_koukan1_dlg.h"
#include "editors/tanka_koukan2_dlg.h"
#include "editors/tanka_liner_dlg.h"
#include "editors/tanka_supply_dlg.h"
#include "gui/gui_test_util.h"
#include "platform/gui/recording_seams.h"

using namespace platform::gui;
using gui_test::Control;
namespace ids = tanka_ids;

namespace {

// The values do double duty: kRadios[page] picks the radio button that opens a page, and
// dlg.GetPage(page) fetches the same page. The three orders must stay alike. Some tests use bare
// numbers instead of these names, such as GetPage(0) and GetPage(1) for the two steel-pipe pages,
// so reordering the names alone breaks them.
enum Page { kKoukan1, kKoukan2, kHKou, kJinken, kLiner, kSupply, kDirectZ, kKani, kKikaiSon };
const int kRadios[9] = {ids::hensyu::kKoukan1Button, ids::hensyu::kKoukan2Button, ids::hensyu::kHKouButton,
                        ids::hensyu::kJinkenButton,  ids::hensyu::kLinerButton,   ids::hensyu::kSupplyButton,
                        ids::hensyu::kDirectZButton, ids::hensyu::kKaniButton,    ids::hensyu::kKikaiSonButton};

// GoogleTest builds a new fixture for each test, so every test starts from a newly written set and
// empty message and dialog records. The usual round trip is to prepare prices through a data
// object made with TRUE, drive the editor, then read the result through a new object made with
// FALSE.
class PagesTest : public ::testing::Test {
protected:
    // EXPECT rather than ASSERT, because ASSERT macros return from the function and do not compile
    // in a constructor. A set that cannot be written is therefore reported, but the test body
    // still runs.
    PagesTest() { EXPECT_TRUE(WriteTankaSet(host.SetFolder("test"))); }
    // Runs the editor on a page and closes it with the button.
    template <class P, class F>
    void Run(Page page, F script, int close = IDOK) {
        // P must be the class of the page that the number selects, since the cast below is
        // unchecked.
        CNVTankaHensyuDlg dlg(0, nullptr);
        // The script has to be queued before DoModal, which is what runs it. Capturing by
        // reference is fine because DoModal returns before dlg and script go out of scope.
        seams.modal->Push(ids::hensyu::kTemplate, [&](CDialog&) {
            gui_test::Click(Control(dlg, kRadios[page]));
            // An ASSERT that fails in a script leaves just that script. The closing click below
            // still happens, so the dialog ends and the rest of the test goes on.
            script(*static_cast<P*>(dlg.GetPage(page)), dlg);
            gui_test::Click(Control(dlg, close));
        });
        dlg.DoModal();
    }
    // Takes the column first, then the row, as GetCellText does. Clicking another cell of the same
    // row makes the grid leave the typed one: column 1 moves to column 2, any other column moves
    // to 1, so the click never lands on the cell just typed.
    static void Enter(CSpreadSheet& grid, long col, long row, const std::string& text) {
        gui_test::TypeInCell(grid.Grid(), col, row, text);
        gui_test::ClickCell(grid.Grid(), col == 1 ? 2 : 1, row);
    }
    // Replaces the whole text: select all, delete, type, then Tab to leave the edit so that it
    // commits. With an empty text the edit is left blank, which is how a test removes a price.
    static void SetEdit(CWnd& page, int id, const std::string& text) {
        QWidget* e = Control(page, id);
        gui_test::Focus(e);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        gui_test::Type(e, text);
        gui_test::Key(e, Qt::Key_Tab);
    }
    testing_support::TestHost host;
    RecordingSeams seams;
};

}  // namespace

// The three prices cover the three outcomes of a change by -1000: 800 would become -200 and stays,
// 5000 becomes 4000, and the empty price -1 stays empty.
TEST_F(PagesTest, BulkChangeRaisesOrLowersOnlyPricesThatStayPositive) {
    {
        // The braces end the object's life before the editor opens. There is no save call, so the
        // changed fields reach the set through the object itself.
        CNVTankaKoukan14 t(TRUE);
        t.m_nPrice[0][0][0] = 800;
        t.m_nPrice[0][1][0] = 5000;
        t.m_nPrice[0][2][0] = -1;
    }
    // Queues one script for the next bulk-change dialog, so it is called before each click on the
    // bulk button. The text is captured by value because the script runs after this call has
    // returned.
    auto amount = [&](const std::string& typed) {
        seams.modal->Push(ids::ikkatsu::kTemplate, [typed](CDialog& d) {
            EXPECT_TRUE(Control(d, ids::ikkatsu::kAmountEdit)->isVisible());
            EXPECT_FALSE(Control(d, ids::ikkatsu::kNameEdit)->isVisible());
            EXPECT_EQ(d.GetWindowText(), "単価一括変更");
            gui_test::Focus(Control(d, ids::ikkatsu::kAmountEdit));
            gui_test::Type(Control(d, ids::ikkatsu::kAmountEdit), typed);
            gui_test::Key(Control(d, ids::ikkatsu::kAmountEdit), Qt::Key_Tab);
            gui_test::Click(Control(d, IDOK));
        });
    };
    // Answers are used in the order the questions appear: the first bulk change is declined, the
    // second accepted.
    seams.messages->answers = {IDNO, IDYES};
    Run<CNVTankaKoukan1Dlg>(kKoukan1, [&](CNVTankaKoukan1Dlg& page, CDialog&) {
        amount("-1000");
        gui_test::Click(Control(page, ids::koukan1::kBulkButton));  // answered No
        EXPECT_EQ(page.m_Grid.GetCellText(2, 1), "5,000");
        amount("-1000");
        gui_test::Click(Control(page, ids::koukan1::kBulkButton));
        // Grid column c, row r of this page shows m_nPrice[kind][c - 1][r - 1], here for kind 0:
        // cell (2, 1) is m_nPrice[0][1][0].
        EXPECT_EQ(page.m_Grid.GetCellText(1, 1), "800");
        EXPECT_EQ(page.m_Grid.GetCellText(2, 1), "4,000");
        EXPECT_EQ(page.m_Grid.GetCellText(3, 1), "");
        seams.modal->Push(ids::ikkatsu::kTemplate,
                          [](CDialog& d) { gui_test::Click(Control(d, IDOK)); });  // 0: nothing
        gui_test::Click(Control(page, ids::koukan1::kBulkButton));
    });
    // Three bulk dialogs were confirmed but just two questions asked: an amount left at 0 changes
    // nothing and needs no confirmation.
    ASSERT_EQ(seams.messages->calls.size(), 2u);
    // The question gives the amount without its sign and expresses the minus by the word for a
    // reduction.
    EXPECT_EQ(seams.messages->calls[0].text, "本材質と製法の全単価に対して1000円減額します。よろしいですか？");
    EXPECT_EQ(seams.messages->calls[0].type, UINT(MB_YESNO | MB_ICONQUESTION));
    CNVTankaKoukan14 t(FALSE);
    EXPECT_EQ(t.m_nPrice[0][0][0], 800);
    EXPECT_EQ(t.m_nPrice[0][1][0], 4000);
    EXPECT_EQ(t.m_nPrice[0][2][0], -1);
}

// Kind 4 gets wrong values that the resets must replace. Kind 0 gets the price 2 and a length
// extra of 4, which must survive, so a reset reaching beyond the selected kind would be noticed.
TEST_F(PagesTest, SteelPipeResetsGiveTheKindItsBuiltInValuesOnly) {
    CNVTankaKoukan14 builtIn(FALSE, "");
    {
        CNVTankaKoukan14 t(TRUE);
        t.m_sDiaRange[4][0][0] = 1;
        t.m_nPrice[4][0][0] = 1;
        t.m_nPrice[0][0][0] = 2;
        t.m_nRegionExtra[4][0] = 3;
        t.m_nLenExtra[0][0] = 4;
    }
    seams.messages->answers = {IDYES, IDYES};
    // Run is not used here because both steel-pipe pages are visited in one session, with the same
    // material selected, before a single OK.
    CNVTankaHensyuDlg dlg(0, nullptr);
    seams.modal->Push(ids::hensyu::kTemplate, [&](CDialog&) {
        auto* combo = qobject_cast<QComboBox*>(Control(dlg, ids::hensyu::kMaterialCombo));
        // In Qt, setCurrentIndex does not emit activated, which is reserved for a user's choice,
        // so the signal is sent by hand. The combo position is not the kind number: position 3
        // stands for kind 4.
        combo->setCurrentIndex(3);
        emit combo->activated(3);  // SCW-CF: kind 4
        gui_test::Click(Control(*dlg.GetPage(0), ids::koukan1::kResetButton));
        gui_test::Click(Control(dlg, ids::hensyu::kKoukan2Button));
        gui_test::Click(Control(*dlg.GetPage(1), ids::koukan2::kResetButton));
        gui_test::Click(Control(dlg, IDOK));
    });
    dlg.DoModal();
    CNVTankaKoukan14 t(FALSE);
    // The whole block of the kind is compared, so one price left over from before the reset fails
    // the test.
    EXPECT_EQ(std::memcmp(t.m_nPrice[4], builtIn.m_nPrice[4], sizeof t.m_nPrice[4]), 0);
    EXPECT_EQ(std::memcmp(t.m_sDiaRange[4], builtIn.m_sDiaRange[4], sizeof t.m_sDiaRange[4]), 0);
    EXPECT_EQ(std::memcmp(t.m_nRegionExtra[4], builtIn.m_nRegionExtra[4], sizeof t.m_nRegionExtra[4]), 0);
    EXPECT_EQ(t.m_nPrice[0][0][0], 2);
    EXPECT_EQ(t.m_nLenExtra[0][0], 4);
}

TEST_F(PagesTest, HSectionRefusesPricesOutsideTheCellLimitsAndResetsOnlyOnYes) {
    // One answer for each expected message: three range messages closed with OK, then the reset
    // question answered No and Yes. An extra message would shift the answers and upset the reset
    // steps.
    seams.messages->answers = {IDOK, IDOK, IDOK, IDNO, IDYES};
    Run<CNVTankaHKouDlg>(kHKou, [&](CNVTankaHKouDlg& page, CDialog&) {
        // The grid refuses a price outside its cell's limits, even in the
        // first cell left (which the page's own check would skip); the cell
        // keeps its price.
        const std::string first = page.m_Grid.GetCellText(1, 1);
        Enter(page.m_Grid, 1, 1, "5000");
        ASSERT_EQ(seams.messages->calls.size(), 1u);
        EXPECT_EQ(seams.messages->calls[0].text, "入力範囲は\n1～999です");
        EXPECT_EQ(page.m_Grid.GetCellText(1, 1), first);
        // One more than the upper limit of this column. Limits differ by column: column 1 ends at
        // 999, column 5 at 999999.
        Enter(page.m_Grid, 5, 2, "1,000,000");
        ASSERT_EQ(seams.messages->calls.size(), 2u);
        EXPECT_EQ(seams.messages->calls[1].text, "入力範囲は\n1～999999です");
        Enter(page.m_Grid, 3, 20, "12.5");  // not an integer: counts as empty and passes
        const std::string kept = page.m_Grid.GetCellText(1, 21);
        Enter(page.m_Grid, 1, 21, "1200");
        // Still just three messages, which also shows that the 12.5 typed above raised none.
        ASSERT_EQ(seams.messages->calls.size(), 3u);
        EXPECT_EQ(seams.messages->calls[2].text, "入力範囲は\n1～999です");
        EXPECT_EQ(page.m_Grid.GetCellText(1, 21), kept);
        Enter(page.m_Grid, 1, 1, "500");
        EXPECT_EQ(page.m_Grid.GetCellText(1, 1), "500");
        EXPECT_EQ(page.m_Grid.GetCellText(3, 20), "12.5");
        gui_test::Click(Control(page, ids::hkou::kResetButton));  // No
        // The 500 typed before the reset is still there, so answering No leaves the grid alone.
        EXPECT_EQ(page.m_Grid.GetCellText(1, 1), "500");
        gui_test::Click(Control(page, ids::hkou::kResetButton));  // Yes
        EXPECT_EQ(page.m_Grid.GetCellText(3, 20), "");
        gui_test::Render(page.GetParent()->GetSafeHwnd(), "dlg_329_page312_reset");
    });
    ASSERT_EQ(seams.messages->calls.size(), 5u);
    EXPECT_EQ(seams.messages->calls[3].text, kHKouResetQuestion);
    // The page was closed with OK after the accepted reset, so the stored prices, sizes and grade
    // extras must all equal the built-in ones, with neither the 500 nor the 12.5 left.
    CNVTankaHKou14 builtIn(FALSE, "");
    CNVTankaHKou14 t(FALSE);
    EXPECT_EQ(std::memcmp(t.m_nPrice, builtIn.m_nPrice, sizeof t.m_nPrice), 0);
    EXPECT_EQ(std::memcmp(t.m_dSizeT1, builtIn.m_dSizeT1, sizeof t.m_dSizeT1), 0);
    EXPECT_EQ(std::memcmp(t.m_nGradeExtra, builtIn.m_nGradeExtra, sizeof t.m_nGradeExtra), 0);
}

// The H-section grid labels its first 29 rows with the stored sizes, the
// built-in rows with their own sizes; the rows after them show their number.
TEST_F(PagesTest, HSectionRowsCarryTheTwentyNineStoredSizes) {
    // This test just reads the grid, so it closes with Cancel.
    Run<CNVTankaHKouDlg>(
        kHKou,
        [&](CNVTankaHKouDlg& page, CDialog&) {
            const std::pair<long, const char*> labels[] = {
                {1, "H100×B100× 6.0× 8.0"}, {11, "H500×B500×25.0×25.0"}, {12, "H148×B100× 6.0× 9.0"},
                {21, "H150×B75× 5.0× 7.0"}, {29, "H600×B200×11.0×17.0"}, {30, ""},
            };
            for (const auto& [row, label] : labels) EXPECT_EQ(page.m_Grid.GetCellText(0, row), label) << row;
            // In the built-in rows 1 to 11 the label must agree with the cells beside it. Row 1
            // has 100 in both size cells, giving "H100×B100", the start of "H100×B100× 6.0× 8.0".
            for (long r = 1; r <= 11; ++r) {
                const std::string size = "H" + std::to_string(std::stoi(page.m_Grid.GetCellText(1, r))) + "×B" +
                                         std::to_string(std::stoi(page.m_Grid.GetCellText(2, r)));
                // rfind(size, 0) can match at position 0 alone, so a result of 0 means that the
                // label starts with the size.
                EXPECT_EQ(page.m_Grid.GetCellText(0, r).rfind(size, 0), 0u)
                    << page.m_Grid.GetCellText(0, r) << " " << size;
            }
            for (long r = 1; r <= 29; ++r) EXPECT_NE(page.m_Grid.GetCellText(0, r), "") << r;
        },
        IDCANCEL);
}

// This page saves to two places: its edits go to CNVTankaKani14 and its grid to CNVTankaSakkou14.
// The reserved value 4242 is not typed on the page and must come through OK unchanged.
TEST_F(PagesTest, SimpleEstimateKeepsTheReservedFieldAndStoresEmptiedEdits) {
    {
        CNVTankaKani14 t(TRUE);
        t.m_nKaniReserved = 4242;
    }
    Run<CNVTankaKaniDlg>(kKani, [&](CNVTankaKaniDlg& page, CDialog&) {
        EXPECT_EQ(page.m_Grid.GetCellText(0, 0), "設計杭径(mm) 削孔径(mm)");
        Enter(page.m_Grid, 2, 9, "12,345");
        SetEdit(page, ids::kani::kWeldEdit, "3000");
        SetEdit(page, ids::kani::kFillEdit, "");
    });
    CNVTankaKani14 kani(FALSE);
    EXPECT_EQ(kani.m_nKaniReserved, 4242);
    EXPECT_EQ(kani.m_nWeldPrice, 3000);
    // An emptied edit is stored as -1, the mark for no price, not as 0.
    EXPECT_EQ(kani.m_nFillPrice, -1);
    CNVTankaSakkou14 sakkou(FALSE);
    // GetPrice counts from 0 with the column first, so grid cell (2, 9) is read back as (1, 8).
    EXPECT_EQ(sakkou.GetPrice(1, 8), 12345);
}

// Three different numbers are typed so that two edits mapped to each other's price would show up.
// The two factors are set beforehand and must not fall back to other values when the page saves.
TEST_F(PagesTest, OtherMaterialsKeepTheFactorsAndMapEachEditToItsPrice) {
    {
        CNVTankaDirectZ14 t(TRUE);
        t.m_dConcreteFactor = 1.25;
        t.m_dGroutFactor = 0.75;
    }
    Run<CNVTankaDirectZDlg>(kDirectZ, [&](CNVTankaDirectZDlg& page, CDialog&) {
        SetEdit(page, ids::directz::kMortarRCEdit, "111");   // mortar, reinforced concrete
        SetEdit(page, ids::directz::kRebarWorkEdit, "222");  // rebar work
        SetEdit(page, ids::directz::kStrutWorkEdit, "333");  // struts
    });
    CNVTankaDirectZ14 t(FALSE);
    EXPECT_EQ(t.m_nMortarRC, 111);
    EXPECT_EQ(t.m_nRebarWork, 222);
    EXPECT_EQ(t.m_nStrutWork, 333);
    EXPECT_DOUBLE_EQ(t.m_dConcreteFactor, 1.25);
    EXPECT_DOUBLE_EQ(t.m_dGroutFactor, 0.75);
}

// The other materials: eight lines from the top of the page, each unit as
// wide as its text right after its edit.
TEST_F(PagesTest, OtherMaterialsStandCompactFromTheTop) {
    Run<CNVTankaDirectZDlg>(kDirectZ, [&](CNVTankaDirectZDlg& page, CDialog&) {
        QWidget* area = page.GetSafeHwnd();
        // Lets Qt handle pending layout events, so that the positions measured below are final.
        QCoreApplication::processEvents();
        // Positions are converted to the page's own coordinates, so widgets with different parents
        // can be compared.
        auto box = [&](QWidget* w) { return QRect(w->mapTo(area, QPoint(0, 0)), w->size()); };
        const QRect first = box(Control(page, ids::directz::kConcreteEdit));
        EXPECT_LT(first.top(), first.height());
        const QRect last = box(Control(page, ids::directz::kRebarWorkEdit));
        // Allows each of the eight lines the height of an edit plus 8 pixels. With edits 20 pixels
        // high, the last one must end less than 224 pixels below the top of the first.
        EXPECT_LT(last.bottom() - first.top(), 8 * (first.height() + 8));
        for (QLabel* l : area->findChildren<QLabel*>())
            if (l->text().startsWith("(円/") && box(l).top() == first.top()) {
                // QRect::right() is left + width - 1, so a label touching the edit gives a
                // difference of 1. Up to 12 is allowed.
                EXPECT_LE(box(l).left() - first.right(), 12);
                EXPECT_LE(box(l).width(), 2 * l->sizeHint().width());
            }
    });
}

// Whole-number edits never wrap: a value beyond the edit's limits is refused
// with the range message when it is committed, and the edit keeps (and the
// page saves, the bulk change offers) its last valid value.
TEST_F(PagesTest, IntegerEditsRefuseValuesBeyondTheirLimits) {
    struct Case {
        const char* typed;
        const char* message;
    };
    // 3000000000 does not fit a signed 32-bit integer, 100000000 is just one over the limit, and
    // the twenty-digit number does not fit 64 bits either. Each must be refused, not cut down to a
    // number that seems valid.
    const Case pageCases[] = {
        {"3000000000", "入力範囲は\n1～99999999です"},
        {"100000000", "入力範囲は\n1～99999999です"},
        {"99999999999999999999", "入力範囲は\n1～99999999です"},
    };
    for (const Case& c : pageCases) {
        SCOPED_TRACE(c.typed);
        // The recorder lives through all the cases of this test, so it is emptied for the count of
        // one message to hold per case.
        seams.messages->calls.clear();
        {
            CNVTankaDirectZ14 t(TRUE);
            t.m_nConcreteWork = 4321;
        }
        Run<CNVTankaDirectZDlg>(kDirectZ, [&](CNVTankaDirectZDlg& page, CDialog&) {
            SetEdit(page, ids::directz::kConcreteWorkEdit, c.typed);  // コンクリート工
            // The old price is back in the edit before OK is clicked, so what the page saves is
            // what the user sees.
            EXPECT_EQ(page.GetDlgItemText(ids::directz::kConcreteWorkEdit), "4321");
        });
        ASSERT_EQ(seams.messages->calls.size(), 1u);
        EXPECT_EQ(seams.messages->calls[0].text, c.message);
        EXPECT_EQ(CNVTankaDirectZ14(FALSE).m_nConcreteWork, 4321);
    }
    // The bulk amount may be negative, since a minus lowers prices, so its lower limit mirrors the
    // upper one.
    const Case amountCases[] = {
        {"3000000000", "入力範囲は\n-99999999～99999999です"},
        {"-100000000", "入力範囲は\n-99999999～99999999です"},
    };
    for (const Case& c : amountCases) {
        SCOPED_TRACE(c.typed);
        seams.messages->calls.clear();
        CNVTankaIkkatsuDlg dlg;
        seams.modal->Push(ids::ikkatsu::kTemplate, [&](CDialog& d) {
            gui_test::Focus(Control(d, ids::ikkatsu::kAmountEdit));
            // A valid 500 is committed first, giving the edit a value to return to when the next
            // entry is refused.
            gui_test::Type(Control(d, ids::ikkatsu::kAmountEdit), "500");
            gui_test::Key(Control(d, ids::ikkatsu::kAmountEdit), Qt::Key_Tab);
            gui_test::Focus(Control(d, ids::ikkatsu::kAmountEdit));
            // Selecting the old text makes the typed number replace it; otherwise the digits would
            // be added to 500.
            qobject_cast<QLineEdit*>(Control(d, ids::ikkatsu::kAmountEdit))->selectAll();
            gui_test::Type(Control(d, ids::ikkatsu::kAmountEdit), c.typed);
            gui_test::Key(Control(d, ids::ikkatsu::kAmountEdit), Qt::Key_Tab);
            EXPECT_EQ(d.GetDlgItemText(ids::ikkatsu::kAmountEdit), "500");
            gui_test::Click(Control(d, IDOK));
        });
        // A refused entry does not block the dialog: OK still closes it and hands over the 500.
        EXPECT_EQ(dlg.DoModal(), IDOK);
        ASSERT_EQ(seams.messages->calls.size(), 1u);
        EXPECT_EQ(seams.messages->calls[0].text, c.message);
        EXPECT_EQ(dlg.m_nAmount, 500);
    }
}

// Grid row r holds m_nMachine[r - 1]. Rows 26 and 31 stay in the grid with height 0, so the
// numbering of the other rows does not shift, and the 12345 in hidden row 26 must be saved again
// untouched.
TEST_F(PagesTest, MachineCostsHideTwoRowsKeepTheirPricesAndCheckOnlyPrices) {
    {
        CNVTankaKikaiSon14 t(TRUE);
        t.m_nMachine[25] = 12345;
    }
    Run<CNVTankaKikaiSonDlg>(kKikaiSon, [&](CNVTankaKikaiSonDlg& page, CDialog&) {
        EXPECT_EQ(page.m_Grid.GetRowHeight(26), 0);
        EXPECT_EQ(page.m_Grid.GetRowHeight(31), 0);
        // Column 3 takes free text. The single message counted at the end belongs to the price
        // below, so this text raised none.
        Enter(page.m_Grid, 3, 1, "memo");
        Enter(page.m_Grid, 2, 1, "200000000");  // above 100000000: refused, the price stays
        EXPECT_EQ(page.m_Grid.GetCellText(2, 1), "71,417");
        Enter(page.m_Grid, 2, 2, "100,000,000");  // equal to the maximum
    });
    ASSERT_EQ(seams.messages->calls.size(), 1u);
    EXPECT_EQ(seams.messages->calls[0].text, "入力範囲は\n1～100000000です");
    CNVTankaKikaiSon14 t(FALSE);
    EXPECT_EQ(t.m_nMachine[25], 12345);
    EXPECT_EQ(t.m_nMachine[0], 71417);
    EXPECT_EQ(t.m_nMachine[1], 100000000);
}

TEST_F(PagesTest, LabourRowsFollowTheItemTable) {
    {
        CNVTankaJinken14 t(TRUE);
        t.m_nTunnelWorker = 18500;
    }
    Run<CNVTankaJinkenDlg>(kJinken, [&](CNVTankaJinkenDlg& page, CDialog&) {
        // Row i + 1 belongs to item i of the table, because row 0 holds the headers. Reordering
        // the table therefore moves the rows with it.
        for (int i = 0; i < CNVTankaJinken14::kItemCount; ++i)
            EXPECT_EQ(page.m_Grid.GetCellText(0, i + 1), CNVTankaJinken14::GetItem(i)->name) << "item " << i;
        // The tunnel worker set above appears in row 6 and the special driver is typed in row 7,
        // which ties two rows to their fields; the foreman, never touched, must keep its price.
        EXPECT_EQ(page.m_Grid.GetCellText(1, 6), "18,500");
        Enter(page.m_Grid, 1, 7, "17900");
    });
    CNVTankaJinken14 t(FALSE);
    EXPECT_EQ(t.m_nTunnelWorker, 18500);
    EXPECT_EQ(t.m_nSpecialDriver, 17900);
    EXPECT_EQ(t.m_nForeman, 20100);
}

TEST_F(PagesTest, ConsumablesStoreOnlyTheMappedCellsAndLinerPlatesTheirWholeGrid) {
    // Read before the page opens, as the reference for the tables that the page must leave
    // unchanged.
    CNVTankaSupply14 before(FALSE);
    Run<CNVTankaSupplyDlg>(kSupply, [&](CNVTankaSupplyDlg& page, CDialog&) {
        EXPECT_EQ(page.m_Grid.GetCellText(0, 0), "規格(mm)");
        EXPECT_EQ(page.m_RodGrid.GetCellText(0, 0), "規格(mm)");
        Enter(page.m_Grid, 15, 1, "0");   // row 1, columns 11-15: from 0
        Enter(page.m_Grid, 8, 2, "999");  // not a field of the table
        Enter(page.m_Grid, 5, 4, "4,321");
        Enter(page.m_RodGrid, 1, 2, "7,000");
        SetEdit(page, ids::supply::kBentoniteEdit, "2500");
    });
    // The 0 in column 15 and the 999 in a cell without a field both pass without a message.
    EXPECT_TRUE(seams.messages->calls.empty());
    CNVTankaSupply14 t(FALSE);
    // The column is not simply the index plus one: cell (15, 1) is m_nWingBit[13]. In the socket
    // column and the rod grid it is the row that counts, so row 4 is m_nSocket[3] and row 2 of the
    // rods is m_nRod[1].
    EXPECT_EQ(t.m_nWingBit[13], 0);
    EXPECT_EQ(t.m_nSocket[3], 4321);
    EXPECT_EQ(t.m_nRod[1], 7000);
    EXPECT_EQ(t.m_nBentonite, 2500);
    EXPECT_EQ(std::memcmp(t.m_nTriconeBit, before.m_nTriconeBit, sizeof t.m_nTriconeBit), 0);
    EXPECT_EQ(std::memcmp(t.m_nCollar, before.m_nCollar, sizeof t.m_nCollar), 0);

    Run<CNVTankaLinerDlg>(kLiner, [&](CNVTankaLinerDlg& page, CDialog&) {
        EXPECT_EQ(page.m_Grid.GetCellText(1, 13), "");  // φ7500: no built-in price
        Enter(page.m_Grid, 7, 13, "88,000");
    });
    CNVTankaLiner14 liner(FALSE);
    // Liner prices are indexed by row first: cell (7, 13) is m_nPrice[12][6], the reverse of the
    // steel-pipe prices.
    EXPECT_EQ(liner.m_nPrice[12][6], 88000);
}

// The dialog is tested alone, without the editor, so this test needs no price set and keeps its
// own recorder.
TEST(IkkatsuDialog, NameModesShowTheNameAndEnterMovesOnInsteadOfClosing) {
    RecordingSeams seams;
    CNVTankaIkkatsuDlg dlg;
    // Mode and name are given before DoModal, because the script already expects the matching
    // title, visible edit and text when it starts.
    dlg.m_nMode = CNVTankaIkkatsuDlg::kModeRename;
    dlg.SetName("初期単価");
    seams.modal->Push(ids::ikkatsu::kTemplate, [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "名前の変更");
        EXPECT_FALSE(Control(d, ids::ikkatsu::kAmountEdit)->isVisible());
        EXPECT_TRUE(Control(d, ids::ikkatsu::kNameEdit)->isVisible());
        EXPECT_EQ(d.GetDlgItemText(ids::ikkatsu::kNameEdit), "初期単価");
        QWidget* name = Control(d, ids::ikkatsu::kNameEdit);
        gui_test::Focus(name);
        // Typed without selecting first, so the character joins the existing name, as the final
        // check expects.
        gui_test::Type(name, "２");
        gui_test::Key(name, Qt::Key_Return);
        // The first Return just moves the focus to OK; the second one, sent to the focused button,
        // closes the dialog.
        EXPECT_FALSE(d.HasEnded());
        EXPECT_EQ(QApplication::focusWidget(), Control(d, IDOK));
        gui_test::KeyToFocus(Qt::Key_Return);
        EXPECT_TRUE(d.HasEnded());
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetName(), "初期単価２");
}

// A typed price shows as the page writes its prices, right-aligned with its
// thousands separators, as soon as it is committed; a text that is no whole
// number stays as typed for the page's own check.
TEST_F(PagesTest, TypedPricesShowGroupedAndRightAligned) {
    Run<CNVTankaJinkenDlg>(
        kJinken,
        [&](CNVTankaJinkenDlg& page, CDialog&) {
            // Besides plain grouping, the cases cover a leading zero, which is dropped (0999999
            // becomes 999,999), a number already grouped, and one too short for a separator.
            const struct {
                const char* typed;
                const char* shown;
            } cases[] = {{"23456", "23,456"},
                         {"123456", "123,456"},
                         {"0999999", "999,999"},
                         {"12,345", "12,345"},
                         {"980", "980"}};
            for (const auto& c : cases) {
                gui_test::TypeInCell(page.m_Grid.Grid(), 1, 2, c.typed);
                EXPECT_EQ(page.m_Grid.GetCellText(1, 2), c.shown) << c.typed;
            }
            GridWidget* g = page.m_Grid.Grid();
            // The Qt model takes the row first and counts from 0 without the headers, so index(1,
            // 0) is the cell (1, 2) typed above.
            const int align = g->model()->index(1, 0).data(Qt::TextAlignmentRole).toInt();
            // The value may also carry vertical alignment flags, so one bit is tested rather than
            // the whole number.
            EXPECT_TRUE(align & Qt::AlignRight);
            // Separators out of place: the page would read no price from it.
            const std::string before = page.m_Grid.GetCellText(1, 3);
            seams.messages->calls.clear();
            gui_test::TypeInCell(g, 1, 3, "1,0000");
            EXPECT_EQ(page.m_Grid.GetCellText(1, 3), before);
            ASSERT_EQ(seams.messages->calls.size(), 1u);
            // The message is checked by its beginning alone, leaving the column's limits out of
            // this test.
            EXPECT_EQ(seams.messages->calls[0].text.rfind("入力範囲は\n", 0), 0u);
        },
        IDCANCEL);
}

// Every grid of the nine pages shows the texts put in it: the H-section
// sizes and headers, the machine names and the steel-pipe prices.
TEST_F(PagesTest, EveryColumnIsAsWideAsItsTexts) {
    CNVTankaHensyuDlg dlg(0, nullptr);
    seams.modal->Push(ids::hensyu::kTemplate, [&](CDialog& d) {
        // All nine pages are visited in one session, each by its radio button, so that every grid
        // is measured on the page being shown.
        for (int page = 0; page < 9; ++page) {
            gui_test::Click(Control(dlg, kRadios[page]));
            // The search covers nested children and finds every grid of a page, such as the two of
            // the consumables page. The page number and control id in the text tell which one
            // failed.
            for (GridWidget* g : dlg.GetPage(page)->GetSafeHwnd()->findChildren<GridWidget*>())
                gui_test::ExpectColumnsShowTheirTexts(
                    g, "page " + std::to_string(page) + " grid " + std::to_string(DialogFrame::ControlIdOf(g)));
        }
        // frameGeometry includes the title bar and borders, so the whole window, not just its
        // contents, must fit a height of 768 pixels.
        EXPECT_LE(d.GetSafeHwnd()->frameGeometry().height(), 768);
        gui_test::Click(Control(dlg, IDCANCEL));
    });
    dlg.DoModal();
}
