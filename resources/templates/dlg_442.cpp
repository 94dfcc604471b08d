// Dialog 442 "ねじ継手施工時間": the working times of a screw joint.
#include "editors/buga_ids.h"
#include "resources/templates/buga_templates.h"

using namespace buga_templates;
using namespace buga_ids::neji;

MAVO_DIALOG_TEMPLATE(page::kTemplate) {
    b.Caption("ねじ継手施工時間");
    b.Static(page::kCaption, "ねじ継手の施工時間(分)");
    StoreGrid(b.Grid(page::kGrid, 2, 1), {"190 ～ 450mm", "450.1mm ～"}, {"施 工 時 間"}, CellType::Real(2, 0.0, 99.0),
              12.0, 12.0);
    b.OkCancel("OK", "キャンセル");
}
