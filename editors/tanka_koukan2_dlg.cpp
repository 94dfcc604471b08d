/*
 * Edits the length and regional extras of one kind at a time on a private copy of the table's
 * surcharge arrays. OnInitDialog and the reset both fill the copy through CopyKindFrom, while
 * SetData and GetData pass the shown kind between copy and grids through ExchangeExtras. The copy
 * also carries grade extras and second sets of length and regional extras that no grid shows. They
 * travel along because SaveTable writes all the arrays back.
 */
#include "editors/tanka_koukan2_dlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "data/numbers.h"
#include "editors/hani_settei_dlg.h"
#include "editors/tanka_hensyu_dlg.h"
#include "editors/tanka_ids.h"
#include "editors/tanka_koukan1_dlg.h"

using namespace tanka_ids::koukan2;

CNVTankaKoukan2Dlg::CNVTankaKoukan2Dlg(CNVTankaHensyuDlg* frame)
    : CNVEditorPage(kTemplate, frame, PageKeys::A), m_pFrame(frame) {
    AddGrid(kRegionGrid, m_RegionGrid);
    AddGrid(kLengthGrid, m_LengthGrid);
    MapGridLeaveCell(kRegionGrid,
                     [this](long c, long r, long, long, BOOL*) { CheckPriceCell(m_RegionGrid, c, r, m_nNoData); });
    MapCommand(kLengthButton, [this] { OnEditLengths(); });
    MapCommand(kResetButton, [this] { OnInitialPrices(); });
}

signed char CNVTankaKoukan2Dlg::Kind() const {
    return EditorMaterialKind(m_pFrame ? m_pFrame->m_cMaterialItem : 0, TRUE);
}

// Copies every array that SaveTable writes. The members have no initial values, so an array left
// out here would put undefined numbers into the table.
void CNVTankaKoukan2Dlg::CopyKindFrom(const CNVTankaKoukan14& table, int k) {
    std::memcpy(m_sLenRange[k], table.m_sLenRange[k], sizeof m_sLenRange[k]);
    std::memcpy(m_nLenExtra[k], table.m_nLenExtra[k], sizeof m_nLenExtra[k]);
    std::memcpy(m_nLenExtra2[k], table.m_nLenExtra2[k], sizeof m_nLenExtra2[k]);
    std::memcpy(m_nGradeExtra[k], table.m_nGradeExtra[k], sizeof m_nGradeExtra[k]);
    std::memcpy(m_nRegionExtra[k], table.m_nRegionExtra[k], sizeof m_nRegionExtra[k]);
    std::memcpy(m_nRegionExtra2[k], table.m_nRegionExtra2[k], sizeof m_nRegionExtra2[k]);
}

BOOL CNVTankaKoukan2Dlg::OnInitDialog() {
    CNVTankaKoukan14 table(FALSE);
    m_nNoData = table.GetNoData();
    // All kinds are loaded, not just the shown one, because SaveTable stores them all whether or
    // not they were displayed.
    for (int k = 0; k < kKinds; ++k) CopyKindFrom(table, k);
    CDialog::OnInitDialog();
    m_LengthGrid.SetFocus();
    SaveFocusCtrl();
    return TRUE;
}

void CNVTankaKoukan2Dlg::SetData() {
    const signed char k = Kind();
    if (k < 0) return;
    // Only the length grid is cleared: its row headers depend on the kind and are rebuilt below.
    // Nothing here writes the row headers of the region grid.
    ClearGridText(&m_LengthGrid);
    for (CSpreadSheet* g : {&m_LengthGrid, &m_RegionGrid}) {
        g->SetMaxCols(1);
        g->SetCellText(1, 0, "エ キ ス ト ラ");
    }
    for (long r = 1; r <= LengthRows(); ++r) {
        // Length bounds are tenths of a metre: 125 stands for 12.5. The no-data mark is scaled
        // alike so that it still matches.
        const std::string a = FormatDouble(m_sLenRange[k][r - 1][0] / 10.0, m_nNoData / 10.0, 2, 1);
        const std::string b = FormatDouble(m_sLenRange[k][r - 1][1] / 10.0, m_nNoData / 10.0, 2, 1);
        char header[64];
        std::snprintf(header, sizeof header, "%s～%s", a.c_str(), b.c_str());
        m_LengthGrid.SetCellText(0, r, header);
    }
    ExchangeExtras(k, CNVCells(FALSE, m_nNoData));
    EnableByKind();
}

// The smaller of the two counts keeps r - 1 inside the arrays when the grid has more rows, and r
// inside the grid when it has fewer.
long CNVTankaKoukan2Dlg::LengthRows() const { return std::min<long>(m_LengthGrid.GetMaxRows(), kLengths); }

// Serves both directions, as x decides whether cells or copy are written. Row r belongs to element
// r - 1, since row 0 is the header.
void CNVTankaKoukan2Dlg::ExchangeExtras(signed char k, const CNVCells& x) {
    for (long r = 1; r <= LengthRows(); ++r) x.Price(m_LengthGrid, 1, r, m_nLenExtra[k][r - 1]);
    const long regionRows = std::min<long>(m_RegionGrid.GetMaxRows(), kRegions);
    for (long r = 1; r <= regionRows; ++r) x.Price(m_RegionGrid, 1, r, m_nRegionExtra[k][r - 1]);
}

void CNVTankaKoukan2Dlg::EnableByKind() {
    const signed char k = Kind();
    // Kinds 5 and 6 cannot be edited here: buttons and grids are disabled and the cells turn grey.
    // SetData calls this each time, so changing to another kind enables them again.
    const BOOL enable = !(k == 5 || k == 6);
    for (int id : {kResetButton, kLengthButton})
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(enable);
    for (CSpreadSheet* g : {&m_LengthGrid, &m_RegionGrid}) {
        g->EnableWindow(enable);
        // Col, Row, Col2 and Row2 span the whole grid, and block mode makes the colour apply to
        // that block instead of one cell. It is switched off afterwards so that later settings
        // address single cells again.
        g->SetCol(1);
        g->SetRow(1);
        g->SetCol2(g->GetMaxCols());
        g->SetRow2(g->GetMaxRows());
        g->SetBlockMode(TRUE);
        g->SetBackColor(enable ? RGB(255, 255, 255) : RGB(192, 192, 192));
        g->SetBlockMode(FALSE);
    }
}

void CNVTankaKoukan2Dlg::GetData() {
    const signed char k = Kind();
    if (k < 0) return;
    ExchangeExtras(k, CNVCells(TRUE, m_nNoData));
}

void CNVTankaKoukan2Dlg::SaveTable() {
    CNVTankaKoukan14 table(TRUE);
    std::memcpy(table.m_sLenRange, m_sLenRange, sizeof m_sLenRange);
    std::memcpy(table.m_nLenExtra, m_nLenExtra, sizeof m_nLenExtra);
    std::memcpy(table.m_nLenExtra2, m_nLenExtra2, sizeof m_nLenExtra2);
    std::memcpy(table.m_nGradeExtra, m_nGradeExtra, sizeof m_nGradeExtra);
    std::memcpy(table.m_nRegionExtra, m_nRegionExtra, sizeof m_nRegionExtra);
    std::memcpy(table.m_nRegionExtra2, m_nRegionExtra2, sizeof m_nRegionExtra2);
}

void CNVTankaKoukan2Dlg::OnEditLengths() {
    const signed char k = Kind();
    if (k < 0) return;
    // Brings typed extras into the copy before they are moved. If the dialog is cancelled they
    // simply stay there.
    GetData();
    std::vector<CNVHaniSetteiDlg::Record> records;
    if (!EditRanges("(m)", 99.9, m_sLenRange[k], kLengths, &records)) return;
    std::int32_t kept[kLengths], kept2[kLengths];
    std::memcpy(kept, m_nLenExtra[k], sizeof kept);
    // The second length extras are not on the page but belong to the same ranges, so they must
    // move in step with the first.
    std::memcpy(kept2, m_nLenExtra2[k], sizeof kept2);
    for (int i = 0; i < kLengths; ++i) {
        const CNVHaniSetteiDlg::Record& rec = records[std::size_t(i)];
        // An index outside the old places marks a range without a former place. A record with
        // index 3 takes kept[3] and kept2[3]; one with index -1 gets -1 in both.
        const bool fresh = rec.index < 0 || rec.index >= kLengths;
        m_nLenExtra[k][i] = fresh ? -1 : kept[rec.index];
        m_nLenExtra2[k][i] = fresh ? -1 : kept2[rec.index];
    }
    SetData();
}

void CNVTankaKoukan2Dlg::OnInitialPrices() {
    const signed char k = Kind();
    if (k < 0) return;
    CNVTankaKoukan14 table(FALSE);
    if (MessageBox(kKoukanResetQuestion, nullptr, MB_YESNO | MB_ICONQUESTION) == IDNO) return;
    table.SetDefaults();
    // This also resets the grade extras and second extras of the kind, although the page does not
    // show them.
    CopyKindFrom(table, k);
    SetData();
}
