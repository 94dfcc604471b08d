#include "ui/sagyou_tanka_dlg.h"

#include "data/numbers.h"
#include "engine/money_work.h"
#include "ui/utiwake_dlg.h"

using namespace sagyou_tanka;

CNVSagyouTankaDlg::CNVSagyouTankaDlg(CWnd* parent) : NVBaseDlg(kTemplateId, parent) {
    MapCommand(kCopyId, [this] { OnCopyTable(); });
}

CNVMoneyWork* CNVSagyouTankaDlg::GetDocument() const {
    auto* owner = dynamic_cast<CNVUtiwakeDlg*>(GetParentWnd());
    return owner ? owner->GetDocument() : nullptr;
}

CNVBreakdownLine* CNVSagyouTankaDlg::GetLine() const {
    auto* owner = dynamic_cast<CNVUtiwakeDlg*>(GetParentWnd());
    const CNVCostBreakdown* bd = owner ? owner->GetBreakdown() : nullptr;
    return bd ? bd->GetAtOrNull(m_nLine) : nullptr;
}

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
    if (sheet.m_nRowCount <= 0) return;
    const CNVSekisanKani& kani = GetDocument()->m_Kani;
    m_strTotal = FormatIntComma(sheet.m_nTotal, kani.m_nNoPrice, 1.0);
    m_strCaption = sheet.m_strCaption;
    if (m_Grid.GetMaxRows() < CNVUtiwakeList::kMaxRows) m_Grid.SetMaxRows(CNVUtiwakeList::kMaxRows);
    for (int i = 0; i <= sheet.m_nRowCount && i < CNVUtiwakeList::kMaxRows; ++i) {
        const CNVUtiwakeItem& item = sheet.m_Items[i];
        if (item.m_strName.empty()) break;
        const long row = i + 1;
        m_Grid.SetCellText(1, row, item.m_strName);
        m_Grid.SetCellText(2, row, item.m_strSpec);
        m_Grid.SetCellText(3, row, item.m_strUnit);
        m_Grid.SetCellText(4, row, FormatDouble(item.m_dQuantity, kani.m_dNoQuantity, 0, 4));
        m_Grid.SetCellText(5, row, FormatIntComma(item.m_nUnitPrice, kani.m_nNoPrice, 1.0));
        m_Grid.SetCellText(6, row, FormatIntComma(item.m_nAmount, kani.m_nNoPrice, 1.0));
        m_Grid.SetCellText(7, row, item.m_strRemark);
    }
}

BOOL CNVSagyouTankaDlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam != VK_RETURN && pMsg->wParam != VK_ESCAPE &&
        pMsg->wParam != VK_F1)
        return CDialog::PreTranslateMessage(pMsg);
    return NVBaseDlg::PreTranslateMessage(pMsg);
}

void CNVSagyouTankaDlg::OnCopyTable() { utiwake::CopyWholeTable(m_Grid); }
