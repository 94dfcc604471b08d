/*
 * Puts five pages over three table types into one editor. The first three pages share the
 * excavation table, and each exchanges only its own fields of it; grouting and assembly have a
 * table each. Cell checks are attached in the constructors, and Exchange carries the figures both
 * ways. The frame adds its own key handling on top of the pages'.
 */
#include "editors/buga_sinso_dlg.h"

#include "editors/buga_ids.h"

using namespace buga_ids::sinso;

namespace {

// Shared by the day grids of methods A, B and C, which have the same axes.
constexpr const char* kDaysCorner = "掘削深＼公称径 (m)        (m)";

}  // namespace

// Page 428.

CNVSKussakuBuga1Dlg::CNVSKussakuBuga1Dlg(CWnd* parent)
    : CNVBugaTablePage(kussaku1::kTemplate, parent, PageKeys::A, TRUE) {
    AddGrid(kussaku1::kCrew, m_Crew);
    AddGrid(kussaku1::kSoilCoef, m_SoilCoef);
    AddGrid(kussaku1::kDaysA, m_DaysA);
    // Crews are whole numbers, so CheckRealCells does not fit; this is the same check with the
    // integer test and the integer no-value.
    MapGridLeaveCell(kussaku1::kCrew, [this](long c, long r, long, long, BOOL*) {
        CNVSKussakuBuga table(FALSE);
        CheckIntCell(m_Crew, c, r, table.m_nNoCount);
    });
    CheckRealCells<CNVSKussakuBuga>(kussaku1::kSoilCoef, m_SoilCoef);
    CheckRealCells<CNVSKussakuBuga>(kussaku1::kDaysA, m_DaysA);
}

BOOL CNVSKussakuBuga1Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({{&m_DaysA, kDaysCorner}});
}

void CNVSKussakuBuga1Dlg::Exchange(CNVSKussakuBuga& t, const CNVCells& x) {
    // Crews are indexed row first, but the days below column first: column 2, row 5 is
    // m_nCrew[4][1] in one and m_dDaysA[1][4] in the other.
    for (long r = 1; r <= Extent(t.m_nCrew); ++r)
        for (long c = 1; c <= Extent(t.m_nCrew[0]); ++c) x(m_Crew, c, r, t.m_nCrew[r - 1][c - 1], 1);
    for (long c = 1; c <= Extent(t.m_dSoilCoef); ++c) x(m_SoilCoef, c, 1, t.m_dSoilCoef[c - 1], 1, 2);
    for (long c = 1; c <= Extent(t.m_dDaysA); ++c)
        for (long r = 1; r <= Extent(t.m_dDaysA[0]); ++r) x(m_DaysA, c, r, t.m_dDaysA[c - 1][r - 1], 1, 2);
}

// Page 429.

CNVSKussakuBuga2Dlg::CNVSKussakuBuga2Dlg(CWnd* parent)
    : CNVBugaTablePage(kussaku2::kTemplate, parent, PageKeys::A, TRUE) {
    AddGrid(kussaku2::kDaysB, m_DaysB);
    AddGrid(kussaku2::kDaysC, m_DaysC);
    CheckRealCells<CNVSKussakuBuga>(kussaku2::kDaysB, m_DaysB);
    CheckRealCells<CNVSKussakuBuga>(kussaku2::kDaysC, m_DaysC);
}

BOOL CNVSKussakuBuga2Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({{&m_DaysB, kDaysCorner}, {&m_DaysC, kDaysCorner}});
}

void CNVSKussakuBuga2Dlg::Exchange(CNVSKussakuBuga& t, const CNVCells& x) {
    // Only the loop bounds and the index order matter here; columns form the outer loop because
    // they are the first dimension.
    for (long c = 1; c <= Extent(t.m_dDaysB); ++c)
        for (long r = 1; r <= Extent(t.m_dDaysB[0]); ++r) x(m_DaysB, c, r, t.m_dDaysB[c - 1][r - 1], 1, 2);
    for (long c = 1; c <= Extent(t.m_dDaysC); ++c)
        for (long r = 1; r <= Extent(t.m_dDaysC[0]); ++r) x(m_DaysC, c, r, t.m_dDaysC[c - 1][r - 1], 1, 2);
}

// Page 430.

CNVSKussakuBuga3Dlg::CNVSKussakuBuga3Dlg(CWnd* parent)
    : CNVBugaTablePage(kussaku3::kTemplate, parent, PageKeys::A, TRUE) {
    AddGrid(kussaku3::kScaffoldArea, m_ScaffoldArea);
    AddEdit(kussaku3::kMiscRate, m_MiscRate);
}

BOOL CNVSKussakuBuga3Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The order counts: SaveFocusCtrl remembers whichever control has the focus, so the edit must
    // receive it first.
    m_MiscRate.SetFocus();
    SaveFocusCtrl();
    return TRUE;
}

void CNVSKussakuBuga3Dlg::Exchange(CNVSKussakuBuga& t, const CNVCells& x) {
    // The excavation table keeps a fraction, so 0.15 appears as 15.
    x.Percent(m_MiscRate, t.m_dMiscRate);
    for (long r = 1; r <= Extent(t.m_dScaffoldArea); ++r) x(m_ScaffoldArea, 1, r, t.m_dScaffoldArea[r - 1], 2, 1);
}

// Page 332.

CNVSGrautBugaDlg::CNVSGrautBugaDlg(CWnd* parent) : CNVBugaTablePage(graut::kTemplate, parent, PageKeys::A, TRUE) {
    AddGrid(graut::kGrid, m_Grid);
    CheckRealCells<CNVSGrautBuga>(graut::kGrid, m_Grid);
}

BOOL CNVSGrautBugaDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({{&m_Grid, "名称"}});
}

void CNVSGrautBugaDlg::Exchange(CNVSGrautBuga& t, const CNVCells& x) {
    // The figures sit in column 3; the columns before it are not exchanged. Each row is tied to a
    // named field, so the grid's row order must match these lines.
    x(m_Grid, 3, 1, t.m_dForeman, 1, 2);
    x(m_Grid, 3, 2, t.m_dSpecialWorker, 1, 2);
    x(m_Grid, 3, 3, t.m_dOrdinaryWorker, 1, 2);
    // Uses the plain cell call because this table already holds percent; Percent would scale the
    // value a second time.
    x(m_Grid, 3, 4, t.m_dMiscRate, 2, 0);  // percent
}

// Page 325.

CNVSKumitateBugaDlg::CNVSKumitateBugaDlg(CWnd* parent)
    : CNVBugaTablePage(kumitate::kTemplate, parent, PageKeys::A, TRUE) {
    AddGrid(kumitate::kGrid, m_Grid);
    CheckRealCells<CNVSKumitateBuga>(kumitate::kGrid, m_Grid);
}

BOOL CNVSKumitateBugaDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({{&m_Grid, "名称"}});
}

// Figures start in column 3, hence c - 3: row 6, column 4 is m_dValue[5][1]. The literal 6 picks
// the format of the sundries row and must move with it if rows are added above.
void CNVSKumitateBugaDlg::Exchange(CNVSKumitateBuga& t, const CNVCells& x) {
    // Rows 1-5 persons and crane days per pile, row 6 the sundries rate in percent.
    for (long r = 1; r <= Extent(t.m_dValue); ++r)
        for (long c = 3; c < 3 + Extent(t.m_dValue[0]); ++c)
            x(m_Grid, c, r, t.m_dValue[r - 1][c - 3], r == 6 ? 2 : 1, r == 6 ? 0 : 2);
}

// The frame.

CNVSinsoBugaDlg::CNVSinsoBugaDlg(int initialPage, CWnd* parent)
    : CNVEditorFrame(frame::kTemplate, parent, initialPage) {
    // Pages save in this order, and the three excavation pages write the same file in turn.
    AddPage(new CNVSKussakuBuga1Dlg(this), frame::kKussaku1Button);
    AddPage(new CNVSKussakuBuga2Dlg(this), frame::kKussaku2Button);
    AddPage(new CNVSKussakuBuga3Dlg(this), frame::kKussaku3Button);
    AddPage(new CNVSGrautBugaDlg(this), frame::kGrautButton);
    AddPage(new CNVSKumitateBugaDlg(this), frame::kKumitateButton);
}

BOOL CNVSinsoBugaDlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN) {
        // Done before the branch, so Enter, Esc and F1 save the focus too. Alt combinations arrive
        // as WM_SYSKEYDOWN and skip this block.
        SaveFocusCtrl();
        const int key = int(pMsg->wParam);
        // Calls CDialog directly, passing over NVBaseDlg: Down goes this way, while F1 drops
        // through to the base dialog below.
        if (key != VK_RETURN && key != VK_ESCAPE && key != VK_F1) return CDialog::PreTranslateMessage(pMsg);
    }
    return NVBaseDlg::PreTranslateMessage(pMsg);
}
