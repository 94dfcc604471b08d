// Dialog 346 "時間情報": the BH method's working times of a pile.
#include "platform/gui/dialog_template.h"

using namespace platform::gui;

MAVO_DIALOG_TEMPLATE(346) {
    b.Caption("時間情報");
    auto& t = b.Table(3);
    const struct {
        int label, value, unit;
        const char* text;
        const char* unitText;
    } rows[] = {
        {IDC_STATIC, 1645, IDC_STATIC, "Tc：施工時間", "(min/本)"},
        {IDC_STATIC, 1651, IDC_STATIC, "T1：準備時間", "(min/本)"},
        {IDC_STATIC, 1646, IDC_STATIC, "T2：削孔時間", "(min/本)"},
        {IDC_STATIC, 1632, IDC_STATIC, "T3：建込時間", "(min/本)"},
        {IDC_STATIC, 1635, IDC_STATIC, "T4：洗浄時間", "(min/本)"},
        {IDC_STATIC, 1633, IDC_STATIC, "T5：充填時間", "(min/本)"},
        {IDC_STATIC, 1648, IDC_STATIC, "T6：交換時間", "(min/本)"},
        {1688, 1650, 1689, "T7：溶接時間", "(min/本)"},
        {IDC_STATIC, 1652, IDC_STATIC, "T ：1日当りの\nボーリングマシン運転時間", "(h/日)"},
    };
    for (const auto& r : rows) {
        t.Static(r.label, r.text);
        // The welding time is never computed by the BH method: its value is a
        // plain text that stays empty, so that the row disappears with its
        // label and unit.
        if (r.label == 1688)
            t.Static(r.value, "", Align::Right);
        else
            t.Value(r.value, 10);
        t.Static(r.unit, r.unitText);
    }
    b.OkOnly("閉じる");
}
