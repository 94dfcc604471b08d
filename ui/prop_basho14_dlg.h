// Wizard page 439, the last page for every pile kind: the conditions of the
// boring-machine, down-the-hole-hammer and BH methods (moving method,
// filling, rod standard length, daily machine hours, joint counts, BH
// machine choice); and the note dialog 452 on the machine hours.
#pragma once

#include "platform/gui/controls.h"
#include "ui/base/nv_property_page.h"

class CNVPropBasho14Dlg : public CNVPropertyPage {
public:
    explicit CNVPropBasho14Dlg(CMyPropertySheet* sheet);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void SetData() override;
    void GetData() override;
    void OnUpdateView() override;
    BOOL OnWizardFinish() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // After a change of the site-joint type: both joint counts from the
    // longest pile and the standard steel length (none for welded joints).
    void RecalcJointCount();
    // All four edits hold a value within their limits (or none).
    BOOL CheckInput();

    CStatic m_MachineRange30;
    CStatic m_MachineRange22;
    CStatic m_Joint1Label;
    CStatic m_Joint1Unit;
    CStatic m_Joint2Label;
    CStatic m_Joint2Unit;
    CT_Edit m_RodLengthEdit;
    CT_Edit m_HoursEdit;
    CT_Edit m_Joint1Edit;
    CT_Edit m_Joint2Edit;
    int m_nMovingRadio = 0;
    int m_nFillingRadio = -1;
};

class CNVUntenJikanDlg : public CDialog {
public:
    explicit CNVUntenJikanDlg(CWnd* parent);
};
