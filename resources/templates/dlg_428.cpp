// Page 428 of the deep-foundation productivity editor: crews by method
// class, soil coefficients, days per metre of method A.
#include <QLayout>

#include "editors/buga_ids.h"
#include "resources/templates/buga_sinso_templates.h"
#include "resources/templates/buga_templates.h"

using namespace buga_templates;
using namespace buga_ids::sinso;

namespace {

// A grid of headers only (no data rows, the header column hidden) above the
// crew grid; its widths are the crew grid's (StackColumns).
void StoreHeaderGrid(GridWidget* w, const std::vector<std::string>& headers, bool twoLines) {
    CSpreadSheet g;
    g.Attach(w);
    g.SetColHeaders(headers);
    g.SetColWidth(0, 0.0);
    g.SetColWidth(1, 14.0);  // over the crew grid's row headers
    for (long c = 2; c <= g.GetMaxCols(); ++c) g.SetColWidth(c, 9.0);
    g.SetCol(0);
    g.SetColHidden(TRUE);
    g.SetRowHeight(0, twoLines ? 26.0 : 14.0);
    g.SetScrollBars(0);
    g.Detach();
    w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

}  // namespace

MAVO_DIALOG_TEMPLATE(kussaku1::kTemplate) {
    b.Child();
    LabelUnit(b, "編成人員(&H)", "(人/本)");
    // The two heading grids and the crew grid, one below the other without
    // a gap: one table to the eye.
    auto& table = b.Column();
    table.Layout()->setSpacing(0);
    auto* methods = table.HeadingGrid(kussaku1::kMethodHeader, 4);
    StoreHeaderGrid(methods, {"工法", "A工法", "B工法", "C工法"}, false);
    auto* diameters = table.HeadingGrid(kussaku1::kDiameterHeader, 5);
    StoreHeaderGrid(diameters, {"公称径(m)", "1.5以上4.0以下", "2.5以上7.5以下", "1.5以上2.5以下", "2.5超え4.5以下"},
                    true);
    auto* crew = table.Grid(kussaku1::kCrew, 4, 4);
    StoreGrid(crew, {"", "", "", ""}, {"世話役", "トンネル特殊工", "特殊作業員", "普通作業員"},
              LimitsAsReals(CellType::Whole(1, 9)), 14.0, 9.0);
    {
        CSpreadSheet g;
        g.Attach(crew);
        g.SetRowHeight(0, 0.0);
        g.Detach();
    }
    // The headings stand over the crew columns: A and B over one each, C
    // over the last two (its two diameter classes).
    platform::gui::StackColumns(crew, {{methods, {1, 1, 2}}, {diameters, {}}});
    b.Text("土質係数(&I)");
    StoreGrid(b.Grid(kussaku1::kSoilCoef, 2, 1), {"砂質土･粘性土 礫質土・砂礫", "玉石・軟岩Ⅰ・軟岩Ⅱ  中硬岩・硬岩"},
              {"土質係数"}, CellType::Real(2, 0.01, 9.99), 14.0, 20.0);
    LabelUnit(b, "掘削1m当り施工日数-A工法-(&J）", "(日/m)");
    StoreGrid(b.Grid(kussaku1::kDaysA, 5, 4),
              {"1.5以上2.0以下", "2.0超え2.5以下", "2.5超え3.0以下", "3.0超え3.5以下", "3.5超え4.0以下"},
              {"5以下", "5超え10以下", "10超え15以下", "15超え20以下"}, CellType::Real(2, 0.01, 9.99), 22.0, 11.0);
    SinsoMethodNote(b);
}
