// The productivity editor of the construction-machinery association's
// down-the-hole-hammer method (dialog 386, MDown14.bgk): two pages, each
// loading through a read-only table and saving through a writable one when
// the editor closes with OK; every data grid is range-checked when a cell is
// left. The sundries rate is shown in percent and kept as a fraction.
#pragma once

#include "data/buga_mdown14.h"
#include "editors/buga_page.h"
#include "editors/nv_editor_frame.h"

// Page 374: crews, soil factors, thickness factors, steel-pipe days.
class CNVMDownSekou1Dlg : public CNVBugaTablePage<CNVMDownBuga> {
public:
    explicit CNVMDownSekou1Dlg(CWnd* parent);
    BOOL OnInitDialog() override;

    CSpreadSheet m_Crew, m_SoilFactor, m_Thickness, m_PipeDays;

protected:
    void Exchange(CNVMDownBuga& t, const CNVCells& x) override;
};

// Page 376: H-section days, loss rates, sundries rate.
class CNVMDownSekou2Dlg : public CNVBugaTablePage<CNVMDownBuga> {
public:
    explicit CNVMDownSekou2Dlg(CWnd* parent);
    BOOL OnInitDialog() override;

    CSpreadSheet m_HSteelDays, m_LossRate;
    CNVT_Edit m_MiscRate;

protected:
    void Exchange(CNVMDownBuga& t, const CNVCells& x) override;
};

class CNVMDownBugaDlg : public CNVEditorFrame {
public:
    CNVMDownBugaDlg(int initialPage, CWnd* parent);
};
