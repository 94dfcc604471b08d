// The wizard pages that choose the estimation method: page 438 "鋼製杭 積算
// 種別" (steel piles: method, beyond-range switch, crane on site, temporary
// works, standard steel length, price region), page 360 "鋼管設定" (steel
// pipes: the materials estimated and the site-joint type) and page 440
// "鉄筋コンクリート杭 積算種別" (the deep-foundation method with its
// beyond-range switch, excavator access and liner-plate thickness).
#pragma once

#include "platform/gui/controls.h"
#include "ui/base/nv_property_page.h"

class CNVPropKoukan14Dlg : public CNVPropertyPage {
public:
    explicit CNVPropKoukan14Dlg(CMyPropertySheet* sheet);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void SetData() override;
    void GetData() override;
    void OnUpdateView() override;
    LRESULT OnWizardNext() override;
    BOOL OnWizardFinish() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Both edits hold a value within their limits (or none).
    BOOL CheckEdits();
    // The edits, and a temporary-works cost for the simple estimate.
    BOOL CheckInput();

    int m_nKindRadio = -1;
    CNVT_Edit m_SteelLengthEdit;
    CNVT_Edit m_KasetsuEdit;
    int m_bOtherMethod = 0;
    int m_bCraneOnSite = 0;
    int m_nRegion = 0;
};

class CNVPropKoukanSetteiDlg : public CNVPropertyPage {
public:
    explicit CNVPropKoukanSetteiDlg(CMyPropertySheet* sheet);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void SetData() override;
    void GetData() override;
    void OnUpdateView() override;
    // The simple estimate finishes here on the steel-pipe path: it needs the
    // temporary cost of page 438 (the message of that page when it is blank).
    BOOL OnWizardFinish() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // values[j] := 1 when some pile may be of material kind j (outer pipe,
    // or inner pipe of a double pipe).
    void GetMaterialFlags(int values[5]) const;

    CSpreadSheet m_Grid;
    int m_nJointRadio = 0;

private:
    void OnRadioTsugite();
};

class CNVPropSinso14Dlg : public CNVPropertyPage {
public:
    explicit CNVPropSinso14Dlg(CMyPropertySheet* sheet);

    void DoDataExchange(CDataExchange* pDX) override;
    void SetData() override;
    void GetData() override;
    void OnUpdateView() override;
    BOOL OnWizardFinish() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The deep-foundation method is the only one for these piles.
    BOOL IsKindSelectable() const { return FALSE; }

    int m_bExcavatorAccess = 0;
    int m_bOtherMethod = 0;
    int m_bKindSelectable = 0;
    int m_nLinerThickness = 0;
};

// The page's own keys, shared by pages 438 and 440: in the drop-down list a
// key goes only to the dialog's own handling; elsewhere Enter refreshes
// the page first.
BOOL PreTranslateWithList(CNVPropertyPage& page, MSG* pMsg, int listId);
