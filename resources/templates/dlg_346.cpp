// Dialog 346 "時間情報": the BH method's working times of a pile.
#include "platform/gui/dialog_template.h"
#include "ui/utiwake_ids.h"

using namespace platform::gui;
using namespace jikan_jouhou;

MAVO_DIALOG_TEMPLATE(kTemplateId) {
    b.Caption("時間情報");
    auto& t = b.Table(3);
    const struct {
        int label, value, unit;
        const char* text;
        const char* unitText;
    } rows[] = {
        {IDC_STATIC, kValueIds[0], IDC_STATIC, "Tc：施工時間", "(min/本)"},
        {IDC_STATIC, kValueIds[1], IDC_STATIC, "T1：準備時間", "(min/本)"},
        {IDC_STATIC, kValueIds[2], IDC_STATIC, "T2：削孔時間", "(min/本)"},
        {IDC_STATIC, kValueIds[3], IDC_STATIC, "T3：建込時間", "(min/本)"},
        {IDC_STATIC, kValueIds[4], IDC_STATIC, "T4：洗浄時間", "(min/本)"},
        {IDC_STATIC, kValueIds[5], IDC_STATIC, "T5：充填時間", "(min/本)"},
        {IDC_STATIC, kValueIds[6], IDC_STATIC, "T6：交換時間", "(min/本)"},
        {kT7LabelId, kValueIds[7], kT7UnitId, "T7：溶接時間", "(min/本)"},
        {IDC_STATIC, kValueIds[8], IDC_STATIC, "T ：1日当りの\nボーリングマシン運転時間", "(h/日)"},
    };
    for (const auto& r : rows) {
        t.Static(r.label, r.text);
        // The welding time is never computed by the BH method: its value is a
        // plain text that stays empty, so that the row disappears with its
        // label and unit.
        if (r.label == kT7LabelId)
            t.Static(r.value, "", Align::Right);
        else
            t.Value(r.value, 10);
        t.Static(r.unit, r.unitText);
    }
    b.OkOnly("閉じる");
}
