// Wizard page 338 "現場名": the host's site texts and the memo.
#pragma once

#include <string>

#include "platform/gui/controls.h"
#include "ui/base/nv_property_page.h"

class CNVMavoGenbaDlg : public CNVPropertyPage {
public:
    explicit CNVMavoGenbaDlg(CMyPropertySheet* sheet);

    void DoDataExchange(CDataExchange* pDX) override;
    void SetData() override;
    void GetData() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    std::string m_strGenbaName;
    std::string m_strSokusenName;
    std::string m_strBikou;
    CNVT_Edit m_MemoEdit;

private:
    void OnChangeMemo();
};
