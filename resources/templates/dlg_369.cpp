// Page 369 of the MLIT DTH productivity editor: H-section days of both ways
// of working, loss rates and the sundries rate.
#include "editors/buga_ids.h"
#include "resources/templates/buga_templates.h"

using namespace buga_templates;
using namespace buga_ids::down;
using platform::gui::EditSettings;

// Lays out a child page with one table of days for each way of working, then the loss rates in
// nested groups and a percentage field.
MAVO_DIALOG_TEMPLATE(sekou2::kTemplate) {
    b.Child();
    const std::vector<std::string> lengths = {"12以下", "12超え24以下", "24超え30以下"};
    LabelUnit(b, "クレーン工法 H形鋼杭施工日数(&F)", "(日/本)");
    // The bands differ from those of the steel pipes on page 366, though both have seven columns:
    // 300 mm is column 2 here but column 3 there. A column number therefore cannot be carried from
    // one page to the other.
    StoreGrid(b.Grid(sekou2::kCraneHBeamDays, 7, 3),
              {"170.0  ～220.0", "220.1  ～320.0", "320.1  ～360.0", "360.1  ～430.0", "430.1  ～500.0",
               "500.1  ～570.0", "570.1  ～580.0"},
              lengths, CellType::Real(2, 0.01, 9.99), 24.0, 10.0);
    LabelUnit(b, "大口径ボーリングマシン工法 H形鋼杭施工日数(&G)", "(日/本)");
    StoreGrid(b.Grid(sekou2::kBoringHBeamDays, 7, 3),
              {"170.0    ～220.0", "220.1　   ～320.0", "320.1   ～360.0", "360.1  ～430.0", "430.1   ～500.0",
               "500.1   ～570.0", "570.1   ～580.0"},
              lengths, CellType::Real(2, 0.01, 9.99), 24.0, 10.0);
    auto& fill = b.Group("中詰材補正係数");
    // This rate is for piles filled with mortar; the mortar rate in the nested group below is a
    // separate field for the concrete case.
    LabelledEdit(fill, "モルタルを使用する場合のモルタルロス率", sekou2::kMortarFillLossRate,
                 EditSettings::Real(2, -1.0, 1.0));
    auto& concrete = fill.Group("コンクリート（生コン）を使用する場合");
    auto& rates = concrete.Table(2);
    rates.Text("モルタルロス率");
    rates.Edit(sekou2::kMortarLossRate, EditSettings::Real(2, -1.0, 1.0));
    rates.Text("中詰コンクリートロス率");
    rates.Edit(sekou2::kConcreteLossRate, EditSettings::Real(2, -1.0, 1.0));
    LabelledEdit(b, "諸雑費率(&L)", sekou2::kMiscRate, EditSettings::Real(0, 0, 99), "(%)");
}
