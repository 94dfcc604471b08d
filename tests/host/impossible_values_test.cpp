// A careless host hands over values no pile can have, in a pile or in the
// conditions. Whichever method estimates the pile, it stays listed and
// unpriced, and no line carries a negative quantity or amount.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/examples.h"
#include "common/temp_dir.h"
#include "engine/money_work.h"
#include "host/site_file.h"

namespace {

// A method's way in: a sample site, an estimation kind and a pile that the
// method prices there.
struct Route {
    const char* site;
    int kind;
    int pile;
    std::string title;
    std::function<void(Site&, CNVPileData&)> setup;
};

// Rock drilled above 600 mm has no BH rates: the BH piles stand in soils
// 1-3.
void SoftLayers(Site& s, CNVPileData&) {
    const int soils[] = {1, 2, 3, 3};
    for (int i = 0; i < 4; ++i) s.conditions.m_nSoilKind[i] = soils[i];
}

std::vector<Route> Routes() {
    auto none = [](Site&, CNVPileData&) {};
    auto bhSteel = [](Site& s, CNVPileData& p) {
        SoftLayers(s, p);
        s.conditions.m_byJointCount1 = 1;
    };
    auto bhRC = [](Site& s, CNVPileData& p) {
        SoftLayers(s, p);
        p.m_dOuterDiameter = 1000.0;
    };
    return {
        {"single_pipe", 0, 0, CNVMoneyWork::GetKaniTitle(), none},
        {"h_section", 0, 1, CNVMoneyWork::GetKaniTitle(), none},
        {"double_pipe", 0, 0, CNVMoneyWork::GetKaniTitle(), none},
        {"single_pipe", 8, 0, CNVMoneyWork::GetBoringTitle(), none},
        {"single_pipe", 8, 3, CNVMoneyWork::GetBHTitle(), bhSteel},
        {"single_pipe", 9, 0, CNVMoneyWork::GetDownTitle(), none},
        {"single_pipe", 9, 3, CNVMoneyWork::GetMDownTitle(), none},
        {"rc_shaft", 10, 1, CNVMoneyWork::GetSinsoTitle(), none},
        {"rc_shaft", 10, 0, CNVMoneyWork::GetBHTitle(), bhRC},
    };
}

// Estimates the site as the host's report does; the breakdown of the pile
// (a host pile is still listed, whatever its values).
const CNVCostBreakdown* Estimate(CNVMoneyWork& doc, Site& site, const CNVPileData& pile) {
    doc.ResetWork();
    doc.SetSekisanJouken(site.conditions);
    doc.SetPileArray(site.array);
    doc.CalculateAll();
    for (int row = 0; row < doc.m_PileArray.GetSize(); ++row)
        if (doc.m_PileArray[static_cast<size_t>(row)] == &pile) return doc.m_BreakdownArray.GetAtOrNull(row);
    ADD_FAILURE() << "the pile is not listed";
    return nullptr;
}

struct Case {
    const char* what;
    std::function<void(Site&, CNVPileData&)> change;
    // A line that reads the value: where the method has lines of this name,
    // one shows without quantity and amount.
    const char* line = nullptr;
    enum Scope { kAll, kSteel, kSimple, kNotHSection } scope = kAll;
    bool Applies(const Route& r, const Site& site) const {
        bool steel = site.array.m_nPileKind != 4;
        switch (scope) {
        case kSteel: return steel;
        case kSimple: return r.kind == 0;
        // The document fills H-section piles with mortar whatever the code.
        case kNotHSection: return site.array.m_nPileKind != 1 && site.array.m_nPileKind != 2;
        default: return true;
        }
    }
};

// The unit mass of the member the pile is priced by.
double& OwnUnitMass(Site& s, CNVPileData& p) { return s.array.m_nPileKind == 1 ? p.m_dUnitMassH : p.m_dUnitMassOuter; }

std::vector<Case> Cases() {
    auto kind = [](int k) { return [k](Site& s, CNVPileData&) { s.array.m_nPileKind = k; }; };
    auto member = [](double CNVPileData::*m, double v) { return [m, v](Site&, CNVPileData& p) { p.*m = v; }; };
    return {
        {"pile length 0", member(&CNVPileData::m_dLength, 0.0)},
        {"pile length -12", member(&CNVPileData::m_dLength, -12.0)},
        {"pile kind 5", kind(5), "杭材費"},
        {"pile kind -1", kind(-1), "杭材費"},
        {"filling code 2", [](Site& s, CNVPileData&) { s.conditions.m_nFilling = 2; }, "中詰材料", Case::kNotHSection},
        {"joint type 2", [](Site& s, CNVPileData&) { s.conditions.m_nJointType = 2; }, "溶接工"},
        {"joint type -1", [](Site& s, CNVPileData&) { s.conditions.m_nJointType = -1; }, "溶接工"},
        {"steel length 0", [](Site& s, CNVPileData&) { s.conditions.m_dSteelLength = 0.0; }, "溶接費", Case::kSimple},
        {"steel length -1", [](Site& s, CNVPileData&) { s.conditions.m_dSteelLength = -1.0; }, "溶接費", Case::kSimple},
        {"unit mass -229", [](Site& s, CNVPileData& p) { OwnUnitMass(s, p) = -229.0; }, "杭材費"},
        {"H unit mass -50", member(&CNVPileData::m_dUnitMassH, -50.0)},
        {"inner unit mass -80", member(&CNVPileData::m_dUnitMassInner, -80.0)},
        {"outer volume -0.02", member(&CNVPileData::m_dVolumeOuter, -0.02)},
        {"H volume -0.01", member(&CNVPileData::m_dVolumeH, -0.01)},
        {"inner volume -0.01", member(&CNVPileData::m_dVolumeInner, -0.01)},
        {"outer diameter -508", member(&CNVPileData::m_dOuterDiameter, -508.0)},
        {"inner diameter -300", member(&CNVPileData::m_dInnerDiameter, -300.0)},
        {"outer thickness -9", member(&CNVPileData::m_dOuterThickness, -9.0)},
        {"inner thickness -9", member(&CNVPileData::m_dInnerThickness, -9.0)},
        {"web thickness -9", member(&CNVPileData::m_dT1, -9.0)},
        {"flange thickness -14", member(&CNVPileData::m_dT2, -14.0)},
        {"H -300", [](Site&, CNVPileData& p) { p.m_nH = -300; }},
        {"B -300", [](Site&, CNVPileData& p) { p.m_nB = -300; }},
        {"grade quantity -1.5", [](Site&, CNVPileData& p) { p.m_dGradeQty[0] = -1.5; }},
        {"rebar mass -2.8", member(&CNVPileData::m_dRebarMass, -2.8), "鉄筋"},
        // -1.0 is no value, also where the host's marker is another: a
        // quantity the method needs is then missing, never negative.
        {"unit mass -1.0 beside the marker -9.0",
         [](Site& s, CNVPileData& p) {
             p.m_dNull = -9.0;
             OwnUnitMass(s, p) = -1.0;
         },
         "杭材費", Case::kSteel},
    };
}

// The route's sample site with its pile prepared, or a fatal failure.
void Load(const Route& route, Site& site, CNVPileData*& pile) {
    ASSERT_TRUE(testing_support::LoadExample(MAVO_EXAMPLES, route.site, site));
    ASSERT_LT(route.pile, site.array.GetSize()) << route.site;
    pile = site.array[static_cast<size_t>(route.pile)];
    site.conditions.m_nSekisanKind = route.kind;
    route.setup(site, *pile);
}

// The route's pile as it is, priced by the route's method, then with each
// impossible value in turn.
void CheckRoute(const Route& route) {
    SCOPED_TRACE(std::string(route.site) + " kind " + std::to_string(route.kind) + " " + route.title);
    {
        Site site;
        CNVPileData* p = nullptr;
        ASSERT_NO_FATAL_FAILURE(Load(route, site, p));
        CNVPileData& pile = *p;
        CNVMoneyWork doc;
        const CNVCostBreakdown* bd = Estimate(doc, site, pile);
        ASSERT_NE(bd, nullptr);
        ASSERT_EQ(bd->m_strTitle, route.title);
        ASSERT_GT(bd->m_nCostPerPile, 0);
    }
    for (const Case& c : Cases()) {
        Site site;
        CNVPileData* p = nullptr;
        ASSERT_NO_FATAL_FAILURE(Load(route, site, p));
        CNVPileData& pile = *p;
        if (!c.Applies(route, site)) continue;
        SCOPED_TRACE(c.what);
        c.change(site, pile);
        CNVMoneyWork doc;
        const CNVCostBreakdown* bd = Estimate(doc, site, pile);
        ASSERT_NE(bd, nullptr);
        EXPECT_EQ(bd->m_nCostPerPile, -1);
        EXPECT_EQ(bd->m_nCostPerWidth, -1);
        bool has = false, unquantified = false;
        for (int i = 0; i < bd->GetSize(); ++i) {
            const CNVBreakdownLine* l = bd->GetAt(i);
            EXPECT_GE(l->m_nAmount, -1) << l->m_strName;
            EXPECT_TRUE(l->m_dQuantity == -1.0 || l->m_dQuantity >= 0.0) << l->m_strName << " " << l->m_dQuantity;
            for (int k = 0; k < l->m_Detail.m_nRowCount; ++k) EXPECT_GE(l->m_Detail.m_Items[k].m_nAmount, -1);
            if (c.line && l->m_strName.rfind(c.line, 0) == 0) {
                has = true;
                unquantified = unquantified || (l->m_dQuantity == -1.0 && l->m_nAmount == -1);
            }
        }
        EXPECT_TRUE(!has || unquantified) << c.line;
        if (bd->GetSize() > 0) {
            EXPECT_EQ(bd->GetAt(bd->GetSize() - 1)->m_nAmount, -1) << "total line";
        }
        // No negative mass or volume goes back to the host.
        for (double v : {pile.m_dMassOuter, pile.m_dMassH, pile.m_dMassInner, pile.m_dPileVolumeOuter,
                         pile.m_dPileVolumeH, pile.m_dPileVolumeInner})
            EXPECT_TRUE(v == pile.m_dNull || v >= 0.0) << v;
    }
}

TEST(ImpossibleHostValues, LeaveThePileListedAndUnpricedInEveryMethod) {
    testing_support::TestHost host;
    for (const Route& route : Routes()) ASSERT_NO_FATAL_FAILURE(CheckRoute(route));
}

}  // namespace
