#include "editors/tanka_hkou_dlg.h"

#include "data/numbers.h"
#include "data/tanka_hkou14.h"

namespace {
constexpr int kGrid = 1611;
constexpr int kExtraGrid = 1620;
constexpr int kResetButton = 1724;
}  // namespace

CNVTankaHKouDlg::CNVTankaHKouDlg(CWnd* parent) : CNVEditorPage(312, parent, PageKeys::B) {
    // The first cell left after the page is created is not checked.
    m_bRangeError = 1;
    AddPriceGrid<CNVTankaHKou14>(kGrid, m_Grid);
    AddPriceGrid<CNVTankaHKou14>(kExtraGrid, m_ExtraGrid);
    MapCommand(kResetButton, [this] { OnInitialPrices(); });
}

BOOL CNVTankaHKouDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({});
}

void CNVTankaHKouDlg::FillGrids(BOOL builtIn) {
    CNVTankaHKou14 table(FALSE);
    if (builtIn) table.SetDefaults();
    const int noData = table.GetNoData();
    for (int i = 0; i < CNVTankaHKou14::kRowCount; ++i) {
        const long r = i + 1;
        m_Grid.SetCellText(1, r, FormatDouble(table.m_nSizeH[i], noData, 3, 0));
        m_Grid.SetCellText(2, r, FormatDouble(table.m_nSizeB[i], noData, 3, 0));
        m_Grid.SetCellText(3, r, FormatDouble(table.m_dSizeT1[i], noData, 2, 1));
        m_Grid.SetCellText(4, r, FormatDouble(table.m_dSizeT2[i], noData, 2, 1));
        m_Grid.SetCellText(5, r, FormatIntComma(table.m_nPrice[i], noData, 1.0));
    }
    for (int g = 0; g < CNVTankaHKou14::kGradeCount; ++g)
        m_ExtraGrid.SetCellText(1, g + 1, FormatIntComma(table.m_nGradeExtra[g], noData, 1.0));
}

void CNVTankaHKouDlg::GetData() {
    CNVTankaHKou14 table(TRUE);
    const int noData = table.GetNoData();
    for (int i = 0; i < CNVTankaHKou14::kRowCount; ++i) {
        const long r = i + 1;
        table.m_nSizeH[i] = TextToInt(m_Grid.GetCellText(1, r), noData);
        table.m_nSizeB[i] = TextToInt(m_Grid.GetCellText(2, r), noData);
        table.m_dSizeT1[i] = TextToDouble(m_Grid.GetCellText(3, r), double(noData));
        table.m_dSizeT2[i] = TextToDouble(m_Grid.GetCellText(4, r), double(noData));
        table.m_nPrice[i] = ParseComma(m_Grid.GetCellText(5, r), noData, 1.0);
    }
    for (int g = 0; g < CNVTankaHKou14::kGradeCount; ++g)
        table.m_nGradeExtra[g] = ParseComma(m_ExtraGrid.GetCellText(1, g + 1), noData, 1.0);
}

void CNVTankaHKouDlg::OnInitialPrices() {
    if (MessageBox(kHKouResetQuestion, nullptr, MB_YESNO | MB_ICONQUESTION) == IDNO) return;
    FillGrids(TRUE);
}
