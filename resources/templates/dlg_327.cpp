// Dialog 327 "内訳表": the cost lines of one pile, its cost per pile and the
// title of the estimating standard.
#include "platform/gui/dialog_template.h"
#include "resources/templates/line_table.h"

using namespace platform::gui;

MAVO_DIALOG_TEMPLATE(327) {
    b.Caption("内訳表");
    b.Static(1651, "");
    StoreLineTable(b.Grid(1620, 7, 40), {"名称", "規格", "単位", "数量", "単価(円)", "金額(円)", "備考"}, 16);
    auto& total = b.Row();
    total.Stretch();
    total.Text("杭1本当り合計金額");
    total.Value(1645, 16);
    total.Text("円");
    auto& buttons = b.Row();
    buttons.Button(1621, "作業単価(&S)...");
    buttons.Button(1637, "情報(&J)...");
    buttons.Button(1638, "鋼管単価(&Z)...");
    buttons.Button(1653, "印刷(&P)...");
    buttons.Button(1654, "Word出力(&W)");
    buttons.Button(1643, "表をｺﾋﾟｰ(&C)");
    buttons.Stretch();
    buttons.Button(1, "閉じる", true);
}
