/*
 * Prices two piles that differ just in outer diameter and checks how the JSON rows show them: the
 * 1000 mm pile carries a pileInfo object with its times, the 2000 mm pile has none. Conditions and
 * piles go into the document first, CalculateAll prices them, and ComparisonRowsJson then reads
 * both.
 */
#include <gtest/gtest.h>

#include "common/temp_dir.h"
#include "host/report.h"

namespace {

// Two reinforced-concrete piles of the deep-foundation kind: the 1000 mm one
// goes to the BH method, the 2000 mm one to the deep-foundation method.
TEST(ReportJson, BHRowsCarryTheirInformationRecord) {
    testing_support::TestHost host;
    CNVPileData small, large;
    for (CNVPileData* p : {&small, &large}) {
        p->m_dGradeQty[0] = 10.0;
        p->m_dRebarMass = 1.5;
        p->m_dLength = 10.0;
        p->m_dHeadDepth = 0.0;
        p->m_dSpacing = 2.0;
    }
    small.m_dOuterDiameter = 1000.0;
    large.m_dOuterDiameter = 2000.0;
    CNVPileDataArray piles;
    piles.m_nPileKind = 4;
    piles.push_back(&small);
    piles.push_back(&large);

    CNVMoneyWork doc;
    doc.ResetWork();
    // j is a separate object, so its edits count once SetSekisanJouken hands them back, which has
    // to come before CalculateAll.
    SekisanJouken j = doc.GetSekisanJouken();
    j.m_nSekisanKind = 10;
    j.m_nSoilKind[0] = 1;
    j.m_dLayerDepth[0] = 20.0;
    j.m_byJointCount1 = 2;
    j.m_nLinerThickness = 2;
    doc.SetSekisanJouken(j);
    doc.SetPileArray(piles);
    doc.CalculateAll();

    Json rows = ComparisonRowsJson(doc, piles);
    ASSERT_EQ(rows.size(), 2u);
    int seen = 0;
    for (const Json& row : rows) {
        if (row["pileIndex"] == 1) {
            EXPECT_EQ(row["m_strTitle"], CNVMoneyWork::GetSinsoTitle());
            EXPECT_FALSE(row.contains("pileInfo"));
            ++seen;
            continue;
        }
        EXPECT_EQ(row["m_strTitle"], CNVMoneyWork::GetBHTitle());
        EXPECT_EQ(row["m_nCostPerPile"], 876070);
        ASSERT_TRUE(row.contains("pileInfo"));
        const Json& info = row["pileInfo"];
        EXPECT_EQ(info["m_nJointCount"], 2);
        EXPECT_EQ(info["m_nMachineClass"], 0);
        // The six times that are not -1 add up to 857: 150 + 420 + 108 + 36 + 68 + 75. Over a day
        // of 5 hours, or 300 minutes, that gives about 2.86 days.
        EXPECT_DOUBLE_EQ(info["m_dDays"][0].get<double>(), 857.0 / 300.0);
        EXPECT_EQ(info["m_dDays"].size(), 4u);
        EXPECT_EQ(info["m_dTotalTime"], 857.0);
        EXPECT_EQ(info["m_dHoursPerDay"], 5.0);
        EXPECT_EQ(info["m_dSubTotal"], 681.0);
        EXPECT_EQ(info["m_dTime"], Json({150.0, 420.0, 108.0, 36.0, 68.0, 75.0, -1.0}));
        EXPECT_EQ(info["m_dBlank"], -1.0);
        ++seen;
    }
    EXPECT_EQ(seen, 2);
}

}  // namespace
