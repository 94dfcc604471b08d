// What the host prints of a calculated document: the comparison table as
// text, or the display rows with their breakdowns as JSON.
#pragma once

#include <string>

#include "engine/money_work.h"
#include "host/site_file.h"

// The comparison table in the document's display order.
std::string ComparisonReport(const CNVMoneyWork& doc);
// One object per display row: "displayRow", "pileIndex" (the document's row),
// "sitePile" (the index in the site file's "piles"), the breakdown's members
// and its "lines" with their detail sheets; a row priced by the BH method also
// has "pileInfo", the pile's working-time information record.
Json ComparisonRowsJson(const CNVMoneyWork& doc, const CNVPileDataArray& sitePiles);
// The members of a working-time information record.
Json PileInfoToJson(const CNVPileInfo& info);
// Columns a text takes on a terminal (East Asian wide characters take two).
int DisplayWidth(const std::string& text);
