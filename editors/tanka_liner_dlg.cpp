#include "editors/tanka_liner_dlg.h"

#include "data/numbers.h"
#include "data/tanka_liner14.h"

namespace {
constexpr int kGrid = 1611;
}  // namespace

CNVTankaLinerDlg::CNVTankaLinerDlg(CWnd* parent) : CNVEditorPage(314, parent, PageKeys::A) {
    AddPriceGrid<CNVTankaLiner14>(kGrid, m_Grid);
}

BOOL CNVTankaLinerDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({{&m_Grid, "＼板厚   ＼   呼径＼"}});
}

void CNVTankaLinerDlg::SetData() {
    CNVTankaLiner14 table(FALSE);
    for (int r = 0; r < CNVTankaLiner14::kClassCount; ++r)
        for (int c = 0; c < CNVTankaLiner14::kThicknessCount; ++c)
            m_Grid.SetCellText(c + 1, r + 1, FormatIntComma(table.m_nPrice[r][c], table.GetNoData(), 1.0));
}

void CNVTankaLinerDlg::GetData() {
    CNVTankaLiner14 table(TRUE);
    for (int r = 0; r < CNVTankaLiner14::kClassCount; ++r)
        for (int c = 0; c < CNVTankaLiner14::kThicknessCount; ++c)
            table.m_nPrice[r][c] = ParseComma(m_Grid.GetCellText(c + 1, r + 1), table.GetNoData(), 1.0);
}
