/*
 * Ties the supply price table to two grids and an edit field. Exchange walks over all three, and x
 * decides the direction.
 */
#include "editors/tanka_supply_dlg.h"

#include "editors/tanka_ids.h"

using namespace tanka_ids::supply;

namespace {

// The cells of the price grid that hold prices: row, the first price column 2
// and the prices of the row.
struct Row {
    long row;
    int count;
    // Points into the table given to Rows, so reading a cell changes that table directly; the rows
    // are valid only as long as it lives.
    std::int32_t* prices;
};
std::vector<Row> Rows(CNVTankaSupply14& t) {
    return {{1, CNVTankaSupply14::kDiameterCount, t.m_nWingBit},
            {2, CNVTankaSupply14::kShortCount, t.m_nTriconeBit},
            {3, CNVTankaSupply14::kShortCount, t.m_nCollar},
            {4, CNVTankaSupply14::kShortCount, t.m_nSocket}};
}

}  // namespace

CNVTankaSupplyDlg::CNVTankaSupplyDlg(CWnd* parent) : CNVTablePage(kTemplate, parent, PageKeys::B) {
    AddEdit(kBentoniteEdit, m_Bentonite);
    AddPriceGrid<CNVTankaSupply14>(kGrid, m_Grid);
    AddPriceGrid<CNVTankaSupply14>(kRodGrid, m_RodGrid);
}

BOOL CNVTankaSupplyDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_Grid.SetCellText(0, 0, "規格(mm)");
    m_RodGrid.SetCellText(0, 0, "規格(mm)");
    return TRUE;
}

void CNVTankaSupplyDlg::Exchange(CNVTankaSupply14& t, const CNVCells& x) {
    // Rows differ in length, and cells beyond row.count are left alone. prices[0] is in column 2.
    for (const Row& row : Rows(t))
        for (int i = 0; i < row.count; ++i) x.Price(m_Grid, i + 2, row.row, row.prices[i]);
    // Rods run downwards in column 1, one per row.
    for (int i = 0; i < CNVTankaSupply14::kRodCount; ++i) x.Price(m_RodGrid, 1, i + 1, t.m_nRod[i]);
    x.Price(m_Bentonite, t.m_nBentonite);
}
