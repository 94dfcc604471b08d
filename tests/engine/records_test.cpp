/*
 * Checks the plain records and formulas of the engine: detail sheets with their total row, the
 * cost breakdown that owns its lines, joint counts, section geometry and fill volumes. Sheets are
 * filled through SetLine, and the caller advances the row counter before AddTotalLine closes the
 * sheet. A figure that cannot be worked out is expected as -1, so many cases separate that marker
 * from a real zero, a sum or a small volume.
 */
#include <gtest/gtest.h>

#include "engine/breakdown.h"
#include "engine/geometry.h"
#include "engine/volume.h"

namespace {

CNVUtiwake SheetWithAmounts(std::initializer_list<int> amounts) {
    CNVUtiwake sheet(-1, -1.0);
    sheet.m_strUnit = "m";
    for (int a : amounts) {
        // SetLine does not advance the row counter, so it is raised here by hand; otherwise the
        // next amount would go to the same row.
        EXPECT_TRUE(sheet.SetLine(1, "row", "", "m", 10, 1.0, a, ""));
        ++sheet.m_nRows;
    }
    return sheet;
}

TEST(UtiwakeSheet, EmptySheetHasNoTotal) {
    CNVUtiwake sheet = SheetWithAmounts({});
    sheet.AddTotalLine("m", 1.0);
    EXPECT_EQ(sheet.m_List.m_nTotal, -1);
    EXPECT_EQ(sheet.m_List.m_nRowCount, 0);
    // The caption is written even though the sheet has no rows to add up.
    EXPECT_EQ(sheet.m_List.m_strCaption, "(m当り)");
}

TEST(UtiwakeSheet, TotalRowSumsAndMissingAmountSpoilsIt) {
    CNVUtiwake ok = SheetWithAmounts({100, 250, 50});
    ok.AddTotalLine("本", 2.0);
    EXPECT_EQ(ok.m_List.m_nTotal, 400);
    EXPECT_EQ(ok.m_List.m_nRowCount, 3);
    // The counter m_nRows includes the total row, while m_nRowCount above stays at the three rows
    // that were summed.
    EXPECT_EQ(ok.m_nRows, 4);
    const CNVUtiwakeItem& total = ok.m_List.m_Items[3];
    EXPECT_EQ(total.m_strName, "計");
    EXPECT_EQ(total.m_strUnit, "本");
    EXPECT_EQ(total.m_nUnitPrice, -1);
    EXPECT_EQ(total.m_dQuantity, 2.0);
    EXPECT_EQ(total.m_nAmount, 400);

    // The -1 in the middle stands for an amount that is not known. The total must become -1 as
    // well, neither 149 from adding the marker nor 150 from skipping it.
    CNVUtiwake bad = SheetWithAmounts({100, -1, 50});
    bad.AddTotalLine("m", 1.0);
    EXPECT_EQ(bad.m_List.m_nTotal, -1);
}

TEST(UtiwakeSheet, NineteenRowsTakeTheTotalAsRowTwentyAndNoMore) {
    CNVUtiwake sheet(-1, -1.0);
    for (int i = 0; i < 19; ++i) {
        ASSERT_TRUE(sheet.SetLine(0, "r", "", "", 1, 1.0, 1, ""));
        ++sheet.m_nRows;
    }
    // The refused row carries 1000, so it would show at once if it reached the sum: the total
    // would be 1019 instead of 19.
    EXPECT_FALSE(sheet.SetLine(0, "extra", "", "", 1, 1.0, 1000, ""));
    ++sheet.m_nRows;  // a builder that advances anyway
    sheet.AddTotalLine("m", 1.0);
    EXPECT_EQ(sheet.m_List.m_nRowCount, 19);
    EXPECT_EQ(sheet.m_List.m_Items[19].m_strName, "計");
    EXPECT_EQ(sheet.m_List.m_nTotal, 19);
}

TEST(CostBreakdown, CopyIsDeepAndResetForgetsEverything) {
    CNVCostBreakdown a;
    auto line = std::make_unique<CNVBreakdownLine>();
    line->m_strName = "杭材費";
    line->m_Detail.m_nRowCount = 2;
    line->m_Detail.m_Items[1].m_nAmount = 7;
    a.Add(std::move(line));
    a.m_nCostPerPile = 1000;
    a.m_nOuterResult[6] = -3;
    a.m_strOuterLabel = "SCW-CF";
    a.m_strTitle = "t";

    CNVCostBreakdown b(a);
    // The original is changed after the copy. If the two breakdowns shared their lines, the new
    // name would show in b.
    a.GetAt(0)->m_strName = "changed";
    ASSERT_EQ(b.GetSize(), 1);
    EXPECT_EQ(b.GetAt(0)->m_strName, "杭材費");
    EXPECT_EQ(b.GetAt(0)->m_Detail.m_Items[1].m_nAmount, 7);
    EXPECT_EQ(b.m_nOuterResult[6], -3);
    EXPECT_EQ(b.m_strOuterLabel, "SCW-CF");
    EXPECT_EQ(b.GetAtOrNull(1), nullptr);

    b.Reset();
    EXPECT_EQ(b.GetSize(), 0);
    EXPECT_EQ(b.m_nCostPerPile, -1);
    EXPECT_EQ(b.m_nCostPerWidth, -1);
    EXPECT_EQ(b.m_nOuterResult[6], -1);
    EXPECT_TRUE(b.m_strOuterLabel.empty());
    EXPECT_TRUE(b.m_strTitle.empty());
}

TEST(Geometry, JointCount) {
    struct Case {
        double length, segment;
        int joints;
    } cases[] = {
        {12.0, 12.0, 0}, {12.1, 12.0, 1}, {24.0, 12.0, 1}, {24.5, 12.0, 2},   {36.0, 12.0, 2},
        {24.6, 8.2, 2},  {5.0, 12.0, 0},  {12.0, 0.0, -1}, {12.0, -12.0, -1},
    };
    // In double arithmetic 24.6 / 8.2 comes out slightly above 3, so a bare round-up would give
    // four segments and three joints instead of two. A segment length of zero or less gives -1.
    for (const Case& c : cases)
        EXPECT_EQ(CNVJointCount().Count(c.length, c.segment), c.joints) << c.length << " / " << c.segment;
    // The outline of the H section is 2 x 0.3 + 4 x 0.2 = 1.4, with the flange width counted four
    // times.
    EXPECT_DOUBLE_EQ(CNVGeometry().HSectionPerimeter(0.3, 0.2), 1.4);
    EXPECT_DOUBLE_EQ(CNVGeometry().Diagonal(3.0, 4.0), 5.0);
}

TEST(Volume, PileAndHoleFilling) {
    // Diameters are in millimetres and the length in metres: 0.508² x π/4 x 10 = 2.0268, rounded
    // to 2.03.
    EXPECT_DOUBLE_EQ(CNVPileFillVolume(508.0, 10.0, 0, 600.0).FillVolume(1.0, 0.0), 2.03);
    // Type 1 fills the whole hole.
    EXPECT_DOUBLE_EQ(CNVPileFillVolume(424.3, 10.0, 1, 600.0).FillVolume(1.0, 0.0), 2.83);
    // The inner member is deducted; more than the circle gives no volume.
    EXPECT_DOUBLE_EQ(CNVPileFillVolume(508.0, 10.0, 2, 600.0).FillVolume(1.0, 0.5), 1.53);
    EXPECT_EQ(CNVPileFillVolume(508.0, 10.0, 2, 600.0).FillVolume(1.0, 3.0), -1.0);
    EXPECT_DOUBLE_EQ(CNVPileFillVolume(508.0, 10.0, 0, 600.0).FillVolumeLoss(0.1, 0.0), 2.23);

    CNVHoleFillVolume hole(508.0, 10.0, 600.0);
    // The ring between 600 and 508 mm is 0.8006 m³ over 10 m. With a loss of 0.1 it becomes
    // 0.8807, hence 0.88.
    EXPECT_DOUBLE_EQ(hole.AnnulusVolumeWithLoss(0.1), 0.88);
    EXPECT_DOUBLE_EQ(hole.AnnulusVolumeLoss(0.1), 0.88);
    EXPECT_DOUBLE_EQ(hole.AnnulusVolume(1.0), 0.80);
    EXPECT_DOUBLE_EQ(hole.CircleVolume(1.0), 2.03);
    // Swapped diameters give a negative ring volume, which is a computed result and not the -1
    // marker.
    EXPECT_DOUBLE_EQ(CNVHoleFillVolume(600.0, 10.0, 508.0).AnnulusVolume(1.0), -0.80);
    // A missing size gives no volume rather than a tiny one.
    EXPECT_EQ(CNVHoleFillVolume(-1.0, 10.0, 600.0).CircleVolume(1.0), -1.0);
    CNVVolumeBase base(508.0, 10.0, 0, 600.0);
    EXPECT_EQ(base.GetResult(), -1.0);
    EXPECT_EQ(base.CircleVolume(1.0), -1.0);
}

}  // namespace
