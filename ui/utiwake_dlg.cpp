/*
 * Shows the cost lines of one display row and opens the detail dialogs from it. Each access goes
 * from the main dialog to its document and from there, with m_nSelRow, to the breakdown, so
 * m_nSelRow must be set before the dialog runs. SetData fills the grid, and UpdateButtons follows
 * the active grid row to decide whether a work-unit-price sheet can be opened. The helpers in
 * namespace utiwake are shared with the sheet dialog.
 */
#include "ui/utiwake_dlg.h"

#include <QApplication>
#include <QWidget>

#include "data/numbers.h"
#include "engine/money_work.h"
#include "ui/hikaku_dlg.h"
#include "ui/jikan_jouhou_dlg.h"
#include "ui/sagyou_tanka_dlg.h"
#include "ui/sekou_nissu_dlg.h"
#include "ui/zaisitu_tanka_dlg.h"

namespace utiwake {

CNVCostBreakdown* BreakdownOfRow(const CNVMoneyWork* doc, int row) {
    return doc ? doc->GetSortedBreakdown(row) : nullptr;
}

CNVPileInfo* PileInfoOfRow(const CNVMoneyWork* doc, int row) {
    if (!doc) return nullptr;
    // A display row is a position in the sorted order, not an index into m_InfoArray, so it has to
    // be translated first.
    return doc->m_InfoArray.GetAtOrNull(doc->SortedIndexAmong(row, doc->m_InfoArray.GetSize()));
}

void ShowItem(CSpreadSheet& grid, long row, const CNVUtiwakeItem& item, int decimals, int noPrice, double noQuantity) {
    grid.SetCellText(1, row, item.m_strName);
    grid.SetCellText(2, row, item.m_strSpec);
    grid.SetCellText(3, row, item.m_strUnit);
    // The caller picks the precision of the quantity: the breakdown passes 3 decimals, the
    // work-unit-price sheet 4.
    grid.SetCellText(4, row, FormatDouble(item.m_dQuantity, noQuantity, 0, decimals));
    grid.SetCellText(5, row, FormatIntComma(item.m_nUnitPrice, noPrice, 1.0));
    grid.SetCellText(6, row, FormatIntComma(item.m_nAmount, noPrice, 1.0));
    grid.SetCellText(7, row, item.m_strRemark);
}

void CopyWholeTable(CSpreadSheet& grid) {
    const long col = grid.GetCol();
    // Block selection needs the normal mode 0. Afterwards mode 2 is set as a fixed value, not a
    // remembered one, so a grid used in another mode would come out in mode 2.
    grid.SetOperationMode(0);
    // Column 0 and row 0 are the headers; starting there puts them on the clipboard too.
    grid.SetCol(0);
    grid.SetRow(0);
    grid.SetCol2(grid.GetMaxCols());
    grid.SetRow2(grid.GetMaxRows());
    grid.SetAction(SS_ACTION_SELECT_BLOCK);
    grid.SetAction(SS_ACTION_CLIPBOARD_COPY);
    grid.SetCol(col);
    grid.SetCol2(col);
    grid.SetOperationMode(2);
    grid.Refresh();
}

}  // namespace utiwake

using namespace utiwake;

CNVUtiwakeDlg::CNVUtiwakeDlg(CWnd* parent) : NVBaseDlg(kTemplateId, parent) {
    MapCommand(kWorkUnitPriceId, [this] { OnWorkUnitPrice(); });
    MapCommand(kInfoId, [this] { OnInfo(); });
    MapCommand(kSteelPriceId, [this] { OnSteelPipePrice(); });
    MapCommand(kPrintId, [this] { OnFilePrint(); });
    MapCommand(kWordId, [this] { OnWordOutput(); });
    MapCommand(kCopyId, [this] { OnCopyTable(); });
    MapGridClick(kGridId, [this](long col, long row) { UpdateButtons(col, row); });
    MapGridLeaveCell(kGridId, [this](long col, long row, long newCol, long newRow, BOOL* cancel) {
        OnGridLeaveCell(col, row, newCol, newRow, cancel);
    });
}

CNVMoneyWork* CNVUtiwakeDlg::GetDocument() const {
    auto* owner = dynamic_cast<CNVHikakuDlg*>(GetParentWnd());
    return owner ? owner->m_pDoc : nullptr;
}

CNVCostBreakdown* CNVUtiwakeDlg::GetBreakdown() const { return BreakdownOfRow(GetDocument(), m_nSelRow); }

void CNVUtiwakeDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kGridId, m_Grid);
    if (pDX->m_bSaveAndValidate) {
        DDX_Text(pDX, kTotalId, m_strTotal);
        DDX_Text(pDX, kTitleId, m_strMethodTitle);
        GetData();
    } else {
        // The grid is already bound here, which SetData needs, and the strings it sets are then
        // sent to the controls.
        SetData();
        DDX_Text(pDX, kTotalId, m_strTotal);
        DDX_Text(pDX, kTitleId, m_strMethodTitle);
    }
}

void CNVUtiwakeDlg::SetData() {
    const CNVCostBreakdown* bd = GetBreakdown();
    if (!bd) return;
    const CNVSekisanKani& kani = GetDocument()->m_Kani;
    m_strTotal = FormatIntComma(bd->m_nCostPerPile, kani.m_nNoPrice, 1.0);
    // The grid only grows, so a breakdown shorter than the grid leaves blank rows at the end.
    if (m_Grid.GetMaxRows() < bd->GetSize()) m_Grid.SetMaxRows(bd->GetSize());
    for (int i = 0; i < bd->GetSize(); ++i)
        ShowItem(m_Grid, i + 1, *bd->GetAt(i), 3, kani.m_nNoPrice, kani.m_dNoQuantity);
    m_strMethodTitle = bd->m_strTitle;
}

BOOL CNVUtiwakeDlg::OnInitDialog() {
    NVBaseDlg::OnInitDialog();
    // This must follow the base call, which binds the grid whose active row is read.
    UpdateButtons(0, 0);
    const CNVCostBreakdown* bd = GetBreakdown();
    // The estimating standard is recognised by its title text. These two titles must stay in step
    // with OnInfo, which uses the first to choose between its two dialogs.
    const BOOL infoKept =
        bd && (bd->m_strTitle == CNVMoneyWork::GetBoringTitle() || bd->m_strTitle == CNVMoneyWork::GetBHTitle());
    if (CWnd* info = GetDlgItem(kInfoId)) info->EnableWindow(infoKept);
    const int kind = GetDocument() ? GetDocument()->GetPileKind() : kPileSinglePipe;
    const bool noSteelPrice = kind == kPileHSection || kind == kPileRcShaft;
    if (CWnd* steel = GetDlgItem(kSteelPriceId); steel && noSteelPrice) steel->EnableWindow(FALSE);
    return TRUE;
}

void CNVUtiwakeDlg::UpdateButtons(long, long) {
    const CNVCostBreakdown* bd = GetBreakdown();
    const CNVBreakdownLine* line = bd ? bd->GetAtOrNull(int(m_Grid.GetActiveRow()) - 1) : nullptr;
    const int rows = line ? line->m_Detail.m_nRowCount : 0;
    if (CWnd* button = GetDlgItem(kWorkUnitPriceId))
        button->EnableWindow(rows >= 1 && rows <= CNVUtiwakeList::kMaxRows);
}

void CNVUtiwakeDlg::OnGridLeaveCell(long col, long row, long, long, BOOL*) {
    SaveFocusCtrl();
    UpdateButtons(col, row);
}

BOOL CNVUtiwakeDlg::GridHasFocus() const {
    const QWidget* grid = m_Grid.GetSafeHwnd();
    // The focus may sit on a widget inside the grid, so the parents are searched up to the grid
    // itself.
    for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (w == grid) return TRUE;
    return FALSE;
}

BOOL CNVUtiwakeDlg::PreTranslateMessage(MSG* pMsg) {
    // A key moves the active row only after it has been dispatched. The flag therefore delays the
    // button update until the next message, when the new row is known.
    if (m_bGridKey) {
        UpdateButtons(0, 0);
        m_bGridKey = 0;
    }
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam != VK_RETURN && pMsg->wParam != VK_ESCAPE &&
        pMsg->wParam != VK_F1) {
        if (GridHasFocus()) m_bGridKey = 1;
        return CDialog::PreTranslateMessage(pMsg);
    }
    return NVBaseDlg::PreTranslateMessage(pMsg);
}

void CNVUtiwakeDlg::OnWorkUnitPrice() {
    CNVSagyouTankaDlg dlg(this);
    // The line index must be set before DoModal, since the sheet dialog looks up its line while it
    // loads.
    dlg.m_nLine = int(m_Grid.GetActiveRow()) - 1;
    dlg.DoModal();
}

void CNVUtiwakeDlg::OnInfo() {
    const CNVCostBreakdown* bd = GetBreakdown();
    if (bd && bd->m_strTitle == CNVMoneyWork::GetBoringTitle()) {
        // This dialog needs no parent to query, because it gets its figures through members.
        // Without a pile record they keep their -1.0 defaults and count as not computed.
        CNVSekouNissuDlg dlg(nullptr);
        if (const CNVPileInfo* info = PileInfoOfRow(GetDocument(), m_nSelRow)) {
            dlg.m_dDrillDays = info->m_dTime[1];
            dlg.m_dPrepDays = info->m_dTime[0];
            dlg.m_dFillDays = info->m_dTime[4];
            dlg.m_dJointDays = info->m_dTime[6];
        }
        dlg.DoModal();
        return;
    }
    // This dialog gets the parent and the display row instead of ready figures.
    CNVJikanJouhouDlg dlg(this);
    dlg.m_nSelRow = m_nSelRow;
    dlg.DoModal();
}

void CNVUtiwakeDlg::OnSteelPipePrice() {
    CNVZaisituTankaDlg dlg(this);
    dlg.m_nSelRow = m_nSelRow;
    dlg.DoModal();
}

void CNVUtiwakeDlg::OnCopyTable() { CopyWholeTable(m_Grid); }
