#include "ui/base/nv_property_page.h"

CNVPropertyPage::CNVPropertyPage(UINT templateId, CMyPropertySheet* sheet)
    : CNVDialogCommon<CPropertyPage>(templateId), m_pSheet(sheet) {}

// The wizard is not cancelled by Esc, and F1 goes no further.
BOOL CNVPropertyPage::PreTranslateMessage(MSG* pMsg) { return TranslateBaseKeys(pMsg, true, true); }
