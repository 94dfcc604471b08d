// Page 309 of the unit-price editor: the simple-estimate prices, the drilling
// prices (Sakkou14.tnk) and the welding and filling prices (KANI14.tnk).
#pragma once

#include "data/tanka_kani14.h"
#include "editors/nv_cells.h"

class CNVTankaKaniDlg : public CNVTablePage<CNVTankaKani14> {
public:
    explicit CNVTankaKaniDlg(CWnd* parent);
    BOOL OnInitDialog() override;

    CNVT_Edit m_Weld;
    CSpreadSheet m_Grid;
    CNVT_Edit m_Fill;

protected:
    // The two edits of KANI14.tnk; the grid's drilling prices live in
    // Sakkou14.tnk, opened in the same direction after it.
    void Exchange(CNVTankaKani14& kani, const CNVCells& x) override;
};
