// Page 320 of the boring-machine productivity editor: crews, drilling days
// by soil, setup days by pile kind and length.
#include "editors/buga_ids.h"
#include "resources/templates/buga_templates.h"

using namespace buga_templates;
using namespace buga_ids::mboring;

// Lays out three editable tables on a child page, each under a label that gives its unit. Grid
// sizes and header lists run columns first, then rows, so the crew table is four trades by one
// row.
MAVO_DIALOG_TEMPLATE(sekou1::kTemplate) {
    b.Child();
    LabelUnit(b, "編成人員(&F)", "(人)");
    StoreGrid(b.Grid(sekou1::kCrew, 4, 1), {"世話役", "特殊作業員", "普通作業員", "溶接工"}, {"編 成 人 員"},
              CellType::Real(2, 0.01, 9.99), 14.0);
    b.Text("※溶接工は継杭を施工する(溶接箇所数≧1)場合に計上");
    LabelUnit(b, "土質毎の削孔日数(&D)", "(日/m)");
    StoreGrid(b.Grid(sekou1::kDrillDays, 5, 1), {"砂礫 礫質土 軟岩Ⅰ", "砂質土 粘性土", "玉石", "軟岩Ⅱ 中硬岩", "硬岩"},
              {"日　　数"}, CellType::Real(2, 0.01, 0.99), 14.0, 11.0);
    LabelUnit(b, "杭種毎の準備・建込等日数(&I)", "(日/本)");
    // Columns are length bands and rows pile kinds: a 12 m steel pipe belongs in column 2, row 1.
    StoreGrid(b.Grid(sekou1::kSetupDays, 4, 3), {"9.0m以下", "9.1～18.0m", "18.1～27.0m", "27.1～35.0m"},
              {"鋼　 　管", "Ｈ 形 鋼", "鋼管＋Ｈ形鋼"}, CellType::Real(2, 0.01, 9.99), 14.0, 11.0);
    // Tells the user why 二重鋼管 has no row: a 鋼管 value of 0.50 counts as 1.00.
    b.Text("※二重鋼管は鋼管の値を2倍した値で計算しています");
}
