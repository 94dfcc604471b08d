/*
 * Gives editor pages their control binding, key routing, cell checks and guarded saving. The
 * exchange binds the registered grids and edits, then hands over to the page's SetData or GetData.
 * Each cell check goes through StartCheck, which selects and reads the cell, and Accept, which
 * judges the result. They share m_bRangeError with SaveCopy: a refusal sets it, and the next check
 * or save uses it up.
 */
#include "editors/nv_editor_page.h"

#include <climits>
#include <cstdio>

#include "data/numbers.h"
#include "platform/gui/widgets.h"

using platform::gui::RangeMessage;

CNVEditorPage::CNVEditorPage(UINT templateId, CWnd* parent, PageKeys keys)
    : NVBaseDlg(templateId, parent), m_keys(keys) {}

// The page keeps a plain pointer, so the grid must live as long as the page uses it. The first
// grid added is the one that FinishInit gives the focus.
void CNVEditorPage::AddGrid(int id, CSpreadSheet& grid) { m_grids.push_back({id, &grid}); }

void CNVEditorPage::AddEdit(int id, CT_Edit& edit) {
    m_edits.push_back({id, &edit});
    MapEditChange(UINT(id), [this] { SaveFocusCtrl(); });
}

// Binding comes before the data step in both directions, because SetData and GetData work on the
// bound controls.
void CNVEditorPage::DoDataExchange(CDataExchange* pDX) {
    for (auto& [id, grid] : m_grids) DDX_Control(pDX, id, *grid);
    for (auto& [id, edit] : m_edits) DDX_Control(pDX, id, *edit);
    if (!pDX->m_bSaveAndValidate)
        SetData();
    else if (!pDX->m_bFailed)  // nothing is stored from a grid or edit that is not there
        GetData();
}

// Stops at the first edit that fails; those after it are not checked in that call.
BOOL CNVEditorPage::CheckInput() {
    for (auto& [id, edit] : m_edits)
        if (!edit->CheckValue(TRUE, TRUE)) return FALSE;
    return TRUE;
}

BOOL CNVEditorPage::IsPageGrid(int id) const {
    for (const auto& g : m_grids)
        if (g.first == id) return TRUE;
    return FALSE;
}

BOOL CNVEditorPage::FinishInit(const std::vector<std::pair<CSpreadSheet*, std::string>>& corners) {
    for (const auto& [grid, text] : corners) grid->SetCellText(0, 0, text);
    if (!m_grids.empty() && m_grids.front().second->GetSafeHwnd()) m_grids.front().second->SetFocus();
    // Called after SetFocus so that the first grid is the control remembered for F3 and the key
    // routing.
    SaveFocusCtrl();
    return TRUE;
}

BOOL CNVEditorPage::SaveCopy() {
    if (!CheckInput()) return FALSE;
    // A pending refusal blocks one save only. After a refused cell the first call clears the flag
    // and returns FALSE; a second call, with no new refusal, saves.
    if (m_bRangeError == 1) {
        m_bRangeError = 0;
        return FALSE;
    }
    if (SavesOnDestroy()) SaveTable();
    return TRUE;
}

// The save runs while the window and its controls still exist, and a refusal leaves the window in
// place.
BOOL CNVEditorPage::DestroyWindow() { return SaveCopy() && NVBaseDlg::DestroyWindow(); }

BOOL CNVEditorPage::PreTranslateMessage(MSG* pMsg) {
    const BOOL done = RouteKey(pMsg);
    if (done || pMsg->message != WM_KEYDOWN) return done;
    if (pMsg->wParam == VK_UP || pMsg->wParam == VK_DOWN) pMsg->wParam = 0;
    // F1 routed to the base dialog has shown the page's help.
    const bool helpShown = m_keys != PageKeys::B || !IsPageGrid(m_nFocusID);
    // Variants A and C send F1 to the base dialog in every case. Under B with a page grid
    // remembered it went to the dialog's own processing instead, so the key code is kept.
    if (pMsg->wParam == VK_F1 && helpShown) pMsg->wParam = 0;
    return done;
}

BOOL CNVEditorPage::RouteKey(MSG* pMsg) {
    if (pMsg->message != WM_KEYDOWN) return NVBaseDlg::PreTranslateMessage(pMsg);
    const int key = int(pMsg->wParam);
    // The remembered control decides here, and this method does not refresh it. F3 is not used up:
    // it goes on through the switch like other keys.
    if (key == VK_F3 && IsPageGrid(m_nFocusID)) ClearActiveCell();
    const bool special = key == VK_RETURN || key == VK_ESCAPE || key == VK_F1;
    const bool arrow = key == VK_UP || key == VK_DOWN;
    switch (m_keys) {
    case PageKeys::A:
        if (special) return NVBaseDlg::PreTranslateMessage(pMsg);
        return CDialog::PreTranslateMessage(pMsg);
    case PageKeys::B:
        if (special || arrow)
            return IsPageGrid(m_nFocusID) ? CDialog::PreTranslateMessage(pMsg) : NVBaseDlg::PreTranslateMessage(pMsg);
        return CDialog::PreTranslateMessage(pMsg);
    case PageKeys::C:
        if (special || arrow) return NVBaseDlg::PreTranslateMessage(pMsg);
        return CDialog::PreTranslateMessage(pMsg);
    }
    return CDialog::PreTranslateMessage(pMsg);
}

// FALSE means that the check is to be skipped: text is then left unset, and the callers return
// TRUE at once. The focus is remembered even in that case.
BOOL CNVEditorPage::StartCheck(CSpreadSheet& grid, long col, long row, std::string* text) {
    SaveFocusCtrl();
    if (m_bRangeError == 1) {
        m_bRangeError = 0;
        return FALSE;
    }
    grid.SetCol(col);
    grid.SetRow(row);
    *text = grid.GetText();
    return TRUE;
}

BOOL CNVEditorPage::Accept(CSpreadSheet& grid, long col, long row, bool inRange, const std::string& message) {
    if (inRange) {
        m_bRangeError = 0;
        return TRUE;
    }
    // Set before the message box opens, so that a cell check raised while it is up finds the flag
    // and does not report a second time.
    m_bRangeError = 1;
    MessageBox(message);
    // The refused value is not put back: the cell is left empty (the marker).
    grid.SetCellText(col, row, "");
    return FALSE;
}

BOOL CNVEditorPage::CheckPriceCell(CSpreadSheet& grid, long col, long row, int noData) {
    std::string text;
    if (!StartCheck(grid, col, row, &text)) return TRUE;
    const int value = ParseComma(text, noData, 1.0);
    // A limit beyond the int range is the end of the range.
    const auto whole = [](double limit) {
        // Converting a double outside the int range is undefined, so the ends are tested first:
        // 3e9 gives INT_MAX, and 99999.9 is cut to 99999. The negated test also sends NaN to
        // INT_MIN.
        return !(limit > INT_MIN) ? INT_MIN : limit >= INT_MAX ? INT_MAX : static_cast<int>(limit);
    };
    const int min = whole(grid.GetFloatMin());
    const int max = whole(grid.GetFloatMax());
    // The no-data value passes whatever the limits are, so an empty cell is accepted even when the
    // minimum is above it.
    return Accept(grid, col, row, value == noData || (min <= value && value <= max), RangeMessage(min, max, 0));
}

BOOL CNVEditorPage::CheckFloatCell(CSpreadSheet& grid, long col, long row, double noValue) {
    std::string text;
    if (!StartCheck(grid, col, row, &text)) return TRUE;
    const double value = TextToDouble(text, noValue);
    // The limit getters name no cell; they rely on the one StartCheck has just selected.
    const double min = grid.GetFloatMin();
    const double max = grid.GetFloatMax();
    return Accept(grid, col, row, value == noValue || (min <= value && value <= max),
                  RangeMessage(min, max, grid.GetFloatDecimals()));
}

BOOL CNVEditorPage::CheckIntCell(CSpreadSheet& grid, long col, long row, int noValue) {
    return CheckIntIn(grid, col, row, noValue, false);
}

// The overload follows the declared type of the argument: a CSpreadSheet6 passed as a plain
// CSpreadSheet& is checked against the integer limits instead.
BOOL CNVEditorPage::CheckIntCell(CSpreadSheet6& grid, long col, long row, int noValue) {
    return CheckIntIn(grid, col, row, noValue, true);
}

BOOL CNVEditorPage::CheckIntIn(CSpreadSheet& grid, long col, long row, int noValue, bool number) {
    std::string text;
    if (!StartCheck(grid, col, row, &text)) return TRUE;
    const int value = TextToInt(text, noValue);
    long min = grid.GetIntegerMin();
    long max = grid.GetIntegerMax();
    if (number) {
        // The cast is valid only because number is true just for the CSpreadSheet6 overload; keep
        // the two together.
        const auto& six = static_cast<const CSpreadSheet6&>(grid);
        min = long(six.GetNumberMin());
        max = long(six.GetNumberMax());
    }
    // The limits are shown as reals, as for every cell of a productivity page.
    return Accept(grid, col, row, value == noValue || (min <= value && value <= max),
                  RangeMessage(double(min), double(max), 1));
}
