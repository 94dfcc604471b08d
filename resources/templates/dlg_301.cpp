// Wizard page 301 "土質分類": the layer table (bottom depth, thickness and
// soil class of layers 1-10), the reference depth and the length-limit
// switch.
#include "data/dositu_kind.h"
#include "platform/gui/controls.h"
#include "platform/gui/dialog_template.h"
#include "ui/wizard_ids.h"
#include "ui/wizard_limits.h"

using namespace platform::gui;

namespace {

void StoreLayerGrid(GridWidget* widget) {
    CSpreadSheet grid;
    grid.Attach(widget);
    grid.SetColHeaders({"掘削深度(m)", "層厚(m)", "土質分類"});
    grid.SetRowHeaders({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    grid.SetColType(1, CellType::Real(2, wizard::kLayerDepth.min, wizard::kLayerDepth.max));
    grid.SetColType(2, CellType::Real(2, 0.0, 999.99));  // shown only
    grid.SetColLock(2, TRUE);
    std::vector<std::string> soils;
    CNVDosituKind kinds;
    for (int code = 0; code <= wizard::kLastSoilCode; ++code) soils.push_back(kinds.GetSoilName(code));
    grid.SetColType(3, CellType::ComboList(soils));
    grid.SetColWidth(0, 4.0);
    grid.SetColWidth(1, 11.0);
    grid.SetColWidth(2, 9.0);
    grid.SetColWidth(3, 16.0);
    grid.SetVisibleRows(10);
    grid.Detach();
}

}  // namespace

MAVO_DIALOG_TEMPLATE(wizard::kDosituPage) {
    b.Caption("土質分類");
    auto& top = b.Row();
    auto& left = top.Column();
    left.Text("各層の土質分類(&A)");
    StoreLayerGrid(left.Grid(wizard::kLayerGrid, 3, 10));
    auto& right = top.Column();
    right.Text("ａ：１層目掘削深度\nｂ：２層目掘削深度\nｃ：３層目掘削深度");
    right.Stretch();
    b.Text("※地表面からの深度を各層の掘削深度に入力してください。");
    b.Text("※最下層の掘削深度を入力する際は、下記、参考値より深く設定してください。");
    auto& ref = b.Row();
    ref.Text("参考値：");
    ref.Value(wizard::kRefDepthText, 8);
    ref.Text("mを越える深さ");
    ref.Stretch();
    b.Check(wizard::kLiftLimitsCheck, "積算基準の杭長、掘削長による制限を外す(&C)");
}
