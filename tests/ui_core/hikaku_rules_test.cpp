#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/core/comparison_table.h"
#include "ui/core/hikaku_rules.h"

namespace {

// A document with piles whose results are set by hand: pile i has the cost
// costs[i], and display order 1 shows the piles in the order given.
struct DocFixture {
    explicit DocFixture(int n, int kind = 0) {
        doc.m_PileArray.m_nPileKind = kind;
        doc.m_BreakdownArray.SetSize(n);
        doc.m_OrderArray.SetSize(n);
        for (int i = 0; i < n; ++i) {
            piles.push_back(std::make_unique<CNVPileData>());
            doc.m_PileArray.push_back(piles.back().get());
            doc.m_BreakdownArray.SetAt(i, std::make_unique<CNVCostBreakdown>());
            auto order = std::make_unique<CNVPileOrder>();
            for (int& k : order->m_nIndex) k = i;
            doc.m_OrderArray.SetAt(i, std::move(order));
        }
    }
    // Display order 1 shows the piles in this order.
    void Order(const std::vector<int>& indexes) {
        for (std::size_t r = 0; r < indexes.size(); ++r) doc.m_OrderArray.GetAtOrNull(int(r))->m_nIndex[0] = indexes[r];
        doc.m_nSortMode = 1;
    }
    std::vector<int> Flags() const {
        std::vector<int> f;
        for (auto& p : piles) f.push_back(p->m_bPrint);
        return f;
    }

    CNVMoneyWork doc;
    std::vector<std::unique_ptr<CNVPileData>> piles;
};

TEST(PrintFlagClicks, FirstClickSelectsSecondTogglesOneToggleAGesture) {
    enum Ev { Press, Click, Key };
    struct Case {
        const char* what;
        int view;
        std::vector<std::pair<Ev, long>> events;
        std::vector<long> toggled;  // rows toggled, in order
    };
    const Case cases[] = {
        {"one click selects", 0, {{Press, 0}, {Click, 2}}, {}},
        {"second click toggles", 0, {{Press, 0}, {Click, 2}, {Press, 0}, {Click, 2}}, {2}},
        {"click elsewhere moves the selection", 0, {{Press, 0}, {Click, 2}, {Press, 0}, {Click, 3}}, {}},
        {"header row does nothing and keeps the selection",
         0,
         {{Press, 0}, {Click, 2}, {Press, 0}, {Click, 0}, {Press, 0}, {Click, 2}},
         {2}},
        // A press into column 1 of the selected row: LeaveCell, then Click.
        {"leave onto column 1, then click: one toggle",
         0,
         {{Press, 0}, {Click, 2}, {Press, 0}, {Click, 2}, {Click, 2}},
         {2}},
        // A double click: Click, DblClick and the Click of the second release.
        {"double click on a new row toggles once", 0, {{Press, 0}, {Click, 3}, {Click, 3}, {Click, 3}}, {3}},
        {"double click on the selected row toggles once",
         0,
         {{Press, 0}, {Click, 3}, {Press, 0}, {Click, 3}, {Click, 3}, {Click, 3}},
         {3}},
        {"F3 toggles at once", 0, {{Key, 4}}, {4}},
        {"rows past the piles never toggle", 0, {{Press, 0}, {Click, 6}, {Press, 0}, {Click, 6}}, {}},
        {"print-targets view never toggles", 1, {{Press, 0}, {Click, 2}, {Press, 0}, {Click, 2}, {Key, 2}}, {}},
    };
    for (const Case& c : cases) {
        CNVPrintFlagClicks clicks;
        std::vector<long> toggled;
        for (auto [ev, row] : c.events) {
            if (ev == Press) {
                clicks.BeginGesture();
            } else if (ev == Key) {  // F3: the active row is taken as the last click
                clicks.BeginGesture();
                clicks.m_nLastRow = int(row);
                if (clicks.Click(row, c.view, 5)) toggled.push_back(row);
            } else if (clicks.Click(row, c.view, 5)) {
                toggled.push_back(row);
            }
        }
        EXPECT_EQ(toggled, c.toggled) << c.what;
    }
}

TEST(PrintTargets, RulesActThroughTheDisplayOrder) {
    DocFixture f(5);
    f.Order({4, 3, 2, 1, 0});
    SetPrintFlagsByRows(f.doc, 3, 1);  // display rows 1-3 = piles 3, 2, 1
    EXPECT_EQ(f.Flags(), (std::vector<int>{0, 1, 1, 1, 0}));
    SetPrintFlagsByRows(f.doc, 4, 9);  // past the last row: the rows that are there
    EXPECT_EQ(f.Flags(), (std::vector<int>{1, 1, 1, 1, 0}));
    SetAllPrintFlags(f.doc, FALSE);
    EXPECT_EQ(f.Flags(), (std::vector<int>{0, 0, 0, 0, 0}));
    SetAllPrintFlags(f.doc, TRUE);
    EXPECT_EQ(f.Flags(), (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST(PrintTargets, ByStrengthTheLastPositiveGradeDecides) {
    DocFixture f(4);
    f.piles[0]->m_dGradeQty[0] = 1.0;                                  // 400 only
    f.piles[1]->m_dGradeQty[1] = 1.0;                                  // 490 only
    f.piles[2]->m_dGradeQty[0] = 1.0, f.piles[2]->m_dGradeQty[3] = 2;  // 400 and 570
    // pile 3 has no grade: keeps its flag
    for (auto& p : f.piles) p->m_bPrint = 1;
    SetPrintFlagsByStrength(f.doc, 1, 0, 1, 0);
    EXPECT_EQ(f.Flags(), (std::vector<int>{1, 0, 0, 1}));

    DocFixture rc(1, 4);
    rc.piles[0]->m_dGradeQty[1] = 1.0;
    rc.piles[0]->m_bPrint = 1;
    SetPrintFlagsByStrength(rc.doc, 0, 0, 0, 0);
    EXPECT_EQ(rc.Flags(), (std::vector<int>{1}));
}

TEST(PrintTargets, TableRowToDisplayRow) {
    DocFixture f(4);
    f.Order({3, 2, 1, 0});
    f.piles[2]->m_bPrint = 2;  // any flag but 0 is a print target
    f.piles[0]->m_bPrint = 1;
    struct Case {
        int view;
        long tableRow;
        int displayRow;
    };
    const Case cases[] = {
        {0, 1, 0},  {0, 4, 3},   {0, 5, -1},
        {0, 0, -1}, {0, -1, -1}, {1, 1, 1},  // first print target in display order: pile 2 in display row 1
        {1, 2, 3},                           // then pile 0 in display row 3
        {1, 3, -1}, {1, 0, -1},  {1, -1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DisplayRowOfTableRow(f.doc, c.view, c.tableRow), c.displayRow) << c.view << " " << c.tableRow;
    EXPECT_EQ(f.doc.GetSortedBreakdown(-1), nullptr);
    EXPECT_EQ(PileOfDisplayRow(f.doc, -1), nullptr);
}

TEST(PrintRowTexts, OneFixture) {
    DocFixture f(1);
    CNVPileData& p = *f.piles[0];
    p.m_dNull = -9999.0;  // the host's marker differs from the module's
    p.m_dGradeQty[1] = 2.0;
    p.m_dGradeQty[3] = 2.0;
    p.m_dOuterDiameter = 508.0;
    p.m_dOuterThickness = 12.0;
    p.m_dMassOuter = 2.34876;
    p.m_dUnitMassOuter = 146.8;
    p.m_dLength = -9999.0;
    p.m_dDrillLength = -1.0;
    p.m_dDrillDiameter = 550.0;
    p.m_dSpacing = 2.0;
    p.m_nH = 300;
    CNVCostBreakdown& bd = *f.doc.m_BreakdownArray.GetAtOrNull(0);
    bd.m_nCostPerPile = 12345678;
    bd.m_nCostPerWidth = -1;
    bd.m_strOuterLabel = "SKK400";
    std::vector<std::string> t;
    SetPrintRowTexts(f.doc, p, bd, t);
    ASSERT_EQ(t.size(), 28u);
    EXPECT_EQ(t[4], "490");  // the first positive grade
    EXPECT_EQ(t[5], " 550 ");
    EXPECT_EQ(t[6], "");  // the module's marker
    EXPECT_EQ(t[8], "");  // the host's marker
    EXPECT_EQ(t[9], "508.0");
    EXPECT_EQ(t[11], "2.349");
    EXPECT_EQ(t[15], "300");
    EXPECT_EQ(t[20], "2.0");
    EXPECT_EQ(t[21], "12,345");
    EXPECT_EQ(t[22], "");
    EXPECT_EQ(t[23], "    147     ");
    EXPECT_EQ(t[26], "SKK400");
    EXPECT_EQ(PrintRowsPerPage(0), 13);
    EXPECT_EQ(PrintRowsPerPage(3), 9);
}

// The cells of a row: costs in thousands of yen cut down with separators,
// the no-price marker empty; values the methods write tested against the
// module's marker, the host's against the host's.
TEST(ComparisonCells, FormatsOfOneRow) {
    DocFixture f(2);
    for (auto& p : f.piles) p->m_dNull = -9999.0;
    CNVPileData& p = *f.piles[0];
    p.m_dGradeQty[2] = 1.0;
    p.m_dOuterDiameter = 508.0, p.m_dOuterThickness = 9.0;
    p.m_dSpacing = 2.0, p.m_dLength = -9999.0;
    p.m_dDrillLength = -1.0, p.m_dDrillDiameter = -1.0;
    p.m_dUnitMassOuter = 110.7, p.m_dMassOuter = 1.7712;
    f.doc.m_BreakdownArray.GetAtOrNull(0)->m_nCostPerPile = 1234567;
    f.doc.m_BreakdownArray.GetAtOrNull(0)->m_nCostPerWidth = -1;
    std::vector<std::string> c = ComparisonCells(f.doc, 0);
    EXPECT_EQ(c[1], "508.0×9.0");
    EXPECT_EQ(c[2], " 520材");
    EXPECT_EQ(c[5], "");  // the host's marker
    EXPECT_EQ(c[6], "1,234");
    EXPECT_EQ(c[7], "");
    EXPECT_EQ(c[8], "");  // the module's marker
    EXPECT_EQ(c[9], "");
    EXPECT_EQ(c[10], "111");
    EXPECT_EQ(c[11], "1.771");
    EXPECT_EQ(ComparisonCells(f.doc, 1)[2], "");  // no positive grade
}

}  // namespace
