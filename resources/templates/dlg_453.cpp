// Dialog 453 "単価一括変更": an amount, or the name of a unit-price set.
#include "platform/gui/dialog_template.h"

using namespace platform::gui;

MAVO_DIALOG_TEMPLATE(453) {
    b.Caption("単価一括変更");
    auto& amount = b.Row();
    amount.Static(1728, "増減額");
    amount.Edit(1722, EditSettings::Integer(-99999999, 99999999, 12));
    amount.Static(1730, "(円)");
    amount.Stretch();
    auto& name = b.Row();
    name.Static(1729, "名前");
    name.Edit(1723, EditSettings::Text(30, 200));
    b.Static(1731, "上記で設定した増減額を現在選択中の「材質と製法」");
    b.Static(1732, "の全ての鋼管の単価に加算します。");
    b.OkCancel();
}
