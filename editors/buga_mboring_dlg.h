// The productivity editor of the ministry's large-diameter boring-machine
// method (dialog 333, archive MBORING14.BUK). The frame loads the archive
// once into its master table; each page edits its own copy of the whole
// table, which follows every change of the page's cells and edits at once;
// OK takes each page's part of its copy into the master and writes the
// archive once. Cancel writes nothing. Cells are not range-checked here:
// only the grids' and edits' own types limit the input, and an emptied cell
// stores 0.0.
#pragma once

#include <memory>

#include "data/buga_mboring14.h"
#include "editors/buga_page.h"
#include "editors/nv_editor_frame.h"

// A page: its copy of the table, shown and read back by its controls.
class CNVMBoringPage : public CNVBugaPage {
public:
    CNVMBoringPage(UINT templateId, CWnd* parent);

    BOOL OnInitDialog() override;
    void SetData() override { Exchange(FALSE); }
    void GetData() override { Exchange(TRUE); }
    // GetData after every change of a cell or edit of the page.
    void OnGridChange() { GetData(); }
    void OnEditChange() { GetData(); }

    CNVMBoringBuga m_Table;

protected:
    // A control of the page, bound by the exchange (which moves no data);
    // the Change event of a grid and the change event of an edit: GetData.
    void Watch(int id, CSpreadSheet& grid);
    void Watch(int id, CT_Edit& edit);
    void DoDataExchange(CDataExchange* pDX) override;
    // The corner texts of the page's grids.
    virtual void SetCorners() = 0;
    // The page's cells and edits from (save FALSE) or into its copy.
    virtual void Exchange(BOOL save) = 0;

private:
    std::vector<std::pair<int, CWnd*>> m_controls;
};

// Page 320: crews, drilling days by soil, setup days.
class CNVMBoringSekou1Dlg : public CNVMBoringPage {
public:
    explicit CNVMBoringSekou1Dlg(CWnd* parent);
    CSpreadSheet m_Crew, m_DrillDays, m_SetupDays;

private:
    void SetCorners() override;
    void Exchange(BOOL save) override;
};

// Page 321: welding days, wall-thickness factors, sundries rate.
class CNVMBoringSekou2Dlg : public CNVMBoringPage {
public:
    explicit CNVMBoringSekou2Dlg(CWnd* parent);
    CSpreadSheet m_PipeWeld, m_HBeamWeld, m_Thickness;
    CT_Edit m_MiscRate;

private:
    void SetCorners() override;
    void Exchange(BOOL save) override;
};

// Page 322: filling days, mortar losses, loss rates.
class CNVMBoringNakazumeDlg : public CNVMBoringPage {
public:
    explicit CNVMBoringNakazumeDlg(CWnd* parent);
    CSpreadSheet m_HBeamFill, m_PipeFill, m_MortarLoss;
    CT_Edit m_HBeamMortarLossRate, m_MortarLossRate, m_ConcreteLoss;

private:
    void SetCorners() override;
    void Exchange(BOOL save) override;
};

// Page 323: bit wear rates.
class CNVMBoringSyoumouDlg : public CNVMBoringPage {
public:
    explicit CNVMBoringSyoumouDlg(CWnd* parent);
    CSpreadSheet m_BitWear;

private:
    void SetCorners() override;
    void Exchange(BOOL save) override;
};

class CNVMBoringBugaDlg : public CNVEditorFrame {
public:
    explicit CNVMBoringBugaDlg(CWnd* parent);
    ~CNVMBoringBugaDlg() override;

    // Each page's part into the master, then the archive written once. When
    // the archive cannot be written the user is told and the editor stays
    // open, so that the changes are not lost unnoticed.
    void OnOK() override;

    std::unique_ptr<CNVMBoringBuga> m_pMaster;

protected:
    // The master loaded, every page's copy filled from it.
    void BeforeCreatePages() override;
};
