/*
 * Shared key handling runs first; F1 and Esc then still reach CDialog.
 */
#include "ui/base/nv_base_dlg.h"

NVBaseDlg::NVBaseDlg(UINT templateId, CWnd* parent) : CNVDialogCommon<CDialog>(templateId, parent) {}

BOOL NVBaseDlg::PreTranslateMessage(MSG* pMsg) { return TranslateBaseKeys(pMsg, false, false); }
