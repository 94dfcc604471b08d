// The breakdown dialog: the lines of a pile as the table shows them, the
// buttons that follow the pile and the active line, the sub-dialogs it
// opens, and copying the table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>

#include "common/temp_dir.h"
#include "utiwake_fixture.h"
#include "gui/gui_test_util.h"
#include "platform/gui/recording_seams.h"
#include "ui/sagyou_tanka_dlg.h"
#include "ui/utiwake_dlg.h"
#include "ui/utiwake_ids.h"

using namespace platform::gui;
using breakdown_test::Fixture;
using breakdown_test::TextOf;
using gui_test::Control;

namespace {

BOOL Enabled(const CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled(); }

// Each test gets a fresh document, and its one dialog object may be run several times; a test
// changes the document between runs and the next run shows the change.
class Utiwake : public ::testing::Test {
protected:
    testing_support::TestHost host;
    RecordingSeams seams;
    Fixture fx;
    // Declared after fx because it is constructed on fx.main; members are destroyed in reverse
    // order, so the dialog goes before the main dialog and document it refers to.
    CNVUtiwakeDlg dlg{&fx.main};

    // Runs the dialog for the display row with the script.
    void Run(int row, std::function<void(CDialog&)> script) {
        // The row and the script must both be in place before DoModal, which runs the script while
        // the window is up and returns afterwards. The row is a display row, counted from 0.
        dlg.m_nSelRow = row;
        seams.modal->Push(utiwake::kTemplateId, std::move(script));
        dlg.DoModal();
    }
};

TEST_F(Utiwake, ShowsEveryLineTheTotalAndTheTitle) {
    Run(0, [&](CDialog& d) {
        // A price or amount of -1 in the fixture comes out as an empty cell, as in the 運搬費 line.
        // The first amount is 130,000 × 1.234 = 160,420; the total is the stored 1,234,567, not
        // the sum of the lines shown.
        const char* expected[4][7] = {
            {"鋼管材料費", "SKK490", "t", "1.234", "130,000", "160,420", ""},
            {"運搬費", "", "式", "1.000", "", "", "単価未入力"},
            {"雑品費", "", "式", "1.000", "", "4,812", "  3%"},
            {"計", "", "", "", "", "1,234,567", ""},
        };
        // The grid takes the column first and counts lines from 1, with row 0 holding the headers,
        // hence the -1 on both indexes of the expected table.
        for (long r = 1; r <= 4; ++r)
            for (long c = 1; c <= 7; ++c)
                EXPECT_EQ(dlg.m_Grid.GetCellText(c, r), expected[r - 1][c - 1]) << c << "," << r;
        EXPECT_EQ(dlg.m_Grid.GetCellText(1, 5), "");
        EXPECT_EQ(TextOf(d, utiwake::kTotalId), "1,234,567");
        EXPECT_EQ(TextOf(d, utiwake::kTitleId), "簡易積算");
        EXPECT_EQ(dlg.m_Grid.GetCellText(1, 0), "名称");
        EXPECT_EQ(dlg.m_Grid.GetCellText(6, 0), "金額(円)");
        gui_test::Render(d.GetSafeHwnd(), "dlg_327_breakdown");
    });
}

TEST_F(Utiwake, FollowsTheDisplayOrderAndLeavesAnUnpricedTotalEmpty) {
    // Sort mode 1 goes through the order records, whose ascending order is 1, 0, 2, so display row
    // 0 brings up the BH pile. In mode 0 the display row is the pile index itself.
    fx.doc.m_nSortMode = 1;  // row 0 shows pile 1
    Run(0, [&](CDialog& d) {
        EXPECT_EQ(dlg.m_Grid.GetCellText(1, 1), "削孔工");
        EXPECT_EQ(TextOf(d, utiwake::kTitleId), CNVMoneyWork::GetBHTitle());
    });
    fx.doc.m_nSortMode = 0;
    seams.modal->runs.clear();
    // Pile 2 carries -1 as quantity, price, amount and total; these cells must be blank and not
    // show "-1".
    Run(2, [&](CDialog& d) {
        EXPECT_EQ(TextOf(d, utiwake::kTotalId), "");
        EXPECT_EQ(dlg.m_Grid.GetCellText(4, 1), "");
        EXPECT_EQ(dlg.m_Grid.GetCellText(6, 2), "");
    });
}

TEST_F(Utiwake, RowWithoutBreakdownFillsNothingAndRefusesToPrint) {
    // The fixture holds three breakdowns, so row 7 lies past the end.
    Run(7, [&](CDialog& d) {
        EXPECT_EQ(dlg.m_Grid.GetCellText(1, 1), "");
        EXPECT_EQ(TextOf(d, utiwake::kTotalId), "");
        EXPECT_FALSE(Enabled(d, utiwake::kWorkUnitPriceId));
        EXPECT_FALSE(Enabled(d, utiwake::kInfoId));
        gui_test::Click(Control(d, utiwake::kPrintId));
    });
    ASSERT_EQ(seams.messages->calls.size(), 1u);
    EXPECT_EQ(seams.messages->calls[0].text, "データがないため印刷できません");
    EXPECT_EQ(seams.printing->dialogs, 0);
}

// The information button follows the method, the steel-price button the
// pile kind.
TEST_F(Utiwake, InformationAndSteelPriceButtonsFollowMethodAndPileKind) {
    // Neighbouring cases change one thing at a time: the first two differ only in the row (simple
    // estimate, then BH) and flip the information button, the second and third only in the pile
    // kind and flip the steel-price button.
    struct Case {
        int row, pileKind;
        BOOL info, steel;
    } cases[] = {
        {0, 0, FALSE, TRUE}, {1, 0, TRUE, TRUE}, {1, 1, TRUE, FALSE}, {0, 4, FALSE, FALSE}, {0, 3, FALSE, TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " kind " << c.pileKind);
        fx.doc.m_PileArray.m_nPileKind = c.pileKind;
        seams.modal->runs.clear();
        Run(c.row, [&](CDialog& d) {
            EXPECT_EQ(Enabled(d, utiwake::kInfoId), c.info);
            EXPECT_EQ(Enabled(d, utiwake::kSteelPriceId), c.steel);
        });
    }
    // Row 0 had the information button off in the last case above; only the title changes here, so
    // the button is decided by the breakdown's title.
    fx.doc.m_BreakdownArray.GetAtOrNull(0)->m_strTitle = CNVMoneyWork::GetBoringTitle();
    seams.modal->runs.clear();
    Run(0, [&](CDialog& d) { EXPECT_TRUE(Enabled(d, utiwake::kInfoId)); });
}

// The work-unit-price button follows the active line: clicked, and moved
// with the arrow keys (brought up to date at the next message).
TEST_F(Utiwake, WorkUnitPriceButtonFollowsTheActiveLine) {
    Run(1, [&](CDialog& d) {
        auto* grid = dlg.m_Grid.Grid();
        gui_test::ClickCell(grid, 1, 2);
        EXPECT_FALSE(Enabled(d, utiwake::kWorkUnitPriceId));
        gui_test::ClickCell(grid, 1, 1);
        EXPECT_TRUE(Enabled(d, utiwake::kWorkUnitPriceId));
        gui_test::Key(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(dlg.m_Grid.GetActiveRow(), 2);
        EXPECT_FALSE(Enabled(d, utiwake::kWorkUnitPriceId));
        gui_test::Key(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_EQ(dlg.m_Grid.GetActiveRow(), 1);
        EXPECT_TRUE(Enabled(d, utiwake::kWorkUnitPriceId));
    });
}

TEST_F(Utiwake, WorkUnitPriceOpensTheSheetOfTheActiveLine) {
    std::string name, total;
    Run(1, [&](CDialog& d) {
        gui_test::ClickCell(dlg.m_Grid.Grid(), 1, 1);
        // The script for the sub-dialog has to be queued before the click, since the click opens
        // it modally and returns only when it has closed. The texts are copied out because its
        // controls exist only while it runs.
        seams.modal->Push(sagyou_tanka::kTemplateId, [&](CDialog& s) {
            name = TextOf(s, sagyou_tanka::kNameId);
            total = TextOf(s, sagyou_tanka::kTotalId);
        });
        gui_test::Click(Control(d, utiwake::kWorkUnitPriceId));
    });
    EXPECT_EQ(seams.modal->runs, (std::vector<UINT>{utiwake::kTemplateId, sagyou_tanka::kTemplateId}));
    EXPECT_EQ(name, "削孔工");
    // The total of the five detail rows: 1,250 + 4,500 + 9,750 + 17,000 + 26,250 = 58,750, and not
    // the 85,000 that the line itself carries.
    EXPECT_EQ(total, "58,750");
}

TEST_F(Utiwake, InformationOpensTheTimesOfBHAndTheDaysOfTheBoringMachine) {
    Run(1, [&](CDialog& d) {
        seams.modal->Push(jikan_jouhou::kTemplateId, [](CDialog&) {});
        gui_test::Click(Control(d, utiwake::kInfoId));
    });
    // Retitling the same breakdown is enough to make the information button open the other dialog.
    auto* boring = fx.doc.m_BreakdownArray.GetAtOrNull(1);
    boring->m_strTitle = CNVMoneyWork::GetBoringTitle();
    CNVPileInfo* info = fx.doc.m_InfoArray.GetAtOrNull(1);
    info->m_dTime[1] = 0.5;
    info->m_dTime[0] = 1.25;
    info->m_dTime[4] = 0.3;
    info->m_dTime[6] = 0.0;
    std::string days[5];
    seams.modal->runs.clear();
    Run(1, [&](CDialog& d) {
        seams.modal->Push(sekou_nissu::kTemplateId, [&](CDialog& s) {
            int i = 0;
            for (int id : {sekou_nissu::kTotalId, sekou_nissu::kDrillId, sekou_nissu::kPrepId, sekou_nissu::kFillId,
                           sekou_nissu::kJointId})
                days[i++] = TextOf(s, id);
        });
        gui_test::Click(Control(d, utiwake::kInfoId));
    });
    EXPECT_EQ(seams.modal->runs, (std::vector<UINT>{utiwake::kTemplateId, sekou_nissu::kTemplateId}));
    // 0.50 + 1.25 + 0.30 + 0.00 = 2.05. Entry 2 still holds 12.25 from the fixture and must stay
    // out of the total.
    EXPECT_EQ(days[0], " 2.05");
    EXPECT_EQ(days[1], " 0.50");  // drilling: time entry 1
    EXPECT_EQ(days[2], " 1.25");  // preparation: entry 0
    EXPECT_EQ(days[3], " 0.30");  // filling: entry 4
    EXPECT_EQ(days[4], " 0.00");  // joints: entry 6

    // A pile without its information record shows empty days.
    fx.doc.m_InfoArray.SetAt(1, nullptr);
    seams.modal->runs.clear();
    Run(1, [&](CDialog& d) {
        seams.modal->Push(sekou_nissu::kTemplateId, [&](CDialog& s) {
            days[0] = TextOf(s, sekou_nissu::kTotalId) + TextOf(s, sekou_nissu::kDrillId);
        });
        gui_test::Click(Control(d, utiwake::kInfoId));
    });
    EXPECT_EQ(days[0], "");
}

TEST_F(Utiwake, CopyTablePutsHeadersRowNumbersAndLinesOnTheClipboard) {
    Run(0, [&](CDialog& d) {
        // Sets a line and a column that the copy has to restore after it has gone over the whole
        // table.
        gui_test::ClickCell(dlg.m_Grid.Grid(), 3, 2);
        dlg.m_Grid.SetCol(3);
        gui_test::Click(Control(d, utiwake::kCopyId));
        EXPECT_EQ(dlg.m_Grid.GetCol(), 3);
        EXPECT_EQ(dlg.m_Grid.GetOperationMode(), 2);
        // The selection is the clicked line again, not the whole table.
        EXPECT_EQ(gui_test::SelectedRows(dlg.m_Grid.Grid()), std::vector<long>{2});
    });
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    ASSERT_GE(lines.size(), 5);
    // The first field of each copied line belongs to the row-number column; the header's one is
    // dropped here and not checked.
    EXPECT_EQ(lines[0].split('\t').mid(1).join('|').toStdString(), "名称|規格|単位|数量|単価(円)|金額(円)|備考");
    EXPECT_EQ(lines[1].toStdString(), "1\t鋼管材料費\tSKK490\tt\t1.234\t130,000\t160,420\t");
    // With the row number as field 0, field 6 is grid column 6, the amount.
    EXPECT_EQ(lines[4].split('\t').value(6).toStdString(), "1,234,567");
}

}  // namespace

// At the opening the keyboard is in the table, on its highlighted cell: the
// arrows move through the lines at once (Enter is not taken by "閉じる").
TEST_F(Utiwake, OpensWithTheFocusInTheTable) {
    Run(0, [&](CDialog& d) {
        // Lets events posted during the opening be handled before the focus is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), dlg.m_Grid.Grid()) << d.GetTemplateID();
    });
    CNVSagyouTankaDlg sheet(&dlg);
    sheet.m_nLine = 0;
    dlg.m_nSelRow = 1;
    seams.modal->Push(0, [&](CDialog&) {
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), sheet.m_Grid.Grid());
    });
    sheet.DoModal();
}
