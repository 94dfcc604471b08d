/*
 * One dialog serves two kinds of input, an amount or a name, and m_nMode decides which group of
 * controls is visible. The caller sets the mode, and for a name also SetName, before DoModal. Each
 * change of an edit is copied at once into m_nAmount or m_strName, so the caller reads the result
 * from the members after the dialog has closed.
 */
#include "editors/tanka_ikkatsu_dlg.h"

#include "editors/tanka_ids.h"

#include <QAbstractButton>
#include <QApplication>

using namespace tanka_ids::ikkatsu;

namespace {
constexpr int kAmountControls[] = {kAmountLabel, kAmountEdit, kAmountUnit, kAmountNote1, kAmountNote2};
constexpr int kNameControls[] = {kNameLabel, kNameEdit};
}  // namespace

CNVTankaIkkatsuDlg::CNVTankaIkkatsuDlg(CWnd* parent) : NVBaseDlg(kTemplate, parent) {
    MapEditChange(kAmountEdit, [this] { OnChangeAmount(); });
    MapEditChange(kNameEdit, [this] { OnChangeName(); });
}

void CNVTankaIkkatsuDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kAmountEdit, m_Amount);
    DDX_Control(pDX, kNameEdit, m_Name);
}

BOOL CNVTankaIkkatsuDlg::OnInitDialog() {
    // The base call comes first because it attaches m_Name, which is filled below.
    CDialog::OnInitDialog();
    ShowControls();
    if (m_nMode == kModeRename || m_nMode == kModeCopy) {
        m_Name.SetTextValue(m_strName);
        SetWindowText(m_nMode == kModeRename ? "名前の変更" : "コピー");
    }
    return TRUE;
}

void CNVTankaIkkatsuDlg::ShowControls() {
    const bool amount = m_nMode == kModeAmount;
    for (int id : kAmountControls)
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(amount ? SW_SHOW : SW_HIDE);
    for (int id : kNameControls)
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(amount ? SW_HIDE : SW_SHOW);
}

void CNVTankaIkkatsuDlg::OnChangeAmount() { m_nAmount = int(m_Amount.GetLongValue()); }

void CNVTankaIkkatsuDlg::OnChangeName() { m_strName = m_Name.GetTextValue(); }

BOOL CNVTankaIkkatsuDlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && int(pMsg->wParam) == VK_RETURN) {
        // Return moves the focus to the next control instead of closing the dialog; on a button it
        // keeps its usual effect.
        if (!qobject_cast<QAbstractButton*>(QApplication::focusWidget())) {
            SendMessage(WM_NEXTDLGCTL, 0, 0);
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}
