// Page 314 of the unit-price editor: liner-plate prices per nominal
// diameter and plate thickness (Liner14.tnk).
#pragma once

#include "data/tanka_liner14.h"
#include "editors/nv_cells.h"

class CNVTankaLinerDlg : public CNVTablePage<CNVTankaLiner14> {
public:
    explicit CNVTankaLinerDlg(CWnd* parent);
    BOOL OnInitDialog() override;

    CSpreadSheet m_Grid;

protected:
    void Exchange(CNVTankaLiner14& t, const CNVCells& x) override;
};
