/*
 * Ties the liner price table to a single grid, with one Exchange for showing and reading.
 */
#include "editors/tanka_liner_dlg.h"

#include "editors/tanka_ids.h"

using namespace tanka_ids::liner;

CNVTankaLinerDlg::CNVTankaLinerDlg(CWnd* parent) : CNVTablePage(kTemplate, parent, PageKeys::A) {
    AddPriceGrid<CNVTankaLiner14>(kGrid, m_Grid);
}

BOOL CNVTankaLinerDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({{&m_Grid, "＼板厚   ＼   呼径＼"}});
}

// Class r is grid row r + 1, thickness c column c + 1: m_nPrice[0][2] is column 3, row 1.
void CNVTankaLinerDlg::Exchange(CNVTankaLiner14& t, const CNVCells& x) {
    for (int r = 0; r < CNVTankaLiner14::kClassCount; ++r)
        for (int c = 0; c < CNVTankaLiner14::kThicknessCount; ++c) x.Price(m_Grid, c + 1, r + 1, t.m_nPrice[r][c]);
}
