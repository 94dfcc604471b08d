// The stored state of the line tables of dialogs 327 and 328 (cost lines and
// detail-sheet rows): seven columns, texts left, numbers right, everything
// locked, all columns in view.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/controls.h"
#include "platform/gui/dialog_template.h"

inline void StoreLineTable(platform::gui::GridWidget* widget, const std::vector<std::string>& headers,
                           int visibleRows) {
    using platform::gui::CellType;
    CSpreadSheet grid;
    grid.Attach(widget);
    grid.SetColHeaders(headers);
    const double widths[8] = {3.5, 18.0, 16.0, 5.0, 9.0, 10.0, 11.0, 14.0};
    for (long c = 0; c <= 7; ++c) grid.SetColWidth(c, widths[c]);
    for (long c : {1L, 2L, 3L, 7L}) grid.SetColType(c, CellType::StaticText());
    for (long c : {4L, 5L, 6L}) grid.SetColType(c, CellType::NumberType(0, -99999999999.0, 99999999999.0));
    for (long c = 1; c <= 7; ++c) grid.SetColLock(c, TRUE);
    grid.SetOperationMode(2);
    grid.SetScrollBars(3);
    grid.SetVisibleCols(7);
    grid.SetVisibleRows(visibleRows);
    grid.Detach();
}
