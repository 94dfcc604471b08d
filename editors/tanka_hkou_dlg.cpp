/*
 * Shows the H-section table in two grids, one for sizes and prices and one for the grade extras.
 * Exchange names each cell once and serves both loading and saving, the direction being carried by
 * the CNVCells it is given. The reset fills the same grids from a temporary table.
 */
#include "editors/tanka_hkou_dlg.h"

#include "editors/tanka_ids.h"

using namespace tanka_ids::hkou;

CNVTankaHKouDlg::CNVTankaHKouDlg(CWnd* parent) : CNVTablePage(kTemplate, parent, PageKeys::B) {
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

void CNVTankaHKouDlg::Exchange(CNVTankaHKou14& t, const CNVCells& x) {
    for (int i = 0; i < CNVTankaHKou14::kRowCount; ++i) {
        // Table indexes start at 0 and the data rows at 1, so entry 0 is in row 1.
        const long r = i + 1;
        x(m_Grid, 1, r, t.m_nSizeH[i], 3);
        x(m_Grid, 2, r, t.m_nSizeB[i], 3);
        x(m_Grid, 3, r, t.m_dSizeT1[i], 2, 1);
        x(m_Grid, 4, r, t.m_dSizeT2[i], 2, 1);
        x.Price(m_Grid, 5, r, t.m_nPrice[i]);
    }
    for (int g = 0; g < CNVTankaHKou14::kGradeCount; ++g) x.Price(m_ExtraGrid, 1, g + 1, t.m_nGradeExtra[g]);
}

void CNVTankaHKouDlg::OnInitialPrices() {
    if (MessageBox(kHKouResetQuestion, nullptr, MB_YESNO | MB_ICONQUESTION) == IDNO) return;
    // The defaults go into a local table that is only shown, so the reset itself changes what is
    // in the grids.
    CNVTankaHKou14 table(FALSE);
    table.SetDefaults();
    Show(table);
}
