// The sample sites as a user first sees them: one pile of each site under
// each method that prices it, with the built-in tables, to the yen of a hand
// calculation of every cost line (quantities rounded where each method rounds
// them, amounts cut to yen, the sundries bases, the total and the cost per
// metre of width). A few rows change the site's conditions to reach the lines
// that only some conditions add.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/examples.h"
#include "common/temp_dir.h"
#include "engine/money_work.h"
#include "host/site_file.h"

namespace {

struct Worked {
    const char* site;
    int kind;
    int pile;  // in the site file
    const char* change;
    std::function<void(Site&)> setup;
    std::string title;
    int perPile, perWidth;
};

void Soils(Site& s, std::initializer_list<int> codes) {
    int i = 0;
    for (int c : codes) s.conditions.m_nSoilKind[i++] = c;
}

CNVPileData& Pile(Site& s, int i) { return *s.array[static_cast<size_t>(i)]; }

// Hokkaido prices, lifted limits, the third layer down to 50 m, and piles 0
// and 3 of the single-pipe site made 38 m and 32 m long.
void LongPiles(Site& s) {
    s.conditions.m_nRegion = 4;
    s.conditions.m_bLiftLimits = 1;
    s.conditions.m_dLayerDepth[2] = 50.0;
    Pile(s, 0).m_dLength = 38.0;
    Pile(s, 3).m_dLength = 32.0;
}

// Screw joints, concrete filling and the boring machine moved by crane.
void ScrewConcreteCrane(Site& s) {
    s.conditions.m_nJointType = 1;
    s.conditions.m_nFilling = 1;
    s.conditions.m_nMachineMoving = 1;
}

// The first pile of the double-pipe site in soils that BH drills at 800 mm,
// one site joint in each pipe, the machine moved by truck crane.
void BHDoublePipe(Site& s) {
    Soils(s, {1, 2, 4, 2});
    s.conditions.m_byJointCount1 = 1;
    s.conditions.m_byJointCount2 = 1;
    s.conditions.m_nMachineMoving = 1;
}

std::vector<Worked> Rows() {
    auto none = [](Site&) {};
    const std::string kani = CNVMoneyWork::GetKaniTitle(), boring = CNVMoneyWork::GetBoringTitle(),
                      down = CNVMoneyWork::GetDownTitle(), mdown = CNVMoneyWork::GetMDownTitle(),
                      bh = CNVMoneyWork::GetBHTitle(), sinso = CNVMoneyWork::GetSinsoTitle();
    return {
        {"single_pipe", 0, 0, "", none, kani, 1512283, 1008000},
        {"double_pipe", 0, 0, "large drilling prices", none, kani, 4010934, 1604000},
        {"h_section", 0, 0, "", none, kani, 588853, 392000},
        {"pipe_with_h", 0, 0, "", none, kani, 2131391, 1065500},
        {"single_pipe", 0, 0, "long", LongPiles, kani, 4256666, 2837333},
        {"single_pipe", 0, 3, "long, large drilling prices", LongPiles, kani, 7380292, 2460000},

        // The cost per width divides the total itself.
        {"single_pipe", 8, 0, "", none, boring, 1156280, 770853},
        {"single_pipe", 8, 1, "", none, boring, 1523891, 761945},
        {"h_section", 8, 0, "", none, boring, 459531, 306354},
        {"pipe_with_h", 8, 0, "", none, boring, 1485599, 742799},
        {"single_pipe", 8, 1, "screw joints, concrete, crane", ScrewConcreteCrane, boring, 1725714, 862857},
        {"single_pipe", 8, 0, "long: days of 35 m", LongPiles, boring, 3295226, 2196817},
        {"double_pipe", 8, 0, "soils, site joints of both pipes, truck crane", BHDoublePipe, bh, 2244962, 897600},
        {"double_pipe", 8, 0, "the same with screw joints of grade 490",
         [](Site& s) {
             BHDoublePipe(s);
             s.conditions.m_nJointType = 1;
             Pile(s, 0).m_dGradeQty[0] = 0.0;
             Pile(s, 0).m_dGradeQty[1] = 1.0;
         },
         bh, 2503528, 1001200},

        {"single_pipe", 9, 0, "crane method", none, down, 1217652, 811333},
        {"single_pipe", 9, 1, "two compressors", none, down, 1630905, 815000},
        {"h_section", 9, 0, "", none, down, 356789, 237333},
        {"pipe_with_h", 9, 0, "", none, down, 1425972, 712500},
        {"single_pipe", 9, 1, "boring-machine method, screw joints, concrete",
         [](Site& s) {
             ScrewConcreteCrane(s);
             s.conditions.m_bCraneOnSite = 0;
         },
         down, 1523670, 761500},
        {"single_pipe", 9, 0, "long: the longest length class", LongPiles, down, 2629436, 1752666},
        {"single_pipe", 9, 3, "", none, mdown, 2618921, 872666},
        {"double_pipe", 9, 0, "inner pipe deducted", none, mdown, 1960890, 784000},
        {"single_pipe", 9, 3, "long: the longest classes", LongPiles, mdown, 4220308, 1406666},

        {"rc_shaft", 10, 0, "", none, sinso, 2910604, 970000},
        {"rc_shaft", 10, 2, "no excavator: derrick", [](Site& s) { s.conditions.m_nExcavatorAccess = 0; }, sinso,
         6847447, 1369400},
        {"rc_shaft", 10, 0, "900 mm in soils, one joint",
         [](Site& s) {
             Soils(s, {1, 3, 2, 2});
             s.conditions.m_byJointCount1 = 1;
             Pile(s, 0).m_dOuterDiameter = 900.0;
         },
         bh, 1166080, 388666},
    };
}

TEST(SampleSites, PricedToTheYenOfTheHandCalculation) {
    testing_support::TestHost host;
    for (const Worked& w : Rows()) {
        SCOPED_TRACE(std::string(w.site) + " kind " + std::to_string(w.kind) + " pile " + std::to_string(w.pile) + " " +
                     w.change);
        Site site;
        ASSERT_TRUE(testing_support::LoadExample(MAVO_EXAMPLES, w.site, site));
        site.conditions.m_nSekisanKind = w.kind;
        w.setup(site);
        CNVMoneyWork doc;
        doc.ResetWork();
        doc.SetSekisanJouken(site.conditions);
        doc.SetPileArray(site.array);
        doc.CalculateAll();
        const CNVCostBreakdown* bd = nullptr;
        for (int row = 0; row < doc.m_PileArray.GetSize(); ++row)
            if (doc.m_PileArray[static_cast<size_t>(row)] == &Pile(site, w.pile))
                bd = doc.m_BreakdownArray.GetAtOrNull(row);
        ASSERT_NE(bd, nullptr);
        EXPECT_EQ(bd->m_strTitle, w.title);
        EXPECT_EQ(bd->m_nCostPerPile, w.perPile);
        EXPECT_EQ(bd->m_nCostPerWidth, w.perWidth);
    }
}

}  // namespace
