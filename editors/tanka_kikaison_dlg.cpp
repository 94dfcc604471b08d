/*
 * Shows the machine prices in column 2 of a grid and checks a price when its cell is left. Hidden
 * rows still take part in Exchange, so their prices survive a save.
 */
#include "editors/tanka_kikaison_dlg.h"

#include "editors/tanka_ids.h"

using namespace tanka_ids::kikaison;

namespace {
constexpr long kPriceCol = 2;
}  // namespace

CNVTankaKikaiSonDlg::CNVTankaKikaiSonDlg(CWnd* parent) : CNVTablePage(kTemplate, parent, PageKeys::A) {
    AddGrid(kGrid, m_Grid);
    MapGridLeaveCell(kGrid, [this](long c, long r, long, long, BOOL*) {
        // Leaving another column checks no price; it only records the focus and clears a pending
        // range error of 1.
        if (c != kPriceCol) {
            SaveFocusCtrl();
            if (m_bRangeError == 1) m_bRangeError = 0;
            return;
        }
        CNVTankaKikaiSon14 table(FALSE);
        CheckPriceCell(m_Grid, c, r, table.GetNoData());
    });
}

void CNVTankaKikaiSonDlg::DoDataExchange(CDataExchange* pDX) {
    if (!pDX->m_bSaveAndValidate) {
        // The grid must be attached before its rows can be given height 0.
        DDX_Control(pDX, kGrid, m_Grid);
        m_Grid.SetRowHeight(26, 0);
        m_Grid.SetRowHeight(31, 0);
    }
    CNVEditorPage::DoDataExchange(pDX);
}

void CNVTankaKikaiSonDlg::Exchange(CNVTankaKikaiSon14& t, const CNVCells& x) {
    for (long r = 1; r <= m_Grid.GetMaxRows(); ++r) {
        // The price passes through a local variable because the table offers it by GetPrice and
        // SetPrice, and it is written back only on saving.
        std::int32_t price = t.GetPrice(int(r - 1));
        x.Price(m_Grid, kPriceCol, r, price);
        if (x.IsSaving()) t.SetPrice(int(r - 1), price);
    }
}
