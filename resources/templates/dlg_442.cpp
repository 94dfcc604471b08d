// Dialog 442 "ねじ継手施工時間": the working times of a screw joint.
#include "resources/templates/buga_templates.h"

using namespace buga_templates;

MAVO_DIALOG_TEMPLATE(442) {
    b.Caption("ねじ継手施工時間");
    b.Static(1645, "ねじ継手の施工時間(分)");
    StoreGrid(b.Grid(1704, 2, 1), {"190 ～ 450mm", "450.1mm ～"}, {"施 工 時 間"}, CellType::Real(2, 0.0, 99.0),
              12.0, 12.0);
    b.OkCancel("OK", "キャンセル");
}
