#include "editors/tanka_supply_dlg.h"

#include "data/numbers.h"
#include "data/tanka_supply14.h"

namespace {

constexpr int kBentoniteEdit = 1614;
constexpr int kGrid = 1611;
constexpr int kRodGrid = 1618;

// The cells of grid 1611 that hold prices: row, the first price column 2
// and the prices of the row.
struct Row {
    long row;
    int count;
    std::int32_t* prices;
};
std::vector<Row> Rows(CNVTankaSupply14& t) {
    return {{1, CNVTankaSupply14::kDiameterCount, t.m_nWingBit},
            {2, CNVTankaSupply14::kShortCount, t.m_nTriconeBit},
            {3, CNVTankaSupply14::kShortCount, t.m_nCollar},
            {4, CNVTankaSupply14::kShortCount, t.m_nSocket}};
}

}  // namespace

CNVTankaSupplyDlg::CNVTankaSupplyDlg(CWnd* parent) : CNVEditorPage(316, parent, PageKeys::B) {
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

void CNVTankaSupplyDlg::SetData() {
    CNVTankaSupply14 table(FALSE);
    const int noData = table.GetNoData();
    for (const Row& row : Rows(table))
        for (int i = 0; i < row.count; ++i) m_Grid.SetCellText(i + 2, row.row, FormatIntComma(row.prices[i], noData, 1.0));
    for (int i = 0; i < CNVTankaSupply14::kRodCount; ++i)
        m_RodGrid.SetCellText(1, i + 1, FormatIntComma(table.m_nRod[i], noData, 1.0));
    m_Bentonite.SetNullValue(noData);
    m_Bentonite.SetLongValue(table.m_nBentonite);
}

void CNVTankaSupplyDlg::GetData() {
    CNVTankaSupply14 table(TRUE);
    const int noData = table.GetNoData();
    for (const Row& row : Rows(table))
        for (int i = 0; i < row.count; ++i) row.prices[i] = ParseComma(m_Grid.GetCellText(i + 2, row.row), noData, 1.0);
    for (int i = 0; i < CNVTankaSupply14::kRodCount; ++i)
        table.m_nRod[i] = ParseComma(m_RodGrid.GetCellText(1, i + 1), noData, 1.0);
    table.m_nBentonite = int(m_Bentonite.GetLongValue());
}
