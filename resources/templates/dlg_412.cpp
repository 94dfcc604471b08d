// Dialog 412 "材質別1t当りの鋼管単価": the steel-pipe prices per tonne that
// the pile's material cost found, per material, with a legend of the
// status words.
#include "platform/gui/controls.h"
#include "platform/gui/dialog_template.h"
#include "ui/utiwake_ids.h"

using namespace platform::gui;
using namespace zaisitu_tanka;

namespace {

// Shows prices in a read-only grid and explains below it the words that can appear there. The
// template creates the grid with three columns and four rows, and this helper gives it headers,
// widths and locked text cells before the legend is added.
void StorePriceGrid(GridWidget* widget) {
    CSpreadSheet6 grid;
    grid.Attach(widget);
    grid.SetColHeaders({"合計", "単鋼管  外側鋼管", "内側鋼管"});
    grid.SetRowHeaders({"強度", "径×厚", "SKK(SM)", "SCW-CF"});
    const double widths[4] = {9.0, 10.0, 18.0, 18.0};
    // Column 0 is the row header, so widths start there, while type and lock start at column 1.
    for (long c = 0; c <= 3; ++c) grid.SetColWidth(c, widths[c]);
    for (long c = 1; c <= 3; ++c) {
        grid.SetColType(c, CellType::StaticText());
        grid.SetColLock(c, TRUE);
    }
    grid.SetOperationMode(2);
    grid.SetScrollBars(0);
    grid.SetVisibleCols(3);
    grid.SetVisibleRows(4);
    grid.Detach();
}

}  // namespace

MAVO_DIALOG_TEMPLATE(kTemplateId) {
    b.Caption("材質別1t当りの鋼管単価");
    auto& unit = b.Row();
    unit.Stretch();
    unit.Text("(円/t)");
    StorePriceGrid(b.Grid(kGridId, 3, 4));
    auto& legend = b.Table(2);
    // Each pair becomes one row of the two-column legend, so a new status word needs only a new
    // entry.
    const char* lines[][2] = {
        {"積算対象外", "： 積算対象のチェックがついていません。"},
        {"製造範囲外", "： 規格が登録されていません。"},
        {"単価未入力", "： 単価の設定がありません。"},
        {"メーカー確認", "： 単価はメーカーにお問い合わせください。"},
        {"規格のみ", "： メーカーからの単価提示はありません。"},
    };
    for (const auto& l : lines) {
        legend.Text(l[0]);
        legend.Text(l[1]);
    }
    b.OkOnly("OK");
}
