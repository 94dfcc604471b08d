// The breakdown command of the comparison table opens the breakdown of the
// selected row, each request in a new run of the one dialog object.
#include <gtest/gtest.h>

#include "data/numbers.h"
#include "engine/money_work.h"
#include "ui/hikaku_ids.h"
#include "ui/hikaku_test_util.h"
#include "ui/sagyou_tanka_dlg.h"
#include "ui/utiwake_dlg.h"

#include <QScrollBar>

using namespace platform::gui;
using namespace hikaku_test;

namespace {

TEST(HikakuBreakdown, OpensTheBreakdownOfTheSelectedRow) {
    testing_support::WholeSetHost host("set");
    RecordingSeams seams;
    Site site;
    ASSERT_TRUE(LoadExample("single_pipe", site));
    ASSERT_GE(site.piles.size(), 2u);
    std::vector<std::string> names, totals;
    std::string expectedName, expectedTotal;
    RunSite(seams, site, [&](CNVHikakuDlg& dlg) {
        CNVMoneyWork& doc = *dlg.m_pDoc;
        for (int i = 0; i < 2; ++i) {
            const CNVCostBreakdown* bd = doc.GetSortedBreakdown(1);
            ASSERT_NE(bd, nullptr);
            expectedName = bd->GetAt(0)->m_strName;
            expectedTotal = FormatIntComma(bd->m_nCostPerPile, -1, 1.0);
            seams.modal->Push(utiwake::kTemplateId, [&](CDialog& d) {
                auto& u = dynamic_cast<CNVUtiwakeDlg&>(d);
                names.push_back(u.m_Grid.GetCellText(1, 1));
                totals.push_back(d.GetDlgItem(utiwake::kTotalId)->GetWindowText());
            });
            dlg.m_Grid.ActivateCell(3, 2);  // display row 1
            gui_test::Click(gui_test::Control(dlg, hikaku::kUtiwakeButtonId));
        }
        gui_test::Click(gui_test::Control(dlg, IDOK));
    });
    ASSERT_EQ(names.size(), 2u);  // the dialog runs again for each request
    EXPECT_EQ(names[0], expectedName);
    EXPECT_EQ(names[1], expectedName);
    EXPECT_EQ(totals[0], expectedTotal);
    EXPECT_FALSE(expectedTotal.empty());
    ASSERT_GE(seams.modal->runs.size(), 3u);
    EXPECT_EQ(std::vector<UINT>(seams.modal->runs.end() - 3, seams.modal->runs.end()),
              (std::vector<UINT>{hikaku::kTemplateId, utiwake::kTemplateId, utiwake::kTemplateId}));
}

// The tables show the texts the module puts in them: each column of the
// comparison table, the breakdown and the work-unit-price sheet is as wide
// as its widest text, for every pile kind; the windows keep within a screen
// of 768 lines.
TEST(HikakuBreakdown, EveryColumnIsAsWideAsItsTexts) {
    for (const char* name : kExamples) {
        SCOPED_TRACE(name);
        testing_support::WholeSetHost host("set");
        RecordingSeams seams;
        Site site;
        ASSERT_TRUE(LoadExample(name, site));
        RunSite(seams, site, [&](CNVHikakuDlg& dlg) {
            gui_test::ExpectColumnsShowTheirTexts(dlg.m_Grid.Grid(), name);
            EXPECT_LE(dlg.GetSafeHwnd()->frameGeometry().height(), 768);
            // Every column of the pile kind is in view.
            GridWidget* g = dlg.m_Grid.Grid();
            EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0) << name;
            seams.modal->Push(utiwake::kTemplateId, [&](CDialog& d) {
                auto& u = dynamic_cast<CNVUtiwakeDlg&>(d);
                gui_test::ExpectColumnsShowTheirTexts(u.m_Grid.Grid(), std::string(name) + " breakdown");
                EXPECT_LE(d.GetSafeHwnd()->frameGeometry().height(), 768);
                // The line with a work-unit-price sheet, if any.
                for (long r = 1; r <= u.m_Grid.GetMaxRows(); ++r) {
                    u.m_Grid.ActivateCell(1, r);
                    if (!d.GetDlgItem(utiwake::kWorkUnitPriceId)->IsWindowEnabled()) continue;
                    seams.modal->Push(0, [&](CDialog& w) {
                        auto& s = dynamic_cast<CNVSagyouTankaDlg&>(w);
                        gui_test::ExpectColumnsShowTheirTexts(s.m_Grid.Grid(), std::string(name) + " work unit price");
                    });
                    u.OnCmdMsg(utiwake::kWorkUnitPriceId, CDialog::kCodeCommand);
                    break;
                }
            });
            dlg.m_Grid.ActivateCell(3, 1);
            gui_test::Click(gui_test::Control(dlg, hikaku::kUtiwakeButtonId));
            gui_test::Click(gui_test::Control(dlg, IDOK));
        });
    }
}

}  // namespace
