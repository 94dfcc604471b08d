#include "ui/mavo_genba_dlg.h"

#include "engine/money_work.h"
#include "ui/my_property_sheet.h"
#include "ui/wizard_ids.h"

CNVMavoGenbaDlg::CNVMavoGenbaDlg(CMyPropertySheet* sheet) : CNVPropertyPage(wizard::kGenbaPage, sheet) {
    MapEditChange(wizard::kMemoEdit, [this] { OnChangeMemo(); });
}

void CNVMavoGenbaDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, wizard::kMemoEdit, m_MemoEdit);
    if (pDX->m_bSaveAndValidate) {
        DDX_Text(pDX, wizard::kGenbaText, m_strGenbaName);
        DDX_Text(pDX, wizard::kSokusenText, m_strSokusenName);
        DDX_Text(pDX, wizard::kBikouText, m_strBikou);
        GetData();
    } else {
        SetData();
        DDX_Text(pDX, wizard::kGenbaText, m_strGenbaName);
        DDX_Text(pDX, wizard::kSokusenText, m_strSokusenName);
        DDX_Text(pDX, wizard::kBikouText, m_strBikou);
    }
}

void CNVMavoGenbaDlg::SetData() {
    if (!m_pDoc) return;
    m_strGenbaName = m_pDoc->GetGenbaName();
    m_strSokusenName = m_pDoc->GetSokusenName();
    m_strBikou = m_pDoc->GetBikou();
    m_MemoEdit.SetTextValue(m_pDoc->GetMemo());
    SetPageButtons(*this, PSWIZB_NEXT);
}

void CNVMavoGenbaDlg::GetData() {
    if (m_pDoc) m_pDoc->SetMemo(m_MemoEdit.GetTextValue());
}

void CNVMavoGenbaDlg::OnChangeMemo() {
    if (!IsSheetActive(*this)) return;
    UpdateData(TRUE);
    UpdateData(FALSE);
}

BOOL CNVMavoGenbaDlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == WPARAM(VK_RETURN) || pMsg->wParam == WPARAM(VK_ESCAPE)))
        OnUpdateView();
    return CNVPropertyPage::PreTranslateMessage(pMsg);
}
