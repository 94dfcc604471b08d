#include "editors/tanka_jinken_dlg.h"

namespace {

constexpr int kGrid = 1611;

// Row r of the grid is labour item r - 1.
std::int32_t* Prices(CNVTankaJinken14& t, int row) { return &(t.*CNVTankaJinken14::GetItem(row - 1)->member); }

}  // namespace

CNVTankaJinkenDlg::CNVTankaJinkenDlg(CWnd* parent) : CNVTablePage(313, parent, PageKeys::A) {
    AddPriceGrid<CNVTankaJinken14>(kGrid, m_Grid);
}

BOOL CNVTankaJinkenDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({{&m_Grid, "職種"}});
}

void CNVTankaJinkenDlg::Exchange(CNVTankaJinken14& t, const CNVCells& x) {
    for (int r = 1; r <= CNVTankaJinken14::kItemCount; ++r) x.Price(m_Grid, 1, r, *Prices(t, r));
}
