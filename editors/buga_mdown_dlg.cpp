/*
 * Lays out two pages over one table type, CNVMDownBuga. The constructors register the controls and
 * attach the cell checks, OnInitDialog supplies the corner texts, and a single Exchange per page
 * serves both loading and saving, the direction lying in the CNVCells it is given. The
 * two-dimensional arrays are indexed by column first, the reverse of the boring-machine editor.
 */
#include "editors/buga_mdown_dlg.h"

#include "editors/buga_ids.h"

using namespace buga_ids::mdown;

// Page 374.

CNVMDownSekou1Dlg::CNVMDownSekou1Dlg(CWnd* parent) : CNVBugaTablePage(sekou1::kTemplate, parent, PageKeys::B, TRUE) {
    AddGrid(sekou1::kCrew, m_Crew);
    AddGrid(sekou1::kSoilFactor, m_SoilFactor);
    AddGrid(sekou1::kThickness, m_Thickness);
    AddGrid(sekou1::kPipeDays, m_PipeDays);
    // The check runs when a cell is left, not at OK, and takes its no-value from the table class.
    CheckRealCells<CNVMDownBuga>(sekou1::kCrew, m_Crew);
    CheckRealCells<CNVMDownBuga>(sekou1::kPipeDays, m_PipeDays);
    CheckRealCells<CNVMDownBuga>(sekou1::kSoilFactor, m_SoilFactor);
    CheckRealCells<CNVMDownBuga>(sekou1::kThickness, m_Thickness);
}

BOOL CNVMDownSekou1Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({{&m_Thickness, "杭長＼肉厚    (m)    (mm)"}, {&m_PipeDays, "杭長＼設計杭径  (m)    (mm)"}});
}

void CNVMDownSekou1Dlg::Exchange(CNVMDownBuga& t, const CNVCells& x) {
    for (long c = 1; c <= Extent(t.m_dCrew); ++c) x(m_Crew, c, 1, t.m_dCrew[c - 1], 1, 1);
    for (long c = 1; c <= Extent(t.m_dSoilFactor); ++c) x(m_SoilFactor, c, 1, t.m_dSoilFactor[c - 1], 1, 2);
    // Rows run over the second dimension: the cell in column 2, row 3 is m_dThicknessFactor[1][2].
    // Swapping the indices would transpose the saved table.
    for (long r = 1; r <= Extent(t.m_dThicknessFactor[0]); ++r)
        for (long c = 1; c <= Extent(t.m_dThicknessFactor); ++c)
            x(m_Thickness, c, r, t.m_dThicknessFactor[c - 1][r - 1], 1, 2);
    for (long r = 1; r <= Extent(t.m_dPipeDays[0]); ++r)
        for (long c = 1; c <= Extent(t.m_dPipeDays); ++c) x(m_PipeDays, c, r, t.m_dPipeDays[c - 1][r - 1], 1, 2);
}

// Page 376.

CNVMDownSekou2Dlg::CNVMDownSekou2Dlg(CWnd* parent) : CNVBugaTablePage(sekou2::kTemplate, parent, PageKeys::B, FALSE) {
    AddGrid(sekou2::kHSteelDays, m_HSteelDays);
    AddGrid(sekou2::kLossRate, m_LossRate);
    AddEdit(sekou2::kMiscRate, m_MiscRate);
    CheckRealCells<CNVMDownBuga>(sekou2::kHSteelDays, m_HSteelDays);
    CheckRealCells<CNVMDownBuga>(sekou2::kLossRate, m_LossRate);
    // Set on this page only: Up and Down then bypass the editor page's own key routing.
    m_bArrowsToControl = TRUE;
}

BOOL CNVMDownSekou2Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({{&m_HSteelDays, "杭長＼設計杭径  (m)    (mm)"}});
}

void CNVMDownSekou2Dlg::Exchange(CNVMDownBuga& t, const CNVCells& x) {
    for (long r = 1; r <= Extent(t.m_dHSteelDays[0]); ++r)
        for (long c = 1; c <= Extent(t.m_dHSteelDays); ++c) x(m_HSteelDays, c, r, t.m_dHSteelDays[c - 1][r - 1], 1, 2);
    // Two separate fields share one column, so their rows are fixed by hand: mortar in row 1,
    // concrete in row 2.
    x(m_LossRate, 1, 1, t.m_dMortarLoss, 1, 2);
    x(m_LossRate, 1, 2, t.m_dConcreteLoss, 1, 2);
    // A stored 0.05 is shown as 5 and divided back on saving.
    x.Percent(m_MiscRate, t.m_dMiscRate);
}

// The frame.

CNVMDownBugaDlg::CNVMDownBugaDlg(int initialPage, CWnd* parent)
    : CNVEditorFrame(frame::kTemplate, parent, initialPage) {
    // The base constructor received initialPage before any page was added here.
    AddPage(new CNVMDownSekou1Dlg(this), frame::kSekou1Button);
    AddPage(new CNVMDownSekou2Dlg(this), frame::kSekou2Button);
}
