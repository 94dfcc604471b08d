#include "editors/buga_down_dlg.h"

namespace {

constexpr const char* kDaysCorner = "掘削長＼設計杭径  (m)        (mm)";

}  // namespace

// Page 366.

CNVDownSekou1Dlg::CNVDownSekou1Dlg(CWnd* parent) : CNVBugaTablePage(366, parent, PageKeys::B, FALSE) {
    AddGrid(1611, m_Crew);
    AddGrid(1613, m_SoilFactor);
    AddGrid(1621, m_Thickness);
    AddGrid(1622, m_CranePipeDays);
    AddGrid(1618, m_BoringPipeDays);
    CheckRealCells<CNVDownBuga>(1611, m_Crew);
    CheckRealCells<CNVDownBuga>(1622, m_CranePipeDays);
    CheckRealCells<CNVDownBuga>(1613, m_SoilFactor);
    CheckRealCells<CNVDownBuga>(1618, m_BoringPipeDays);
    CheckRealCells<CNVDownBuga>(1621, m_Thickness);
}

BOOL CNVDownSekou1Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({{&m_Thickness, "掘削長＼板 厚    (m)        (mm)"},
                       {&m_CranePipeDays, kDaysCorner},
                       {&m_BoringPipeDays, kDaysCorner}});
}

void CNVDownSekou1Dlg::Exchange(CNVDownBuga& t, const CNVCells& x) {
    for (long r = 1; r <= 2; ++r)
        for (long c = 1; c <= 4; ++c) x(m_Crew, c, r, t.m_dCrew[c - 1][r - 1], 1, 1);
    for (long c = 1; c <= 7; ++c) x(m_SoilFactor, c, 1, t.m_dSoilFactor[c - 1], 1, 2);
    for (long r = 1; r <= 3; ++r)
        for (long c = 1; c <= 5; ++c) x(m_Thickness, c, r, t.m_dThicknessFactor[c - 1][r - 1], 1, 2);
    for (int method = 0; method < 2; ++method) {
        CSpreadSheet& grid = method == 0 ? m_CranePipeDays : m_BoringPipeDays;
        for (long r = 1; r <= 3; ++r)
            for (long c = 1; c <= 7; ++c) x(grid, c, r, t.m_dPipeDays[c - 1][r - 1][method], 1, 2);
    }
}

// Page 369.

CNVDownSekou2Dlg::CNVDownSekou2Dlg(CWnd* parent) : CNVBugaTablePage(369, parent, PageKeys::B, FALSE) {
    AddGrid(1619, m_BoringHBeamDays);  // the focus goes to this grid first
    AddGrid(1621, m_CraneHBeamDays);
    AddEdit(1616, m_MortarFillLossRate);
    AddEdit(1617, m_MortarLossRate);
    AddEdit(1620, m_ConcreteLossRate);
    AddEdit(1615, m_MiscRate);
    CheckRealCells<CNVDownBuga>(1619, m_BoringHBeamDays);
    CheckRealCells<CNVDownBuga>(1621, m_CraneHBeamDays);
}

BOOL CNVDownSekou2Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({{&m_CraneHBeamDays, "掘削長＼設計杭径  (m)       (mm)"},
                       {&m_BoringHBeamDays, "掘削長＼設計杭径  (m)       (mm)"}});
}

void CNVDownSekou2Dlg::Exchange(CNVDownBuga& t, const CNVCells& x) {
    for (int method = 0; method < 2; ++method) {
        CSpreadSheet& grid = method == 0 ? m_CraneHBeamDays : m_BoringHBeamDays;
        for (long r = 1; r <= 3; ++r)
            for (long c = 1; c <= 7; ++c) x(grid, c, r, t.m_dHBeamDays[c - 1][r - 1][method], 1, 2);
    }
    x.EditBlank(m_MortarFillLossRate, t.m_dMortarFillLossRate);
    x.EditBlank(m_MortarLossRate, t.m_dMortarLossRate);
    x.EditBlank(m_ConcreteLossRate, t.m_dConcreteLossRate);
    x.Percent(m_MiscRate, t.m_dMiscRate);
}

// The frame.

CNVDownBugaDlg::CNVDownBugaDlg(int initialPage, CWnd* parent) : CNVEditorFrame(441, parent, initialPage) {
    AddPage(new CNVDownSekou1Dlg(this), 1605);
    AddPage(new CNVDownSekou2Dlg(this), 1606);
}
