// Page 316 of the unit-price editor: consumables (Supply14.tnk): bits, drill
// collars and sub-sockets, boring rods and bentonite.
#pragma once

#include "editors/nv_editor_page.h"

class CNVTankaSupplyDlg : public CNVEditorPage {
public:
    explicit CNVTankaSupplyDlg(CWnd* parent);
    BOOL OnInitDialog() override;
    void SetData() override;
    void GetData() override;

    CNVT_Edit m_Bentonite;
    CSpreadSheet m_Grid;
    CSpreadSheet m_RodGrid;
};
