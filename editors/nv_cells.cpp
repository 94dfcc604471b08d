/*
 * Moves one value between a table field and a grid cell or edit, in the direction fixed when the
 * CNVCells was made. Grid transfers start with Text, which selects the cell in both directions but
 * reads it only when saving.
 */
#include "editors/nv_cells.h"

#include "data/numbers.h"

std::string CNVCells::Text(CSpreadSheet& grid, long col, long row) const {
    grid.SetRow(row);
    grid.SetCol(col);
    return m_bSave ? grid.GetText() : std::string();
}

void CNVCells::operator()(CSpreadSheet& grid, long col, long row, double& value, int intDigits, int decimals) const {
    // Needed when loading too: SetText below names no cell and writes to the one that Text has
    // selected.
    const std::string text = Text(grid, col, row);
    if (m_bSave)
        value = TextToDouble(text, m_dEmpty);
    else
        grid.SetText(FormatDouble(value, m_dBlank, intDigits, decimals));
}

void CNVCells::operator()(CSpreadSheet& grid, long col, long row, std::int32_t& value, int intDigits) const {
    const std::string text = Text(grid, col, row);
    if (m_bSave)
        value = TextToInt(text, int(m_dEmpty));
    else
        grid.SetText(FormatDouble(double(value), m_dBlank, intDigits, 0));
}

void CNVCells::Price(CSpreadSheet& grid, long col, long row, std::int32_t& value) const {
    const std::string text = Text(grid, col, row);
    if (m_bSave)
        value = ParseComma(text, int(m_dEmpty), 1.0);
    else
        grid.SetText(FormatIntComma(value, int(m_dBlank), 1.0));
}

void CNVCells::Price(CT_Edit& edit, std::int32_t& value) const {
    // m_dEmpty plays no part for edits: what the edit returns is stored.
    if (m_bSave) {
        value = std::int32_t(edit.GetLongValue());
    } else {
        edit.SetNullValue(m_dBlank);
        edit.SetLongValue(value);
    }
}

void CNVCells::Edit(CT_Edit& edit, double& value) const {
    if (m_bSave)
        value = edit.GetDoubleValue();
    else
        edit.SetDoubleValue(value);
}

void CNVCells::EditBlank(CT_Edit& edit, double& value) const {
    if (!m_bSave) edit.SetNullValue(m_dBlank);
    Edit(edit, value);
}

void CNVCells::Percent(CT_Edit& edit, double& fraction) const {
    if (m_bSave) {
        fraction = edit.GetDoubleValue() / 100.0;
    } else {
        // The blank is scaled like the value: 0.25 shows as 25, and a blank of -1 becomes -100,
        // just as a field of -1 does.
        edit.SetNullValue(m_dBlank * 100.0);
        edit.SetDoubleValue(fraction * 100.0);
    }
}
