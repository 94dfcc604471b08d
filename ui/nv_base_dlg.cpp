/*
 * Turns arrow keys into focus moves for plain dialogs: Up goes to the previous control, Down is
 * rewritten as Tab, and F1 opens the help for the dialog's template before normal handling
 * continues.
 */
#include "ui/nv_base_dlg.h"

NVBaseDlg::NVBaseDlg(UINT templateId, CWnd* parent) : CNVDialogCommon<CDialog>(templateId, parent) {}

BOOL NVBaseDlg::PreTranslateMessage(MSG* pMsg) {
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
            return CDialog::PreTranslateMessage(pMsg);
        default:
            break;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}
