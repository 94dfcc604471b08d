// Page 322 of the boring-machine productivity editor: filling days, mortar
// losses and loss rates.
#include "editors/buga_ids.h"
#include "resources/templates/buga_templates.h"

using namespace buga_templates;
using namespace buga_ids::mboring;
using platform::gui::EditSettings;

// Lays out a child page in three groups: filling days per pile, losses when mortar is used, and
// losses when concrete is used.
MAVO_DIALOG_TEMPLATE(nakazume::kTemplate) {
    b.Child();
    // Both filling tables take these four columns, so a changed band alters both; the count must
    // stay equal to the 4 passed to each Grid call.
    const std::vector<std::string> lengths = {"9.0m以下", "9.1～18.0m", "18.1～27.0m", "27.1～35.0m"};
    auto& fill = b.Group("杭１本当りの充填日数");
    LabelUnit(fill, "Ｈ形鋼（モルタル杭）(&F)", "（日/本）");
    StoreGrid(fill.Grid(nakazume::kHBeamFill, 4, 2), lengths, {"190～350mm未満", "350～510mm"},
              CellType::Real(2, 0.01, 0.99), 16.0, 11.0);
    LabelUnit(fill, "鋼管（モルタル・コンクリート杭）(&T)", "（日/本）");
    StoreGrid(fill.Grid(nakazume::kPipeFill, 4, 2), lengths, {"190～400mm未満", "400～510mm"},
              CellType::Real(2, 0.01, 0.99), 16.0, 11.0);
    auto& mortar = b.Group("モルタル使用");
    mortar.Text("モルタルロス率表(&H)");
    // The limits run from -1.0 to 1.0, so zero and negative rates are accepted here and in the
    // three single fields below.
    StoreGrid(mortar.Grid(nakazume::kMortarLoss, 3, 2), {"190.0～250.0mm", "250.1～425.0mm", "425.1～510.0mm"},
              {"鋼管・二重鋼管", "鋼管＋H形鋼"}, CellType::Real(2, -1.0, 1.0), 16.0, 14.0);
    LabelledEdit(mortar, "モルタルロス率(H形鋼のみ) (&I)", nakazume::kHBeamMortarLossRate,
                 EditSettings::Real(2, -1.0, 1.0));
    auto& concrete = b.Group("コンクリート使用");
    // Two columns are filled in call order, so each Text must come directly before its Edit to
    // share a row with it.
    auto& rates = concrete.Table(2);
    rates.Text("モルタルロス率(&J)");
    rates.Edit(nakazume::kMortarLossRate, EditSettings::Real(2, -1.0, 1.0));
    rates.Text("中詰コンクリートロス率(&K)");
    rates.Edit(nakazume::kConcreteLoss, EditSettings::Real(2, -1.0, 1.0));
}
