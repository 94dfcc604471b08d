/*
 * Fills the work-unit-price dialog from one cost line and lays the same sheet out for printing and
 * export. Nothing is held here but display strings and a line index: GetDocument and GetLine go
 * through the parent breakdown dialog each time they are called, so m_nLine has to be set before
 * the dialog runs. SetData serves the screen and BuildPrintPages the paper; both read the line's
 * m_Detail, while the printing overrides only pass the framework's calls on to form_print.
 */
#include "ui/sagyou_tanka_dlg.h"

#include <algorithm>

#include "data/numbers.h"
#include "engine/money_work.h"
#include "platform/core/rounding.h"
#include "platform/gui/form_engine.h"
#include "ui/form_print.h"
#include "ui/utiwake_dlg.h"

using namespace sagyou_tanka;

CNVSagyouTankaDlg::CNVSagyouTankaDlg(CWnd* parent) : NVBaseDlg(kTemplateId, parent) {
    MapCommand(kPrintId, [this] { OnFilePrint(); });
    MapCommand(kWordId, [this] { OnWordOutput(); });
    MapCommand(kCopyId, [this] { OnCopyTable(); });
}

CNVMoneyWork* CNVSagyouTankaDlg::GetDocument() const {
    auto* owner = dynamic_cast<CNVUtiwakeDlg*>(GetParentWnd());
    return owner ? owner->GetDocument() : nullptr;
}

// The result is null when the parent is not the breakdown dialog, when its row has no breakdown or
// when m_nLine is out of range. A line found here also implies a document, because the parent
// finds its breakdown through that document.
CNVBreakdownLine* CNVSagyouTankaDlg::GetLine() const {
    auto* owner = dynamic_cast<CNVUtiwakeDlg*>(GetParentWnd());
    const CNVCostBreakdown* bd = owner ? owner->GetBreakdown() : nullptr;
    return bd ? bd->GetAtOrNull(m_nLine) : nullptr;
}

// The grid is bound first because SetData writes into it. On loading, SetData must run before the
// text exchange, or the controls would show the strings from before the refresh.
void CNVSagyouTankaDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kGridId, m_Grid);
    auto exchange = [&] {
        DDX_Text(pDX, kTotalId, m_strTotal);
        DDX_Text(pDX, kCaptionId, m_strCaption);
        DDX_Text(pDX, kRemarkId, m_strLineRemark);
        DDX_Text(pDX, kSpecId, m_strLineSpec);
        DDX_Text(pDX, kNameId, m_strLineName);
    };
    if (pDX->m_bSaveAndValidate) {
        exchange();
        GetData();
    } else {
        SetData();
        exchange();
    }
}

void CNVSagyouTankaDlg::SetData() {
    const CNVBreakdownLine* line = GetLine();
    if (!line) return;
    m_strLineName = line->m_strName;
    m_strLineSpec = line->m_strSpec;
    m_strLineRemark = line->m_strRemark;
    const CNVUtiwakeList& sheet = line->m_Detail;
    // A line without a sheet still shows its name, specification and remark; the total and caption
    // stay as they were.
    if (sheet.m_nRowCount <= 0) return;
    const CNVSekisanKani& kani = GetDocument()->m_Kani;
    m_strTotal = FormatIntComma(sheet.m_nTotal, kani.m_nNoPrice, 1.0);
    m_strCaption = sheet.m_strCaption;
    if (m_Grid.GetMaxRows() < CNVUtiwakeList::kMaxRows) m_Grid.SetMaxRows(CNVUtiwakeList::kMaxRows);
    // The bound is inclusive because the sheet's own total row follows its m_nRowCount items: with
    // 5 items, i runs from 0 to 5 and fills grid rows 1 to 6. The first item without a name ends
    // the table early.
    for (int i = 0; i <= sheet.m_nRowCount && i < CNVUtiwakeList::kMaxRows; ++i) {
        const CNVUtiwakeItem& item = sheet.m_Items[i];
        if (item.m_strName.empty()) break;
        utiwake::ShowItem(m_Grid, i + 1, item, 4, kani.m_nNoPrice, kani.m_dNoQuantity);
    }
}

BOOL CNVSagyouTankaDlg::PreTranslateMessage(MSG* pMsg) {
    // Only Enter, Escape and F1 get the base class's key handling; other keys go straight to
    // CDialog so that they reach the grid.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam != VK_RETURN && pMsg->wParam != VK_ESCAPE && pMsg->wParam != VK_F1)
        return CDialog::PreTranslateMessage(pMsg);
    return NVBaseDlg::PreTranslateMessage(pMsg);
}

void CNVSagyouTankaDlg::OnCopyTable() { utiwake::CopyWholeTable(m_Grid); }

void CNVSagyouTankaDlg::OnFilePrint() {
    const CNVBreakdownLine* line = GetLine();
    if (!line || line->m_Detail.m_nRowCount <= 0) {
        MessageBox(utiwake::kNoDataText, nullptr, MB_OK);
        return;
    }
    form_print::RunPrint(*this, m_bRunPrepared, utiwake::FormNames(utiwake::kSheetForms));
}

void CNVSagyouTankaDlg::OnPrepareDC(CDC* dc, CPrintInfo* info) { form_print::PrepareDC(*this, dc, info); }

BOOL CNVSagyouTankaDlg::OnPreparePrinting(CPrintInfo* info) { return form_print::PreparePrinting(*this, info); }

void CNVSagyouTankaDlg::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
    form_print::BeginPrinting(*this, m_bRunPrepared, dc, info, [this] { BuildPrintPages(); });
}

void CNVSagyouTankaDlg::OnEndPrinting(CDC* dc, CPrintInfo* info) { form_print::EndPrinting(*this, dc, info); }

void CNVSagyouTankaDlg::OnPrint(CDC* dc, CPrintInfo* info) { form_print::Print(*this, dc, info); }

void CNVSagyouTankaDlg::OnWordOutput() {
    form_print::RunExport(*this, m_bRunPrepared, utiwake::FormNames(utiwake::kSheetForms));
}

// The 16 entries have indexes 0 to 15, which covers each index that BuildPrintPages fills. The
// document is dereferenced unchecked, so the caller must have made sure there is one.
void CNVSagyouTankaDlg::SetPrintHeaderTexts() { utiwake::SetHeaderTexts(*GetDocument(), 16); }

void CNVSagyouTankaDlg::BuildPrintPages() {
    CNVMoneyWork* doc = GetDocument();
    if (!doc || !m_pInsAll) return;
    const CNVBreakdownLine* line = GetLine();
    const CNVUtiwakeList* sheet = line ? &line->m_Detail : nullptr;
    const int rowCount = sheet ? std::min(sheet->m_nRowCount, CNVUtiwakeList::kMaxRows) : 0;
    // This has to precede the assignments below: it sets up the entries they index, and would
    // blank them if it ran later.
    SetPrintHeaderTexts();
    std::vector<std::string>& texts = doc->m_arrPrintText;
    const int noPrice = doc->m_Kani.m_nNoPrice;
    m_pInsAll->SetSpace(1200, 720);
    m_pInsAll->SetStart(&texts, "");
    // Without rows the "no price" marker itself is formatted, so the total is treated as a missing
    // value and not as 0.
    const std::string total =
        AdjustPointStr(FormatIntComma(rowCount > 0 ? sheet->m_nTotal : noPrice, noPrice, 1.0), 13, 0);
    texts[3] = "1";
    texts[4] = total;
    texts[12] = line ? line->m_strName : std::string();
    texts[13] = line ? line->m_strRemark : std::string();
    texts[14] = sheet ? sheet->m_strCaption : std::string();
    // The item rows; the sheet's own total row gives way to the printed one.
    std::vector<const CNVUtiwakeItem*> rows;
    // The list holds pointers into the sheet, not copies. It stops before index rowCount, unlike
    // the loop in SetData, so the total is not printed twice.
    for (int j = 0; j < rowCount; ++j) rows.push_back(&sheet->m_Items[j]);
    utiwake::LayOutTable(*m_pInsAll, texts, utiwake::kSheetForms, rows, total, noPrice, doc->m_Kani.m_dNoQuantity);
}
