#include "editors/buga_mdown_dlg.h"

// Page 374.

CNVMDownSekou1Dlg::CNVMDownSekou1Dlg(CWnd* parent) : CNVBugaTablePage(374, parent, PageKeys::B, TRUE) {
    AddGrid(1611, m_Crew);
    AddGrid(1613, m_SoilFactor);
    AddGrid(1621, m_Thickness);
    AddGrid(1618, m_PipeDays);
    CheckRealCells<CNVMDownBuga>(1611, m_Crew);
    CheckRealCells<CNVMDownBuga>(1618, m_PipeDays);
    CheckRealCells<CNVMDownBuga>(1613, m_SoilFactor);
    CheckRealCells<CNVMDownBuga>(1621, m_Thickness);
}

BOOL CNVMDownSekou1Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({{&m_Thickness, "杭長＼肉厚    (m)    (mm)"}, {&m_PipeDays, "杭長＼設計杭径  (m)    (mm)"}});
}

void CNVMDownSekou1Dlg::Exchange(CNVMDownBuga& t, const CNVCells& x) {
    for (long c = 1; c <= 5; ++c) x(m_Crew, c, 1, t.m_dCrew[c - 1], 1, 1);
    for (long c = 1; c <= 8; ++c) x(m_SoilFactor, c, 1, t.m_dSoilFactor[c - 1], 1, 2);
    for (long r = 1; r <= 3; ++r)
        for (long c = 1; c <= 7; ++c) x(m_Thickness, c, r, t.m_dThicknessFactor[c - 1][r - 1], 1, 2);
    for (long r = 1; r <= 6; ++r)
        for (long c = 1; c <= 6; ++c) x(m_PipeDays, c, r, t.m_dPipeDays[c - 1][r - 1], 1, 2);
}

// Page 376.

CNVMDownSekou2Dlg::CNVMDownSekou2Dlg(CWnd* parent) : CNVBugaTablePage(376, parent, PageKeys::B, FALSE) {
    AddGrid(1618, m_HSteelDays);
    AddGrid(1613, m_LossRate);
    AddEdit(1615, m_MiscRate);
    CheckRealCells<CNVMDownBuga>(1618, m_HSteelDays);
    CheckRealCells<CNVMDownBuga>(1613, m_LossRate);
    m_bArrowsToControl = TRUE;
}

BOOL CNVMDownSekou2Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({{&m_HSteelDays, "杭長＼設計杭径  (m)    (mm)"}});
}


void CNVMDownSekou2Dlg::Exchange(CNVMDownBuga& t, const CNVCells& x) {
    for (long r = 1; r <= 6; ++r)
        for (long c = 1; c <= 6; ++c) x(m_HSteelDays, c, r, t.m_dHSteelDays[c - 1][r - 1], 1, 2);
    x(m_LossRate, 1, 1, t.m_dMortarLoss, 1, 2);
    x(m_LossRate, 1, 2, t.m_dConcreteLoss, 1, 2);
    x.Percent(m_MiscRate, t.m_dMiscRate);
}

// The frame.

CNVMDownBugaDlg::CNVMDownBugaDlg(int initialPage, CWnd* parent) : CNVEditorFrame(386, parent, initialPage) {
    AddPage(new CNVMDownSekou1Dlg(this), 1605);
    AddPage(new CNVMDownSekou2Dlg(this), 1606);
}
