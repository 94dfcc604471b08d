// Page 332 of the deep-foundation productivity editor: grout injection.
#include "editors/buga_ids.h"
#include "resources/templates/buga_templates.h"

using namespace buga_templates;
using namespace buga_ids::sinso;

MAVO_DIALOG_TEMPLATE(graut::kTemplate) {
    b.Child();
    auto& g = b.Group("グラウト工");
    auto& head = g.Row();
    head.Text("グラウト注入歩掛(&H)");
    head.Stretch();
    head.Label(graut::kNoteLabel, "(注入量 10m{^3}当り)");
    auto* w = g.Grid(graut::kGrid, 3, 4);
    StoreGrid(w, {"規格", "単位", "数量"}, {"世話役", "特殊作業員", "普通作業員", "諸雑費率"},
              CellType::Real(2, 0, 9.99), 12.0, 9.0);
    StoreBlockType(w, 3, 4, 3, 4, CellType::Real(0, 0, 99));
    StoreFixedCells(w, 1, 1, 2, 4, {"", "人", "", "人", "", "人", "", "%"});
    b.Stretch();  // the caption stays over its grid in a frame sized for a larger page
}
