#include "editors/tanka_jinken_dlg.h"

#include "data/numbers.h"
#include "data/tanka_jinken14.h"

namespace {

constexpr int kGrid = 1611;

// Row r of the grid is labour item r - 1.
std::int32_t* Prices(CNVTankaJinken14& t, int row) { return &(t.*CNVTankaJinken14::GetItem(row - 1)->member); }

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
    for (int r = 1; r <= CNVTankaJinken14::kItemCount; ++r)
        m_Grid.SetCellText(1, r, FormatIntComma(*Prices(table, r), table.GetNoData(), 1.0));
}

void CNVTankaJinkenDlg::GetData() {
    CNVTankaJinken14 table(TRUE);
    for (int r = 1; r <= CNVTankaJinken14::kItemCount; ++r)
        *Prices(table, r) = ParseComma(m_Grid.GetCellText(1, r), table.GetNoData(), 1.0);
}
