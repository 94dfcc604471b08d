// Wizard page 338 "現場名": the site texts, the memo and the note on the
// makers' ranges and prices.
#include "platform/gui/dialog_template.h"
#include "ui/wizard_ids.h"
#include "ui/wizard_limits.h"

using namespace platform::gui;

MAVO_DIALOG_TEMPLATE(wizard::kGenbaPage) {
    b.Caption("現場名");
    auto& t = b.Table(2);
    t.Text("現場名   ：");
    t.Value(wizard::kGenbaText, 40, Align::Left);
    t.Text("測線名   ：");
    t.Value(wizard::kSokusenText, 40, Align::Left);
    t.Text("備   考   ：");
    t.Value(wizard::kBikouText, 40, Align::Left);
    t.Text("メ   モ(&A)：");
    t.Edit(wizard::kMemoEdit, EditSettings::Text(40, wizard::kMemoLength));
    b.Space(8);
    b.Text(
        "※本ソフトで算出する工事費はメーカーが正式に公表している\n"
        "平成20年度の製造範囲や単価です。\n"
        "概算工事費の結果として製造範囲外や単価未入力となっ\n"
        "た場合でも、メーカーに別途相談することにより、可能となる\n"
        "場合もありますので、そのような場合は、メーカーへのお問い\n"
        "合わせを行うことをお勧めします。");
}
