// Dialog 443 "施工日数情報": the working days of a pile under the ministry's
// boring-machine method.
#include "platform/gui/dialog_template.h"

using namespace platform::gui;

MAVO_DIALOG_TEMPLATE(443) {
    b.Caption("施工日数情報");
    auto& t = b.Table(3);
    t.Text("Tc：施工日数");
    t.Value(1706, 10);
    t.Text("(日/本)");
    t.Span(3).Text("( Tc = T1 + T2 + T3 + T4 )", Align::Center);
    const struct {
        int value;
        const char* text;
    } rows[] = {{1707, "T1：削孔日数"}, {1708, "T2：準備・建込等日数"}, {1709, "T3：充填日数"}, {1710, "T4：溶接日数"}};
    for (const auto& r : rows) {
        t.Text(r.text);
        t.Value(r.value, 10);
        t.Text("(日/本)");
    }
    b.OkOnly("閉じる");
}
