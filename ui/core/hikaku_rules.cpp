/*
 * Holds the decisions behind the comparison table that work on the document alone: when a click
 * toggles a print flag, which piles a command marks, which pile a table row stands for, and what a
 * printed row says. Display rows count from 0 and go through the sort order to reach a pile, while
 * table rows count from 1 and may skip piles that are not print targets. The flags live in the
 * piles themselves, so a change of sort order does not move them to other piles.
 */
#include "ui/core/hikaku_rules.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "data/numbers.h"
#include "platform/core/rounding.h"
#include "ui/core/comparison_table.h"

namespace {

template <class... Args>
std::string Printf(const char* format, Args... args) {
    char buf[128];
    std::snprintf(buf, sizeof buf, format, args...);
    return buf;
}

// A host unit mass laid out for a print column.
std::string UnitMassPrintText(double value) { return AdjustPointStr(NumToValidStr(value, 3), 7, 4); }

}  // namespace

// The row is compared with the previous click before it is remembered. With five piles, a click on
// row 3 returns FALSE, the next press on row 3 returns TRUE, and a double-click event of that same
// press returns FALSE because m_bToggled is already set. Rows of 0 or less leave the remembered
// row alone.
BOOL CNVPrintFlagClicks::Click(long row, int view, int pileCount) {
    if (row <= 0) return FALSE;
    BOOL toggle = view == kViewAllRows && row <= pileCount && row == m_nLastRow && !m_bToggled;
    if (toggle) m_bToggled = TRUE;
    m_nLastRow = int(row);
    return toggle;
}

CNVPileData* PileOfDisplayRow(const CNVMoneyWork& doc, int row) {
    return doc.m_PileArray.GetAtOrNull(doc.GetSortedIndex(row));
}

void SetAllPrintFlags(CNVMoneyWork& doc, BOOL on) {
    for (CNVPileData* pile : doc.m_PileArray)
        if (pile) pile->m_bPrint = on;
}

void SetPrintFlagsByStrength(CNVMoneyWork& doc, int flag400, int flag490, int flag520, int flag570) {
    if (doc.GetPileKind() == kPileRcShaft) return;
    const int flags[4] = {flag400, flag490, flag520, flag570};
    for (CNVPileData* pile : doc.m_PileArray) {
        if (!pile) continue;
        // No break here: a later grade overwrites an earlier one. A pile with quantities in the
        // first and third grades ends with flag520.
        for (int g = 0; g < 4; ++g)
            if (pile->m_dGradeQty[g] > 0.0) pile->m_bPrint = flags[g];
    }
}

void SetPrintFlagsByRows(CNVMoneyWork& doc, int from, int to) {
    if (from > to) std::swap(from, to);
    // The range is clamped to the piles that exist, so from 4 to -1 marks display rows 0 to 4.
    for (int row = std::max(from, 0); row <= to && row < doc.m_PileArray.GetSize(); ++row)
        if (CNVPileData* pile = PileOfDisplayRow(doc, row)) pile->m_bPrint = TRUE;
}

int DisplayRowOfTableRow(const CNVMoneyWork& doc, int view, long tableRow) {
    const int piles = doc.m_PileArray.GetSize();
    if (tableRow < 1 || tableRow > piles) return -1;
    if (view != kViewPrintTargets) return int(tableRow - 1);
    long seen = 0;
    for (int row = 0; row < piles; ++row) {
        const CNVPileData* pile = PileOfDisplayRow(doc, row);
        // The counter moves only on print targets. With flags 1, 0, 1, table row 2 is display row
        // 2.
        if (pile && pile->m_bPrint != 0 && ++seen == tableRow) return row;
    }
    return -1;
}

// Returns the grade number stored in the document, not its index, so 0 is free to mean none.
int FirstPositiveGrade(const CNVMoneyWork& doc, const CNVPileData& pile) {
    for (int g = 0; g < 4; ++g)
        if (pile.m_dGradeQty[g] > 0.0) return doc.m_Kani.m_nGrade[g];
    return 0;
}

int PrintRowsPerPage(int pileKind) {
    switch (pileKind) {
    case kPileSinglePipe:
    case kPileHSection:
    case kPileRcShaft: return 13;
    case kPilePipeWithH:
    case kPileDoublePipe: return 9;
    default: return INT_MAX;  // no forms: nothing to break
    }
}

// Entries 0 to 3 and 7 are not written here and keep what the caller put in them. The vector is
// only ever enlarged.
void SetPrintRowTexts(const CNVMoneyWork& doc, const CNVPileData& p, const CNVCostBreakdown& bd,
                      std::vector<std::string>& t) {
    if (t.size() < std::size_t(kPrintTextCount)) t.resize(kPrintTextCount);
    const double noValue = doc.m_Kani.m_dNoValue;
    const int grade = FirstPositiveGrade(doc, p);
    t[4] = grade ? FormatFixed(grade, 0, 0) : std::string();
    t[5] = AdjustPointNumBlank(p.m_dDrillDiameter, 4, 0, noValue);
    t[6] = AdjustPointNumBlank(p.m_dDrillLength, 6, 3, noValue);
    // The pile length is the host's: its own marker says it is not given.
    t[8] = AdjustPointNumBlank(p.m_dLength, 6, 3, p.m_dNull);
    t[9] = Printf("%.1f", p.m_dOuterDiameter);
    t[10] = Printf("%.1f", p.m_dOuterThickness);
    t[11] = Printf("%.3f", p.m_dMassOuter);
    t[12] = Printf("%.1f", p.m_dInnerDiameter);
    t[13] = Printf("%.1f", p.m_dInnerThickness);
    t[14] = Printf("%.3f", p.m_dMassInner);
    t[15] = Printf("%d", p.m_nH);
    t[16] = Printf("%d", p.m_nB);
    t[17] = Printf("%.1f", p.m_dT1);
    t[18] = Printf("%.1f", p.m_dT2);
    t[19] = Printf("%.3f", p.m_dMassH);
    t[20] = Printf("%.1f", p.m_dSpacing);
    t[21] = ComparisonThousandsText(bd.m_nCostPerPile, doc.m_Kani.m_nNoPrice);
    t[22] = ComparisonThousandsText(bd.m_nCostPerWidth, doc.m_Kani.m_nNoPrice);
    t[23] = UnitMassPrintText(p.m_dUnitMassOuter);
    t[24] = UnitMassPrintText(p.m_dUnitMassInner);
    t[25] = UnitMassPrintText(p.m_dUnitMassH);
    t[26] = bd.m_strOuterLabel;
    t[27] = bd.m_strInnerLabel;
}
