/*
 * Shows the labour prices in one column of a grid. Exchange goes through the rows and lets Prices
 * find the member of each item by its pointer-to-member, so the order of the item list decides the
 * order of the rows.
 */
#include "editors/tanka_jinken_dlg.h"

#include "editors/tanka_ids.h"

using namespace tanka_ids::jinken;

namespace {

// Row r of the grid is labour item r - 1.
std::int32_t* Prices(CNVTankaJinken14& t, int row) { return &(t.*CNVTankaJinken14::GetItem(row - 1)->member); }

}  // namespace

CNVTankaJinkenDlg::CNVTankaJinkenDlg(CWnd* parent) : CNVTablePage(kTemplate, parent, PageKeys::A) {
    AddPriceGrid<CNVTankaJinken14>(kGrid, m_Grid);
}

BOOL CNVTankaJinkenDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({{&m_Grid, "職種"}});
}

void CNVTankaJinkenDlg::Exchange(CNVTankaJinken14& t, const CNVCells& x) {
    for (int r = 1; r <= CNVTankaJinken14::kItemCount; ++r) x.Price(m_Grid, 1, r, *Prices(t, r));
}
