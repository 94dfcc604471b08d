#include "editors/tanka_jinken_dlg.h"

#include "data/numbers.h"
#include "data/tanka_jinken14.h"

namespace {

constexpr int kGrid = 1611;

// The rows of the grid in record order.
std::int32_t* Prices(CNVTankaJinken14& t, int row) {
    std::int32_t* items[7] = {&t.m_nForeman,      &t.m_nSpecialWorker, &t.m_nOrdinaryWorker, &t.m_nWelder,
                              &t.m_nSteeplejack,  &t.m_nTunnelWorker,  &t.m_nSpecialDriver};
    return items[row - 1];
}

}  // namespace

CNVTankaJinkenDlg::CNVTankaJinkenDlg(CWnd* parent) : CNVEditorPage(313, parent, PageKeys::A) {
    AddPriceGrid<CNVTankaJinken14>(kGrid, m_Grid);
}

BOOL CNVTankaJinkenDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({{&m_Grid, "職種"}});
}

void CNVTankaJinkenDlg::SetData() {
    CNVTankaJinken14 table(FALSE);
    for (int r = 1; r <= 7; ++r) m_Grid.SetCellText(1, r, FormatIntComma(*Prices(table, r), table.GetNoData(), 1.0));
}

void CNVTankaJinkenDlg::GetData() {
    CNVTankaJinken14 table(TRUE);
    for (int r = 1; r <= 7; ++r) *Prices(table, r) = ParseComma(m_Grid.GetCellText(1, r), table.GetNoData(), 1.0);
}
