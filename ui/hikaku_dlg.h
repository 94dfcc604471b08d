// The module's main window, dialog 304 "概算工事費": the comparison table of
// every pile with its costs, the view of all rows or of the print targets,
// the print-target and sort commands, recalculation, printing on the forms
// of the pile kind, export to the word processor, copying the table, help
// and the version box. It runs the conditions wizard before its first
// calculation; dialogs opened from it reach the document through m_pDoc.
#pragma once

#include <memory>
#include <string>

#include "platform/gui/controls.h"
#include "ui/core/hikaku_rules.h"
#include "ui/hikaku_ids.h"
#include "ui/base/nv_base_dlg.h"

class CNVMoneyWork;
class CNVUtiwakeDlg;

namespace hikaku {
inline constexpr const char* kNoDataText = "データがないため印刷できません";
inline constexpr const char* kTankaLabelPrefix = "現在選択中の単価 ： ";
inline constexpr const char* kHelpFileName = "MAVOHELP.chm";

inline UINT SortModeToMenuID(int mode) { return kCmdSortFirst + UINT(mode); }

// The comparison table's form of a pile kind (0-4) and part (0 head, 1 data
// row, 2 end, 3 head of a following page); empty for any other.
std::string PrintFormName(int pileKind, int part);
}  // namespace hikaku

class CNVHikakuDlg : public NVBaseDlg {
public:
    explicit CNVHikakuDlg(CWnd* parent = nullptr);
    ~CNVHikakuDlg() override;

    // The run: the conditions wizard first; cancelled, the dialog ends at
    // once (as with its end button) without a window, a calculation or
    // anything read back. Otherwise the window runs modally.
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Data hooks: a refill (with a new calculation unless m_bNoRecalc), the
    // fill of the table, the menu state and the print flags read back.
    void OnUpdateView() override;
    void SetData() override;
    void GetData() override;
    void OnCalculate() override;

    // Printing and export of the comparison table.
    void OnFilePrint() override;
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override;
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    void OnDraw(CDC* dc) override;
    void BuildPrintPages();
    void SetPrintHeaderTexts();
    void AddPrintForm(int part);
    // The forms of the pile kind that a print or export run uses.
    std::vector<std::string> PrintFormNames() const;
    void OnWordOutput();
    void OnCopyTable();

    void SetupGridColumns(int pileKind);
    // The conditions wizard: IDOK or IDCANCEL.
    virtual int RunJoukenSheet();
    // Lets the user choose the unit-price set; TRUE when a set was chosen
    // with OK (the profile and the document then name it).
    BOOL SelectTankaFolder();
    void CheckSortMenu();
    void SetAllPrintFlags(BOOL on);
    void SetPrintFlagsByStrength(int flag400, int flag490, int flag520, int flag570);
    void SetPrintFlagsByRows(int from, int to);

    // Grid events of the table.
    void OnGridClick(long col, long row);
    void OnGridLeaveCell(long col, long row, long newCol, long newRow, BOOL* cancel);
    void OnGridDblClick(long col, long row);

    // Commands.
    void OnExit();
    void OnUtiwake();
    void OnJouken();
    void OnTankaHensyu();
    void OnTankaKirikae();
    void OnProductivityEditor(UINT id);
    void OnSortOrder(UINT id);
    void OnNarabekae();
    void OnInsatuTaisyou();
    void OnPrintAllOn();
    void OnPrintAllOff();
    void OnPrintByStrength();
    void OnPrintByRows();
    void OnViewMode();
    void OnHelpContents();
    void OnAbout();

    std::string m_strKindText;
    int m_nView = kViewAllRows;
    CSpreadSheet m_Grid;
    CT_Label m_Label;
    // The view of the last save exchange, that is the view in which the
    // table was last filled.
    int m_nSavedView = kViewAllRows;
    int m_bNoRecalc = 0;
    int m_bKeepGrid = 0;
    CNVMoneyWork* m_pDoc = nullptr;
    // The breakdown dialog, run for each breakdown request.
    std::unique_ptr<CNVUtiwakeDlg> m_pUtiwakeDlg;

    // Print-flag toggling by clicks (its m_nLastRow is the table row of the
    // last click).
    CNVPrintFlagClicks m_Clicks;

private:
    // A fill without a pile count change: rewrites what the flags say.
    void Refill();
    void UpdateTankaLabel();
    int PileCount() const;

    // TRUE once the table has been filled: only a filled table is read back.
    BOOL m_bFilled = FALSE;
    // TRUE during a print or export run whose engine serves its OnBeginPrinting.
    BOOL m_bRunPrepared = FALSE;
};
