// Page 315 of the unit-price editor: the eight other-material and work prices
// (DirectZ14.TNK) in numeric edits; the two factors of the file are kept.
#pragma once

#include "editors/nv_editor_page.h"

class CNVTankaDirectZDlg : public CNVEditorPage {
public:
    explicit CNVTankaDirectZDlg(CWnd* parent);
    BOOL OnInitDialog() override;
    void SetData() override;
    void GetData() override;

    // In the order of the controls: 1614, 1615, 1616, 1617, 1619, 1692, 1693, 1618.
    CNVT_Edit m_Edits[4];
    CT_Edit m_MoreEdits[4];

private:
    CT_Edit& EditOf(int id);
};
