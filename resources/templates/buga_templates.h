// Shared pieces of the productivity editors' templates: the frame with its
// page buttons, and the stored state of a data grid (headers, widths and the
// numeric type of its data cells).
#pragma once

#include <QSizePolicy>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/controls.h"
#include "platform/gui/dialog_template.h"

namespace buga_templates {

using platform::gui::CellType;
using platform::gui::GridWidget;

// A frame: the page buttons (radio buttons drawn as push buttons) in one
// row, the page area, OK and Cancel.
inline void Frame(platform::gui::TemplateBuilder& b, const std::string& caption,
                  const std::vector<std::pair<int, std::string>>& pages) {
    b.Caption(caption);
    auto& row = b.Row();
    bool first = true;
    for (const auto& [id, text] : pages) {
        row.Radio(id, text, first, platform::gui::RadioLook::PushLike);
        first = false;
    }
    row.Stretch();
    b.PageArea();
    b.OkCancel("OK", "キャンセル");
}

// A whole-number cell that its page checks: the range message shows its
// limits as reals ("1.0～9.0"), as the productivity pages show every limit.
inline CellType LimitsAsReals(CellType type) {
    type.limitDecimals = 1;
    return type;
}

// The width of a text in character units: 2 for a wide character.
inline double TextWidth(const std::string& text) {
    double w = 0;
    for (unsigned char c : text) {
        if (c < 0x80)
            w += 1;
        else if (c >= 0xC0)
            w += 2;  // the lead byte of a wide character
    }
    return w;
}

// Column headers from column 1, row headers from row 1, every data cell of
// the given type; header column width and data column width in characters.
inline void StoreGrid(GridWidget* widget, const std::vector<std::string>& cols, const std::vector<std::string>& rows,
                      const CellType& type, double headerWidth = 12.0, double colWidth = 9.0) {
    CSpreadSheet grid;
    grid.Attach(widget);
    grid.SetColHeaders(cols);
    grid.SetRowHeaders(rows);
    grid.SetRowHeaderNumbers(FALSE);
    for (long c = 1; c <= grid.GetMaxCols(); ++c) grid.SetColType(c, type);
    grid.SetColWidth(0, headerWidth);
    for (long c = 1; c <= grid.GetMaxCols(); ++c) grid.SetColWidth(c, colWidth);
    // Compact rows; a header row of two lines where a header is wider than
    // its column (wide characters count twice).
    bool tall = false;
    for (const auto& h : cols) tall = tall || TextWidth(h) > colWidth;
    grid.SetRowHeight(0, tall ? 26.0 : 14.0);
    for (long r = 1; r <= grid.GetMaxRows(); ++r) grid.SetRowHeight(r, 14.0);
    grid.SetScrollBars(0);
    grid.Detach();
    // The grid keeps the size that shows its cells; the page grows instead.
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Runs `change` on the block of cells (1-based, inclusive) of the grid.
template <class F>
void WithBlock(GridWidget* widget, long col, long row, long col2, long row2, F change) {
    CSpreadSheet grid;
    grid.Attach(widget);
    grid.SetCol(col);
    grid.SetRow(row);
    grid.SetCol2(col2);
    grid.SetRow2(row2);
    grid.SetBlockMode(TRUE);
    change(grid);
    grid.SetBlockMode(FALSE);
    grid.Detach();
}

// The type of a block of data cells.
inline void StoreBlockType(GridWidget* widget, long col, long row, long col2, long row2, const CellType& type) {
    WithBlock(widget, col, row, col2, row2, [&](CSpreadSheet& g) { g.SetCellType(type); });
}

// Grey, locked cells that hold stored texts (notes, heading rows), row by row.
inline void StoreFixedCells(GridWidget* widget, long col, long row, long col2, long row2,
                            const std::vector<std::string>& texts = {}) {
    WithBlock(widget, col, row, col2, row2, [](CSpreadSheet& g) {
        g.SetCellType(CellType::StaticText());
        g.SetLock(TRUE);
        g.SetBackColor(RGB(192, 192, 192));
    });
    CSpreadSheet grid;
    grid.Attach(widget);
    std::size_t i = 0;
    for (long r = row; r <= row2; ++r)
        for (long c = col; c <= col2 && i < texts.size(); ++c) grid.SetCellText(c, r, texts[i++]);
    grid.Detach();
}

// A label with its unit after it, in one row.
inline void LabelUnit(platform::gui::Box& box, const std::string& label, const std::string& unit) {
    auto& r = box.Row();
    r.Text(label);
    r.Stretch();
    r.Text(unit);
}

}  // namespace buga_templates

namespace buga_templates {

// A label, a numeric edit and its unit in one row.
inline void LabelledEdit(platform::gui::Box& box, const std::string& label, int id,
                         const platform::gui::EditSettings& settings, const std::string& unit = "") {
    auto& r = box.Row();
    r.Text(label);
    r.Edit(id, settings);
    if (!unit.empty()) r.Text(unit);
    r.Stretch();
}

}  // namespace buga_templates
