// Page 309 of the unit-price editor: the simple-estimate prices.
#include "data/tanka_sakkou14.h"
#include "editors/tanka_ids.h"
#include "platform/gui/dialog_template.h"
#include "resources/templates/editor_cells.h"

using namespace platform::gui;
using namespace tanka_ids;

MAVO_DIALOG_TEMPLATE(kani::kTemplate) {
    b.Child();
    auto& top = b.Row();
    top.Text("削孔単価(&M)");
    top.Text("(円/m)");
    top.Stretch();
    editor_cells::StoredGrid grid(
        b.Grid(kani::kGrid, CNVTankaSakkou14::kClassCount, CNVTankaSakkou14::kEditedSoilCount));
    std::vector<std::string> classes;
    for (int c = 0; c < CNVTankaSakkou14::kClassCount; ++c) classes.push_back(CNVTankaSakkou14::GetClassName(c));
    grid.SetColHeaders(classes);
    std::vector<std::string> soils;
    for (int s = 0; s < CNVTankaSakkou14::kEditedSoilCount; ++s) soils.push_back(CNVTankaSakkou14::GetSoilName(s));
    grid.SetRowHeaders(soils);
    grid.SetColWidth(0, 22.0);
    for (long c = 1; c <= CNVTankaSakkou14::kClassCount; ++c) {
        grid.SetColWidth(c, 17.0);
        grid.SetColType(c, editor_cells::Price(1, 999999));
    }
    auto& t = b.Table(3);
    t.Text("溶接単価(&N)");
    t.Edit(kani::kWeldEdit, EditSettings::Integer(1, 999999, 10));
    t.Text("(円/m)");
    t.Text("充填単価(&O)");
    t.Edit(kani::kFillEdit, EditSettings::Integer(1, 999999, 10));
    t.Label(kani::kUnitLabel, "(円/m³)");
}
