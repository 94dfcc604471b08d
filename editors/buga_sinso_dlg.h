// The productivity editor of the ministry's deep-foundation method (dialog
// 426): excavation and earth retaining over three pages (SKussaku14.bgk),
// grouting (SGraut14.bgk) and the assembly of the working equipment
// (SKumitate14.bgk). Each page loads through read-only tables and saves
// through writable ones when the editor closes with OK, in page order; the
// three excavation pages each load the file as the one before left it. The
// excavation table keeps its sundries rate as a fraction (shown in percent),
// the other two in percent.
#pragma once

#include "data/buga_sgraut14.h"
#include "data/buga_skumitate14.h"
#include "data/buga_skussaku14.h"
#include "editors/buga_page.h"
#include "editors/nv_editor_frame.h"

// Page 428: crews by method class, soil coefficients, days of method A.
class CNVSKussakuBuga1Dlg : public CNVBugaTablePage<CNVSKussakuBuga> {
public:
    explicit CNVSKussakuBuga1Dlg(CWnd* parent);
    BOOL OnInitDialog() override;

    CSpreadSheet m_Crew, m_SoilCoef, m_DaysA;

protected:
    void Exchange(CNVSKussakuBuga& t, const CNVCells& x) override;
};

// Page 429: days of methods B and C.
class CNVSKussakuBuga2Dlg : public CNVBugaTablePage<CNVSKussakuBuga> {
public:
    explicit CNVSKussakuBuga2Dlg(CWnd* parent);
    BOOL OnInitDialog() override;

    CSpreadSheet m_DaysB, m_DaysC;

protected:
    void Exchange(CNVSKussakuBuga& t, const CNVCells& x) override;
};

// Page 430: sundries rate, in-pile scaffolding area (not range-checked).
class CNVSKussakuBuga3Dlg : public CNVBugaTablePage<CNVSKussakuBuga> {
public:
    explicit CNVSKussakuBuga3Dlg(CWnd* parent);
    BOOL OnInitDialog() override;

    CNVT_Edit m_MiscRate;
    CSpreadSheet m_ScaffoldArea;

protected:
    void Exchange(CNVSKussakuBuga& t, const CNVCells& x) override;
};

// Page 332: grout injection per 10 m3.
class CNVSGrautBugaDlg : public CNVBugaTablePage<CNVSGrautBuga> {
public:
    explicit CNVSGrautBugaDlg(CWnd* parent);
    BOOL OnInitDialog() override;

    CSpreadSheet m_Grid;

protected:
    void Exchange(CNVSGrautBuga& t, const CNVCells& x) override;
};

// Page 325: assembly and dismantling per pile.
class CNVSKumitateBugaDlg : public CNVBugaTablePage<CNVSKumitateBuga> {
public:
    explicit CNVSKumitateBugaDlg(CWnd* parent);
    BOOL OnInitDialog() override;

    CSpreadSheet m_Grid;

protected:
    void Exchange(CNVSKumitateBuga& t, const CNVCells& x) override;
};

class CNVSinsoBugaDlg : public CNVEditorFrame {
public:
    CNVSinsoBugaDlg(int initialPage, CWnd* parent);
    // Remembers the focus at a key press; keys other than Enter, Esc and F1
    // without Alt go to the dialog's own processing (so the arrows reach a
    // grid), the rest to the base dialog.
    BOOL PreTranslateMessage(MSG* pMsg) override;
};
