#include "ui/small_dialogs.h"

#include <algorithm>

#include "platform/gui/widgets.h"

namespace {

// The row fields of a print-target dialog at OK: both must hold a row of
// the table (1 to the number of rows, at most the fields' 100). FALSE, with
// the range message and the focus on the field, when one is blank or out of
// range.
bool ReadRowRange(CDialog& dlg, CT_Edit& first, CT_Edit& last, int rowCount, int* firstRow, int* lastRow) {
    const int limit = rowCount >= 1 ? std::min(rowCount, 100) : 100;
    for (CT_Edit* e : {&first, &last}) {
        const long v = e->GetLongValue();
        if (e->IsBlank() || !e->CheckValue(FALSE, FALSE) || v < 1 || v > limit) {
            dlg.MessageBox(platform::gui::RangeMessage(1, limit, 0), nullptr, MB_OK | MB_ICONEXCLAMATION);
            e->SetFocus();
            return false;
        }
    }
    *firstRow = int(first.GetLongValue());
    *lastRow = int(last.GetLongValue());
    return true;
}

}  // namespace

CNVInsatuTaisyouDlg::CNVInsatuTaisyouDlg(CWnd* parent) : NVBaseDlg(345, parent) {
    for (UINT id : {1625u, 1626u, 1627u, 1631u}) MapCommand(id, [this] { OnStrengthCheck(); });
}

void CNVInsatuTaisyouDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, 1614, m_EditFirst);
    DDX_Control(pDX, 1615, m_EditLast);
    if (pDX->m_bSaveAndValidate) {
        DDX_Radio(pDX, 1605, m_nChoice);
        DDX_Check(pDX, 1625, m_nGrade490);
        DDX_Check(pDX, 1626, m_nGrade520);
        DDX_Check(pDX, 1627, m_nGrade570);
        DDX_Check(pDX, 1631, m_nGrade400);
        GetData();
    } else {
        SetData();
        DDX_Radio(pDX, 1605, m_nChoice);
        DDX_Check(pDX, 1625, m_nGrade490);
        DDX_Check(pDX, 1626, m_nGrade520);
        DDX_Check(pDX, 1627, m_nGrade570);
        DDX_Check(pDX, 1631, m_nGrade400);
    }
}

void CNVInsatuTaisyouDlg::OnStrengthCheck() {
    UpdateData(TRUE);
    m_nChoice = kByGrade;
    UpdateData(FALSE);
}

BOOL CNVInsatuTaisyouDlg::PreTranslateMessage(MSG* pMsg) {
    // A click or Tab may have brought the focus into a row field: then the
    // choice is the row range.
    if (m_bFocusArrival) {
        m_bFocusArrival = 0;
        CWnd* focus = CWnd::GetFocus();
        int id = 0;
        if (IsDialogChild(focus, &id) && (id == 1614 || id == 1615)) {
            UpdateData(TRUE);
            m_nChoice = kByRows;
            UpdateData(FALSE);
        }
    }
    if (pMsg->message == WM_LBUTTONDOWN || (pMsg->message == WM_KEYDOWN && pMsg->wParam == WPARAM(VK_TAB)))
        m_bFocusArrival = 1;
    return NVBaseDlg::PreTranslateMessage(pMsg);
}

void CNVInsatuTaisyouDlg::OnOK() {
    if (GetCheckedRadioButton(1605, 1608) == 1608) {
        if (!ReadRowRange(*this, m_EditFirst, m_EditLast, m_nRowCount, &m_nFirstRow, &m_nLastRow)) return;
    } else {
        m_nFirstRow = int(m_EditFirst.GetLongValue());
        m_nLastRow = int(m_EditLast.GetLongValue());
    }
    CDialog::OnOK();
}

CNVKyoudoBetuDlg::CNVKyoudoBetuDlg(CWnd* parent) : NVBaseDlg(336, parent) {}

void CNVKyoudoBetuDlg::DoDataExchange(CDataExchange* pDX) {
    if (!pDX->m_bSaveAndValidate) SetData();
    DDX_Check(pDX, 1631, m_nGrade400);
    DDX_Check(pDX, 1625, m_nGrade490);
    DDX_Check(pDX, 1626, m_nGrade520);
    DDX_Check(pDX, 1627, m_nGrade570);
    if (pDX->m_bSaveAndValidate) GetData();
}

CNVRenzokuGyouDlg::CNVRenzokuGyouDlg(CWnd* parent) : NVBaseDlg(337, parent) {}

void CNVRenzokuGyouDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, 1615, m_EditLast);
    DDX_Control(pDX, 1614, m_EditFirst);
}

void CNVRenzokuGyouDlg::OnOK() {
    if (!ReadRowRange(*this, m_EditFirst, m_EditLast, m_nRowCount, &m_nFirstRow, &m_nLastRow)) return;
    CDialog::OnOK();
}

CNVNarabekaeDlg::CNVNarabekaeDlg(CWnd* parent) : NVBaseDlg(344, parent) {}

void CNVNarabekaeDlg::DoDataExchange(CDataExchange* pDX) {
    if (!pDX->m_bSaveAndValidate) SetData();
    DDX_Radio(pDX, 1605, m_nChoice);
    if (pDX->m_bSaveAndValidate) GetData();
}

BOOL CNVKeisanTyuDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CNVKeisanTyuDlg::Show() {
    ShowWindow(SW_SHOW);
    UpdateWindow();
}
