// Page 429 of the deep-foundation productivity editor: days per metre of
// methods B and C.
#include "editors/buga_ids.h"
#include "resources/templates/buga_sinso_templates.h"
#include "resources/templates/buga_templates.h"

using namespace buga_templates;
using namespace buga_ids::sinso;

// Builds one page with two grids of days per metre, each under its own unit caption: ten diameter
// classes for method B, then five for method C. Both grids take their column headers from one
// depth list, so a changed depth class reaches both tables at once.
MAVO_DIALOG_TEMPLATE(kussaku2::kTemplate) {
    b.Child();
    // Eight classes, matching the 8 columns given to both grids; a ninth depth needs both column
    // counts raised as well.
    const std::vector<std::string> depths = {"5以下",        "5超え10以下",  "10超え15以下", "15超え20以下",
                                             "20超え25以下", "25超え30以下", "30超え35以下", "35超え40以下"};
    LabelUnit(b, "掘削1m当り施工日数-B工法-（&H）", "(日/m)");
    StoreGrid(b.Grid(kussaku2::kDaysB, 10, 8),
              {"2.5以上3.0以下", "3.0超え3.5以下", "3.5超え4.0以下", "4.0超え4.5以下", "4.5超え5.0以下",
               "5.0超え5.5以下", "5.5超え6.0以下", "6.0超え6.5以下", "6.5超え7.0以下", "7.0超え7.5以下"},
              depths, CellType::Real(2, 0.01, 9.99), 22.0, 8.0);
    LabelUnit(b, "掘削1m当り施工日数-C工法-（&I）", "(日/m)");
    StoreGrid(b.Grid(kussaku2::kDaysC, 5, 8),
              {"1.5以上2.5以下", "2.5超え3.0以下", "3.0超え3.5以下", "3.5超え4.0以下", "4.0超え4.5以下"}, depths,
              CellType::Real(2, 0.01, 9.99), 22.0, 8.0);
    SinsoMethodNote(b);
}
