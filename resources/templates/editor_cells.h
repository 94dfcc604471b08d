// Stored cell settings shared by the editor templates.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/controls.h"

namespace editor_cells {

// A price cell: typed freely (thousands separators allowed; the page reads
// the text with ParseComma), with the limits that the page's range check
// reads; shown right-aligned and grouped as the page writes its prices.
inline platform::gui::CellType Price(double min, double max) {
    platform::gui::CellType t = platform::gui::CellType::EditText(12);
    t.decimals = 0;  // whole yen: the range message shows whole limits
    t.min = min;
    t.max = max;
    t.grouped = true;
    return t;
}

// Attaches a wrapper to a template's grid for storing its settings.
class StoredGrid : public CSpreadSheet {
public:
    explicit StoredGrid(platform::gui::GridWidget* widget) { Attach(widget); }
    ~StoredGrid() override { Detach(); }
};

}  // namespace editor_cells
