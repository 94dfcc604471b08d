/*
 * Builds the wear-cost sheet for one metre of drilling from a soil row and a drill diameter, and
 * compares its rows, total and caption with worked amounts. Prices and wear rates come from tables
 * under a TestHost, so the host is created before the sheet, and a test that edits a table closes
 * that table's block first. A value that cannot be found is expected as -1.
 */
#include <gtest/gtest.h>

#include "common/temp_dir.h"
#include "data/buga_bh14.h"
#include "data/tanka_supply14.h"
#include "engine/bh_syoumou.h"
#include "deep_bh_fixtures.h"

using namespace deepbh_test;

namespace {

CNVUtiwakeList Sheet(int soilRow, double drill) {
    CNVBHSyoumou sheet(soilRow, drill, 0.0, 5.0, -1, -1.0);
    sheet.Build();
    return sheet.m_List;
}

TEST(BHSyoumou, GravelAtTheSmallestDiameter) {
    testing_support::TestHost host;
    // The amount is quantity times price, 0.015 x 435000 = 6525, and the rows 6525 + 1560 + 1862
    // give the total 9947.
    ExpectSheet(Sheet(0, 450.0), "(1m当り)",
                {
                    {"ウィングビット損耗費", "φ450", "個", 0.015, 435000, 6525, ""},
                    {"ボーリングロッド損耗費", "φ101×3m", "本", 0.013, 120000, 1560, ""},
                    {"ベントナイト損耗費", "25kg/袋", "袋", 2.8, 665, 1862, ""},
                    {"計", "", "m", 1.0, -1, 9947, ""},
                });
}

TEST(BHSyoumou, BouldersUseCollarAndSocket) {
    testing_support::TestHost host;
    ExpectSheet(Sheet(3, 450.0), "(1m当り)",
                {
                    {"トリコンビット損耗費", "φ450", "個", 0.062, 1150000, 71300, ""},
                    {"ドリルカラー損耗費", "φ450×1m", "本", 0.0018, 1240000, 2232, ""},
                    {"サブソケット損耗費", "φ450", "個", 0.002, 215000, 430, ""},
                    {"ボーリングロッド損耗費", "φ150×3m", "本", 0.009, 260000, 2340, ""},
                    {"ベントナイト損耗費", "25kg/袋", "袋", 2.8, 665, 1862, ""},
                    {"計", "", "m", 1.0, -1, 78164, ""},
                });
    // Above 600 mm the table has no wear for boulders, nor a tricone price.
    CNVUtiwakeList wide = Sheet(3, 700.0);
    // The five wear rows stay in place without values: a missing wear or price must not shorten
    // the sheet or yield a partial total.
    ASSERT_EQ(wide.m_nRowCount, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(wide.m_Items[i].m_dQuantity, -1.0) << i;
        EXPECT_EQ(wide.m_Items[i].m_nAmount, -1) << i;
    }
    EXPECT_EQ(wide.m_Items[0].m_nUnitPrice, -1);
    EXPECT_EQ(wide.m_nTotal, -1);
}

TEST(BHSyoumou, SandAtOneMetreTakesTheLargeRod) {
    testing_support::TestHost host;
    CNVUtiwakeList sheet = Sheet(1, 1000.0);
    ExpectRow(sheet.m_Items[1], {"ボーリングロッド損耗費", "φ150×3m", "本", 0.011, 260000, 2860, ""});
}

TEST(BHSyoumou, AmountsAreCutToYenAndNoRowMeansNoTotal) {
    testing_support::TestHost host;
    {
        CNVTankaSupply14 prices(TRUE);
        prices.m_nBentonite = 5000;
    }
    {
        CNVBHBuga table(TRUE);
        table.m_dWear2[2][0] = 0.0001;  // bentonite of clay, 450-600 mm
    }
    // 0.0001 x 5000 is 0.5 yen, which cutting turns into 0 where rounding would give 1.
    EXPECT_EQ(Sheet(2, 450.0).m_Items[2].m_nAmount, 0);
    // No soil row, and the undrilled row: no rows and no total.
    CNVUtiwakeList none = Sheet(-1, 450.0);
    EXPECT_EQ(none.m_nRowCount, 0);
    EXPECT_EQ(none.m_nTotal, -1);
    EXPECT_EQ(none.m_strCaption, "(1m当り)");
    EXPECT_EQ(Sheet(7, 450.0).m_nRowCount, 0);
}

}  // namespace
