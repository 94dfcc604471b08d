/*
 * Shows four day counts and their total, all taken once from the members at start-up, so the
 * opener must set them before running the dialog.
 */
#include "ui/sekou_nissu_dlg.h"

#include "data/numbers.h"
#include "platform/core/rounding.h"

using namespace sekou_nissu;

CNVSekouNissuDlg::CNVSekouNissuDlg(CWnd* parent) : NVBaseDlg(kTemplateId, parent) {}

void CNVSekouNissuDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, kJointId, m_Joint);
    DDX_Control(pDX, kTotalId, m_Total);
    DDX_Control(pDX, kDrillId, m_Drill);
    DDX_Control(pDX, kFillId, m_Fill);
    DDX_Control(pDX, kPrepId, m_Prep);
}

BOOL CNVSekouNissuDlg::OnInitDialog() {
    NVBaseDlg::OnInitDialog();
    // One missing part makes the whole total missing: with 1.5, 0.5, -1 and 0.25 the total becomes
    // -1.0, not 1.25. A part of 0 counts as computed.
    const bool computed = m_dDrillDays >= 0.0 && m_dPrepDays >= 0.0 && m_dFillDays >= 0.0 && m_dJointDays >= 0.0;
    const double total = f8_45(computed ? m_dDrillDays + m_dPrepDays + m_dFillDays + m_dJointDays : -1.0, 0.01);
    m_Total.SetWindowText(FormatDouble(total, -1.0, 2, 2));
    m_Drill.SetWindowText(FormatDouble(m_dDrillDays, -1.0, 2, 2));
    m_Prep.SetWindowText(FormatDouble(m_dPrepDays, -1.0, 2, 2));
    m_Fill.SetWindowText(FormatDouble(m_dFillDays, -1.0, 2, 2));
    m_Joint.SetWindowText(FormatDouble(m_dJointDays, -1.0, 2, 2));
    return TRUE;
}
