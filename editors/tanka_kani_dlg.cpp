/*
 * Joins two tables on one page: the welding and filling prices come from the page's own table, the
 * grid from a second one that Exchange opens itself.
 */
#include "editors/tanka_kani_dlg.h"

#include "data/tanka_sakkou14.h"
#include "editors/tanka_ids.h"

using namespace tanka_ids::kani;

namespace {
constexpr int kClasses = CNVTankaSakkou14::kClassCount;
constexpr int kSoils = CNVTankaSakkou14::kEditedSoilCount;
}  // namespace

CNVTankaKaniDlg::CNVTankaKaniDlg(CWnd* parent) : CNVTablePage(kTemplate, parent, PageKeys::B) {
    AddEdit(kWeldEdit, m_Weld);
    AddPriceGrid<CNVTankaKani14>(kGrid, m_Grid);
    AddEdit(kFillEdit, m_Fill);
}

BOOL CNVTankaKaniDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({{&m_Grid, "設計杭径(mm) 削孔径(mm)"}});
}

void CNVTankaKaniDlg::Exchange(CNVTankaKani14& kani, const CNVCells& x) {
    x.Price(m_Weld, kani.m_nWeldPrice);
    x.Price(m_Fill, kani.m_nFillPrice);
    CNVTankaSakkou14 sakkou(x.IsSaving());
    // The second table needs its own CNVCells, since the marker in x belongs to the page's table.
    const CNVCells cells(x.IsSaving(), TableMarker(sakkou));
    // Classes run across and soils down: m_nPrice[2][0] is in column 3, row 1.
    for (int c = 0; c < kClasses; ++c)
        for (int s = 0; s < kSoils; ++s) cells.Price(m_Grid, c + 1, s + 1, sakkou.m_nPrice[c][s]);
}
