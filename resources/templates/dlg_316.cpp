// Page 316 of the unit-price editor: consumables.
#include "editors/tanka_ids.h"
#include "platform/gui/dialog_template.h"
#include "resources/templates/editor_cells.h"

using namespace platform::gui;
using namespace tanka_ids;

MAVO_DIALOG_TEMPLATE(supply::kTemplate) {
    b.Child();
    auto& g = b.Group("ビット・ドリルカラー・サブソケット (円)");
    editor_cells::StoredGrid grid(g.Grid(supply::kGrid, 15, 4));
    grid.SetColHeaders({"単位", "φ450", "φ500", "φ550", "φ600", "φ650", "φ700", "φ800", "φ900", "φ1000", "φ1100",
                        "φ1200", "φ1300", "φ1400", "φ1500"});
    grid.SetRowHeaders({"ウイングビット", "トリコンビット", "ドリルカラー(1m)", "サブソケット"});
    grid.SetColWidth(0, 17.0);
    grid.SetColWidth(1, 5.0);
    grid.SetColType(1, CellType::StaticText());
    const char* units[4] = {"個", "個", "本", "個"};
    for (long r = 1; r <= 4; ++r) grid.SetCellText(1, r, units[r - 1]);
    for (long c = 2; c <= 15; ++c) {
        grid.SetColWidth(c, 10.0);
        grid.SetColType(c, editor_cells::Price(1, 100000000));
    }
    for (long c = 11; c <= 15; ++c) {
        grid.SetCol(c);
        grid.SetRow(1);
        grid.SetFloatMin(0);
    }
    auto& row = b.Row();
    auto& rods = row.Group("ボーリングロッド (円/本)");
    editor_cells::StoredGrid rod(rods.Grid(supply::kRodGrid, 1, 2));
    rod.SetColHeaders({"ボーリングロッド"});
    rod.SetRowHeaders({"φ101×3m", "φ150×3m"});
    rod.SetColWidth(0, 12.0);
    rod.SetColWidth(1, 14.0);
    rod.SetColType(1, editor_cells::Price(1, 100000000));
    auto& t = row.Row();
    t.Text("ベントナイト(25kg/袋) (&P)");
    t.Edit(supply::kBentoniteEdit, EditSettings::Integer(1, 100000000, 10));
    t.Text("(円/袋)");
}
