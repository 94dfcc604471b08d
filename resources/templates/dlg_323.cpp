// Page 323 of the boring-machine productivity editor: bit wear rates.
#include "editors/buga_ids.h"
#include "resources/templates/buga_templates.h"

using namespace buga_templates;
using namespace buga_ids::mboring;

// Lays out one five by five table on a child page, soils across and diameters down, each cell a
// percentage from 0.0 to 100.0.
MAVO_DIALOG_TEMPLATE(syoumou::kTemplate) {
    b.Child();
    LabelUnit(b, "ビット損耗費率(&P)", "(1m当り損耗費率（％）)");
    // For 硬岩 at 300 mm the cell is column 4, row 2.
    StoreGrid(b.Grid(syoumou::kBitWear, 5, 5),
              {"砂質土    粘性土", "砂礫     礫質土     軟岩Ⅰ", "軟岩Ⅱ     中硬岩", "硬岩", "玉石"},
              {"190 ～ 220mm", "220.1 ～ 320mm", "320.1 ～ 425mm", "425.1 ～ 475mm", "475.1 ～ 510mm"},
              CellType::Real(1, 0.0, 100.0), 16.0, 12.0);
}
