// The productivity editor of the ministry's down-the-hole-hammer method
// (dialog 441, Down14.bgk), whose values come in pairs for the crane and the
// boring-machine ways of working: two pages, each loading through a
// read-only table and saving through a writable one when the editor closes
// with OK; every grid is range-checked when a cell is left. The sundries
// rate is shown in percent and kept as a fraction.
#pragma once

#include "data/buga_down14.h"
#include "editors/buga_page.h"
#include "editors/nv_editor_frame.h"

// Page 366: crews, soil and thickness factors, steel-pipe days.
class CNVDownSekou1Dlg : public CNVBugaTablePage<CNVDownBuga> {
public:
    explicit CNVDownSekou1Dlg(CWnd* parent);
    BOOL OnInitDialog() override;

    CSpreadSheet m_Crew, m_SoilFactor, m_Thickness, m_CranePipeDays, m_BoringPipeDays;

protected:
    void Exchange(CNVDownBuga& t, const CNVCells& x) override;
};

// Page 369: H-section days, loss rates, sundries rate.
class CNVDownSekou2Dlg : public CNVBugaTablePage<CNVDownBuga> {
public:
    explicit CNVDownSekou2Dlg(CWnd* parent);
    BOOL OnInitDialog() override;

    CSpreadSheet m_CraneHBeamDays, m_BoringHBeamDays;
    CNVT_Edit m_MortarFillLossRate, m_MortarLossRate, m_ConcreteLossRate, m_MiscRate;

protected:
    void Exchange(CNVDownBuga& t, const CNVCells& x) override;
};

class CNVDownBugaDlg : public CNVEditorFrame {
public:
    CNVDownBugaDlg(int initialPage, CWnd* parent);
};
