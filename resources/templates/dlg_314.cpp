// Page 314 of the unit-price editor: liner-plate prices.
#include "editors/tanka_ids.h"
#include "platform/gui/dialog_template.h"
#include "resources/templates/editor_cells.h"

using namespace platform::gui;
using namespace tanka_ids;

MAVO_DIALOG_TEMPLATE(liner::kTemplate) {
    b.Child();
    auto& g = b.Group("ライナープレート (円/m)");
    editor_cells::StoredGrid grid(g.Grid(liner::kGrid, 7, 13));
    grid.SetColHeaders({"2.7  (mm)", "3.2  (mm)", "4.0  (mm)", "4.5  (mm)", "5.3  (mm)", "6.0  (mm)", "7.0  (mm)"});
    std::vector<std::string> rows;
    for (int d = 1500; d <= 7500; d += 500) rows.push_back("φ" + std::to_string(d));
    grid.SetRowHeaders(rows);
    grid.SetColWidth(0, 14.0);
    for (long c = 1; c <= 7; ++c) {
        grid.SetColWidth(c, 10.0);
        grid.SetColType(c, editor_cells::Price(1, 999999));
    }
}
