// Dialog 443 "施工日数情報": the working days of a pile under the ministry's
// boring-machine method.
#include "platform/gui/dialog_template.h"
#include "ui/utiwake_ids.h"

using namespace platform::gui;
using namespace sekou_nissu;

// Shows the total working days of a pile, the formula behind it and its four parts, all as value
// fields in one three-column table.
MAVO_DIALOG_TEMPLATE(kTemplateId) {
    b.Caption("施工日数情報");
    auto& t = b.Table(3);
    t.Text("Tc：施工日数");
    t.Value(kTotalId, 10);
    t.Text("(日/本)");
    // Spans all three columns, so the rows below start again in the first one.
    t.Span(3).Text("( Tc = T1 + T2 + T3 + T4 )", Align::Center);
    const struct {
        int value;
        const char* text;
    } rows[] = {{kDrillId, "T1：削孔日数"},
                {kPrepId, "T2：準備・建込等日数"},
                {kFillId, "T3：充填日数"},
                {kJointId, "T4：溶接日数"}};
    // Each pass adds three cells, one full table line.
    for (const auto& r : rows) {
        t.Text(r.text);
        t.Value(r.value, 10);
        t.Text("(日/本)");
    }
    b.OkOnly("閉じる");
}
