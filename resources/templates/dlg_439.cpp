// Wizard page 439 "大口径ボーリングマシン工、ダウンザホールハンマ工、BH工
// 積算条件", and the note dialog 452 on the boring machine's hours.
#include "platform/gui/dialog_template.h"
#include "ui/wizard_ids.h"
#include "ui/wizard_limits.h"

using namespace platform::gui;

// Lays out the conditions for the boring, down-the-hole hammer and BH methods: two radio groups
// side by side, a table of numeric fields, and the BH machine choice. A second, text-only dialog
// explains where the initial daily running hours come from.
MAVO_DIALOG_TEMPLATE(wizard::kBashoPage) {
    b.Caption("大口径ボーリングマシン工、ダウンザホールハンマ工、BH工 積算条件");
    auto& top = b.Row();
    auto& moving = top.Group("大口径ボーリングマシンの移動方法");
    moving.Radio(wizard::kWinchRadio, "付属ウインチ", kGroupStart);
    moving.Radio(wizard::kCraneRadio, "補助クレーン");
    auto& filling = top.Group("充填材", wizard::kFillingGroup);
    filling.Radio(wizard::kMortarRadio, "モルタル", kGroupStart);
    filling.Radio(wizard::kConcreteRadio, "コンクリート");

    // Cells fill from left to right, so each line must add exactly three: caption, field, unit.
    auto& t = b.Table(3);
    t.Text("ロッドの定尺長(&R)：");
    t.Edit(wizard::kRodLengthEdit, EditSettings::Real(1, wizard::kRodLength.min, wizard::kRodLength.max));
    t.Text("m");
    t.Text("大口径ボーリングマシンの日当たり運転時間(&H)：");
    t.Edit(wizard::kHoursEdit, EditSettings::Real(1, wizard::kHoursPerDay.min, wizard::kHoursPerDay.max));
    // The unit and the button are nested in one row to count as the third cell; added separately
    // they would shift every later line by one.
    auto& hours = t.Row();
    hours.Text("h");
    hours.Button(wizard::kNoteButton, "説明...");
    t.Static(wizard::kJoint1Label, "継手箇所数(&L)");
    t.Edit(wizard::kJoint1Edit, EditSettings::Integer(wizard::kJointCount.min, wizard::kJointCount.max));
    t.Static(wizard::kJoint1Unit, "箇所");
    t.Static(wizard::kJoint2Label, "内側鋼管の継手箇所数(&M)");
    // Both joint counts share one pair of limits.
    t.Edit(wizard::kJoint2Edit, EditSettings::Integer(wizard::kJointCount.min, wizard::kJointCount.max));
    t.Static(wizard::kJoint2Unit, "箇所");

    auto& machine = b.Group("BH工の機種選定");
    auto& radios = machine.Row();
    radios.Radio(wizard::kMachineAutoRadio, "自動選定", kGroupStart);
    radios.Radio(wizard::kMachine22Radio, "22kW 固定");
    radios.Radio(wizard::kMachine30Radio, "30kW 固定");
    radios.Stretch();
    auto& ranges = machine.Row();
    // The two ranges meet without overlap: 950.0 mm still belongs to 22 kW, 950.1 mm to 30 kW.
    ranges.Static(wizard::kMachineRange22, "( 22kW … 杭径φ510.1～ 950.0mm ,");
    ranges.Static(wizard::kMachineRange30, "  30kW … 杭径φ950.1～1450.0mm )");
    ranges.Stretch();
}

// This dialog has no input field: the 6.0 h it mentions must be typed into the hours field of the
// page above.
MAVO_DIALOG_TEMPLATE(wizard::kUntenJikanDlg) {
    b.Caption("大口径ボーリングマシンの運転時間について");
    b.Text(
        "   大口径ボーリングマシンの日当たり運転時間の初期値は、BH工で積算する場合\nのみ使用します。\n"
        "   そのため初期値には、大口径ボーリング協会にて指定された値が入っています。\n\n"
        "   もし、BH工においても国交省の値を使用したい場合には、6.0hを入力してください。");
    b.OkOnly("閉じる");
}
