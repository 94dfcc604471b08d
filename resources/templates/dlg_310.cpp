// Page 310 of the unit-price editor: steel-pipe prices by size.
#include "platform/gui/dialog_template.h"
#include "resources/templates/editor_cells.h"

using namespace platform::gui;

MAVO_DIALOG_TEMPLATE(310) {
    b.Child();
    auto& g = b.Group("寸法別単価");
    auto& top = g.Row();
    top.Text("寸法別単価(&N)");
    top.Static(1712, "(円/t 加算)");
    top.Stretch();
    top.Button(1637, "肉厚編集(&P)");
    top.Button(1621, "杭径編集(&O)");
    editor_cells::StoredGrid grid(g.Grid(1611, 35, 120));
    grid.SetColWidth(0, 14.0);
    for (long c = 1; c <= 35; ++c) {
        grid.SetColWidth(c, 13.0);
        grid.SetColType(c, editor_cells::Price(0, 99999999));
    }
    grid.SetVisibleCols(6);
    grid.SetVisibleRows(14);
    auto& bottom = b.Row();
    bottom.Stretch();
    bottom.Button(1681, "単価一括変更");
    bottom.Button(1682, "初期単価設定");
}
