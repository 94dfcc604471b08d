// Dialog 328 "作業単価": the work-unit-price detail sheet of one cost line.
#include "platform/gui/controls.h"
#include "platform/gui/dialog_template.h"

using namespace platform::gui;

namespace {

void StoreSheetGrid(GridWidget* widget) {
    CSpreadSheet grid;
    grid.Attach(widget);
    grid.SetColHeaders({"名称", "規格", "単位", "数量", "単価 (円)", "金額 (円)", "摘要"});
    const double widths[8] = {3.5, 18.0, 16.0, 5.0, 9.0, 10.0, 11.0, 14.0};
    for (long c = 0; c <= 7; ++c) grid.SetColWidth(c, widths[c]);
    for (long c : {1L, 2L, 3L, 7L}) grid.SetColType(c, CellType::StaticText());
    for (long c : {4L, 5L, 6L}) grid.SetColType(c, CellType::NumberType(0, -99999999999.0, 99999999999.0));
    for (long c = 1; c <= 7; ++c) grid.SetColLock(c, TRUE);
    grid.SetOperationMode(2);
    grid.SetScrollBars(3);
    grid.SetVisibleCols(7);
    grid.SetVisibleRows(12);
    grid.Detach();
}

}  // namespace

MAVO_DIALOG_TEMPLATE(328) {
    b.Caption("作業単価");
    auto& line = b.Table(2);
    line.Text("名称：");
    line.Static(1632, "");
    line.Text("規格：");
    line.Static(1635, "");
    line.Text("摘要：");
    line.Static(1633, "");
    StoreSheetGrid(b.Grid(1620, 7, 20));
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
