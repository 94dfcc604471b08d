#include "editors/tanka_kikaison_dlg.h"

#include "data/numbers.h"
#include "data/tanka_kikaison14.h"

namespace {
constexpr int kGrid = 1611;
constexpr long kPriceCol = 2;
}  // namespace

CNVTankaKikaiSonDlg::CNVTankaKikaiSonDlg(CWnd* parent) : CNVEditorPage(317, parent, PageKeys::A) {
    AddGrid(kGrid, m_Grid);
    MapGridLeaveCell(kGrid, [this](long c, long r, long, long, BOOL*) {
        if (c != kPriceCol) {
            SaveFocusCtrl();
            if (m_bRangeError == 1) m_bRangeError = 0;
            return;
        }
        CNVTankaKikaiSon14 table(FALSE);
        CheckPriceCell(m_Grid, c, r, table.GetNoData());
    });
}

int CNVTankaKikaiSonDlg::GetPrice(const CNVTankaKikaiSon14& table, int item) { return table.GetPrice(item); }

void CNVTankaKikaiSonDlg::SetPrice(CNVTankaKikaiSon14& table, int item, int value) { table.SetPrice(item, value); }

void CNVTankaKikaiSonDlg::DoDataExchange(CDataExchange* pDX) {
    if (!pDX->m_bSaveAndValidate) {
        DDX_Control(pDX, kGrid, m_Grid);
        m_Grid.SetRowHeight(26, 0);
        m_Grid.SetRowHeight(31, 0);
    }
    CNVEditorPage::DoDataExchange(pDX);
}

void CNVTankaKikaiSonDlg::SetData() {
    CNVTankaKikaiSon14 table(FALSE);
    for (long r = 1; r <= m_Grid.GetMaxRows(); ++r)
        m_Grid.SetCellText(kPriceCol, r, FormatIntComma(GetPrice(table, int(r - 1)), table.GetNoData(), 1.0));
}

void CNVTankaKikaiSonDlg::GetData() {
    CNVTankaKikaiSon14 table(TRUE);
    for (long r = 1; r <= m_Grid.GetMaxRows(); ++r)
        SetPrice(table, int(r - 1), ParseComma(m_Grid.GetCellText(kPriceCol, r), table.GetNoData(), 1.0));
}
