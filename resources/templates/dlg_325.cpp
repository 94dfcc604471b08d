// Page 325 of the deep-foundation productivity editor: assembly and
// dismantling of the working equipment.
#include "editors/buga_ids.h"
#include "resources/templates/buga_sinso_templates.h"
#include "resources/templates/buga_templates.h"

using namespace buga_templates;
using namespace buga_ids::sinso;

// Lays out one table in a group and then specialises parts of it: general number cells first, then
// the percentage row, the fixed texts and the column widths.
MAVO_DIALOG_TEMPLATE(kumitate::kTemplate) {
    b.Child();
    auto& g = b.Group("作業設備の組立･解体(C工法に適用)");
    LabelUnit(g, "組立･解体歩掛(&H)", "(杭1本当り)");
    auto* w = g.Grid(kumitate::kGrid, 5, 6);
    StoreGrid(w, {"規格", "単位", "公称径 1.5m以上2.5m未満", "公称径 2.5m以上3.0m未満", "公称径 3.0m以上4.5m以下"},
              {"世話役", "とび工", "特殊作業員", "普通作業員", "ﾄﾗｯｸｸﾚｰﾝ運転", "諸雑費率"}, CellType::Real(2, 0, 9.99),
              14.0, 11.0);
    // Row 6 is a rate in percent, so columns 3 to 5 take whole numbers from 0 to 99. This must
    // follow StoreGrid, which gives the two-decimal type.
    StoreBlockType(w, 3, 6, 5, 6, CellType::Real(0, 0, 99));
    // Texts run row by row over columns 1 and 2, so each pair is specification and unit.
    StoreFixedCells(w, 1, 1, 2, 6, {"", "人", "", "人", "", "人", "", "人", "油圧伸縮ジブ型4.9ｔ吊", "日", "", "%"});
    {
        CSpreadSheet s;
        s.Attach(w);
        s.SetColWidth(1, 20.0);
        s.SetColWidth(2, 5.0);
        s.Detach();
    }
    SinsoMethodNote(g);
}
