// Dialog 443 "施工日数情報": the working days of a pile under the ministry's
// boring-machine method (read only); the opener sets the four parts.
#pragma once

#include "platform/gui/controls.h"
#include "ui/base/nv_base_dlg.h"
#include "ui/utiwake_ids.h"

class CNVSekouNissuDlg : public NVBaseDlg {
public:
    explicit CNVSekouNissuDlg(CWnd* parent);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CStatic m_Joint, m_Total, m_Drill, m_Fill, m_Prep;
    // Days per pile; below 0: not computed.
    double m_dDrillDays = -1.0;
    double m_dPrepDays = -1.0;
    double m_dFillDays = -1.0;
    double m_dJointDays = -1.0;
};
