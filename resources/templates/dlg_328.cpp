// Dialog 328 "作業単価": the work-unit-price detail sheet of one cost line.
#include "platform/gui/dialog_template.h"
#include "resources/templates/line_table.h"
#include "ui/utiwake_ids.h"

using namespace platform::gui;
using namespace sagyou_tanka;

// Lays out the heading texts, the line table, the total and the buttons; the texts start empty and
// are reached through their ids.
MAVO_DIALOG_TEMPLATE(kTemplateId) {
    b.Caption("作業単価");
    // Call order pairs each caption with its value: six calls make three rows.
    auto& line = b.Table(2);
    line.Text("名称：");
    line.Static(kNameId, "");
    line.Text("規格：");
    line.Static(kSpecId, "");
    line.Text("摘要：");
    line.Static(kRemarkId, "");
    StoreLineTable(b.Grid(kGridId, 7, 20), {"名称", "規格", "単位", "数量", "単価 (円)", "金額 (円)", "摘要"}, 12);
    auto& total = b.Row();
    total.Stretch();
    total.Text("合計");
    total.Value(kTotalId, 16);
    total.Text("円");
    // An empty text after the yen sign, with its own id so that it can be set separately from the
    // total.
    total.Static(kCaptionId, "");
    auto& buttons = b.Row();
    buttons.Button(kPrintId, "印刷(&P)...");
    buttons.Button(kWordId, "Word出力(&W)");
    buttons.Button(kCopyId, "表をコピー(&C)");
    buttons.Stretch();
    buttons.Button(1, "閉じる", true);
}
