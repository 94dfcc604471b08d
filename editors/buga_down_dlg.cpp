/*
 * Connects the two pages of the down-the-hole editor to the fields of one record type. The
 * constructors bind grids and edits and attach a check to each grid, and Exchange then moves
 * values in the direction its CNVCells argument carries. Day tables hold both ways of working in
 * their last index, and each page splits them over a crane grid and a boring-machine grid.
 */
#include "editors/buga_down_dlg.h"

#include "editors/buga_ids.h"

using namespace buga_ids::down;

namespace {

// Reads as drilling length against design pile diameter: the rows are lengths in m, the columns
// diameters in mm.
constexpr const char* kDaysCorner = "掘削長＼設計杭径  (m)        (mm)";

}  // namespace

// Page 366.

CNVDownSekou1Dlg::CNVDownSekou1Dlg(CWnd* parent) : CNVBugaTablePage(sekou1::kTemplate, parent, PageKeys::B, FALSE) {
    AddGrid(sekou1::kCrew, m_Crew);
    AddGrid(sekou1::kSoilFactor, m_SoilFactor);
    AddGrid(sekou1::kThickness, m_Thickness);
    AddGrid(sekou1::kCranePipeDays, m_CranePipeDays);
    AddGrid(sekou1::kBoringPipeDays, m_BoringPipeDays);
    // Each check names a control id and a grid member, which must be the same pair as in the
    // AddGrid call above.
    CheckRealCells<CNVDownBuga>(sekou1::kCrew, m_Crew);
    CheckRealCells<CNVDownBuga>(sekou1::kCranePipeDays, m_CranePipeDays);
    CheckRealCells<CNVDownBuga>(sekou1::kSoilFactor, m_SoilFactor);
    CheckRealCells<CNVDownBuga>(sekou1::kBoringPipeDays, m_BoringPipeDays);
    CheckRealCells<CNVDownBuga>(sekou1::kThickness, m_Thickness);
}

BOOL CNVDownSekou1Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({{&m_Thickness, "掘削長＼板 厚    (m)        (mm)"},
                       {&m_CranePipeDays, kDaysCorner},
                       {&m_BoringPipeDays, kDaysCorner}});
}

void CNVDownSekou1Dlg::Exchange(CNVDownBuga& t, const CNVCells& x) {
    // These tables are stored column first, so the inner extent gives the rows and the outer one
    // the columns. The cell in column 2, row 3 is m_dCrew[1][2].
    for (long r = 1; r <= Extent(t.m_dCrew[0]); ++r)
        for (long c = 1; c <= Extent(t.m_dCrew); ++c) x(m_Crew, c, r, t.m_dCrew[c - 1][r - 1], 1, 1);
    for (long c = 1; c <= Extent(t.m_dSoilFactor); ++c) x(m_SoilFactor, c, 1, t.m_dSoilFactor[c - 1], 1, 2);
    for (long r = 1; r <= Extent(t.m_dThicknessFactor[0]); ++r)
        for (long c = 1; c <= Extent(t.m_dThicknessFactor); ++c)
            x(m_Thickness, c, r, t.m_dThicknessFactor[c - 1][r - 1], 1, 2);
    // The last index selects the way of working: 0 goes to the crane grid, anything else to the
    // boring-machine grid. A third way would overwrite the second one's cells.
    for (int method = 0; method < Extent(t.m_dPipeDays[0][0]); ++method) {
        CSpreadSheet& grid = method == 0 ? m_CranePipeDays : m_BoringPipeDays;
        for (long r = 1; r <= Extent(t.m_dPipeDays[0]); ++r)
            for (long c = 1; c <= Extent(t.m_dPipeDays); ++c) x(grid, c, r, t.m_dPipeDays[c - 1][r - 1][method], 1, 2);
    }
}

// Page 369.

CNVDownSekou2Dlg::CNVDownSekou2Dlg(CWnd* parent) : CNVBugaTablePage(sekou2::kTemplate, parent, PageKeys::B, FALSE) {
    AddGrid(sekou2::kBoringHBeamDays, m_BoringHBeamDays);  // the focus goes to this grid first
    AddGrid(sekou2::kCraneHBeamDays, m_CraneHBeamDays);
    AddEdit(sekou2::kMortarFillLossRate, m_MortarFillLossRate);
    AddEdit(sekou2::kMortarLossRate, m_MortarLossRate);
    AddEdit(sekou2::kConcreteLossRate, m_ConcreteLossRate);
    AddEdit(sekou2::kMiscRate, m_MiscRate);
    CheckRealCells<CNVDownBuga>(sekou2::kBoringHBeamDays, m_BoringHBeamDays);
    CheckRealCells<CNVDownBuga>(sekou2::kCraneHBeamDays, m_CraneHBeamDays);
}

BOOL CNVDownSekou2Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({{&m_CraneHBeamDays, "掘削長＼設計杭径  (m)       (mm)"},
                       {&m_BoringHBeamDays, "掘削長＼設計杭径  (m)       (mm)"}});
}

void CNVDownSekou2Dlg::Exchange(CNVDownBuga& t, const CNVCells& x) {
    // Same layout as the pipe days, with index 0 again the crane. The grids are added in the
    // opposite order, so the pairing rests on this test and not on that order.
    for (int method = 0; method < Extent(t.m_dHBeamDays[0][0]); ++method) {
        CSpreadSheet& grid = method == 0 ? m_CraneHBeamDays : m_BoringHBeamDays;
        for (long r = 1; r <= Extent(t.m_dHBeamDays[0]); ++r)
            for (long c = 1; c <= Extent(t.m_dHBeamDays); ++c)
                x(grid, c, r, t.m_dHBeamDays[c - 1][r - 1][method], 1, 2);
    }
    x.EditBlank(m_MortarFillLossRate, t.m_dMortarFillLossRate);
    x.EditBlank(m_MortarLossRate, t.m_dMortarLossRate);
    x.EditBlank(m_ConcreteLossRate, t.m_dConcreteLossRate);
    // Only this rate is converted, 3 on the screen being 0.03 in the record; the three loss rates
    // above go through EditBlank instead.
    x.Percent(m_MiscRate, t.m_dMiscRate);
}

// The frame.

CNVDownBugaDlg::CNVDownBugaDlg(int initialPage, CWnd* parent) : CNVEditorFrame(frame::kTemplate, parent, initialPage) {
    // Pages are saved in the order they are added, each through a table of its own.
    AddPage(new CNVDownSekou1Dlg(this), frame::kSekou1Button);
    AddPage(new CNVDownSekou2Dlg(this), frame::kSekou2Button);
}
