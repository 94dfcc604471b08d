// Page 315 of the unit-price editor: other materials and works.
#include "editors/tanka_ids.h"
#include "platform/gui/dialog_template.h"

using namespace platform::gui;
using namespace tanka_ids;

MAVO_DIALOG_TEMPLATE(directz::kTemplate) {
    b.Child();
    // The lines from the top left, as compact as their texts: the page area
    // is sized for the pages with grids.
    auto& row = b.Row();
    auto& t = row.Table(4);
    row.Stretch();
    struct Line {
        const char* caption;
        const char* sub;
        int id;
        const char* unit;
    };
    const Line lines[8] = {
        {"コンクリート(&M)", "", directz::kConcreteEdit, "(円/m³)"},
        {"モルタル(&N)", "(鋼製杭)", directz::kMortarSteelEdit, "(円/m³)"},
        {"モルタル(&O)", "(鉄筋コンクリート杭)", directz::kMortarRCEdit, "(円/m³)"},
        {"鉄筋(&P)", "※鉄筋は SD295A D16mm の単価です。", directz::kRebarEdit, "(円/t)"},
        {"コンクリート工(&Q)", "", directz::kConcreteWorkEdit, "(円/m³)"},
        {"杭内足場工(&R)", "", directz::kScaffoldEdit, "(円/掛m²)"},
        {"切梁・腹起し設置工(&T)", "", directz::kStrutWorkEdit, "(円/t)"},
        {"鉄筋工(&S)", "※鉄筋工のみ工費を含みます", directz::kRebarWorkEdit, "(円/t)"},
    };
    for (const Line& l : lines) {
        t.Text(l.caption);
        t.Edit(l.id, EditSettings::Integer(1, 99999999, 10));
        t.Label(IDC_STATIC, l.unit);
        t.Text(l.sub);
    }
    b.Stretch();
}
