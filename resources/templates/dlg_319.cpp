// Page 319 of the unit-price editor: steel-pipe length and regional extras.
#include "data/tanka_koukan14.h"
#include "editors/tanka_ids.h"
#include "platform/gui/dialog_template.h"
#include "resources/templates/editor_cells.h"

using namespace platform::gui;
using namespace tanka_ids;

MAVO_DIALOG_TEMPLATE(koukan2::kTemplate) {
    b.Child();
    auto& row = b.Row();
    auto& length = row.Group("長さエキストラ");
    auto& lt = length.Row();
    lt.Text("表(&N)");
    lt.Text("(円/t 加算)");
    lt.Stretch();
    lt.Button(koukan2::kLengthButton, "長さ編集");
    editor_cells::StoredGrid lengths(length.Grid(koukan2::kLengthGrid, 1, 20));
    lengths.SetColWidth(0, 14.0);
    lengths.SetColWidth(1, 12.0);
    lengths.SetColType(1, editor_cells::Price(-99999999, 99999999));
    lengths.SetVisibleRows(12);
    auto& region = row.Group("地域別エキストラ");
    auto& rt = region.Row();
    rt.Text("エキストラ表(&O)");
    rt.Text("(円/t 加算)");
    editor_cells::StoredGrid regions(region.Grid(koukan2::kRegionGrid, 1, 12));
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) names.push_back(CNVTankaKoukan14::GetRegionName(i));
    regions.SetRowHeaders(names);
    regions.SetColWidth(0, 30.0);
    regions.SetColWidth(1, 12.0);
    regions.SetColType(1, editor_cells::Price(-99999999, 99999999));
    auto& bottom = b.Row();
    bottom.Stretch();
    bottom.Button(koukan2::kResetButton, "初期単価設定");
}
