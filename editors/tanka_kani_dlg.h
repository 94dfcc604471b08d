// Page 309 of the unit-price editor: the simple-estimate prices, the drilling
// prices (Sakkou14.tnk) and the welding and filling prices (KANI14.tnk).
#pragma once

#include "editors/nv_editor_page.h"

class CNVTankaKaniDlg : public CNVEditorPage {
public:
    explicit CNVTankaKaniDlg(CWnd* parent);
    BOOL OnInitDialog() override;
    void SetData() override;
    void GetData() override;

    CNVT_Edit m_Weld;
    CSpreadSheet m_Grid;
    CNVT_Edit m_Fill;
};
