// The estimates of kinds 8 and 9 through the calculation document.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "boring_fixtures.h"
#include "common/temp_dir.h"
#include "engine/money_work.h"

namespace {

using testing_support::TestHost;
using namespace boring_testing;

// H-section piles over 0-5 m clay and 5-30 m of a second soil.
struct Site {
    TestHost host;
    std::vector<std::unique_ptr<CNVPileData>> piles;
    CNVPileDataArray array;
    CNVMoneyWork doc;

    CNVPileData* Add(int h, double t1, double t2, double unitMass) {
        piles.push_back(std::make_unique<CNVPileData>());
        CNVPileData* p = piles.back().get();
        p->m_nH = p->m_nB = h;
        p->m_dT1 = t1;
        p->m_dT2 = t2;
        p->m_dUnitMassH = unitMass;
        p->m_dLength = 20.0;
        p->m_dHeadDepth = 0.0;
        p->m_dSpacing = 2.0;
        p->m_dGradeQty[0] = 1.0;
        array.push_back(p);
        return p;
    }
    void Run(int kind, int secondSoil, int other) {
        SekisanJouken j;
        j.m_nSekisanKind = kind;
        j.m_nSoilKind[0] = 1;
        j.m_dLayerDepth[0] = 5.0;
        j.m_nSoilKind[1] = secondSoil;
        j.m_dLayerDepth[1] = 30.0;
        j.m_dSteelLength = 10.0;
        j.m_nRegion = 1;
        j.m_nMachineMoving = 1;
        j.m_bOtherMethod = static_cast<signed char>(other);
        array.m_nPileKind = 1;
        doc.ResetWork();
        doc.SetSekisanJouken(j);
        doc.SetPileArray(array);
        doc.CalculateAll();
    }
    const CNVCostBreakdown& Breakdown(int i) const { return *doc.m_BreakdownArray.GetAtOrNull(i); }
};

// Kind 8: the worked boring pile gets its whole breakdown and its days; an
// H-400 (565.7 mm) is out of this method's range, unpriced and sorted last.
TEST(BoringDocument, KindEightPricesAndSortsOutOfRangeLast) {
    Site s;
    s.Add(400, 13.0, 21.0, 172.0);
    s.Add(250, 9.0, 14.0, 72.4);
    s.Run(8, 3, 0);
    const CNVCostBreakdown& out = s.Breakdown(0);
    EXPECT_EQ(out.m_strTitle, CNVMoneyWork::GetBoringTitle());
    EXPECT_EQ(out.m_strOuterLabel, "杭長又は削孔径が範囲外です");
    EXPECT_EQ(out.m_nCostPerPile, -1);
    const CNVCostBreakdown& bd = s.Breakdown(1);
    EXPECT_EQ(bd.m_nCostPerPile, 1079043);
    EXPECT_EQ(bd.m_nCostPerWidth, 539521);
    EXPECT_EQ(bd.GetSize(), 11);
    const CNVPileInfo* info = s.doc.m_InfoArray.GetAtOrNull(1);
    EXPECT_DOUBLE_EQ(info->m_dTime[0], 0.90);
    EXPECT_DOUBLE_EQ(info->m_dTime[1], 2.60);
    EXPECT_DOUBLE_EQ(info->m_dTime[4], 0.47);
    EXPECT_DOUBLE_EQ(info->m_dTime[6], 0.20);
    EXPECT_EQ(s.doc.m_InfoArray.GetAtOrNull(0)->m_dTime[1], -1.0);
    EXPECT_EQ(s.piles[1]->m_dDrillDiameter, 450.0);
    for (int k = 0; k < 4; k += 2) {
        EXPECT_EQ(s.doc.m_OrderArray.GetAtOrNull(0)->m_nIndex[k], 1) << k;
        EXPECT_EQ(s.doc.m_OrderArray.GetAtOrNull(1)->m_nIndex[k], 0) << k;
    }
}

// Kind 9 with the switch on: the 353.6 mm pile by the ministry's method, the
// 602.1 mm one by the association's. With the switch off the ministry's
// table has no H-section of that size: every line, no price.
TEST(BoringDocument, KindNineSendsLargePilesToTheAssociation) {
    Site s;
    s.Add(250, 9.0, 14.0, 72.4);
    s.Add(450, 0.0, 0.0, 0.0)->m_nB = 400;  // diagonal 602.1 mm
    s.Run(9, 2, 1);
    EXPECT_EQ(s.Breakdown(0).m_strTitle, CNVMoneyWork::GetDownTitle());
    EXPECT_EQ(s.Breakdown(0).m_nCostPerPile, 709856);
    EXPECT_EQ(s.Breakdown(1).m_strTitle, CNVMoneyWork::GetMDownTitle());
    EXPECT_NE(Find(s.Breakdown(1), "杭打機運転"), nullptr);
    EXPECT_EQ(s.piles[1]->m_dDrillDiameter, 660.0);

    s.Run(9, 2, 0);
    EXPECT_EQ(s.Breakdown(1).m_strTitle, CNVMoneyWork::GetDownTitle());
    EXPECT_EQ(s.Breakdown(1).m_nCostPerPile, -1);
    EXPECT_EQ(Find(s.Breakdown(1), "世話役")->m_dQuantity, -1.0);
}

}  // namespace
