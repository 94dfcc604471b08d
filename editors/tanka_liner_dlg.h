// Page 314 of the unit-price editor: liner-plate prices per nominal
// diameter and plate thickness (Liner14.tnk).
#pragma once

#include "editors/nv_editor_page.h"

class CNVTankaLinerDlg : public CNVEditorPage {
public:
    explicit CNVTankaLinerDlg(CWnd* parent);
    BOOL OnInitDialog() override;
    void SetData() override;
    void GetData() override;

    CSpreadSheet m_Grid;
};
