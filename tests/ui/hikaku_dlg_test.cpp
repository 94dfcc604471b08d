#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include "data/numbers.h"
#include "hikaku_test_util.h"

using namespace hikaku_test;
using platform::gui::RecordingSeams;
using testing_support::TestHost;

namespace {

TEST(HikakuDlg, ShowsEveryPileOfASite) {
    TestHost host("set");
    RecordingSeams seams;
    Site site = LoadExample("single_pipe");
    int rows = -1;
    std::string header2;
    RunSite(seams, site, [&](CNVHikakuDlg& dlg) {
        rows = int(dlg.m_Grid.GetMaxRows());
        header2 = dlg.m_Grid.GetCellText(2, 0);
        gui_test::Render(dlg.GetSafeHwnd(), "hikaku_single_pipe");
    });
    EXPECT_EQ(rows, 8);  // both pipe materials: every pile twice
    EXPECT_EQ(header2, "外径×肉厚 (mm)");
}

}  // namespace
