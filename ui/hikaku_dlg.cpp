/*
 * Runs the main comparison window: it asks for the conditions, has the document calculated, fills
 * the grid and carries print flags between the grid and the piles. Most commands end in
 * UpdateData, where a save reads the flags from column 1 through GetData and a load refills the
 * table through SetData. Three switches steer the load: m_bRecalc allows it at all, m_bNoRecalc
 * skips the calculation, and m_bKeepGrid rewrites just the flag column. A save must come before a
 * change of sort order or view, because grid rows are matched to piles by position.
 */
#include "ui/hikaku_dlg.h"

#include <QApplication>
#include <QCursor>

#include "data/numbers.h"
#include "editors/buga_bh_dlg.h"
#include "editors/buga_down_dlg.h"
#include "editors/buga_mboring_dlg.h"
#include "editors/buga_mdown_dlg.h"
#include "editors/buga_neji_dlg.h"
#include "editors/buga_sinso_dlg.h"
#include "editors/tanka_hensyu_dlg.h"
#include "editors/tanka_kirikae_dlg.h"
#include "platform/core/app.h"
#include "platform/core/files.h"
#include "platform/gui/seams.h"
#include "ui/core/comparison_table.h"
#include "ui/my_property_sheet.h"
#include "ui/small_dialogs.h"
#include "ui/utiwake_dlg.h"

using namespace hikaku;

namespace {

// The print-target commands that the print-targets-only view grays.
constexpr UINT kPrintTargetCommands[] = {kCmdPrintAllOn, kCmdPrintAllOff, kCmdPrintByStrength, kCmdPrintByRows};

// The wait cursor while it lives.
class WaitCursor {
public:
    // Qt keeps override cursors on a stack, so each set needs exactly one restore; tying the pair
    // to a scope ensures that, and copying is deleted because a copy would restore twice.
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

CNVHikakuDlg::CNVHikakuDlg(CWnd* parent)
    : NVBaseDlg(kTemplateId, parent), m_pUtiwakeDlg(std::make_unique<CNVUtiwakeDlg>(this)) {
    m_bRecalc = 0;  // the load exchange of the window's initialisation fills nothing
    MapCommand(IDOK, [this] { OnOK(); });
    MapCommand(kCmdExit, [this] { OnExit(); });
    MapCommand(kPrintButtonId, [this] { OnFilePrint(); });
    MapCommand(kCmdPrint, [this] { OnFilePrint(); });
    MapCommand(kWordButtonId, [this] { OnWordOutput(); });
    MapCommand(kCopyButtonId, [this] { OnCopyTable(); });
    MapCommand(kUtiwakeButtonId, [this] { OnUtiwake(); });
    MapCommand(kJoukenButtonId, [this] { OnJouken(); });
    MapCommand(kCmdJouken, [this] { OnJouken(); });
    MapCommand(kCmdTankaHensyu, [this] { OnTankaHensyu(); });
    MapCommand(kCmdTankaKirikae, [this] { OnTankaKirikae(); });
    // The id is captured by value, since the loop variable is gone by the time the command runs.
    for (UINT id : {kCmdBoringBuga, kCmdDownBuga, kCmdBHBuga, kCmdBHBuga2, kCmdMDownBuga, kCmdSinsoBuga, kCmdNejiJikan})
        MapCommand(id, [this, id] { OnProductivityEditor(id); });
    // OnSortOrder takes the distance from the first id as the sort mode, so the ids in this range
    // must follow the order of the modes.
    MapCommandRange(kCmdSortFirst, kCmdSortLast, [this](UINT id) { OnSortOrder(id); });
    MapCommand(kNarabekaeButtonId, [this] { OnNarabekae(); });
    MapCommand(kInsatuTaisyouButtonId, [this] { OnInsatuTaisyou(); });
    MapCommand(kCmdPrintAllOn, [this] { OnPrintAllOn(); });
    MapCommand(kCmdPrintAllOff, [this] { OnPrintAllOff(); });
    MapCommand(kCmdPrintByStrength, [this] { OnPrintByStrength(); });
    MapCommand(kCmdPrintByRows, [this] { OnPrintByRows(); });
    MapCommand(kViewAllId, [this] { OnViewMode(); });
    MapCommand(kViewTargetsId, [this] { OnViewMode(); });
    MapCommand(kCmdHelpContents, [this] { OnHelpContents(); });
    MapCommand(kCmdAbout, [this] { OnAbout(); });
    MapGridClick(kGridId, [this](long c, long r) { OnGridClick(c, r); });
    MapGridDblClick(kGridId, [this](long c, long r) { OnGridDblClick(c, r); });
    MapGridLeaveCell(kGridId,
                     [this](long c, long r, long nc, long nr, BOOL* cancel) { OnGridLeaveCell(c, r, nc, nr, cancel); });
}

CNVHikakuDlg::~CNVHikakuDlg() = default;

int CNVHikakuDlg::PileCount() const { return m_pDoc ? m_pDoc->m_PileArray.GetSize() : 0; }

// The conditions sheet comes before the window. Cancelling it returns IDOK without showing the
// table. Clearing m_bFilled keeps a save from reading print flags out of a grid that has not been
// filled in this run.
INT_PTR CNVHikakuDlg::DoModal() {
    m_bRecalc = 0;
    m_bFilled = FALSE;
    if (RunJoukenSheet() == IDCANCEL) return IDOK;
    return NVBaseDlg::DoModal();
}

BOOL CNVHikakuDlg::OnInitDialog() {
    NVBaseDlg::OnInitDialog();
    m_bNoRecalc = 0;
    // From here on a load may fill the table. Both switches must be set before the UpdateData
    // below, which runs the first calculation and fills the grid.
    m_bRecalc = 1;
    // Without a document the kind is -1, which is no pile kind, so the columns stay as they are.
    SetupGridColumns(m_pDoc ? m_pDoc->GetPileKind() : -1);
    m_Grid.SetCol(1);
    m_Grid.SetRow(-1);
    m_Grid.SetLock(TRUE);  // the table is read only; flags change by clicks
    UpdateData(FALSE);
    UpdateTankaLabel();
    CheckSortMenu();
    return TRUE;
}

void CNVHikakuDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kGridId, m_Grid);
    DDX_Control(pDX, kTankaLabelId, m_Label);
    if (pDX->m_bSaveAndValidate) {
        // The order matters: GetData needs the newly chosen view for the menu and the old
        // m_nSavedView to know what the grid holds. On a switch from all rows to print targets,
        // m_nView is already 1 while m_nSavedView is still 0, so the flags are read back once more
        // before the saved view follows.
        DDX_Text(pDX, kKindTextId, m_strKindText);
        DDX_Radio(pDX, kViewAllId, m_nView);
        GetData();
        m_nSavedView = m_nView;
    } else {
        // SetData clears the kind text, so it has to run before the text is sent to the control.
        SetData();
        DDX_Text(pDX, kKindTextId, m_strKindText);
        DDX_Radio(pDX, kViewAllId, m_nView);
    }
}

BOOL CNVHikakuDlg::PreTranslateMessage(MSG* pMsg) {
    // Every press starts a new gesture: one gesture toggles a flag at most
    // once (the second press of a double click belongs to the first).
    if (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_KEYDOWN) m_Clicks.BeginGesture();
    if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN) return NVBaseDlg::PreTranslateMessage(pMsg);

    const int key = int(pMsg->wParam);
    // Bit 29 of lParam is the context code of a key message, set while Alt is held down.
    const bool alt = pMsg->message == WM_SYSKEYDOWN || (pMsg->lParam & (LPARAM(1) << 29)) != 0;
    if (key == VK_F3 && pMsg->message == WM_KEYDOWN) {
        CWnd* focus = CWnd::GetFocus();
        if (focus && focus->GetDlgCtrlID() == kGridId) {
            const long row = m_Grid.GetActiveRow();
            // Making the active row the last clicked one lets a single F3 count as the second
            // click, so it toggles at once in the all-rows view. The gesture was started above by
            // the same key message.
            m_Clicks.m_nLastRow = int(row);
            OnGridClick(1, row);
            return TRUE;
        }
    }
    if (key == VK_RETURN || key == VK_ESCAPE || key == VK_F1 || alt) return NVBaseDlg::PreTranslateMessage(pMsg);
    // The arrows move within the grid.
    return CDialog::PreTranslateMessage(pMsg);
}

// Saves first, so that flags shown in the grid reach the piles before the load overwrites the
// grid. The load also calculates unless m_bNoRecalc is set.
void CNVHikakuDlg::OnUpdateView() {
    m_bRecalc = 1;
    UpdateData(TRUE);
    UpdateData(FALSE);
}

void CNVHikakuDlg::OnCalculate() {
    if (!m_pDoc) return;
    CNVKeisanTyuDlg box(this);
    box.Create(small_ids::keisan_tyu::kTemplate, this);
    box.Show();
    {
        WaitCursor wait;
        // Each calculation puts the order back to pile cost ascending, whatever the user had
        // chosen; the menu check is renewed afterwards to match. Callers that want to keep the
        // order must set m_bNoRecalc.
        m_pDoc->m_nSortMode = kSortPileCostAscending;
        m_pDoc->CalculateAll();
    }
    box.DestroyWindow();
    CheckSortMenu();
}

void CNVHikakuDlg::SetData() {
    // With m_bRecalc at 0 the load leaves the grid and the document untouched, which is what the
    // window's initialisation relies on.
    if (!m_bRecalc || !m_pDoc) return;
    if (!m_bNoRecalc) OnCalculate();
    // (An empty block would be taken as reaching back to the header row.)
    if (!m_bKeepGrid && m_Grid.GetMaxRows() > 0) ClearGridText(&m_Grid, 1);
    m_strKindText.clear();

    const int piles = PileCount();
    // Room for every row at once (the rows not shown are cut off below).
    if (!m_bKeepGrid && m_Grid.GetMaxRows() < piles) m_Grid.SetMaxRows(piles);
    // Here i walks the display order and n counts the rows really shown. With five piles of which
    // the second and fourth are print targets, that view writes them to grid rows 1 and 2 and the
    // grid is then cut to two rows.
    long n = 0;
    for (int i = 0; i < piles; ++i) {
        const CNVPileData* pile = PileOfDisplayRow(*m_pDoc, i);
        if (!pile || (m_nView != kViewAllRows && pile->m_bPrint == 0)) continue;
        ++n;
        // After a click only the flag column is written again; the other cells are still right
        // because neither the order nor the costs have changed.
        if (m_bKeepGrid) {
            m_Grid.SetCellText(1, n, FormatFixed(pile->m_bPrint, 0, 0));
            continue;
        }
        const std::vector<std::string> cells = ComparisonCells(*m_pDoc, i);
        for (long c = 1; c <= long(cells.size()); ++c) m_Grid.SetCellText(c, n, cells[std::size_t(c - 1)]);
    }
    if (!m_bKeepGrid) m_Grid.SetMaxRows(n);
    m_bFilled = TRUE;
}

void CNVHikakuDlg::GetData() {
    CMenu* menu = GetMenu();
    // The commands that choose print targets are available only while all rows are shown; in the
    // other view both the menu items and the button are disabled.
    if (m_nView == kViewAllRows || m_nView == kViewPrintTargets) {
        const bool all = m_nView == kViewAllRows;
        if (menu)
            for (UINT id : kPrintTargetCommands)
                menu->EnableMenuItem(id, MF_BYCOMMAND | (all ? MF_ENABLED : MF_GRAYED));
        if (CWnd* button = GetDlgItem(kInsatuTaisyouButtonId)) button->EnableWindow(all ? TRUE : FALSE);
    }
    // Only a table filled with all rows holds every pile's flag.
    if (!m_pDoc || !m_bFilled || m_nSavedView != kViewAllRows) return;
    const int piles = PileCount();
    // Grid row i + 1 belongs to display row i only under the order the grid was filled with. Text
    // that is no number is read with 0 as the default.
    for (int i = 0; i < piles && i < m_Grid.GetMaxRows(); ++i)
        if (CNVPileData* pile = PileOfDisplayRow(*m_pDoc, i))
            pile->m_bPrint = TextToInt(m_Grid.GetCellText(1, i + 1), 0);
}

void CNVHikakuDlg::SetupGridColumns(int pileKind) {
    if (!IsPileKind(pileKind)) return;
    // Row 0 is the header row. Hiding works on the current column, so SetCol has to come before
    // SetColHidden.
    m_Grid.SetRow(0);
    for (const ComparisonColumn& c : ComparisonColumnsFor(pileKind)) {
        m_Grid.SetCellText(c.column, 0, c.header);
        m_Grid.SetCol(c.column);
        m_Grid.SetColHidden(c.hidden ? TRUE : FALSE);
        if (c.width > 0.0) m_Grid.SetColWidth(c.column, c.width);
    }
    // The grid property 0xCB of the original layout (8, 9 or 7 columns) is
    // the grid's own setting; this grid opens wide enough for every column
    // of the pile kind, as far as the screen allows.
    m_Grid.SetVisibleCols(0);
    m_Grid.SetScrollBars(3);
}

int CNVHikakuDlg::RunJoukenSheet() {
    CMyPropertySheet sheet(this, m_pDoc);
    return int(sheet.DoModal());
}

// The leading :: reaches the free function, which the member of the same name would otherwise
// hide.
BOOL CNVHikakuDlg::SelectTankaFolder() { return m_pDoc ? ::SelectTankaFolder(*m_pDoc) : FALSE; }

void CNVHikakuDlg::UpdateTankaLabel() {
    const std::string folder = m_pDoc ? m_pDoc->m_strTankaFolder : std::string();
    // Shows just the last part of the path: "/data/TANKA/A" gives "A", and a name without a slash
    // is shown whole.
    const std::size_t slash = folder.find_last_of('/');
    m_Label.SetCaption(kTankaLabelPrefix + (slash == std::string::npos ? folder : folder.substr(slash + 1)));
}

void CNVHikakuDlg::CheckSortMenu() {
    CMenu* menu = GetMenu();
    if (!menu || !m_pDoc) return;
    // Goes through the whole run of sort modes so that the earlier check mark is removed as well
    // as the new one set.
    for (int mode = kSortHostOrder; mode <= kSortWidthCostDescending; ++mode)
        menu->CheckMenuItem(SortModeToMenuID(mode),
                            MF_BYCOMMAND | (mode == m_pDoc->m_nSortMode ? MF_CHECKED : MF_UNCHECKED));
}

void CNVHikakuDlg::SetAllPrintFlags(BOOL on) {
    if (m_pDoc) ::SetAllPrintFlags(*m_pDoc, on);
}

void CNVHikakuDlg::SetPrintFlagsByStrength(int flag400, int flag490, int flag520, int flag570) {
    if (m_pDoc) ::SetPrintFlagsByStrength(*m_pDoc, flag400, flag490, flag520, flag570);
}

void CNVHikakuDlg::SetPrintFlagsByRows(int from, int to) {
    if (m_pDoc) ::SetPrintFlagsByRows(*m_pDoc, from, to);
}

// Loads without saving first. The commands have just changed the flags in the piles, and a save
// would overwrite them with the old ones still in the grid.
void CNVHikakuDlg::Refill() {
    m_bNoRecalc = 1;
    UpdateData(FALSE);
    m_bNoRecalc = 0;
}

void CNVHikakuDlg::OnGridClick(long, long row) {
    if (!m_Clicks.Click(row, m_nView, PileCount())) return;
    // The new flag is written to the grid first; OnViewMode then saves it into the pile and loads
    // again. A cell with "0" becomes "1", which GetData stores in m_bPrint, while any other number
    // becomes "0". m_bKeepGrid spares the table a full refill and must be back at 0 before the
    // next ordinary load.
    const int flag = TextToInt(m_Grid.GetCellText(1, row), 0);
    m_Grid.SetCellText(1, row, FormatFixed(flag == 0 ? 1 : 0, 1, 0));
    m_bKeepGrid = 1;
    OnViewMode();
    m_bKeepGrid = 0;
}

void CNVHikakuDlg::OnGridLeaveCell(long, long, long newCol, long newRow, BOOL*) {
    SaveFocusCtrl();
    // Moving onto the flag column counts as a click on the new row, by keyboard as well as by
    // mouse.
    if (newCol == 1) OnGridClick(1, newRow);
}

void CNVHikakuDlg::OnGridDblClick(long col, long row) { OnGridClick(col, row); }

void CNVHikakuDlg::OnExit() { OnOK(); }

void CNVHikakuDlg::OnUtiwake() {
    if (!m_pDoc) return;
    // In the print-targets view a grid row is not a display row, so it is translated first; -1
    // means there is no pile to show a breakdown for.
    const int row = DisplayRowOfTableRow(*m_pDoc, m_nView, m_Grid.GetActiveRow());
    if (row < 0) return;
    m_pUtiwakeDlg->m_nSelRow = row;
    m_pUtiwakeDlg->DoModal();
}

void CNVHikakuDlg::OnJouken() {
    // The sheet's result is not looked at: the table is calculated again even after a cancel.
    RunJoukenSheet();
    OnUpdateView();
}

void CNVHikakuDlg::OnTankaHensyu() {
    CNVTankaHensyuDlg dlg(0, this, m_pDoc);
    if (dlg.DoModal() == IDOK) OnUpdateView();
}

void CNVHikakuDlg::OnTankaKirikae() {
    SelectTankaFolder();
    UpdateTankaLabel();
    OnUpdateView();
}

void CNVHikakuDlg::OnProductivityEditor(UINT id) {
    INT_PTR result = IDCANCEL;
    switch (id) {
    case kCmdBoringBuga: {
        CNVMBoringBugaDlg dlg(nullptr);
        result = dlg.DoModal();
        break;
    }
    case kCmdDownBuga: {
        CNVDownBugaDlg dlg(0, this);
        result = dlg.DoModal();
        break;
    }
    case kCmdBHBuga:
    case kCmdBHBuga2: {
        CNVBHBugaDlg dlg(0, this);
        result = dlg.DoModal();
        break;
    }
    case kCmdMDownBuga: {
        CNVMDownBugaDlg dlg(0, this);
        result = dlg.DoModal();
        break;
    }
    case kCmdSinsoBuga: {
        CNVSinsoBugaDlg dlg(0, this);
        result = dlg.DoModal();
        break;
    }
    case kCmdNejiJikan: {
        CNVNejiJikanDlg dlg(nullptr);
        result = dlg.DoModal();
        break;
    }
    // An unknown id returns before the result is tested; a known editor causes a new calculation
    // only when closed with OK.
    default: return;
    }
    if (result == IDOK) OnUpdateView();
}

void CNVHikakuDlg::OnSortOrder(UINT id) {
    if (!m_pDoc) return;
    // Calculation stays off for the whole change, because OnCalculate would set the sort mode back
    // to pile cost ascending.
    m_bNoRecalc = 1;
    // The flags are saved while the grid rows still match the old order; after the mode changes
    // they would land on other piles.
    UpdateData(TRUE);
    m_pDoc->m_nSortMode = int(id - kCmdSortFirst);
    UpdateData(FALSE);
    m_bNoRecalc = 0;
    CheckSortMenu();
}

void CNVHikakuDlg::OnNarabekae() {
    CNVNarabekaeDlg dlg(nullptr);
    if (dlg.DoModal() == IDOK && IsSortMode(dlg.m_nChoice)) OnSortOrder(SortModeToMenuID(dlg.m_nChoice));
}

void CNVHikakuDlg::OnInsatuTaisyou() {
    CNVInsatuTaisyouDlg dlg(nullptr);
    if (dlg.DoModal() != IDOK) return;
    switch (dlg.m_nChoice) {
    case 0: SetAllPrintFlags(TRUE); break;
    case 1: SetAllPrintFlags(FALSE); break;
    case 2: SetPrintFlagsByStrength(dlg.m_nGrade400, dlg.m_nGrade490, dlg.m_nGrade520, dlg.m_nGrade570); break;
    // The dialog's rows count from 1 and display rows from 0, so rows 2 to 4 become 1 to 3.
    case 3: SetPrintFlagsByRows(dlg.m_nFirstRow - 1, dlg.m_nLastRow - 1); break;
    default: return;
    }
    Refill();
}

void CNVHikakuDlg::OnPrintAllOn() {
    SetAllPrintFlags(TRUE);
    Refill();
}

void CNVHikakuDlg::OnPrintAllOff() {
    SetAllPrintFlags(FALSE);
    Refill();
}

void CNVHikakuDlg::OnPrintByStrength() {
    CNVKyoudoBetuDlg dlg(nullptr);
    if (dlg.DoModal() != IDOK) return;
    SetPrintFlagsByStrength(dlg.m_nGrade400, dlg.m_nGrade490, dlg.m_nGrade520, dlg.m_nGrade570);
    Refill();
}

void CNVHikakuDlg::OnPrintByRows() {
    CNVRenzokuGyouDlg dlg(nullptr);
    if (dlg.DoModal() != IDOK) return;
    SetPrintFlagsByRows(dlg.m_nFirstRow - 1, dlg.m_nLastRow - 1);
    Refill();
}

// A change of view or of a flag alters no cost, so the table is saved and refilled without a
// calculation, which also keeps the chosen sort order.
void CNVHikakuDlg::OnViewMode() {
    m_bNoRecalc = 1;
    OnUpdateView();
    m_bNoRecalc = 0;
}

void CNVHikakuDlg::OnHelpContents() { nv::ShowHelpFile(platform::JoinPath(platform::AppFolder(), kHelpFileName)); }

void CNVHikakuDlg::OnAbout() {
    CNVVersionDlg dlg(nullptr);
    dlg.DoModal();
}
