// Page 317 of the unit-price editor: machine running and hire prices.
#include "data/tanka_kikaison14.h"
#include "editors/tanka_ids.h"
#include "platform/gui/dialog_template.h"
#include "resources/templates/editor_cells.h"

using namespace platform::gui;
using namespace tanka_ids;

MAVO_DIALOG_TEMPLATE(kikaison::kTemplate) {
    b.Child();
    auto& g = b.Group("機械運転費");
    editor_cells::StoredGrid grid(g.Grid(kikaison::kGrid, 3, CNVTankaKikaiSon14::kItemCount));
    grid.SetColHeaders({"単位", "単価(円)", "備考"});
    std::vector<std::string> rows;
    for (int i = 0; i < CNVTankaKikaiSon14::kItemCount; ++i) {
        const auto* item = CNVTankaKikaiSon14::GetItem(i);
        rows.push_back(std::string(item->name) + (*item->spec ? std::string(" ") + item->spec : std::string()));
        grid.SetCellText(1, i + 1, item->unit);
        grid.SetCellText(3, i + 1, item->remark);
    }
    grid.SetRowHeaders(rows);
    grid.SetColWidth(0, 44.0);
    grid.SetColWidth(1, 5.0);
    grid.SetColWidth(2, 12.0);
    grid.SetColWidth(3, 26.0);
    grid.SetColType(1, CellType::EditText());
    grid.SetColType(2, editor_cells::Price(1, 100000000));
    grid.SetColType(3, CellType::EditText());
    grid.SetVisibleRows(16);
}
