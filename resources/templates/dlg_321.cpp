// Page 321 of the boring-machine productivity editor: welding days, wall
// thickness factors, sundries rate.
#include "editors/buga_ids.h"
#include "resources/templates/buga_templates.h"

using namespace buga_templates;
using namespace buga_ids::mboring;
using platform::gui::EditSettings;

// Lays out a child page on which both welding tables and their notes share one group, while the
// thickness table and the percentage field sit directly on the page.
MAVO_DIALOG_TEMPLATE(sekou2::kTemplate) {
    b.Child();
    auto& weld = b.Group("杭１本当りの溶接日数");
    LabelUnit(weld, "鋼管(&H)", "(日/本)");
    // Columns are size bands, so a 350 mm pipe belongs in column 2. The upper limit of 0.99 keeps
    // a whole day per pile out of range.
    StoreGrid(weld.Grid(sekou2::kPipeWeld, 4, 1),
              {"190.0 ～ 299.9", "300.0 ～ 399.9", "400.0 ～ 499.9", "500.0 ～ 510.0"}, {"日　数"},
              CellType::Real(2, 0.01, 0.99), 10.0, 13.0);
    LabelUnit(weld, "Ｈ形鋼(&Ｔ)", "(日/本)");
    StoreGrid(weld.Grid(sekou2::kHBeamWeld, 4, 1), {"150.0 ～ 175.0", "200.0 ～ 250.0", "300.0 ～ 350.0", "350.1 ～"},
              {"日　数"}, CellType::Real(2, 0.01, 0.99), 10.0, 13.0);
    weld.Text("（注）溶接回数は標準回数のみに対応する。");
    weld.Text("（注）現場条件による溶接日数の加減は行わない。");
    b.Text("鋼管板厚補正係数(&K)");
    // A wall of 18 mm belongs in column 2. The last column is open-ended, which is why the note
    // below qualifies it.
    StoreGrid(b.Grid(sekou2::kThickness, 5, 1), {"～ 15.0", " 15.1 ～ 20.0", "20.1 ～ 25.0", "25.1 ～ 30.0", "30.1 ～"},
              {"係　数"}, CellType::Real(2, 0.01, 9.99), 10.0, 11.0);
    b.Text("（注）板厚30mmを越えるものについては、別途考慮する。");
    LabelledEdit(b, "諸雑費率(&J)", sekou2::kMiscRate, EditSettings::Real(1, 0.0, 100.0), "（%）");
}
