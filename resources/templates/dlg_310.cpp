// Page 310 of the unit-price editor: steel-pipe prices by size.
#include "editors/tanka_ids.h"
#include "platform/gui/dialog_template.h"
#include "resources/templates/editor_cells.h"

using namespace platform::gui;
using namespace tanka_ids;

MAVO_DIALOG_TEMPLATE(koukan1::kTemplate) {
    b.Child();
    auto& g = b.Group("寸法別単価");
    auto& top = g.Row();
    top.Text("寸法別単価(&N)");
    top.Static(koukan1::kUnitStatic, "(円/t 加算)");
    top.Stretch();
    top.Button(koukan1::kThicknessButton, "肉厚編集(&P)");
    top.Button(koukan1::kDiameterButton, "杭径編集(&O)");
    editor_cells::StoredGrid grid(g.Grid(koukan1::kGrid, 35, 120));
    grid.SetColWidth(0, 14.0);
    for (long c = 1; c <= 35; ++c) {
        grid.SetColWidth(c, 13.0);
        grid.SetColType(c, editor_cells::Price(0, 99999999));
    }
    grid.SetVisibleCols(6);
    grid.SetVisibleRows(14);
    auto& bottom = b.Row();
    bottom.Stretch();
    bottom.Button(koukan1::kBulkButton, "単価一括変更");
    bottom.Button(koukan1::kResetButton, "初期単価設定");
}
