// Page 315 of the unit-price editor: the eight other-material and work prices
// (DirectZ14.TNK) in numeric edits; the two factors of the file are kept.
#pragma once

#include "data/tanka_directz14.h"
#include "editors/nv_cells.h"

class CNVTankaDirectZDlg : public CNVTablePage<CNVTankaDirectZ14> {
public:
    explicit CNVTankaDirectZDlg(CWnd* parent);
    BOOL OnInitDialog() override;

    // In the order of the controls (kEditIds in the source): concrete, mortar
    // (RC), mortar (steel), rebar work, concrete work, scaffold, strut work,
    // rebar.
    CNVT_Edit m_Edits[4];
    CT_Edit m_MoreEdits[4];

protected:
    void Exchange(CNVTankaDirectZ14& t, const CNVCells& x) override;

private:
    CT_Edit& EditOf(int id);
};
