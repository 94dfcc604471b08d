#include "editors/buga_page.h"

#include "data/numbers.h"

void CNVBugaCells::operator()(CSpreadSheet& grid, long col, long row, double& value, int intDigits,
                              int decimals) const {
    grid.SetRow(row);
    grid.SetCol(col);
    if (m_bSave)
        value = TextToDouble(grid.GetText(), m_dEmpty);
    else
        grid.SetText(FormatDouble(value, m_dBlank, intDigits, decimals));
}

void CNVBugaCells::operator()(CSpreadSheet& grid, long col, long row, std::int32_t& value, int intDigits) const {
    grid.SetRow(row);
    grid.SetCol(col);
    if (m_bSave)
        value = TextToInt(grid.GetText(), int(m_dEmpty));
    else
        grid.SetText(FormatDouble(double(value), m_dBlank, intDigits, 0));
}

void CNVBugaCells::Edit(CT_Edit& edit, double& value) const {
    if (m_bSave)
        value = edit.GetDoubleValue();
    else
        edit.SetDoubleValue(value);
}

void CNVBugaCells::EditBlank(CT_Edit& edit, double& value) const {
    if (!m_bSave) edit.SetNullValue(m_dBlank);
    Edit(edit, value);
}

void CNVBugaCells::Percent(CT_Edit& edit, double& fraction) const {
    if (m_bSave) {
        fraction = edit.GetDoubleValue() / 100.0;
    } else {
        edit.SetNullValue(m_dBlank * 100.0);
        edit.SetDoubleValue(fraction * 100.0);
    }
}

BOOL CNVBugaPage::RouteKey(MSG* pMsg) {
    const bool arrow = pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_UP || pMsg->wParam == VK_DOWN);
    if (m_bSaveFocusOnKey && pMsg->message == WM_KEYDOWN) SaveFocusCtrl();
    return arrow && m_bArrowsToControl ? CDialog::PreTranslateMessage(pMsg) : CNVEditorPage::RouteKey(pMsg);
}

void CNVBugaPage::DoDataExchange(CDataExchange* pDX) {
    for (auto& [id, grid] : m_plainGrids) DDX_Control(pDX, id, *grid);
    CNVEditorPage::DoDataExchange(pDX);
}
