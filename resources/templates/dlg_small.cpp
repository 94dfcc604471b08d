// Templates of the print-target, sort, version and calculating dialogs.
#include <QWidget>

#include "platform/gui/dialog_template.h"
#include "ui/small_dialog_ids.h"

using platform::gui::Align;
using platform::gui::EditSettings;
using platform::gui::kGroupStart;
using namespace small_ids;

namespace {

// A row field of the print-target dialogs: whole numbers 1 to 100, blank
// when empty; the field itself refuses other values.
EditSettings RowField() { return EditSettings::Integer(1, 100, 4); }

// The first and last row fields with their texts.
platform::gui::Box& RowRange(platform::gui::Box& parent, int indent) {
    auto& rows = parent.Row();
    if (indent) rows.Space(indent);
    rows.Edit(insatu_taisyou::kFirstRowEdit, RowField());
    rows.Text("行目から");
    rows.Edit(insatu_taisyou::kLastRowEdit, RowField());
    rows.Text("行目まで");
    return rows;
}

}  // namespace

// 印刷対象: one choice among all rows on, all off, by grade, or a row range.
MAVO_DIALOG_TEMPLATE(insatu_taisyou::kTemplate) {
    b.Caption("印刷対象");
    auto& g = b.Group("印刷対象の選択");
    g.Radio(insatu_taisyou::kAllOnRadio, "すべてON(&A)", kGroupStart);
    g.Radio(insatu_taisyou::kAllOffRadio, "すべてOFF(&B)");
    g.Radio(insatu_taisyou::kByGradeRadio, "強度別(&C)");
    auto& grades = g.Row();
    grades.Space(24);
    grades.Check(insatu_taisyou::kGrade400Check, "400材(&1)");
    grades.Check(insatu_taisyou::kGrade490Check, "490材(&2)");
    grades.Check(insatu_taisyou::kGrade520Check, "520材(&3)");
    grades.Check(insatu_taisyou::kGrade570Check, "570材(&4)");
    grades.Text("ON");
    grades.Stretch();
    g.Radio(insatu_taisyou::kRowsRadio, "連続行の選択(&D)");
    auto& rows = RowRange(g, 24);
    rows.Text("ON");
    rows.Text("(既存に追加)");
    rows.Stretch();
    b.OkCancel();
}

// 印刷対象 by steel grade.
MAVO_DIALOG_TEMPLATE(insatu_taisyou::kKyoudoBetuTemplate) {
    b.Caption("印刷対象");
    auto& g = b.GroupRow("強度");
    g.Check(insatu_taisyou::kGrade400Check, "400材(&A)");
    g.Check(insatu_taisyou::kGrade490Check, "490材(&B)");
    g.Check(insatu_taisyou::kGrade520Check, "520材(&C)");
    g.Check(insatu_taisyou::kGrade570Check, "570材(&D)");
    b.OkCancel();
}

// 印刷対象 連続行選択: a range of display rows.
MAVO_DIALOG_TEMPLATE(insatu_taisyou::kRenzokuGyouTemplate) {
    b.Caption("印刷対象 連続行選択");
    RowRange(b, 0).Stretch();
    b.Text("印刷対象にする(既存に追加)");
    b.OkCancel();
}

// 並べ替え: the display order of the comparison table.
MAVO_DIALOG_TEMPLATE(narabekae::kTemplate) {
    b.Caption("並べ替え");
    auto& g = b.Group("条件");
    g.Radio(narabekae::kFirstRadio, "構造計算結果順(&A)", kGroupStart);
    g.Radio(narabekae::kFirstRadio + 1, "杭1本当たりの合計金額(昇順)(&B)");
    g.Radio(narabekae::kFirstRadio + 2, "杭1本当たりの合計金額(降順)(&C)");
    g.Radio(narabekae::kFirstRadio + 3, "単位幅当たりの合計金額(昇順)(&D)");
    g.Radio(narabekae::kFirstRadio + 4, "単位幅当たりの合計金額(降順)(&E)");
    b.OkCancel();
}

// バージョン情報.
MAVO_DIALOG_TEMPLATE(version::kTemplate) {
    b.Caption("バージョン情報");
    auto& row = b.Row();
    auto& texts = row.Column();
    texts.Text("地すべり抑止杭 概算工事費算出 MAVO");
    texts.Text("算出される工事費は概算です。単価は最新のものをご確認ください。");
    texts.Text("Ver. 8.01");
    row.Stretch();
    b.OkOnly();
}

// 概算工事費: shown while every pile is calculated; no buttons, no close box.
MAVO_DIALOG_TEMPLATE(keisan_tyu::kTemplate) {
    b.Caption("概算工事費");
    b.NoSysMenu();
    b.Space(8);
    b.Static(IDC_STATIC, "計算中...", Align::Center)->setMinimumWidth(220);
    b.Space(8);
}
