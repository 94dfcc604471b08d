// Dialog 431 "範囲設定": the ranges of the steel-pipe price pages.
#include "editors/tanka_ids.h"
#include "platform/gui/dialog_template.h"
#include "resources/templates/editor_cells.h"

using namespace platform::gui;
using namespace tanka_ids;

// Lays out a grid of lower and upper limits in millimetres, with a sort button above it and OK and
// Cancel below.
MAVO_DIALOG_TEMPLATE(hani::kTemplate) {
    b.Caption("範囲設定");
    auto& top = b.Row();
    top.Static(hani::kUnit, "(mm)");
    top.Stretch();
    top.Button(hani::kSortButton, "ソート");
    // The wrapper attaches here and detaches in its destructor, when the template body ends.
    editor_cells::StoredGrid grid(b.Grid(hani::kGrid, 3, 35));
    grid.SetColHeaders({"範囲      下限", "範囲       上限", ""});
    grid.SetColWidth(1, 10.0);
    grid.SetColWidth(2, 10.0);
    grid.SetColType(1, CellType::Real(1, 0.0, 99999.9));
    grid.SetColType(2, CellType::Real(1, 0.0, 99999.9));
    // The third column has no heading and takes whole numbers from -1, unlike the two limits,
    // which start at 0.0.
    grid.SetColType(3, CellType::Whole(-1, 999));
    grid.SetVisibleRows(15);
    b.OkCancel();
}
