// Dialog 327 "内訳表": the cost lines of one pile, its cost per pile and the
// title of the estimating standard.
#include "platform/gui/controls.h"
#include "platform/gui/dialog_template.h"

using namespace platform::gui;

namespace {

// Texts left, numbers right, everything locked; room for the longest
// breakdown (the dialog adds rows when a breakdown is longer).
void StoreBreakdownGrid(GridWidget* widget) {
    CSpreadSheet grid;
    grid.Attach(widget);
    grid.SetColHeaders({"名称", "規格", "単位", "数量", "単価(円)", "金額(円)", "備考"});
    const double widths[8] = {3.5, 18.0, 16.0, 5.0, 9.0, 10.0, 11.0, 14.0};
    for (long c = 0; c <= 7; ++c) grid.SetColWidth(c, widths[c]);
    for (long c : {1L, 2L, 3L, 7L}) grid.SetColType(c, CellType::StaticText());
    for (long c : {4L, 5L, 6L}) grid.SetColType(c, CellType::NumberType(0, -99999999999.0, 99999999999.0));
    for (long c = 1; c <= 7; ++c) grid.SetColLock(c, TRUE);
    grid.SetOperationMode(2);
    grid.SetScrollBars(3);
    grid.SetVisibleCols(7);
    grid.SetVisibleRows(16);
    grid.Detach();
}

}  // namespace

MAVO_DIALOG_TEMPLATE(327) {
    b.Caption("内訳表");
    b.Static(1651, "");
    StoreBreakdownGrid(b.Grid(1620, 7, 40));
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
