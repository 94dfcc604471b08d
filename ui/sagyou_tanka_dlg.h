// Dialog 328 "作業単価": the work-unit-price detail sheet of one cost line of
// the pile that the breakdown dialog shows: the sheet's rows, its total and
// the unit it refers to, under the line's name, specification and remark;
// printing, export and copying of the sheet. Built on the stack of the
// breakdown dialog, which is its parent and gives it the document.
#pragma once

#include <string>

#include "platform/gui/controls.h"
#include "ui/base/nv_base_dlg.h"
#include "ui/utiwake_ids.h"

class CNVMoneyWork;
class CNVBreakdownLine;

class CNVSagyouTankaDlg : public NVBaseDlg {
public:
    explicit CNVSagyouTankaDlg(CWnd* parent);
    ~CNVSagyouTankaDlg() override = default;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void SetData() override;
    void GetData() override {}

    void OnFilePrint() override;
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override;
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    void OnDraw(CDC*) override {}
    void SetPrintHeaderTexts();
    void BuildPrintPages();
    void OnWordOutput();
    void OnCopyTable();

    // The document of the breakdown dialog that opened this one.
    CNVMoneyWork* GetDocument() const;
    // Line m_nLine of the breakdown shown by the parent (null when none).
    CNVBreakdownLine* GetLine() const;

    CSpreadSheet m_Grid;
    std::string m_strLineRemark;
    std::string m_strLineSpec;
    std::string m_strLineName;
    std::string m_strTotal;
    std::string m_strCaption;
    int m_nLine = 0;

private:
    // TRUE during a print or export run whose engine serves its OnBeginPrinting.
    BOOL m_bRunPrepared = FALSE;
};
