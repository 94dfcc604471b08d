// The comparison table of the main dialog without a window: its columns per
// pile kind and the cell texts of one display row. The main dialog's grid and
// a host without a window show the same texts.
#pragma once

#include <string>
#include <vector>

#include "engine/money_work.h"

// Column 0 holds the row numbers; data columns are 1-16.
inline constexpr int kComparisonColumns = 17;

struct ComparisonColumn {
    int column;          // 1-16
    std::string header;  // the header shown for the pile kind
    bool hidden;         // hidden for the pile kind
    double width = 0.0;  // the width for the pile kind (characters); 0 keeps the stored one
};

// The sixteen data columns as the table shows them for a pile kind; a kind
// outside 0-4 keeps the stored headers and hides nothing.
std::vector<ComparisonColumn> ComparisonColumnsFor(int pileKind);

// The sixteen cell texts (index 0 = column 1) of display row `row` under the
// document's display order; empty when the row has no pile.
std::vector<std::string> ComparisonCells(const CNVMoneyWork& doc, int row);
// A cost in yen as the table shows it: thousands of yen rounded down, with
// "," separators; empty for the no-price marker.
std::string ComparisonThousandsText(int cost, int noPrice);
