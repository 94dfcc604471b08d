/*
 * Keeps four pages of figures in step with one archive. Each page's constructor hands its controls
 * to Watch, which both lists them for binding and ties their change events to Exchange(TRUE), so
 * the page's copy is current before OK is pressed. The frame fills the copies from the master
 * before the pages are created, and OnOK gathers them again by page index. That index doubles as
 * the part number, so the order of the AddPage calls belongs to the save logic.
 */
#include "editors/buga_mboring_dlg.h"

#include "editors/buga_ids.h"

using namespace buga_ids::mboring;

namespace {

// Cells show two decimals; 0.0 is the empty cell (the mortar-loss grid,
// where 0.0 is a real loss, shows it and blanks only -9.9).
constexpr double kBlank = 0.0;
constexpr double kMortarLossBlank = -9.9;

}  // namespace

CNVMBoringPage::CNVMBoringPage(UINT templateId, CWnd* parent) : CNVBugaPage(templateId, parent, PageKeys::C, FALSE) {}

// Stores the grid's address, not a copy, so the grid must live as long as the page; the callers
// pass members of the page itself. The cell position of the event is dropped because any change
// reads the whole page again.
void CNVMBoringPage::Watch(int id, CSpreadSheet& grid) {
    m_controls.push_back({id, &grid});
    MapGridChange(UINT(id), [this](long, long) { OnGridChange(); });
}

void CNVMBoringPage::Watch(int id, CT_Edit& edit) {
    m_controls.push_back({id, &edit});
    MapEditChange(UINT(id), [this] { OnEditChange(); });
}

void CNVMBoringPage::DoDataExchange(CDataExchange* pDX) {
    // The list was filled by the derived constructor, before any window existed. A control missing
    // from it would stay unbound and its cells could not be reached.
    for (auto& [id, control] : m_controls) DDX_Control(pDX, id, *control);
}

BOOL CNVMBoringPage::OnInitDialog() {
    // Must come first: it runs DoDataExchange, which binds the grids and edits that the next two
    // calls write to.
    CDialog::OnInitDialog();
    SetCorners();
    // Shows m_Table, which the frame has to have filled by now (BeforeCreatePages).
    SetData();
    return TRUE;
}

// Page 320.

CNVMBoringSekou1Dlg::CNVMBoringSekou1Dlg(CWnd* parent) : CNVMBoringPage(sekou1::kTemplate, parent) {
    Watch(sekou1::kCrew, m_Crew);
    Watch(sekou1::kDrillDays, m_DrillDays);
    Watch(sekou1::kSetupDays, m_SetupDays);
}

void CNVMBoringSekou1Dlg::SetCorners() {
    m_Crew.SetCellText(0, 0, "職    　　種");
    m_DrillDays.SetCellText(0, 0, "土質・岩質分類");
    m_SetupDays.SetCellText(0, 0, "杭種 ＼ 杭長");
}

void CNVMBoringSekou1Dlg::Exchange(BOOL save) {
    const CNVCells x(save, kBlank);
    auto& t = m_Table;
    // Row 0 and column 0 hold headings, so cells count from 1 and array elements from 0: column 3
    // is m_dCrew[2].
    for (long c = 1; c <= Extent(t.m_dCrew); ++c) x(m_Crew, c, 1, t.m_dCrew[c - 1], 1, 2);
    for (long c = 1; c <= Extent(t.m_dDrillDays); ++c) x(m_DrillDays, c, 1, t.m_dDrillDays[c - 1], 1, 2);
    // The first index is the row here: the cell in column 3, row 2 is m_dSetupDays[1][2].
    for (long r = 1; r <= Extent(t.m_dSetupDays); ++r)
        for (long c = 1; c <= Extent(t.m_dSetupDays[0]); ++c) x(m_SetupDays, c, r, t.m_dSetupDays[r - 1][c - 1], 1, 2);
}

// Page 321.

CNVMBoringSekou2Dlg::CNVMBoringSekou2Dlg(CWnd* parent) : CNVMBoringPage(sekou2::kTemplate, parent) {
    Watch(sekou2::kPipeWeld, m_PipeWeld);
    Watch(sekou2::kHBeamWeld, m_HBeamWeld);
    Watch(sekou2::kThickness, m_Thickness);
    Watch(sekou2::kMiscRate, m_MiscRate);
}

void CNVMBoringSekou2Dlg::SetCorners() {
    m_PipeWeld.SetCellText(0, 0, "外径(mm)");
    m_HBeamWeld.SetCellText(0, 0, "規格(mm)");
    m_Thickness.SetCellText(0, 0, "板厚(mm)");
}

void CNVMBoringSekou2Dlg::Exchange(BOOL save) {
    const CNVCells x(save, kBlank);
    auto& t = m_Table;
    for (long c = 1; c <= Extent(t.m_dPipeWeldDays); ++c) x(m_PipeWeld, c, 1, t.m_dPipeWeldDays[c - 1], 1, 2);
    for (long c = 1; c <= Extent(t.m_dHBeamWeldDays); ++c) x(m_HBeamWeld, c, 1, t.m_dHBeamWeldDays[c - 1], 1, 2);
    for (long c = 1; c <= Extent(t.m_dThicknessFactor); ++c) x(m_Thickness, c, 1, t.m_dThicknessFactor[c - 1], 1, 2);
    x.Edit(m_MiscRate, t.m_dMiscRate);
}

// Page 322.

CNVMBoringNakazumeDlg::CNVMBoringNakazumeDlg(CWnd* parent) : CNVMBoringPage(nakazume::kTemplate, parent) {
    Watch(nakazume::kHBeamFill, m_HBeamFill);
    Watch(nakazume::kPipeFill, m_PipeFill);
    Watch(nakazume::kMortarLoss, m_MortarLoss);
    Watch(nakazume::kHBeamMortarLossRate, m_HBeamMortarLossRate);
    Watch(nakazume::kMortarLossRate, m_MortarLossRate);
    Watch(nakazume::kConcreteLoss, m_ConcreteLoss);
}

void CNVMBoringNakazumeDlg::SetCorners() {
    m_HBeamFill.SetCellText(0, 0, "設計杭径＼杭長");
    m_PipeFill.SetCellText(0, 0, "設計杭径＼杭長");
    m_MortarLoss.SetCellText(0, 0, "杭種＼設計杭径");
}

void CNVMBoringNakazumeDlg::Exchange(BOOL save) {
    const CNVCells x(save, kBlank);
    // A second walker for the one grid where zero is a figure: -9.9 marks the blank cell, and the
    // extra 0.0 is what an emptied cell stores. With x instead, a loss of 0.0 would look like a
    // missing one.
    const CNVCells loss(save, kMortarLossBlank, 0.0);
    auto& t = m_Table;
    for (long r = 1; r <= Extent(t.m_dHBeamFillDays); ++r)
        for (long c = 1; c <= Extent(t.m_dHBeamFillDays[0]); ++c)
            x(m_HBeamFill, c, r, t.m_dHBeamFillDays[r - 1][c - 1], 1, 2);
    for (long r = 1; r <= Extent(t.m_dPipeFillDays); ++r)
        for (long c = 1; c <= Extent(t.m_dPipeFillDays[0]); ++c)
            x(m_PipeFill, c, r, t.m_dPipeFillDays[r - 1][c - 1], 1, 2);
    for (long r = 1; r <= Extent(t.m_dMortarLoss); ++r)
        for (long c = 1; c <= Extent(t.m_dMortarLoss[0]); ++c)
            loss(m_MortarLoss, c, r, t.m_dMortarLoss[r - 1][c - 1], 1, 2);
    x.Edit(m_HBeamMortarLossRate, t.m_dHBeamMortarLossRate);
    x.Edit(m_MortarLossRate, t.m_dMortarLossRate);
    x.Edit(m_ConcreteLoss, t.m_dConcreteLossRate);
}

// Page 323.

CNVMBoringSyoumouDlg::CNVMBoringSyoumouDlg(CWnd* parent) : CNVMBoringPage(syoumou::kTemplate, parent) {
    Watch(syoumou::kBitWear, m_BitWear);
}

void CNVMBoringSyoumouDlg::SetCorners() { m_BitWear.SetCellText(0, 0, "設計杭径＼土質"); }

void CNVMBoringSyoumouDlg::Exchange(BOOL save) {
    const CNVCells x(save, kBlank);
    for (long r = 1; r <= Extent(m_Table.m_dBitWearRate); ++r)
        for (long c = 1; c <= Extent(m_Table.m_dBitWearRate[0]); ++c)
            x(m_BitWear, c, r, m_Table.m_dBitWearRate[r - 1][c - 1], 1, 2);
}

// The frame.

CNVMBoringBugaDlg::CNVMBoringBugaDlg(CWnd* parent) : CNVEditorFrame(frame::kTemplate, parent, 0) {
    // The position here decides which part OnOK takes from the page: the first page gives part 1,
    // the fourth part 4. A page inserted in between shifts the parts of those after it.
    AddPage(new CNVMBoringSekou1Dlg(this), frame::kSekou1Button);
    AddPage(new CNVMBoringSekou2Dlg(this), frame::kSekou2Button);
    AddPage(new CNVMBoringNakazumeDlg(this), frame::kNakazumeButton);
    AddPage(new CNVMBoringSyoumouDlg(this), frame::kSyoumouButton);
}

CNVMBoringBugaDlg::~CNVMBoringBugaDlg() = default;

void CNVMBoringBugaDlg::BeforeCreatePages() {
    m_pMaster = std::make_unique<CNVMBoringBuga>();
    m_pMaster->LoadSave(0);
    // The cast holds because the constructor adds only classes derived from CNVMBoringPage. Part 0
    // copies the whole table.
    for (int i = 0; i < PageCount(); ++i) static_cast<CNVMBoringPage*>(GetPage(i))->m_Table.CopyPart(*m_pMaster, 0);
}

void CNVMBoringBugaDlg::OnOK() {
    if (!m_pMaster) return;
    // No GetData is needed, as the copies follow each change. Only the page's own part is taken,
    // since its copy still has the loaded figures of the other pages and would undo their edits.
    for (int i = 0; i < PageCount(); ++i) m_pMaster->CopyPart(static_cast<CNVMBoringPage*>(GetPage(i))->m_Table, i + 1);
    // Returning before CDialog::OnOK keeps the dialog open; another OK copies the parts again and
    // retries the write.
    if (!m_pMaster->LoadSave(1)) {
        MessageBox(kBugaSaveFailed, nullptr, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CDialog::OnOK();
}
