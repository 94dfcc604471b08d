// Page 313 of the unit-price editor: the labour prices, one row for each of
// CNVTankaJinken14::kItemCount trades (Jinken14.TNK).
#pragma once

#include "data/tanka_jinken14.h"
#include "editors/nv_cells.h"

class CNVTankaJinkenDlg : public CNVTablePage<CNVTankaJinken14> {
public:
    explicit CNVTankaJinkenDlg(CWnd* parent);
    BOOL OnInitDialog() override;

    CSpreadSheet m_Grid;

protected:
    void Exchange(CNVTankaJinken14& t, const CNVCells& x) override;
};
