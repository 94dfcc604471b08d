/*
 * Edits base prices and their ranges on a private copy of the table, one kind at a time.
 * OnInitDialog fills the copy for all kinds, SetData shows the kind that Kind() reports, and
 * GetData reads the grid back into it. The range dialog and the reset change the copy and then
 * redraw; the bulk change works on the grid cells alone, which the next GetData collects.
 * SaveTable puts the whole copy into the table.
 */
#include "editors/tanka_koukan1_dlg.h"

#include <cstdio>
#include <cstring>

#include "data/numbers.h"
#include "editors/hani_settei_dlg.h"
#include "editors/tanka_hensyu_dlg.h"
#include "editors/tanka_ids.h"
#include "editors/tanka_ikkatsu_dlg.h"

using namespace tanka_ids::koukan1;

namespace {
constexpr const char* kCorner = "肉厚＼杭径     (mm)";

// Bounds are stored in tenths, so 4005 stands for 400.5. noData is divided in the same way, so
// that a bound equal to it still compares equal to the mark that FormatDouble receives.
std::string RangeText(const char* format, std::int16_t lower, std::int16_t upper, int noData, int digits) {
    const std::string a = FormatDouble(lower / 10.0, noData / 10.0, digits, 1);
    const std::string b = FormatDouble(upper / 10.0, noData / 10.0, digits, 1);
    char buf[96];
    std::snprintf(buf, sizeof buf, format, a.c_str(), b.c_str());
    return buf;
}
}  // namespace

CNVTankaKoukan1Dlg::CNVTankaKoukan1Dlg(CNVTankaHensyuDlg* frame)
    : CNVEditorPage(kTemplate, frame, PageKeys::B), m_pFrame(frame) {
    AddGrid(kGrid, m_Grid);
    MapGridLeaveCell(kGrid, [this](long, long, long, long, BOOL*) { SaveFocusCtrl(); });
    MapCommand(kDiameterButton, [this] { OnEditDiameters(); });
    MapCommand(kThicknessButton, [this] { OnEditThicknesses(); });
    MapCommand(kBulkButton, [this] { OnBulkChange(); });
    MapCommand(kResetButton, [this] { OnInitialPrices(); });
}

signed char CNVTankaKoukan1Dlg::Kind() const {
    // Without a frame the page works as if material item 0 were chosen.
    return EditorMaterialKind(m_pFrame ? m_pFrame->m_cMaterialItem : 0, FALSE);
}

BOOL CNVTankaKoukan1Dlg::OnInitDialog() {
    // The copy is filled before the base call creates and binds the controls, and SetData comes
    // after it because it writes to m_Unit and m_Grid.
    CNVTankaKoukan14 table(FALSE);
    m_nNoData = table.GetNoData();
    std::memcpy(m_sDiaRange, table.m_sDiaRange, sizeof m_sDiaRange);
    std::memcpy(m_sThkRange, table.m_sThkRange, sizeof m_sThkRange);
    for (int k = 0; k < kKinds; ++k)
        for (int d = 0; d < kDiameters; ++d)
            for (int t = 0; t < kThicknesses; ++t)
                m_nPrice[k][d][t] = table.GetBaseTanka(static_cast<signed char>(k), static_cast<signed char>(d),
                                                       static_cast<signed char>(t));
    CDialog::OnInitDialog();
    m_Grid.SetCellText(0, 0, kCorner);
    SetData();
    return TRUE;
}

void CNVTankaKoukan1Dlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kUnitStatic, m_Unit);
    DDX_Control(pDX, kThicknessButton, m_ThicknessButton);
    DDX_Control(pDX, kDiameterButton, m_DiameterButton);
    CNVEditorPage::DoDataExchange(pDX);
}

void CNVTankaKoukan1Dlg::SetData() {
    const signed char k = Kind();
    // With no kind there is no valid index into the copy, so the grid stays as it is.
    if (k < 0) return;
    // Kinds 5 and 6 are priced per set, the others as an addition per tonne.
    m_Unit.SetWindowText(k == 5 || k == 6 ? "(円／セット)" : "(円/t 加算)");
    ClearGridText(&m_Grid);
    m_Grid.SetCellText(0, 0, kCorner);
    for (int d = 0; d < kDiameters; ++d)
        m_Grid.SetCellText(d + 1, 0, RangeText("%s～   %s", m_sDiaRange[k][d][0], m_sDiaRange[k][d][1], m_nNoData, 4));
    for (int t = 0; t < kThicknesses; ++t)
        m_Grid.SetCellText(0, t + 1, RangeText("%s～%s", m_sThkRange[k][t][0], m_sThkRange[k][t][1], m_nNoData, 3));
    ExchangePrices(m_nPrice[k], CNVCells(FALSE, m_nNoData));
    m_Grid.ActivateCell(1, 1);
}

void CNVTankaKoukan1Dlg::GetData() {
    const signed char k = Kind();
    if (k < 0) return;
    // The TRUE passed to CNVCells turns the exchange round: cells go into the copy, where
    // SetData's FALSE shows the copy in the cells.
    ExchangePrices(m_nPrice[k], CNVCells(TRUE, m_nNoData));
    m_Grid.ActivateCell(1, 1);
}

// One loop serves both directions, so the cell mapping stands in one place: diameter d is column d
// + 1 and thickness t is row t + 1, because column 0 and row 0 hold the range labels. prices[2][0]
// is column 3, row 1.
void CNVTankaKoukan1Dlg::ExchangePrices(std::int32_t (&prices)[kDiameters][kThicknesses], const CNVCells& x) {
    for (int d = 0; d < kDiameters; ++d)
        for (int t = 0; t < kThicknesses; ++t) x.Price(m_Grid, d + 1, t + 1, prices[d][t]);
}

// Replaces only the arrays this page edits, for all kinds at once. The extras in the same table
// belong to CNVTankaKoukan2Dlg::SaveTable.
void CNVTankaKoukan1Dlg::SaveTable() {
    CNVTankaKoukan14 table(TRUE);
    std::memcpy(table.m_sDiaRange, m_sDiaRange, sizeof m_sDiaRange);
    std::memcpy(table.m_sThkRange, m_sThkRange, sizeof m_sThkRange);
    std::memcpy(table.m_nPrice, m_nPrice, sizeof m_nPrice);
}

void CNVTankaKoukan1Dlg::OnEditDiameters() { EditRangesOf(true); }

void CNVTankaKoukan1Dlg::OnEditThicknesses() { EditRangesOf(false); }

void CNVTankaKoukan1Dlg::EditRangesOf(bool diameters) {
    const signed char k = Kind();
    if (k < 0) return;
    // Typed prices must reach the copy first, since they are moved below and SetData then
    // overwrites the grid.
    GetData();
    const int count = diameters ? kDiameters : kThicknesses;
    std::vector<CNVHaniSetteiDlg::Record> records;
    if (!EditRanges("(mm)", diameters ? 3000.0 : 120.0, diameters ? m_sDiaRange[k] : m_sThkRange[k], count, &records))
        return;
    // Prices follow their range to its new place; a new or emptied range has none.
    std::int32_t kept[kDiameters][kThicknesses];
    // The moves read from a snapshot because ranges can change places. If records 0 and 2 are
    // swapped, place 0 takes kept[2] and place 2 takes kept[0]; read from m_nPrice itself, place 2
    // would get its own price back.
    std::memcpy(kept, m_nPrice[k], sizeof kept);
    for (int d = 0; d < kDiameters; ++d)
        for (int t = 0; t < kThicknesses; ++t) {
            // rec.index is the place the range had before the dialog. Diameter records move whole
            // grid columns, thickness records whole rows.
            const CNVHaniSetteiDlg::Record& rec = records[std::size_t(diameters ? d : t)];
            const bool empty = rec.lower == -1 || rec.upper == -1 || rec.index < 0 || rec.index >= count;
            m_nPrice[k][d][t] = empty ? -1 : diameters ? kept[rec.index][t] : kept[d][rec.index];
        }
    SetData();
}

void CNVTankaKoukan1Dlg::OnBulkChange() {
    CNVTankaIkkatsuDlg dlg;
    dlg.m_nMode = CNVTankaIkkatsuDlg::kModeAmount;
    if (dlg.DoModal() != IDOK) return;
    const int amount = dlg.m_nAmount;
    // A zero amount changes nothing, so the question is not asked.
    if (amount == 0) return;
    char text[256];
    std::snprintf(text, sizeof text,
                  amount > 0 ? "本材質と製法の全単価に対して%d円増額します。よろしいですか？"
                             : "本材質と製法の全単価に対して%d円減額します。よろしいですか？",
                  amount > 0 ? amount : -amount);
    if (MessageBox(text, nullptr, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // Only the cells of prices that stay positive change.
    const CNVCells read(TRUE, m_nNoData), show(FALSE, m_nNoData);
    // With an amount of -500, a price of 1200 becomes 700, while 500 and 300 stay as they are
    // because the result would not be positive. Cells whose value is zero or negative are passed
    // over as well.
    for (int d = 0; d < kDiameters; ++d)
        for (int t = 0; t < kThicknesses; ++t) {
            std::int32_t v = 0;
            read.Price(m_Grid, d + 1, t + 1, v);
            if (v <= 0 || v + amount <= 0) continue;
            v += amount;
            show.Price(m_Grid, d + 1, t + 1, v);
        }
}

void CNVTankaKoukan1Dlg::OnInitialPrices() {
    const signed char k = Kind();
    if (k < 0) return;
    CNVTankaKoukan14 table(FALSE);
    if (MessageBox(kKoukanResetQuestion, nullptr, MB_YESNO | MB_ICONQUESTION) == IDNO) return;
    table.SetDefaults();
    // Only the shown kind takes the defaults, and only in the copy; the other kinds keep their
    // edits. Unsaved edits of this kind are dropped, as the grid is not read first.
    std::memcpy(m_sDiaRange[k], table.m_sDiaRange[k], sizeof m_sDiaRange[k]);
    std::memcpy(m_sThkRange[k], table.m_sThkRange[k], sizeof m_sThkRange[k]);
    for (int d = 0; d < kDiameters; ++d)
        for (int t = 0; t < kThicknesses; ++t)
            m_nPrice[k][d][t] = table.GetBaseTanka(k, static_cast<signed char>(d), static_cast<signed char>(t));
    SetData();
}
