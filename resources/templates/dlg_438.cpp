// Wizard page 438 "鋼製杭 積算種別": the estimation method of steel piles
// with its options, the standard steel length and the price region.
#include "platform/gui/dialog_template.h"
#include "ui/wizard_ids.h"
#include "ui/wizard_limits.h"

using namespace platform::gui;

// Lays out the choice among three estimation methods, each radio button followed by the options or
// range text that belong to it. Below the group, a two-column table holds the steel length and the
// price region. Field limits come from the shared wizard limits, not from numbers written here.
MAVO_DIALOG_TEMPLATE(wizard::kKoukanPage) {
    b.Caption("鋼製杭 積算種別");
    auto& kind = b.Group("積算種別");
    kind.Radio(wizard::kKindKaniRadio, "簡易積算(&A)", kGroupStart);
    auto& kani = kind.Row();
    // The indent of 20 sets the cost field under the radio button it belongs to.
    kani.Space(20);
    kani.Static(wizard::kKasetsuLabel, "仮設費(&C)");
    kani.Edit(wizard::kKasetsuEdit, EditSettings::Integer(wizard::kKasetsuCost.min, wizard::kKasetsuCost.max, 12));
    kani.Static(wizard::kKasetsuUnit, "(円/本)");
    kani.Stretch();
    kind.Radio(wizard::kKindBoringRadio, "大口径ボーリングマシン工   H20年度 (&D)        積算範囲 外径190～510mm");
    kind.Static(wizard::kBoringRangeText,
                "大口径ボーリングマシン工 →大口径ボーリング協会  BH工\n\t\t\t\t\t   積算範囲 外径510.1～1450.0mm");
    kind.Radio(wizard::kKindDownRadio, "ダウンザホールハンマ工       H20年度 (&E)        積算範囲 外径170～580mm");
    kind.Static(wizard::kDownRangeText,
                "ダウンザホールハンマ工   →日本建設機械化協会 ダウンザホールハンマ工\n\t\t\t\t\t   積算範囲 "
                "外径580.1～1000.0mm");
    auto& down = kind.Group("ダウンザホールハンマ工", wizard::kDownGroup);
    down.Check(wizard::kCraneCheck, "クレーンを現場へ搬入・据付ができる(&F)");
    // The reinforced-concrete pile page uses this same control id for its own check box.
    kind.Check(wizard::kOtherMethodCheck, "積算範囲外の場合、他の協会の積算方法で積算する(&G)");

    auto& t = b.Table(2);
    t.Text("鋼材の定尺長(&L)：");
    // The field and its unit share one nested row, so they fill a single cell and the next caption
    // starts a new table line.
    auto& len = t.Row();
    len.Edit(wizard::kSteelLengthEdit, EditSettings::Real(2, wizard::kSteelLength.min, wizard::kSteelLength.max));
    len.Text("m");
    len.Stretch();
    t.Text("単価地区(&R)：");
    t.Combo(wizard::kRegionCombo,
            {"(未設定)", "関東", "中国A(岡山･広島･山口)", "九州A(福岡･大分)", "北海道", "東北A(青森･秋田･岩手)",
             "東北B(福島･宮城･山形)", "北陸(新潟･石川･富山･福井･長野)", "中国B(鳥取･島根)", "東海、近畿、四国",
             "九州B(佐賀･熊本)", "九州C(鹿児島･長崎･宮崎)", "沖縄(※那覇港揚げ渡し)"});
}
