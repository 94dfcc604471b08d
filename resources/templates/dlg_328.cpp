// Dialog 328 "作業単価": the work-unit-price detail sheet of one cost line.
#include "platform/gui/dialog_template.h"
#include "resources/templates/line_table.h"

using namespace platform::gui;

MAVO_DIALOG_TEMPLATE(328) {
    b.Caption("作業単価");
    auto& line = b.Table(2);
    line.Text("名称：");
    line.Static(1632, "");
    line.Text("規格：");
    line.Static(1635, "");
    line.Text("摘要：");
    line.Static(1633, "");
    StoreLineTable(b.Grid(1620, 7, 20), {"名称", "規格", "単位", "数量", "単価 (円)", "金額 (円)", "摘要"}, 12);
    auto& total = b.Row();
    total.Stretch();
    total.Text("合計");
    total.Value(1645, 16);
    total.Text("円");
    total.Static(1651, "");
    auto& buttons = b.Row();
    buttons.Button(1654, "印刷(&P)...");
    buttons.Button(1655, "Word出力(&W)");
    buttons.Button(1637, "表をコピー(&C)");
    buttons.Stretch();
    buttons.Button(1, "閉じる", true);
}
