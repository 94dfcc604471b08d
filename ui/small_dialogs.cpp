/*
 * Collects the user's choices for printing and sorting and leaves them in public members for the
 * opener to read after the dialog closes. Choices and check boxes travel through DoDataExchange,
 * whereas row numbers are read in OnOK by the shared ReadRowRange, which can keep the dialog open.
 * In the combined print-target dialog, clicking a grade box or entering a row field also moves the
 * radio choice. The calculating box collects nothing and only has to appear on the screen.
 */
#include "ui/small_dialogs.h"

#include "platform/gui/widgets.h"

using namespace small_ids;

namespace {

// The row fields of a print-target dialog at OK: both must hold a row
// number within the fields' own limits (1 to 100). A number past the last
// row of the table is taken: the opener flags the rows that are there. FALSE,
// with the range message and the focus on the field, when one is blank.
bool ReadRowRange(CDialog& dlg, CT_Edit& first, CT_Edit& last, int* firstRow, int* lastRow) {
    // The first field is checked before the last, so with both blank the focus goes to the first.
    // The outputs are written only after both have passed; a failure leaves them unchanged. The
    // two numbers are not compared, so 8 to 3 is accepted as well as 3 to 8.
    for (CT_Edit* e : {&first, &last}) {
        if (e->IsBlank() || !e->CheckValue(FALSE, FALSE)) {
            dlg.MessageBox(platform::gui::RangeMessage(e->GetMinValue(), e->GetMaxValue(), 0), nullptr,
                           MB_OK | MB_ICONEXCLAMATION);
            e->SetFocus();
            return false;
        }
    }
    *firstRow = int(first.GetLongValue());
    *lastRow = int(last.GetLongValue());
    return true;
}

}  // namespace

CNVInsatuTaisyouDlg::CNVInsatuTaisyouDlg(CWnd* parent) : NVBaseDlg(insatu_taisyou::kTemplate, parent) {
    for (int id : {insatu_taisyou::kGrade490Check, insatu_taisyou::kGrade520Check, insatu_taisyou::kGrade570Check,
                   insatu_taisyou::kGrade400Check})
        MapCommand(id, [this] { OnStrengthCheck(); });
}

void CNVInsatuTaisyouDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, insatu_taisyou::kFirstRowEdit, m_EditFirst);
    DDX_Control(pDX, insatu_taisyou::kLastRowEdit, m_EditLast);
    if (pDX->m_bSaveAndValidate) {
        DDX_Radio(pDX, insatu_taisyou::kAllOnRadio, m_nChoice);
        DDX_Check(pDX, insatu_taisyou::kGrade490Check, m_nGrade490);
        DDX_Check(pDX, insatu_taisyou::kGrade520Check, m_nGrade520);
        DDX_Check(pDX, insatu_taisyou::kGrade570Check, m_nGrade570);
        DDX_Check(pDX, insatu_taisyou::kGrade400Check, m_nGrade400);
        GetData();
    } else {
        // SetData comes before the exchange so that any values it sets reach the controls; in the
        // saving branch GetData comes last so that it sees what was read.
        SetData();
        DDX_Radio(pDX, insatu_taisyou::kAllOnRadio, m_nChoice);
        DDX_Check(pDX, insatu_taisyou::kGrade490Check, m_nGrade490);
        DDX_Check(pDX, insatu_taisyou::kGrade520Check, m_nGrade520);
        DDX_Check(pDX, insatu_taisyou::kGrade570Check, m_nGrade570);
        DDX_Check(pDX, insatu_taisyou::kGrade400Check, m_nGrade400);
    }
}

// The first UpdateData takes in the box just clicked. Without it, the second would write the old
// member values back and undo the click.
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
        if (IsDialogChild(focus, &id) && (id == insatu_taisyou::kFirstRowEdit || id == insatu_taisyou::kLastRowEdit)) {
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
    // The radio button is asked directly because m_nChoice may still hold the value of the last
    // exchange.
    if (GetCheckedRadioButton(insatu_taisyou::kAllOnRadio, insatu_taisyou::kRowsRadio) == insatu_taisyou::kRowsRadio) {
        if (!ReadRowRange(*this, m_EditFirst, m_EditLast, &m_nFirstRow, &m_nLastRow)) return;
    } else {
        // With another choice the row fields are stored without a check, so a blank or
        // out-of-range number does not block OK.
        m_nFirstRow = int(m_EditFirst.GetLongValue());
        m_nLastRow = int(m_EditLast.GetLongValue());
    }
    CDialog::OnOK();
}

CNVKyoudoBetuDlg::CNVKyoudoBetuDlg(CWnd* parent) : NVBaseDlg(insatu_taisyou::kKyoudoBetuTemplate, parent) {}

void CNVKyoudoBetuDlg::DoDataExchange(CDataExchange* pDX) {
    if (!pDX->m_bSaveAndValidate) SetData();
    DDX_Check(pDX, insatu_taisyou::kGrade400Check, m_nGrade400);
    DDX_Check(pDX, insatu_taisyou::kGrade490Check, m_nGrade490);
    DDX_Check(pDX, insatu_taisyou::kGrade520Check, m_nGrade520);
    DDX_Check(pDX, insatu_taisyou::kGrade570Check, m_nGrade570);
    if (pDX->m_bSaveAndValidate) GetData();
}

CNVRenzokuGyouDlg::CNVRenzokuGyouDlg(CWnd* parent) : NVBaseDlg(insatu_taisyou::kRenzokuGyouTemplate, parent) {}

void CNVRenzokuGyouDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, insatu_taisyou::kLastRowEdit, m_EditLast);
    DDX_Control(pDX, insatu_taisyou::kFirstRowEdit, m_EditFirst);
}

void CNVRenzokuGyouDlg::OnOK() {
    // Returning before CDialog::OnOK keeps the dialog open for a correction.
    if (!ReadRowRange(*this, m_EditFirst, m_EditLast, &m_nFirstRow, &m_nLastRow)) return;
    CDialog::OnOK();
}

CNVNarabekaeDlg::CNVNarabekaeDlg(CWnd* parent) : NVBaseDlg(narabekae::kTemplate, parent) {}

void CNVNarabekaeDlg::DoDataExchange(CDataExchange* pDX) {
    if (!pDX->m_bSaveAndValidate) SetData();
    // The exchanged value is the position within the radio group, counted from 0 at kFirstRadio.
    DDX_Radio(pDX, narabekae::kFirstRadio, m_nChoice);
    if (pDX->m_bSaveAndValidate) GetData();
}

BOOL CNVKeisanTyuDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CNVKeisanTyuDlg::Show() {
    ShowWindow(SW_SHOW);
    // Showing the window only leaves its painting pending, and the opener calculates without a
    // message loop; this call paints the box before that work starts.
    UpdateWindow();
}
