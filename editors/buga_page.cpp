/*
 * Chooses between the dialog's key processing and the editor page's, saving the focus first where
 * asked, and binds plain grids ahead of the registered controls.
 */
#include "editors/buga_page.h"

BOOL CNVBugaPage::RouteKey(MSG* pMsg) {
    const bool arrow = pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_UP || pMsg->wParam == VK_DOWN);
    if (m_bSaveFocusOnKey && pMsg->message == WM_KEYDOWN) SaveFocusCtrl();
    return arrow && m_bArrowsToControl ? CDialog::PreTranslateMessage(pMsg) : CNVEditorPage::RouteKey(pMsg);
}

void CNVBugaPage::DoDataExchange(CDataExchange* pDX) {
    for (auto& [id, grid] : m_plainGrids) DDX_Control(pDX, id, *grid);
    CNVEditorPage::DoDataExchange(pDX);
}
