// Page 374 of the association DTH productivity editor: crews, soil and
// thickness factors, steel-pipe working days.
#include "editors/buga_ids.h"
#include "resources/templates/buga_templates.h"

using namespace buga_templates;
using namespace buga_ids::mdown;

// Lays out a child page of four tables, from crews and factors to the days per pile.
MAVO_DIALOG_TEMPLATE(sekou1::kTemplate) {
    b.Child();
    LabelUnit(b, "編成人員(&F)", "(人)");
    StoreGrid(b.Grid(sekou1::kCrew, 5, 1), {"世話役", "特殊作業員", "とび工", "普通作業員", "溶接工"}, {"編成人員"},
              CellType::Real(1, 0.1, 9.9), 12.0);
    b.Text("※溶接工は継杭を施工する(溶接箇所数≧1)場合に計上");
    b.Text("土質係数(&G)");
    // 軟岩Ⅰ and 軟岩Ⅱ have separate columns here, which makes eight; page 366 joins them in one of its
    // seven.
    StoreGrid(b.Grid(sekou1::kSoilFactor, 8, 1),
              {"砂質土", "礫質土   砂礫", "粘性土", "玉石", "軟岩Ⅰ", "軟岩Ⅱ", "中硬岩", "硬岩"}, {"土質係数"},
              CellType::Real(2, 0.01, 9.99), 12.0, 8.0);
    b.Text("板厚係数(&H)");
    // Lengths are cut into three bands here but into six in the table of days below. A pile of
    // length 12 is row 1 here and row 3 there.
    StoreGrid(b.Grid(sekou1::kThickness, 7, 3),
              {" 0.1  ～12.9", "13.0 ～16.9", "17.0 ～20.9", "21.0 ～24.9", "25.0 ～29.9", "30.0 ～35.9", "36.0～"},
              {"12以下", "12超え24以下", "24超え30以下"}, CellType::Real(2, 0.01, 9.99), 24.0);
    LabelUnit(b, "鋼管杭施工日数（&I）", "(日/本)");
    // For a 600 mm pipe of length 12 the cell is column 2, row 3.
    StoreGrid(b.Grid(sekou1::kPipeDays, 6, 6),
              {"510.1  ～570.0", "570.1 ～640.0", "640.1 ～720.0", "720.1 ～800.0", "800.1 ～900.0", "900.1 ～1000.0"},
              {"5以下", "5超え10以下", "10超え15以下", "15超え20以下", "20超え25以下", "25超え30以下"},
              CellType::Real(2, 0.01, 9.99), 24.0, 10.0);
}
