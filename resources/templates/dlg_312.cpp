// Page 312 of the unit-price editor: H-section sizes, prices and grade extras.
#include <cstdio>

#include "data/tanka_hkou14.h"
#include "editors/tanka_ids.h"
#include "platform/gui/dialog_template.h"
#include "resources/templates/editor_cells.h"

using namespace platform::gui;
using namespace tanka_ids;

MAVO_DIALOG_TEMPLATE(hkou::kTemplate) {
    b.Child();
    auto& row = b.Row();
    auto& left = row.Group("Ｈ形鋼単価 (円/t)");
    editor_cells::StoredGrid grid(left.Grid(hkou::kGrid, 5, CNVTankaHKou14::kRowCount));
    grid.SetColHeaders({"H      (mm)", "B      (mm)", "t1     (mm)", "t2     (mm)", "単価"});
    // The size labels of the rows that the built-in table fills.
    CNVTankaHKou14 builtIn(FALSE, "");
    std::vector<std::string> labels;
    for (int r = 0; r < CNVTankaHKou14::kRowCount && builtIn.m_nSizeH[r] > 0; ++r) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "H%d×B%d×%4.1f×%4.1f", builtIn.m_nSizeH[r], builtIn.m_nSizeB[r],
                      builtIn.m_dSizeT1[r], builtIn.m_dSizeT2[r]);
        labels.push_back(buf);
    }
    grid.SetRowHeaders(labels);
    grid.SetColWidth(0, 22.0);
    for (long c = 1; c <= 4; ++c) grid.SetColWidth(c, 7.0);
    grid.SetColWidth(5, 10.0);
    grid.SetColType(1, CellType::Real(0, 1, 999));
    grid.SetColType(2, CellType::Real(0, 1, 999));
    grid.SetColType(3, CellType::Real(1, 0.1, 99.9));
    grid.SetColType(4, CellType::Real(1, 0.1, 99.9));
    grid.SetColType(5, editor_cells::Price(1, 999999));
    grid.SetVisibleRows(16);
    auto& right = row.Column();
    auto& extras = right.Group("規格エキストラ (円/t)");
    editor_cells::StoredGrid extra(extras.Grid(hkou::kExtraGrid, 1, CNVTankaHKou14::kGradeCount));
    extra.SetColHeaders({"規格エキストラ"});
    std::vector<std::string> grades;
    for (int g = 0; g < CNVTankaHKou14::kGradeCount; ++g)
        grades.push_back(std::to_string(CNVTankaHKou14::GetGrade(g)) + "材");
    extra.SetRowHeaders(grades);
    extra.SetColWidth(1, 12.0);
    extra.SetColType(1, editor_cells::Price(0, 999999));
    right.Button(hkou::kResetButton, "初期単価設定");
    right.Stretch();
}
