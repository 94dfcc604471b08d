// Dialog 329 "単価編集": the unit-price editor frame.
#include "editors/tanka_ids.h"
#include "platform/gui/dialog_template.h"

using namespace platform::gui;
using namespace tanka_ids;

// Lays out the selection label and material list on top, a row of radio buttons below, then the
// area for the pages and the closing buttons.
MAVO_DIALOG_TEMPLATE(hensyu::kTemplate) {
    b.Caption("単価編集");
    auto& top = b.Row();
    top.Label(hensyu::kSetLabel, "現在選択中の単価 ： ", 30);
    top.Stretch();
    top.Static(hensyu::kMaterialStatic, "材質と製法(&M)");
    // The position of an entry is its index in the list, so inserting or reordering materials
    // shifts the indexes of those after it.
    top.Combo(hensyu::kMaterialCombo,
              {"SKK（SM） 400材", "SKK(SM)  490材", "SKK(SM)  570材", "SCW-CF", "ねじ継手 490材", "ねじ継手 570材"},
              false, 18);
    auto& radios = b.Row();
    // Only the first button carries kGroupStart; the eight after it join its group, so choosing
    // one clears the others.
    radios.Radio(hensyu::kKoukan1Button, "鋼管1(&A)", kGroupStart);
    radios.Radio(hensyu::kKoukan2Button, "鋼管2(&B)");
    radios.Radio(hensyu::kHKouButton, "H形鋼(&C)");
    radios.Radio(hensyu::kJinkenButton, "人件費(&D)");
    radios.Radio(hensyu::kLinerButton, "ライナープレート(&E)");
    radios.Radio(hensyu::kSupplyButton, "消耗品単価(&F)");
    radios.Radio(hensyu::kDirectZButton, "その他材料等(&G)");
    radios.Radio(hensyu::kKaniButton, "簡易積算(&H)");
    radios.Radio(hensyu::kKikaiSonButton, "機械運転費(&I)");
    b.PageArea();
    b.OkCancel("OK", "ｷｬﾝｾﾙ");
}
