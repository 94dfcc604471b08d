// Page 317 of the unit-price editor: the forty machine running and hire
// prices (KikaiSon14.TNK); rows 26 and 31 are hidden but kept.
#pragma once

#include "data/tanka_kikaison14.h"
#include "editors/nv_cells.h"

class CNVTankaKikaiSonDlg : public CNVTablePage<CNVTankaKikaiSon14> {
public:
    explicit CNVTankaKikaiSonDlg(CWnd* parent);
    void DoDataExchange(CDataExchange* pDX) override;

    CSpreadSheet m_Grid;

protected:
    // Row r holds item r - 1 (a row past the items shows the no-data value
    // and stores nothing).
    void Exchange(CNVTankaKikaiSon14& t, const CNVCells& x) override;
};
