#include "editors/tanka_jinken_dlg.h"

namespace {

constexpr int kGrid = 1611;

// The prices of the grid's rows 1 to 7, in record order.
constexpr std::int32_t CNVTankaJinken14::*kRowPrices[] = {
    &CNVTankaJinken14::m_nForeman,     &CNVTankaJinken14::m_nSpecialWorker, &CNVTankaJinken14::m_nOrdinaryWorker,
    &CNVTankaJinken14::m_nWelder,      &CNVTankaJinken14::m_nSteeplejack,   &CNVTankaJinken14::m_nTunnelWorker,
    &CNVTankaJinken14::m_nSpecialDriver};

}  // namespace

CNVTankaJinkenDlg::CNVTankaJinkenDlg(CWnd* parent) : CNVTablePage(313, parent, PageKeys::A) {
    AddPriceGrid<CNVTankaJinken14>(kGrid, m_Grid);
}

BOOL CNVTankaJinkenDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({{&m_Grid, "職種"}});
}

void CNVTankaJinkenDlg::Exchange(CNVTankaJinken14& t, const CNVCells& x) {
    long row = 1;
    for (auto price : kRowPrices) x.Price(m_Grid, 1, row++, t.*price);
}
