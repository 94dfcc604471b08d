#include "editors/tanka_liner_dlg.h"


namespace {
constexpr int kGrid = 1611;
}  // namespace

CNVTankaLinerDlg::CNVTankaLinerDlg(CWnd* parent) : CNVTablePage(314, parent, PageKeys::A) {
    AddPriceGrid<CNVTankaLiner14>(kGrid, m_Grid);
}

BOOL CNVTankaLinerDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({{&m_Grid, "＼板厚   ＼   呼径＼"}});
}

void CNVTankaLinerDlg::Exchange(CNVTankaLiner14& t, const CNVCells& x) {
    for (int r = 0; r < CNVTankaLiner14::kClassCount; ++r)
        for (int c = 0; c < CNVTankaLiner14::kThicknessCount; ++c) x.Price(m_Grid, c + 1, r + 1, t.m_nPrice[r][c]);
}
