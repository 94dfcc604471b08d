// Page 376 of the association DTH productivity editor: H-section working
// days, loss rates, sundries rate.
#include "editors/buga_ids.h"
#include "resources/templates/buga_templates.h"

using namespace buga_templates;
using namespace buga_ids::mdown;
using platform::gui::EditSettings;

// Lays out a child page with a large table of days, a small table of loss rates and one percentage
// field.
MAVO_DIALOG_TEMPLATE(sekou2::kTemplate) {
    b.Child();
    LabelUnit(b, "H型鋼施工日数（&F）", "(日/本)");
    // Diameter and length bands are those of the pipe days on page 374, so a cell position means
    // the same on both pages.
    StoreGrid(b.Grid(sekou2::kHSteelDays, 6, 6),
              {"510.1  ～570.0", "570.1 ～640.0", "640.1 ～720.0", "720.1 ～800.0", "800.1 ～900.0", "900.1 ～1000.0"},
              {"5以下", "5超え10以下", "10超え15以下", "15超え20以下", "20超え25以下", "25超え30以下"},
              CellType::Real(2, 0.01, 9.99), 24.0, 10.0);
    b.Text("ロス率(&G)");
    // One column by two rows, mortar above concrete; negative rates are accepted.
    StoreGrid(b.Grid(sekou2::kLossRate, 1, 2), {"ロス率"}, {"モルタル", "コンクリート"}, CellType::Real(1, -1.0, 1.0),
              12.0);
    LabelledEdit(b, "諸雑費率(&H)", sekou2::kMiscRate, EditSettings::Real(0, 0, 99), "(%)");
}
