// The module's base wizard page: NVBaseDlg's hooks, focus memory and print
// run on a property page, with the calculation document and the sheet it
// belongs to. Keys: Up and Down as in NVBaseDlg; F1 context help (consumed);
// Esc does nothing (the wizard is not cancelled by it).
#pragma once

#include "platform/gui/property_sheet.h"
#include "ui/base/nv_dialog_common.h"

class CNVMoneyWork;
class CMyPropertySheet;

class CNVPropertyPage : public CNVDialogCommon<CPropertyPage> {
public:
    CNVPropertyPage(UINT templateId, CMyPropertySheet* sheet);
    ~CNVPropertyPage() override = default;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The page's SaveFocusCtrl returns nothing.
    void SaveFocusCtrl() { CNVDialogCommon<CPropertyPage>::SaveFocusCtrl(); }

    CNVMoneyWork* m_pDoc = nullptr;
    CMyPropertySheet* m_pSheet;
    int m_bPageOK = 0;

protected:
    std::string DocumentName() const override { return "杭 概算工事費"; }
};
