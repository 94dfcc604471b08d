// Wizard page 440 "鉄筋コンクリート杭 積算種別": the deep-foundation method
// with the beyond-range switch, the excavator access and the liner-plate
// thickness.
#include "platform/gui/dialog_template.h"
#include "ui/wizard_ids.h"

using namespace platform::gui;

MAVO_DIALOG_TEMPLATE(wizard::kSinsoPage) {
    b.Caption("鉄筋コンクリート杭 積算種別");
    auto& kind = b.Group("積算種別");
    kind.Text("深礎工 H20年度 (&A)        積算範囲 外径1200.0～7500.0mm");
    kind.Check(wizard::kExcavatorCheck, "掘削機を現場へ搬入ができる(&F)");
    auto& liner = kind.Row();
    liner.Text("ライナープレートの板厚(&T)：");
    liner.Combo(wizard::kLinerCombo, {"(未設定)", "2.7", "3.2", "4.0", "4.5", "5.3", "6.0", "7.0"});
    liner.Text("mm");
    liner.Stretch();
    auto& other = b.Row();
    other.Check(wizard::kOtherMethodCheck, "積算範囲外の場合、他の協会の積算方法で積算する(&G)");
    other.Text("大口径ボーリング協会 BH工 積算範囲 外径 600.1～1199.9mm");
}
