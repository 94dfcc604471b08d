// Dialog 329 "単価編集": the unit-price editor frame.
#include "platform/gui/dialog_template.h"

using namespace platform::gui;

MAVO_DIALOG_TEMPLATE(329) {
    b.Caption("単価編集");
    auto& top = b.Row();
    top.Label(1734, "現在選択中の単価 ： ", 30);
    top.Stretch();
    top.Static(1645, "材質と製法(&M)");
    top.Combo(1622, {"SKK（SM） 400材", "SKK(SM)  490材", "SKK(SM)  570材", "SCW-CF", "ねじ継手 490材", "ねじ継手 570材"},
              false, 18);
    auto& radios = b.Row();
    radios.Radio(1611, "鋼管1(&A)", kGroupStart);
    radios.Radio(1612, "鋼管2(&B)");
    radios.Radio(1609, "H形鋼(&C)");
    radios.Radio(1610, "人件費(&D)");
    radios.Radio(1600, "ライナープレート(&E)");
    radios.Radio(1601, "消耗品単価(&F)");
    radios.Radio(1602, "その他材料等(&G)");
    radios.Radio(1603, "簡易積算(&H)");
    radios.Radio(1604, "機械運転費(&I)");
    b.PageArea();
    b.OkCancel("OK", "ｷｬﾝｾﾙ");
}
