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
    // The size labels stored with the grid: the 29 rolled sizes a price list
    // gives, the built-in rows first, H × B × t1 × t2 (mm).
    struct Size {
        int h, b;
        double t1, t2;
    };
    static constexpr Size kStoredSizes[] = {
        {100, 100, 6.0, 8.0},   {125, 125, 6.5, 9.0},   {150, 150, 7.0, 10.0},  {175, 175, 7.5, 11.0},
        {200, 200, 8.0, 12.0},  {250, 250, 9.0, 14.0},  {300, 300, 10.0, 15.0}, {350, 350, 12.0, 19.0},
        {400, 400, 13.0, 21.0}, {500, 500, 20.0, 25.0}, {500, 500, 25.0, 25.0}, {148, 100, 6.0, 9.0},
        {194, 150, 6.0, 9.0},   {244, 175, 7.0, 11.0},  {294, 200, 8.0, 12.0},  {340, 250, 9.0, 14.0},
        {390, 300, 10.0, 16.0}, {440, 300, 11.0, 18.0}, {488, 300, 11.0, 18.0}, {588, 300, 12.0, 20.0},
        {150, 75, 5.0, 7.0},    {200, 100, 5.5, 8.0},   {250, 125, 6.0, 9.0},   {300, 150, 6.5, 9.0},
        {350, 175, 7.0, 11.0},  {400, 200, 8.0, 13.0},  {450, 200, 9.0, 14.0},  {500, 200, 10.0, 16.0},
        {600, 200, 11.0, 17.0},
    };
    std::vector<std::string> labels;
    for (const Size& size : kStoredSizes) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "H%d×B%d×%4.1f×%4.1f", size.h, size.b, size.t1, size.t2);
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
