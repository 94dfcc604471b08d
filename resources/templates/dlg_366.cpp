// Page 366 of the MLIT DTH productivity editor: crews by way of working,
// soil and thickness factors, steel-pipe days of both ways of working.
#include "editors/buga_ids.h"
#include "resources/templates/buga_templates.h"

using namespace buga_templates;
using namespace buga_ids::down;

// Lays out a child page on which the two ways of working are told apart twice: as rows of the crew
// table and as separate tables of pipe days. The soil and thickness factors have one table each.
MAVO_DIALOG_TEMPLATE(sekou1::kTemplate) {
    b.Child();
    // These are the rows of three tables, the thickness factors and both tables of days, so their
    // row counts must stay at three.
    const std::vector<std::string> lengths = {"12以下", "12超え24以下", "24超え30以下"};
    LabelUnit(b, "編成人員(&F)", "(人)");
    StoreGrid(b.Grid(sekou1::kCrew, 4, 2), {"世話役", "特殊作業員", "普通作業員", "溶接工"},
              {"クレーン工法", "大口径ボーリングマシン工法"}, CellType::Real(1, 0.1, 9.9), 24.0);
    b.Text("※溶接工は継杭を施工する(溶接箇所数≧1)場合に計上");
    b.Text("土質係数(&G)");
    StoreGrid(b.Grid(sekou1::kSoilFactor, 7, 1),
              {"砂質土", "礫質土   砂礫", "粘性土", "玉石", "軟岩Ⅰ 軟岩Ⅱ", "中硬岩", "硬岩"}, {"土質係数"},
              CellType::Real(2, 0.01, 9.99), 12.0, 9.0);
    b.Text("板厚係数(&H)");
    StoreGrid(b.Grid(sekou1::kThickness, 5, 3), {"0.1～14.9", "15.0～20.9", "21.0～26.9", "27.0～30.0", "30.1～"},
              lengths, CellType::Real(2, 0.01, 9.99), 24.0, 10.0);
    LabelUnit(b, "クレーン工法 鋼管杭施工日数（&I）", "(日/本)");
    // Columns are diameter bands: a 300 mm pipe of length 20 belongs in column 3, row 2.
    StoreGrid(b.Grid(sekou1::kCranePipeDays, 7, 3),
              {"170.0  ～220.0", "220.1  ～270.0", "270.1  ～320.0", "320.1  ～360.0", "360.1  ～430.0",
               "430.1  ～510.0", "510.1  ～580.0"},
              lengths, CellType::Real(2, 0.01, 9.99), 24.0, 10.0);
    LabelUnit(b, "大口径ボーリングマシン工法 鋼管杭施工日数(&J）", "(日/本)");
    // The seven bands are the same as in the crane table but written out again, so a changed limit
    // has to be made in both.
    StoreGrid(b.Grid(sekou1::kBoringPipeDays, 7, 3),
              {"170.0    ～220.0", "220.1　   ～270.0", "270.1   ～320.0", "320.1   ～360.0", "360.1  ～430.0",
               "430.1   ～510.0", "510.1   ～580.0"},
              lengths, CellType::Real(2, 0.01, 9.99), 24.0, 10.0);
}
