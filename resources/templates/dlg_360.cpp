// Wizard page 360 "鋼管設定": the pipe materials estimated and the site-joint
// type.
#include "platform/gui/controls.h"
#include "platform/gui/dialog_template.h"
#include "ui/wizard_ids.h"

using namespace platform::gui;

namespace {

// Column 1 holds the two check boxes; columns 2-11 are the host's extra
// columns, of which the page shows at most one. The host gives them no
// content here: they are blank, grey and locked, never a second set of
// check boxes that would store nothing.
void StoreTargetGrid(GridWidget* widget) {
    CSpreadSheet grid;
    grid.Attach(widget);
    grid.SetColHeaders({"積算対象"});
    grid.SetColType(1, CellType::CheckBox());
    for (long c = 2; c <= 11; ++c) {
        grid.SetColType(c, CellType::StaticText());
        grid.SetColLock(c, TRUE);
        grid.SetCol(c);
        grid.SetRow(-1);
        grid.SetBackColor(RGB(192, 192, 192));
        grid.SetColHidden(TRUE);
    }
    grid.SetColWidth(0, 0.0);
    grid.SetColWidth(1, 11.02);
    grid.SetRowHeight(1, 30.0);
    grid.SetRowHeight(2, 30.0);
    grid.SetVisibleRows(2);
    grid.Detach();
}

void StoreNameGrid(GridWidget* widget) {
    CSpreadSheet grid;
    grid.Attach(widget);
    grid.SetColHeaders({"材質", ""});
    grid.SetCellText(1, 1, "SM・スパイラル管");
    grid.SetCellText(2, 1, "SKK(SM)材");
    grid.SetCellText(1, 2, "SCW-CF・遠心力鋳鋼管");
    grid.SetCellText(2, 2, "SCW-CF材");
    grid.SetColType(1, CellType::StaticText());
    grid.SetColType(2, CellType::StaticText());
    grid.SetColLock(1, TRUE);
    grid.SetColLock(2, TRUE);
    grid.SetColWidth(0, 0.0);
    grid.SetColWidth(1, 20.0);
    grid.SetColWidth(2, 11.0);
    grid.SetRowHeight(1, 30.0);
    grid.SetRowHeight(2, 30.0);
    grid.SetVisibleRows(2);
    grid.Detach();
}

}  // namespace

MAVO_DIALOG_TEMPLATE(wizard::kSetteiPage) {
    b.Caption("鋼管設定");
    b.Text("※積算対象とする材質選択してください。");
    auto& grids = b.Row();
    StoreNameGrid(grids.Grid(wizard::kMaterialNameGrid, 2, 2));
    StoreTargetGrid(grids.Grid(wizard::kMaterialGrid, 11, 2));
    grids.Stretch();
    auto& joint = b.Row();
    joint.Static(wizard::kJointLabel, "現場継手");
    joint.Radio(wizard::kWeldRadio, "溶接", kGroupStart);
    joint.Radio(wizard::kScrewRadio, "ネジ継手");
    joint.Stretch();
    b.Text(
        "ネジ継手は490材または570材のみ積算されます。\nただし、SKK(SM)材で570材の溶接を行う場合には、\n"
        "別途メーカーにお問いあわせください。\n\nまた、指定された寸法によっては、\n"
        "ネジ継手の単価が登録されていない場合もあります。\nその際は、メーカーに単価をお問い合わせ後、\n"
        "単価の入力を行ってください。");
}
