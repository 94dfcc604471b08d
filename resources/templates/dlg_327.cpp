// Dialog 327 "内訳表": the cost lines of one pile, its cost per pile and the
// title of the estimating standard.
#include "platform/gui/dialog_template.h"
#include "resources/templates/line_table.h"
#include "ui/utiwake_ids.h"

using namespace platform::gui;
using namespace utiwake;

MAVO_DIALOG_TEMPLATE(kTemplateId) {
    b.Caption("内訳表");
    b.Static(kTitleId, "");
    StoreLineTable(b.Grid(kGridId, 7, 40), {"名称", "規格", "単位", "数量", "単価(円)", "金額(円)", "備考"}, 16);
    auto& total = b.Row();
    total.Stretch();
    total.Text("杭1本当り合計金額");
    total.Value(kTotalId, 16);
    total.Text("円");
    auto& buttons = b.Row();
    buttons.Button(kWorkUnitPriceId, "作業単価(&S)...");
    buttons.Button(kInfoId, "情報(&J)...");
    buttons.Button(kSteelPriceId, "鋼管単価(&Z)...");
    buttons.Button(kPrintId, "印刷(&P)...");
    buttons.Button(kWordId, "Word出力(&W)");
    buttons.Button(kCopyId, "表をｺﾋﾟｰ(&C)");
    buttons.Stretch();
    buttons.Button(1, "閉じる", true);
}
