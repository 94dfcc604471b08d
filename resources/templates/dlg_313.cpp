// Page 313 of the unit-price editor: labour prices.
#include "data/tanka_jinken14.h"
#include "editors/tanka_ids.h"
#include "platform/gui/dialog_template.h"
#include "resources/templates/editor_cells.h"

using namespace platform::gui;
using namespace tanka_ids;

MAVO_DIALOG_TEMPLATE(jinken::kTemplate) {
    b.Child();
    auto& g = b.Group("人件費");
    editor_cells::StoredGrid grid(g.Grid(jinken::kGrid, 1, CNVTankaJinken14::kItemCount));
    grid.SetColHeaders({"単価 (円/人)"});
    std::vector<std::string> rows;
    for (int i = 0; i < CNVTankaJinken14::kItemCount; ++i) rows.push_back(CNVTankaJinken14::GetItem(i)->name);
    grid.SetRowHeaders(rows);
    grid.SetColWidth(0, 16.0);
    grid.SetColWidth(1, 14.0);
    grid.SetColType(1, editor_cells::Price(1, 999999));
}
