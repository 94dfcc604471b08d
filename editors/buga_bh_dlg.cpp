/*
 * Connects the four pages of the BH editor to the fields of one record type. Each constructor
 * binds controls to members, OnInitDialog writes the corner headings, and Exchange pairs every
 * cell with a record element. The same Exchange serves loading and saving, with the direction held
 * by the CNVCells object, so a pairing is written only once. Pages share no table object: they
 * meet only in the record, and the first page adds derived values when it saves.
 */
#include "editors/buga_bh_dlg.h"

#include "editors/buga_ids.h"

#include <cmath>

using namespace buga_ids::bh;

namespace {

// The sum of two times; the no-data value when either is not given, so that
// a derived time is never made from a missing one.
std::int32_t SumOfTimes(std::int32_t a, std::int32_t b, int noData) {
    // The marker is tested before adding, because a sum with it would look like an ordinary time.
    return a == noData || b == noData ? noData : a + b;
}

// Pile kinds of the setting-time columns 1 to 3: reinforced concrete,
// H-section, steel pipe.
constexpr int kSetTimeKinds[3] = {4, 1, 0};

}  // namespace

// Page 378.

CNVBHSekou1Dlg::CNVBHSekou1Dlg(CWnd* parent) : CNVBugaTablePage(sekou1::kTemplate, parent, PageKeys::A, TRUE) {
    AddGrid(sekou1::kCrew, m_Crew);
    AddGrid(sekou1::kPrepTime, m_PrepTime);
    AddGrid(sekou1::kDrillFactor, m_DrillFactor);
    AddGrid(sekou1::kDrillTime, m_DrillTime);
    AddPlainGrid(sekou1::kSetTime, m_SetTime);
    // Leaving a cell on this page only saves the focus control; no value is checked here.
    for (int id : {sekou1::kCrew, sekou1::kPrepTime, sekou1::kDrillFactor, sekou1::kDrillTime, sekou1::kSetTime})
        MapGridLeaveCell(UINT(id), [this](long, long, long, long, BOOL*) { SaveFocusCtrl(); });
}

BOOL CNVBHSekou1Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({{&m_Crew, "職種"},
                       {&m_PrepTime, "移動方法"},
                       {&m_DrillTime, "ボーリングマシン"},
                       {&m_DrillFactor, "削孔径(mm)"}});
}

// Cells are addressed as column, then row, counted from 1 because row 0 and column 0 hold
// headings; the arrays count from 0. Column 3 of the crew grid is therefore m_dCrew[2].
void CNVBHSekou1Dlg::Exchange(CNVBHBuga& t, const CNVCells& x) {
    for (long c = 1; c <= Extent(t.m_dCrew); ++c) x(m_Crew, c, 1, t.m_dCrew[c - 1], 1, 1);
    for (long c = 1; c <= Extent(t.m_nPrepTime); ++c) x(m_PrepTime, c, 1, t.m_nPrepTime[c - 1], 3);
    for (long r = 1; r <= Extent(t.m_nDrillTime); ++r)
        for (long c = 1; c <= 7; ++c) x(m_DrillTime, c, r, t.m_nDrillTime[r - 1][c - 1], 3);
    for (long c = 1; c <= Extent(t.m_dDrillFactor); ++c) x(m_DrillFactor, c, 1, t.m_dDrillFactor[c - 1], 1, 2);
    // Grid columns 1, 2 and 3 reach elements 4, 1 and 0 of a row. Elements 2 and 3 have no column;
    // GetData fills them.
    for (long r = 1; r <= Extent(t.m_nSetTime); ++r)
        for (long c = 1; c <= Extent(kSetTimeKinds); ++c)
            x(m_SetTime, c, r, t.m_nSetTime[r - 1][kSetTimeKinds[c - 1]], 2);
}

// Nothing here writes the record explicitly; that is left to the writable table when it goes out
// of scope, so all changes to t must come before the end of the function.
void CNVBHSekou1Dlg::GetData() {
    CNVBHBuga t(TRUE);
    Exchange(t, CNVCells(TRUE, t.m_dNoValue));
    // This must follow Exchange, which brings in elements 0 and 1. With times 30 and 20, element 2
    // becomes 30 + 20 = 50 and element 3 becomes 30 + 30 = 60. A missing element 0 leaves both
    // without data, a missing element 1 only element 2.
    for (auto& times : t.m_nSetTime) {
        times[2] = SumOfTimes(times[0], times[1], t.m_nNoData);
        times[3] = SumOfTimes(times[0], times[0], t.m_nNoData);
    }
}

// Page 380.

CNVBHSekou2Dlg::CNVBHSekou2Dlg(CWnd* parent) : CNVBugaTablePage(sekou2::kTemplate, parent, PageKeys::A, TRUE) {
    AddGrid(sekou2::kExchangeCount, m_ExchangeCount);
    AddPlainGrid(sekou2::kPipeJointTime, m_PipeJointTime);
    AddPlainGrid(sekou2::kHJointTime, m_HJointTime);
    AddPlainGrid(sekou2::kThicknessFactor, m_ThicknessFactor);
    AddEdit(sekou2::kCleanTime, m_CleanTime);
    AddEdit(sekou2::kRCJointTime, m_RCJointTime);
    MapGridLeaveCell(sekou2::kExchangeCount, [this](long, long, long, long, BOOL*) { SaveFocusCtrl(); });
}

BOOL CNVBHSekou2Dlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_ExchangeCount.SetCellText(0, 0, "削孔長(m)");
    m_PipeJointTime.SetCellText(0, 0, "設計杭径(mm)");
    m_HJointTime.SetCellText(0, 0, "H鋼サイズ(mm)");
    m_ThicknessFactor.SetCellText(0, 0, "肉厚(mm)");
    SaveFocusCtrl();
    // TRUE leaves the initial focus to the dialog's own default.
    return TRUE;
}

void CNVBHSekou2Dlg::Exchange(CNVBHBuga& t, const CNVCells& x) {
    for (long c = 1; c <= Extent(t.m_nExchangeCount); ++c) x(m_ExchangeCount, c, 1, t.m_nExchangeCount[c - 1], 1);
    for (long r = 1; r <= Extent(t.m_nPipeJointTime); ++r)
        for (long c = 1; c <= Extent(t.m_nPipeJointTime[0]); ++c)
            x(m_PipeJointTime, c, r, t.m_nPipeJointTime[r - 1][c - 1], 4);
    // A list shown downwards: the column stays 1 and the row follows the element.
    for (long r = 1; r <= Extent(t.m_nHJointTime); ++r) x(m_HJointTime, 1, r, t.m_nHJointTime[r - 1], 4);
    for (long c = 1; c <= Extent(t.m_dThicknessFactor); ++c)
        x(m_ThicknessFactor, c, 1, t.m_dThicknessFactor[c - 1], 2, 2);
    // The two times are kept in whole minutes.
    x.Edit(m_CleanTime, t.m_dCleanTime);
    x.Edit(m_RCJointTime, t.m_dRCJointTime);
    // Cut only when saving, after Edit has put the typed numbers into t: 12.7 is stored as 12.
    // While loading, the record's values are left as they are.
    if (x.IsSaving()) {
        t.m_dCleanTime = std::trunc(t.m_dCleanTime);
        t.m_dRCJointTime = std::trunc(t.m_dRCJointTime);
    }
}

// Page 382.

CNVBHNakazumeDlg::CNVBHNakazumeDlg(CWnd* parent) : CNVBugaTablePage(nakazume::kTemplate, parent, PageKeys::A, TRUE) {
    AddGrid(nakazume::kSteelFactor, m_SteelFactor);
    AddGrid(nakazume::kRCFactor, m_RCFactor);
    AddPlainGrid(nakazume::kFillTime, m_FillTime);
    AddEdit(nakazume::kWorkFactor, m_WorkFactor);
    AddEdit(nakazume::kSundriesRate, m_SundriesRate);
    CheckRealCells<CNVBHBuga>(nakazume::kSteelFactor, m_SteelFactor);
    CheckRealCells<CNVBHBuga>(nakazume::kRCFactor, m_RCFactor);
    // The filling times are whole numbers, so this grid has its own handler in place of
    // CheckRealCells. c and r are the cell being left.
    MapGridLeaveCell(nakazume::kFillTime, [this](long c, long r, long, long, BOOL*) {
        // A read-only table is made just to obtain the no-data marker, which is a member of the
        // object.
        CNVBHBuga table(FALSE);
        CheckIntCell(m_FillTime, c, r, table.m_nNoData);
    });
    MapCommand(nakazume::kExplainButton, [this] { OnExplain(); });
}

BOOL CNVBHNakazumeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_FillTime.SetCellText(0, 0, "削孔径(mm)");
    m_SteelFactor.SetCellText(0, 0, "削孔径(mm)");
    SaveFocusCtrl();
    return TRUE;
}

void CNVBHNakazumeDlg::OnExplain() {
    // Modal, and its result is ignored: the picture changes nothing on the page.
    CNVHoseiKeisuuDlg dlg(nullptr);
    dlg.DoModal();
}

void CNVBHNakazumeDlg::Exchange(CNVBHBuga& t, const CNVCells& x) {
    // Concrete piles fill from 700 mm, mortar piles up to 650 mm.
    x(m_FillTime, 2, 1, t.m_nFillRate[1], 2);
    // The two values lie crosswise: element 1 in column 2 of row 1, element 0 in column 1 of row
    // 2. The other two cells of that square are not exchanged.
    x(m_FillTime, 1, 2, t.m_nFillRate[0], 2);
    // Data begins at row 3, so row r holds element r - 3; the loop does not touch rows 1 and 2.
    // The three factors of one element share a row.
    for (long r = 3; r < 3 + Extent(t.m_dMortarFactor); ++r) {
        x(m_SteelFactor, 1, r, t.m_dMortarFactor[r - 3], 1, 2);
        x(m_SteelFactor, 2, r, t.m_dConcMortarFactor[r - 3], 1, 2);
        x(m_SteelFactor, 3, r, t.m_dConcFactor[r - 3], 1, 2);
    }
    // Reinforced-concrete piles: drilling diameters 700 to 1200 mm only.
    for (long r = 8; r <= 13; ++r) x(m_RCFactor, 1, r, t.m_dRCConcFactor[r - 3], 1, 2);
    x.EditBlank(m_WorkFactor, t.m_dWorkFactor);
    // Percent converts between the two forms: a stored 0.05 appears as 5.
    x.Percent(m_SundriesRate, t.m_dSundriesRate);
}

// Page 384.

CNVBHSyoumouDlg::CNVBHSyoumouDlg(CWnd* parent) : CNVBugaTablePage(syoumou::kTemplate, parent, PageKeys::A, TRUE) {
    AddGrid(syoumou::kWear, m_Wear);
}

BOOL CNVBHSyoumouDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    return FinishInit({{&m_Wear, "消耗品名"}});
}

void CNVBHSyoumouDlg::Exchange(CNVBHBuga& t, const CNVCells& x) {
    // The soil blocks in the grid's row order (the record keeps hard rock
    // before soft rock II).
    struct Block {
        // Points at rows of four values inside t, so blocks of different lengths fit one type and
        // saving writes straight into the record.
        double (*items)[4];
        int count;
    };
    const Block blocks[7] = {{t.m_dWear0, 3}, {t.m_dWear1, 3}, {t.m_dWear2, 3}, {t.m_dWear3, 5},
                             {t.m_dWear4, 5}, {t.m_dWear5, 5}, {t.m_dWear6, 5}};
    // The row runs on across the blocks: three blocks of 3 fill rows 1 to 9, four blocks of 5 fill
    // rows 10 to 29. The four values of an item stand in columns 3 to 6.
    long row = 1;
    for (const Block& b : blocks)
        for (int item = 0; item < b.count; ++item, ++row)
            for (long c = 3; c < 3 + Extent(b.items[item]); ++c) x(m_Wear, c, row, b.items[item][c - 3], 1, 4);
}

// The frame.

CNVBHBugaDlg::CNVBHBugaDlg(int initialPage, CWnd* parent) : CNVEditorFrame(frame::kTemplate, parent, initialPage) {
    // The order of these calls is the page order, which is also the order of saving.
    AddPage(new CNVBHSekou1Dlg(this), frame::kSekou1Button);
    AddPage(new CNVBHSekou2Dlg(this), frame::kSekou2Button);
    AddPage(new CNVBHNakazumeDlg(this), frame::kNakazumeButton);
    AddPage(new CNVBHSyoumouDlg(this), frame::kSyoumouButton);
}
