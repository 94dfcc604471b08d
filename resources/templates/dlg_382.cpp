// Page 382 of the BH productivity editor: filling times, work factor,
// sundries rate and the filling factors by drilling diameter.
#include "editors/buga_ids.h"
#include "resources/templates/buga_templates.h"

using namespace buga_templates;
using namespace buga_ids::bh;
using platform::gui::EditSettings;

namespace {

const std::vector<std::string> kDiameterRows = {"",    "",    "450",  "500",  "550",  "600",  "650",  "700",
                                                "800", "900", "1000", "1100", "1200", "1300", "1400", "1500"};

}  // namespace

MAVO_DIALOG_TEMPLATE(nakazume::kTemplate) {
    b.Child();
    // The two small groups side by side, so that the page keeps within a
    // screen of 768 lines with both factor tables whole.
    auto& top = b.Row();
    auto& fill = top.Group("中詰材充填時間・コンクリート打設時間");
    LabelUnit(fill, "杭の種類別削孔径による係数(&F)", "(min/m)");
    auto* times = fill.Grid(nakazume::kFillTime, 2, 2);
    StoreGrid(times, {"450～650", "700～1500"}, {"コンクリート杭", "モルタル杭"},
              LimitsAsReals(CellType::NumberType(0, 1, 99)), 14.0, 10.0);
    StoreFixedCells(times, 1, 1, 1, 1);  // not used
    StoreFixedCells(times, 2, 2, 2, 2);
    auto& work = top.Group("作業補正係数・諸雑費");
    auto& factor = work.Row();
    factor.Text("作業補正係数(&I)");
    factor.Edit(nakazume::kWorkFactor, EditSettings::Real(2, 0.01, 1.05));
    factor.Button(nakazume::kExplainButton, "説明...");
    factor.Stretch();
    LabelledEdit(work, "諸雑費率(&J)", nakazume::kSundriesRate, EditSettings::Real(0, 0, 99), "(%)");
    auto& factors = b.GroupRow("中詰材補正係数");
    auto& steel = factors.Group("鋼製杭");
    steel.Text("補正係数表(&G)");
    auto* s = steel.Grid(nakazume::kSteelFactor, 3, 16);
    StoreGrid(s, {"", "", ""}, kDiameterRows, CellType::Real(2, 0.01, 9.99), 12.0, 15.0);
    StoreFixedCells(
        s, 1, 1, 3, 2,
        {"モルタル使用", "コンクリート", "使用", "モルタル  補正係数", "モルタル  補正係数", "コンクリート 補正係数"});
    auto& rc = factors.Group("鉄筋コンクリート杭");
    rc.Text("補正係数表(&H)");
    auto* r = rc.Grid(nakazume::kRCFactor, 1, 16);
    StoreGrid(r, {""}, kDiameterRows, CellType::Real(2, 0.01, 9.99), 12.0, 17.0);
    StoreFixedCells(r, 1, 1, 1, 2, {"コンクリート", "コンクリート  補正係数"});
    StoreFixedCells(r, 1, 3, 1, 7);
    StoreFixedCells(r, 1, 14, 1, 16);
    CSpreadSheet sheet;
    for (GridWidget* g : {s, r}) {
        sheet.Attach(g);
        sheet.SetCellText(0, 1, g == s ? "中詰材種類" : "杭材種類");
        sheet.SetCellText(0, 2, "削孔径(mm)");
        sheet.SetRowHeight(0, 0.0);
        sheet.Detach();
    }
}
