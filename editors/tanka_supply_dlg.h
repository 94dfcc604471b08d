// Page 316 of the unit-price editor: consumables (Supply14.tnk): bits, drill
// collars and sub-sockets, boring rods and bentonite.
#pragma once

#include "data/tanka_supply14.h"
#include "editors/nv_cells.h"

class CNVTankaSupplyDlg : public CNVTablePage<CNVTankaSupply14> {
public:
    explicit CNVTankaSupplyDlg(CWnd* parent);
    BOOL OnInitDialog() override;

    CNVT_Edit m_Bentonite;
    CSpreadSheet m_Grid;
    CSpreadSheet m_RodGrid;

protected:
    void Exchange(CNVTankaSupply14& t, const CNVCells& x) override;
};
