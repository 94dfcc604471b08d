// Page 378 of the BH productivity editor: crews, preparation, drilling and
// setting times, drilling factors.
#include "editors/buga_ids.h"
#include "resources/templates/buga_templates.h"

using namespace buga_templates;
using namespace buga_ids::bh;

// Lays out a child page of five tables: crews, then times in whole minutes and the factors for
// drilling.
MAVO_DIALOG_TEMPLATE(sekou1::kTemplate) {
    b.Child();
    LabelUnit(b, "編成人員(&F)", "(人)");
    StoreGrid(b.Grid(sekou1::kCrew, 5, 1), {"世話役", "特殊作業員", "特殊運転手", "普通作業員", "溶接工"}, {"編成人員"},
              CellType::Real(1, 0.1, 9.9), 12.0);
    b.Text("※溶接工は継杭を施工する(溶接箇所数≧1)場合に計上");
    LabelUnit(b, "準備時間(&G)", "(min/本)");
    StoreGrid(b.Grid(sekou1::kPrepTime, 2, 1), {"附属ウインチ", "補助トラッククレーン"}, {"準備時間"},
              CellType::Whole(1, 999), 12.0, 18.0);
    LabelUnit(b, "土質別削孔時間(&H)", "(min/m)");
    auto* drill = b.Grid(sekou1::kDrillTime, 7, 3);
    // Rows 1 and 2 hold times for the two motor ratings; row 3 only shows the diameters they apply
    // to.
    StoreGrid(drill, {"砂礫 礫質土", "砂質土", "粘性土", "玉石", "軟岩Ⅰ", "軟岩Ⅱ 中硬岩", "硬岩"},
              {"22kW", "30kW", "削孔径"}, CellType::Whole(1, 999), 16.0);
    // Each text runs on over neighbouring cells: columns 1 to 4 read 450 ～1500 mm and columns 5 to
    // 7 read 450 ～ 600mm. It follows StoreGrid so that row 3 ends up as fixed text and not as
    // numbers.
    StoreFixedCells(drill, 1, 3, 7, 3, {"450", "～1500", "mm", "", "450 ～", "600mm", ""});
    b.Text("削孔時間補正係数(&I)");
    // Columns are single diameters, not bands, in steps of 50 up to 700 and of 100 from there.
    StoreGrid(b.Grid(sekou1::kDrillFactor, 14, 1),
              {"450", "500", "550", "600", "650", "700", "800", "900", "1000", "1100", "1200", "1300", "1400", "1500"},
              {"削孔補正係数"}, CellType::Real(2, 0.01, 9.99), 12.0, 5.0);
    LabelUnit(b, "建て込み時間 (&J)", "(min/m)");
    StoreGrid(b.Grid(sekou1::kSetTime, 3, 2), {"場所打ち鉄筋 コンクリート", "H形鋼", "鋼管"},
              {"付属ウインチ", "補助トラッククレーン"}, CellType::NumberType(0, 1, 99), 18.0, 12.0);
}
