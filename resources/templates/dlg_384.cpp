// Page 384 of the BH productivity editor: wear of bits and consumables per
// metre drilled, by soil and drilling diameter.
#include "editors/buga_ids.h"
#include "resources/templates/buga_templates.h"

using namespace buga_templates;
using namespace buga_ids::bh;

// Builds one table of 29 rows from the consumables of seven soils, then refines it block by block.
// The row names go in as headers, units and soils as text in columns 1 and 2, and the wear figures
// in columns 3 to 6.
MAVO_DIALOG_TEMPLATE(syoumou::kTemplate) {
    b.Child();
    auto& head = b.Row();
    head.Text("ビット等損耗量表(&F)");
    head.Text("(削孔1m当り)");
    head.Stretch();
    head.Text("削孔径 (mm)");
    auto* w = b.Grid(syoumou::kWear, 6, 29);
    std::vector<std::string> items, units, soils;
    const char* soilNames[7] = {"砂礫・礫質土", "砂質土", "粘性土", "玉石", "軟岩Ⅰ", "軟岩Ⅱ・中硬岩", "硬岩"};
    for (int s = 0; s < 7; ++s) {
        // Soils 0 to 2 have three consumables and soils 3 to 6 have five: 3 × 3 + 4 × 5 = 29, the
        // row count used as a literal below.
        bool rock = s >= 3;
        std::vector<std::pair<std::string, std::string>> rows =
            rock ? std::vector<std::pair<std::string, std::string>>{{"トリコンビット", "個"},
                                                                    {"ドリルカラー", "本"},
                                                                    {"サブソケット", "個"},
                                                                    {"ボーリングロッド", "本"},
                                                                    {"ベントナイト", "袋"}}
                 : std::vector<std::pair<std::string, std::string>>{
                       {"ウイングビット", "個"}, {"ボーリングロッド", "本"}, {"ベントナイト", "袋"}};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            items.push_back(rows[i].first);
            units.push_back(rows[i].second);
            // The soil is named only in the first row of its block, e.g. 玉石 in row 10 with rows 11
            // to 14 blank.
            soils.push_back(i == 0 ? soilNames[s] : "");
        }
    }
    StoreGrid(w, {"単位", "土 質", "450～600", "650～900", "1000～1200", "1300～1500"}, items,
              CellType::Real(4, 0.0001, 10), 16.0, 10.0);
    CSpreadSheet grid;
    grid.Attach(w);
    for (long r = 1; r <= 29; ++r) {
        // Grid rows count from 1 and the vectors from 0.
        grid.SetCellText(1, r, units[std::size_t(r - 1)]);
        grid.SetCellText(2, r, soils[std::size_t(r - 1)]);
    }
    grid.SetColWidth(1, 5.0);
    grid.SetColWidth(2, 13.0);
    grid.SetVisibleRows(14);
    grid.SetScrollBars(2);
    grid.Detach();
    // Replaces the number type that StoreGrid gave these two columns.
    for (long c : {1L, 2L}) StoreBlockType(w, c, 1, c, 29, CellType::StaticText());
    {
        CSpreadSheet g;
        g.Attach(w);
        g.SetColLock(1, TRUE);
        g.SetColLock(2, TRUE);
        g.Detach();
    }
    // Greys the three larger diameter bands for 玉石 and the rocks, rows 10 to 29.
    WithBlock(w, 4, 10, 6, 29, [](CSpreadSheet& g) { g.SetBackColor(RGB(192, 192, 192)); });
    WithBlock(w, 4, 15, 6, 19, [](CSpreadSheet& g) { g.SetForeColor(RGB(128, 128, 128)); });
    // 軟岩Ⅰ, rows 15 to 19, takes three decimals here instead of four.
    StoreBlockType(w, 4, 15, 6, 19, CellType::Real(3, 0.001, 9.999));
}
