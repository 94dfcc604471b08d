// The rules of the comparison table that need no window: print-flag toggling
// by clicks, the print-target commands, the row whose breakdown is asked for,
// and the texts of one printed data row.
#pragma once

#include <string>
#include <vector>

#include "engine/money_work.h"
#include "platform/core/types.h"

// Views of the comparison table.
inline constexpr int kViewAllRows = 0;
inline constexpr int kViewPrintTargets = 1;

// Print-flag toggling on the table: the first click on a row selects it, a
// second click on the same row toggles its print flag (only in the all-rows
// view, only on a row that holds a pile). One gesture - a mouse press with
// the events it fires (LeaveCell, Click, DblClick, the Click after a double
// click), or a key press - toggles at most once.
class CNVPrintFlagClicks {
public:
    // A mouse press or a key press on the table starts a new gesture.
    void BeginGesture() { m_bToggled = FALSE; }
    // A click on table row `row` (DblClick, F3 and moving onto column 1 too).
    // TRUE when the row's print flag is to toggle.
    BOOL Click(long row, int view, int pileCount);

    int m_nLastRow = 0;  // table row of the last click, 0 = none

private:
    BOOL m_bToggled = FALSE;
};

// The print-target commands, through the display order.
void SetAllPrintFlags(CNVMoneyWork& doc, BOOL on);
// Each pile takes the flag of the last grade (400, 490, 520, 570) of which it
// has a positive quantity; piles without one keep theirs; nothing for
// reinforced-concrete piles.
void SetPrintFlagsByStrength(CNVMoneyWork& doc, int flag400, int flag490, int flag520, int flag570);
// The piles of display rows from..to (0-based, either order) become print
// targets; the others keep their flags.
void SetPrintFlagsByRows(CNVMoneyWork& doc, int from, int to);

// The display row of the pile in table row `tableRow` (1-based, the grid's
// active row) in a view; -1 when the row shows no pile (a header, no current
// cell, past the last pile).
int DisplayRowOfTableRow(const CNVMoneyWork& doc, int view, long tableRow);

// The pile of a display row under the document's display order; null when
// there is none.
CNVPileData* PileOfDisplayRow(const CNVMoneyWork& doc, int row);

// The first grade (400, 490, 520, 570) of which the pile has a positive
// quantity; 0 when none.
int FirstPositiveGrade(const CNVMoneyWork& doc, const CNVPileData& pile);

// The printed table: entries of the text array and data rows per page.
inline constexpr int kPrintTextCount = 28;
inline constexpr int kPrintEntryPage = 3;
int PrintRowsPerPage(int pileKind);
// Entries 4-27 of one data row.
void SetPrintRowTexts(const CNVMoneyWork& doc, const CNVPileData& pile, const CNVCostBreakdown& bd,
                      std::vector<std::string>& texts);
