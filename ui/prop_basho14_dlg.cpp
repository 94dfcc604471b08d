/*
 * Shows and stores the method conditions of the wizard. A refresh goes through OnUpdateView:
 * UpdateData(TRUE) runs GetData, which copies accepted values into the document's methods, then
 * UpdateData(FALSE) runs SetData, which reads them back and sets the buttons. The joint counts are
 * an exception: SetData writes them only when m_bRecalcJoints was raised, which happens when a
 * site-joint radio is clicked on the steel-pipe settings page.
 */
#include "ui/prop_basho14_dlg.h"

#include <algorithm>
#include <cmath>

#include "engine/money_work.h"
#include "ui/my_property_sheet.h"
#include "ui/wizard_ids.h"

namespace {

struct JointLabels {
    const char* first;
    const char* second;
};
// By pile kind 0-4.
constexpr JointLabels kJointLabels[5] = {
    {"継手箇所数(&L)", ""},
    {"継手箇所数(&L)", ""},
    {"鋼管の継手箇所数(&L)", "H形鋼の継手箇所数(&M)"},
    {"外側鋼管の継手箇所数(&L)", "内側鋼管の継手箇所数(&M)"},
    {"鉄筋の継手箇所数(&L)", ""},
};

}  // namespace

CNVPropBasho14Dlg::CNVPropBasho14Dlg(CMyPropertySheet* sheet) : CNVPropertyPage(wizard::kBashoPage, sheet) {
    for (int id : {wizard::kRodLengthEdit, wizard::kHoursEdit, wizard::kJoint1Edit, wizard::kJoint2Edit})
        MapEditChange(UINT(id), [this] { OnUpdateView(); });
    for (int id : {wizard::kWinchRadio, wizard::kCraneRadio, wizard::kMortarRadio, wizard::kConcreteRadio})
        MapCommand(UINT(id), [this] { OnUpdateView(); });
    MapCommand(wizard::kNoteButton, [this] {
        CNVUntenJikanDlg note(this);
        note.DoModal();
    });
}

BOOL CNVPropBasho14Dlg::OnInitDialog() {
    BOOL r = CNVPropertyPage::OnInitDialog();
    if (!m_pDoc) return r;
    m_pDoc->AdjustConditionsForPileKind();
    const int pileKind = m_pDoc->GetPileKind();
    if (pileKind == kPileHSection || pileKind == kPilePipeWithH) {
        // Disabled radios keep their check, so GetData still stores the filling that the document
        // came with.
        EnablePageItem(*this, wizard::kMortarRadio, false);
        EnablePageItem(*this, wizard::kConcreteRadio, false);
    } else if (pileKind == kPileRcShaft) {
        for (int id : {wizard::kFillingGroup, wizard::kMortarRadio, wizard::kConcreteRadio})
            EnablePageItem(*this, id, false);
    }
    // kJointLabels has five entries, so a kind outside the table must not be used as an index.
    if (IsPileKind(pileKind)) {
        m_Joint1Label.SetWindowText(kJointLabels[pileKind].first);
        m_Joint2Label.SetWindowText(kJointLabels[pileKind].second);
    }
    const bool second = IsTwoMemberPileKind(pileKind);
    for (CWnd* w :
         {static_cast<CWnd*>(&m_Joint2Label), static_cast<CWnd*>(&m_Joint2Unit), static_cast<CWnd*>(&m_Joint2Edit)})
        w->ShowWindow(second ? SW_SHOW : SW_HIDE);
    if (pileKind == kPileRcShaft) {
        m_MachineRange22.SetWindowText("( 22kW … 設計杭径φ 510.1～1000.0mm ,");
        m_MachineRange30.SetWindowText("  30kW … 設計杭径φ1000.1～1199.9mm )");
    } else {
        m_MachineRange22.SetWindowText("( 22kW … 杭径φ510.1～ 950.0mm ,");
        m_MachineRange30.SetWindowText("  30kW … 杭径φ950.1～1450.0mm )");
    }
    UpdateData(FALSE);
    // SetData leaves the joint edits alone unless a recalculation was due. A negative first count
    // here means nothing was calculated, so both stored counts are loaded; a fresh result such as
    // 2 stays.
    if (m_Joint1Edit.GetLongValue() < 0) {
        m_Joint1Edit.SetLongValue(m_pDoc->m_BH.m_byJointCount1);
        m_Joint2Edit.SetLongValue(m_pDoc->m_BH.m_byJointCount2);
    }
    return r;
}

void CNVPropBasho14Dlg::DoDataExchange(CDataExchange* pDX) {
    // The controls are attached first, since SetData and GetData work on these members.
    DDX_Control(pDX, wizard::kMachineRange30, m_MachineRange30);
    DDX_Control(pDX, wizard::kMachineRange22, m_MachineRange22);
    DDX_Control(pDX, wizard::kJoint1Label, m_Joint1Label);
    DDX_Control(pDX, wizard::kJoint1Unit, m_Joint1Unit);
    DDX_Control(pDX, wizard::kJoint2Label, m_Joint2Label);
    DDX_Control(pDX, wizard::kJoint2Unit, m_Joint2Unit);
    DDX_Control(pDX, wizard::kRodLengthEdit, m_RodLengthEdit);
    DDX_Control(pDX, wizard::kHoursEdit, m_HoursEdit);
    DDX_Control(pDX, wizard::kJoint1Edit, m_Joint1Edit);
    DDX_Control(pDX, wizard::kJoint2Edit, m_Joint2Edit);
    if (pDX->m_bSaveAndValidate) {
        // The radio members are filled before GetData copies them to the document; in the other
        // direction SetData has to set them before they are shown.
        DDX_Radio(pDX, wizard::kWinchRadio, m_nMovingRadio);
        DDX_Radio(pDX, wizard::kMortarRadio, m_nFillingRadio);
        GetData();
    } else {
        SetData();
        DDX_Radio(pDX, wizard::kWinchRadio, m_nMovingRadio);
        DDX_Radio(pDX, wizard::kMortarRadio, m_nFillingRadio);
    }
}

void CNVPropBasho14Dlg::SetData() {
    if (!m_pDoc) return;
    const CNVSekisanBH& bh = m_pDoc->m_BH;
    const CNVSekisanDown& down = m_pDoc->m_Down;
    m_RodLengthEdit.SetNullValue(down.m_dNoValue);
    m_HoursEdit.SetNullValue(bh.m_dBlank);
    m_Joint1Edit.SetNullValue(double(bh.m_nNoCount));
    m_Joint2Edit.SetNullValue(double(bh.m_nNoCount));
    // A text still being typed stays in its edit: its own check refuses it
    // when it is committed (the document keeps the last valid value).
    if (m_RodLengthEdit.CheckValue(FALSE, FALSE)) m_RodLengthEdit.SetDoubleValue(down.m_dRodLength);
    if (m_HoursEdit.CheckValue(FALSE, FALSE)) m_HoursEdit.SetDoubleValue(bh.m_dHoursPerDay);
    RecalcJointCount();
    // The choice is an offset from the first radio: 1 checks kMachineAutoRadio + 1, and a stored 5
    // is clamped to 2. GetData subtracts the same base, so the radio ids must stay consecutive.
    const int machine = std::clamp(bh.m_nMachineSelect, 0, 2);
    CheckRadioButton(wizard::kMachineAutoRadio, wizard::kMachine30Radio, wizard::kMachineAutoRadio + machine);
    m_nMovingRadio = down.m_nMachineMoving;
    m_nFillingRadio = down.m_nFilling;
    SetPageButtons(*this, PSWIZB_BACK | PSWIZB_FINISH);
    // The ministry's down-the-hole hammer moves by crane when one is on site.
    const bool fixedMoving = m_pDoc->m_nSekisanKind == kSekisanDown;
    // The forced radio is written to m_nMachineMoving of the four methods by the next GetData,
    // replacing the earlier choice.
    if (fixedMoving) m_nMovingRadio = down.m_nCraneOnSite != 0 ? 1 : 0;
    EnablePageItem(*this, wizard::kWinchRadio, !fixedMoving);
    EnablePageItem(*this, wizard::kCraneRadio, !fixedMoving);
}

void CNVPropBasho14Dlg::GetData() {
    if (!m_pDoc) return;
    CNVMoneyWork& doc = *m_pDoc;
    // A value that its edit's check refuses is not stored: the document
    // keeps the last valid one.
    if (m_RodLengthEdit.CheckValue(FALSE, FALSE)) {
        const double rod = m_RodLengthEdit.GetDoubleValue();
        doc.m_Boring.m_dRodLength = rod;
        doc.m_Down.m_dRodLength = rod;
        doc.m_MDown.m_dRodLength = rod;
        doc.m_BH.m_dRodLength = rod;
    }
    if (m_HoursEdit.CheckValue(FALSE, FALSE)) doc.m_BH.m_dHoursPerDay = m_HoursEdit.GetDoubleValue();
    if (m_Joint1Edit.CheckValue(FALSE, FALSE))
        doc.m_BH.m_byJointCount1 = static_cast<signed char>(m_Joint1Edit.GetLongValue());
    if (m_Joint2Edit.CheckValue(FALSE, FALSE))
        doc.m_BH.m_byJointCount2 = static_cast<signed char>(m_Joint2Edit.GetLongValue());
    // Zero means no radio of the range is checked; the stored choice is then kept.
    const int checked = GetCheckedRadioButton(wizard::kMachineAutoRadio, wizard::kMachine30Radio);
    if (checked != 0) doc.m_BH.m_nMachineSelect = checked - wizard::kMachineAutoRadio;
    doc.m_Boring.m_nMachineMoving = m_nMovingRadio;
    doc.m_Down.m_nMachineMoving = m_nMovingRadio;
    doc.m_MDown.m_nMachineMoving = m_nMovingRadio;
    doc.m_BH.m_nMachineMoving = m_nMovingRadio;
    doc.m_Boring.m_nFilling = m_nFillingRadio;
    doc.m_Down.m_nFilling = m_nFillingRadio;
    doc.m_MDown.m_nFilling = m_nFillingRadio;
    doc.m_BH.m_nFilling = m_nFillingRadio;
}

void CNVPropBasho14Dlg::RecalcJointCount() {
    // The flag is raised on the page that holds the joint radios; without it the counts typed here
    // stay untouched.
    if (!m_pDoc || !m_pDoc->m_BH.m_bRecalcJoints) return;
    long n = 0;
    const double steelLength = m_pDoc->m_Kani.m_dSteelLength;
    // Screw joints; a standard length that is not given gives no joint.
    if (m_pDoc->m_BH.m_nJointType != 0 && steelLength > 0.0) {
        double longest = 0.0;
        for (const CNVPileData* pile : m_pDoc->m_PileArray)
            if (pile) longest = std::max(longest, pile->m_dLength);
        // Whole standard lengths in the longest pile: a length of 13.0 with steel of 5.5 gives
        // 2.36, cut to 2 joints.
        n = long(std::trunc(longest / steelLength));
    }
    m_Joint1Edit.SetLongValue(n);
    m_Joint2Edit.SetLongValue(n);
    // Cleared so that the next refresh does not overwrite counts the user has typed since.
    m_pDoc->m_BH.m_bRecalcJoints = 0;
}

BOOL CNVPropBasho14Dlg::CheckInput() {
    // The chain stops at the first refused edit, so later edits are not checked in that call.
    return m_RodLengthEdit.CheckValue(TRUE, TRUE) && m_HoursEdit.CheckValue(TRUE, TRUE) &&
                   m_Joint1Edit.CheckValue(TRUE, TRUE) && m_Joint2Edit.CheckValue(TRUE, TRUE)
               ? TRUE
               : FALSE;
}

void CNVPropBasho14Dlg::OnUpdateView() {
    if (!IsSheetActive(*this)) return;
    // Storing comes first, because the redraw reads the document and would otherwise put old
    // values over new ones. The check runs last and decides m_bPageOK, which OnWizardFinish
    // returns.
    UpdateData(TRUE);
    UpdateData(FALSE);
    m_bPageOK = CheckInput();
}

BOOL CNVPropBasho14Dlg::OnWizardFinish() {
    // Refreshes once more so that the last entries are stored; a FALSE result keeps the wizard
    // open.
    OnUpdateView();
    return m_bPageOK;
}

BOOL CNVPropBasho14Dlg::PreTranslateMessage(MSG* pMsg) {
    // Enter commits the typed text before the key goes on to the normal handling.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == WPARAM(VK_RETURN)) OnUpdateView();
    return CNVPropertyPage::PreTranslateMessage(pMsg);
}

CNVUntenJikanDlg::CNVUntenJikanDlg(CWnd* parent) : CDialog(wizard::kUntenJikanDlg, parent) {}
