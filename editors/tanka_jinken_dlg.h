// Page 313 of the unit-price editor: the seven labour prices (Jinken14.TNK).
#pragma once

#include "editors/nv_editor_page.h"

class CNVTankaJinkenDlg : public CNVEditorPage {
public:
    explicit CNVTankaJinkenDlg(CWnd* parent);
    BOOL OnInitDialog() override;
    void SetData() override;
    void GetData() override;

    CSpreadSheet m_Grid;
};
