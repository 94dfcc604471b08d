/*
 * Gives wizard pages the same arrow-key focus moves and F1 help as the plain dialogs.
 */
#include "ui/nv_property_page.h"

CNVPropertyPage::CNVPropertyPage(UINT templateId, CMyPropertySheet* sheet)
    : CNVDialogCommon<CPropertyPage>(templateId), m_pSheet(sheet) {}

BOOL CNVPropertyPage::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN) {
        switch (int(pMsg->wParam)) {
        case VK_UP:
            SendMessage(WM_NEXTDLGCTL, 1, 0);
            return TRUE;
        case VK_DOWN:
            pMsg->wParam = VK_TAB;
            return CDialog::PreTranslateMessage(pMsg);
        case VK_F1:
            nv::ShowContextHelp(m_nTemplateID);
            return TRUE;
        // Swallowed here, so Escape does not reach the dialog handling that would cancel the
        // wizard from a page.
        case VK_ESCAPE:
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}
