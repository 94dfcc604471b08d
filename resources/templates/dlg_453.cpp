// Dialog 453 "単価一括変更": an amount, or the name of a unit-price set.
#include "editors/tanka_ids.h"
#include "editors/tanka_set_folders.h"
#include "platform/gui/dialog_template.h"

using namespace platform::gui;
using namespace tanka_ids;

// Lays out an amount row and a name row in one template, with an id on each text and field so that
// they can be addressed one by one.
MAVO_DIALOG_TEMPLATE(ikkatsu::kTemplate) {
    b.Caption("単価一括変更");
    auto& amount = b.Row();
    amount.Static(ikkatsu::kAmountLabel, "増減額");
    // Negative amounts are allowed because the value is added to the prices: -500 lowers each by
    // 500 yen.
    amount.Edit(ikkatsu::kAmountEdit, EditSettings::Integer(-99999999, 99999999, 12));
    amount.Static(ikkatsu::kAmountUnit, "(円)");
    amount.Stretch();
    auto& name = b.Row();
    name.Static(ikkatsu::kNameLabel, "名前");
    name.Edit(ikkatsu::kNameEdit, EditSettings::Text(30, tanka_sets::kSetNameLength));
    // The two notes form one sentence, split over two controls.
    b.Static(ikkatsu::kAmountNote1, "上記で設定した増減額を現在選択中の「材質と製法」");
    b.Static(ikkatsu::kAmountNote2, "の全ての鋼管の単価に加算します。");
    b.OkCancel();
}
