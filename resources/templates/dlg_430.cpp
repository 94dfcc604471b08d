// Page 430 of the deep-foundation productivity editor: sundries rate and
// in-pile scaffolding area.
#include "editors/buga_ids.h"
#include "resources/templates/buga_templates.h"

using namespace buga_templates;
using namespace buga_ids::sinso;
using platform::gui::EditSettings;

// Lays out a single rate field in percent above a one-row grid that gives a scaffolding area for
// each pile diameter class.
MAVO_DIALOG_TEMPLATE(kussaku3::kTemplate) {
    b.Child();
    LabelledEdit(b, "諸雑費率(&H)", kussaku3::kMiscRate, EditSettings::Real(0, 0, 99), "(%)");
    b.Text("杭内足場工・掘削 1m 当たり掛面積(㎡) (&S)");
    // Twelve columns because the classes run from 1.5 to 7.5 m in half-metre steps: 6.0 / 0.5 =
    // 12.
    StoreGrid(b.Grid(kussaku3::kScaffoldArea, 1, 12), {"掛面積(㎡)"},
              {"1.5以上 2.0以下", "2.0超え 2.5以下", "2.5超え 3.0以下", "3.0超え 3.5以下", "3.5超え 4.0以下",
               "4.0超え 4.5以下", "4.5超え 5.0以下", "5.0超え 5.5以下", "5.5超え 6.0以下", "6.0超え 6.5以下",
               "6.5超え 7.0以下", "7.0超え 7.5以下"},
              CellType::Real(1, 0.1, 99.9), 16.0, 12.0);
}
