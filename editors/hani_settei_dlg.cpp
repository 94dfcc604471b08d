/*
 * Runs a modal list of lower and upper bounds kept as short integers and typed as decimals.
 * EditRanges sets the factor, limits and records before the dialog opens, and OnInitDialog puts
 * them into the grid. On OK the rows are sorted in the grid, read back into m_Records and stripped
 * of repeats. A hidden third column carries the source index, so it travels with its bounds
 * through the sort.
 */
#include "editors/hani_settei_dlg.h"

#include <cmath>

#include "data/numbers.h"
#include "editors/tanka_ids.h"

using namespace tanka_ids::hani;

namespace {

// A value in display units to table units. The bounds have one decimal in
// display units, so the product is a whole number but for the error of the
// binary fraction (4.6 x 10 = 45.999...): that error is not let through the
// truncation.
short ToTableUnits(double value, int inverse) {
    const double v = value * inverse;
    // The nudge takes the sign of the product, so a null value of -1 stays -1; adding 1e-7 to it
    // would truncate to 0.
    return short(std::trunc(v + std::copysign(1e-7, v)));
}
}  // namespace

CNVHaniSetteiDlg::CNVHaniSetteiDlg(CWnd* parent) : NVBaseDlg(kTemplate, parent) {
    MapCommand(kSortButton, [this] { OnSort(); });
}

void CNVHaniSetteiDlg::SetRanges(const short (*bounds)[2], int count) {
    m_sCount = short(count);
    for (int i = 0; i < count && i < kMaxRecords; ++i) m_Records[i] = {bounds[i][0], bounds[i][1], short(i)};
}

void CNVHaniSetteiDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kGrid, m_Grid);
    DDX_Text(pDX, kUnit, m_strUnit);
}

BOOL CNVHaniSetteiDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (long c : {1L, 2L}) {
        m_Grid.SetCol(c);
        // Row -1 stands for the whole column, so the limits hold for all rows.
        m_Grid.SetRow(-1);
        m_Grid.SetFloatMax(m_dMax);
        m_Grid.SetFloatMin(m_dMin);
    }
    m_Grid.SetCol(3);
    m_Grid.SetColHidden(TRUE);
    SetData();
    return TRUE;
}

void CNVHaniSetteiDlg::SetData() {
    m_Grid.SetMaxRows(m_sCount);
    for (int r = 0; r < m_sCount && r < kMaxRecords; ++r) {
        const Record& rec = m_Records[r];
        // The bound and the blank value go through the same multiplication, so a null bound gives
        // exactly the blank value.
        m_Grid.SetCellText(1, r + 1, FormatDouble(rec.lower * m_dFactor, m_sNull * m_dFactor, 4, 1));
        m_Grid.SetCellText(2, r + 1, FormatDouble(rec.upper * m_dFactor, m_sNull * m_dFactor, 4, 1));
        // An empty line belongs to no range: what is typed there is new.
        const bool empty = rec.lower == m_sNull && rec.upper == m_sNull;
        m_Grid.SetCellText(3, r + 1, empty ? std::string() : FormatFixed(rec.index, 1, 0));
    }
    m_Grid.ActivateCell(1, 1);
}

void CNVHaniSetteiDlg::GetData() {
    // With a factor of 0.1 this is 10. An empty cell then gives -1 x 0.1 = -0.1, and times 10 the
    // null value -1 again.
    const int inverse = int(1.0 / m_dFactor);
    m_Grid.SetMaxRows(m_sCount);
    for (int r = 0; r < m_sCount && r < kMaxRecords; ++r) {
        Record& rec = m_Records[r];
        const double blank = m_sNull * m_dFactor;
        rec.lower = ToTableUnits(TextToDouble(m_Grid.GetCellText(1, r + 1), blank), inverse);
        rec.upper = ToTableUnits(TextToDouble(m_Grid.GetCellText(2, r + 1), blank), inverse);
        rec.index = short(TextToInt(m_Grid.GetCellText(3, r + 1), -1));
    }
}

void CNVHaniSetteiDlg::OnSort() {
    for (long r = 1; r <= m_Grid.GetMaxRows(); ++r) {
        const std::string lowerText = m_Grid.GetCellText(1, r);
        const std::string upperText = m_Grid.GetCellText(2, r);
        // An empty cell counts as -1, so a row with only a lower bound of 5.0 gets it moved to the
        // upper column.
        if (TextToDouble(lowerText, -1.0) > TextToDouble(upperText, -1.0)) {
            m_Grid.SetCellText(1, r, upperText);
            m_Grid.SetCellText(2, r, lowerText);
        }
    }
    m_Grid.SetCol(1);
    m_Grid.SetRow(1);
    // The block runs to the last column so that the hidden index moves with its row.
    m_Grid.SetCol2(m_Grid.GetMaxCols());
    m_Grid.SetRow2(m_Grid.GetMaxRows());
    m_Grid.SetBlockMode(TRUE);
    m_Grid.SetSortBy(SS_SORT_BY_ROW);
    m_Grid.SetSortKey(1, 1);
    m_Grid.SetSortKeyOrder(1, SS_SORT_ORDER_ASCENDING);
    m_Grid.SetSortKey(2, 2);
    m_Grid.SetSortKeyOrder(2, SS_SORT_ORDER_ASCENDING);
    m_Grid.SetAction(SS_ACTION_SORT);
    m_Grid.SetBlockMode(FALSE);
}

// The sort must come first: GetData reads the rows as they stand, and RemoveDuplicates compares
// neighbours only.
void CNVHaniSetteiDlg::OnOK() {
    OnSort();
    GetData();
    RemoveDuplicates();
    CDialog::OnOK();
}

void CNVHaniSetteiDlg::RemoveDuplicates() {
    const int count = std::min<int>(m_sCount, kMaxRecords);
    int i = 0;
    while (i < count - 1) {
        if (m_Records[i].lower == m_sNull) break;
        const Record& next = m_Records[i + 1];
        if (m_Records[i].lower == next.lower && m_Records[i].upper == next.upper) {
            // For 10-20, 10-20, 30-40 and i = 0, the third record moves to second place and the
            // last becomes empty. The first of the equal records stays, with its index.
            for (int j = i + 1; j < count - 1; ++j) m_Records[j] = m_Records[j + 1];
            // The freed record is empty and belongs to no former range.
            m_Records[count - 1] = {m_sNull, m_sNull, -1};
            continue;  // compared again with its new neighbour
        }
        ++i;
    }
}

BOOL CNVHaniSetteiDlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message != WM_KEYDOWN) return NVBaseDlg::PreTranslateMessage(pMsg);
    SaveFocusCtrl();
    const int key = int(pMsg->wParam);
    const bool onGrid = m_nFocusID == kGrid;
    if (key == VK_F3 && onGrid) ClearActiveCell();
    // On the grid, Enter, Esc and F1 also skip the base dialog's handling.
    if (onGrid) return CDialog::PreTranslateMessage(pMsg);
    if (key == VK_RETURN || key == VK_ESCAPE || key == VK_F1) return NVBaseDlg::PreTranslateMessage(pMsg);
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL EditRanges(const char* unit, double max, std::int16_t (*bounds)[2], int count,
                std::vector<CNVHaniSetteiDlg::Record>* records) {
    CNVHaniSetteiDlg dlg;
    dlg.m_strUnit = unit;
    dlg.m_sNull = -1;
    dlg.m_dFactor = 0.1;
    dlg.m_dMin = 0.1;
    dlg.m_dMax = max;
    dlg.SetRanges(bounds, count);
    // On Cancel this returns before either output is touched.
    if (dlg.DoModal() != IDOK) return FALSE;
    records->assign(dlg.m_Records, dlg.m_Records + count);
    for (int i = 0; i < count; ++i) {
        bounds[i][0] = dlg.m_Records[i].lower;
        bounds[i][1] = dlg.m_Records[i].upper;
    }
    return TRUE;
}
