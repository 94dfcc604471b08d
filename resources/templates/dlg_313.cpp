// Page 313 of the unit-price editor: labour prices.
#include "platform/gui/dialog_template.h"
#include "resources/templates/editor_cells.h"

using namespace platform::gui;

MAVO_DIALOG_TEMPLATE(313) {
    b.Child();
    auto& g = b.Group("人件費");
    editor_cells::StoredGrid grid(g.Grid(1611, 1, 7));
    grid.SetColHeaders({"単価 (円/人)"});
    grid.SetRowHeaders({"世話役", "特殊作業員", "普通作業員", "溶接工", "とび工", "トンネル特殊工", "特殊運転手"});
    grid.SetColWidth(0, 16.0);
    grid.SetColWidth(1, 14.0);
    grid.SetColType(1, editor_cells::Price(1, 999999));
}
