// Dialog 327 "内訳表": the cost breakdown of the pile in one display row of
// the comparison table, one grid row per cost line, with the cost per pile
// and the title of the estimating standard. From it: the work-unit-price
// sheet of a line, the pile's time or days information, the steel-pipe
// prices by material; printing, export and copying of the table. The main
// dialog owns one object and runs it modally for each request; the dialog
// reaches the document through it and changes no data.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/controls.h"
#include "ui/base/nv_base_dlg.h"
#include "ui/utiwake_ids.h"

class CNVMoneyWork;
class CNVCostBreakdown;
class CNVPileInfo;
class CNVUtiwakeItem;
class CInsAll3;

namespace utiwake {
inline constexpr const char* kNoDataText = "データがないため印刷できません";
// The label of the total row of the printed tables.
inline constexpr const char* kPrintTotalLabel = "      合                計";

// The records of a display row, resolved through the document's display
// order as the comparison table shows them; null when there is none.
CNVCostBreakdown* BreakdownOfRow(const CNVMoneyWork* doc, int row);
CNVPileInfo* PileInfoOfRow(const CNVMoneyWork* doc, int row);

// Writes a cost line or a sheet row into grid row `row`: name,
// specification, unit, quantity with `decimals` decimals, unit price,
// amount, remark; missing values as empty cells.
void ShowItem(CSpreadSheet& grid, long row, const CNVUtiwakeItem& item, int decimals, int noPrice, double noQuantity);

// The document's print texts: `count` empty entries but for the site (0),
// the survey line (1), the remarks (2) and the memo (15).
void SetHeaderTexts(CNVMoneyWork& doc, int count);

// Copies the whole grid, header row and row-number column included, to the
// clipboard, and puts the grid's current column and selection mode back.
void CopyWholeTable(CSpreadSheet& grid);

// The printed table of the breakdown and of a work-unit-price sheet: the
// first page's top form and the heading, at most 13 rows a page (a page
// after the first starts with the next-page top form and the next page
// number in entry 3), the end form, then the total row and the end form.
// The caller has started the layout and set its header entries.
struct TableForms {
    const char* top;
    const char* nextTop;
    const char* data;
    int quantityBefore, quantityAfter;  // layout of the quantity column
};
inline constexpr TableForms kBreakdownForms{"UtiwakeTop.gfm", "UtiwakeNextTop.gfm", "SekisanData3.gfm", 8, 4};
inline constexpr TableForms kSheetForms{"STankaTop.gfm", "STankaNextTop.gfm", "SekisanData4.gfm", 10, 5};
// Every form that LayOutTable uses with these forms.
std::vector<std::string> FormNames(const TableForms& forms);
void LayOutTable(CInsAll3& engine, std::vector<std::string>& texts, const TableForms& forms,
                 const std::vector<const CNVUtiwakeItem*>& rows, const std::string& total, int noPrice,
                 double noQuantity);
}  // namespace utiwake

class CNVUtiwakeDlg : public NVBaseDlg {
public:
    explicit CNVUtiwakeDlg(CWnd* parent);
    ~CNVUtiwakeDlg() override = default;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void SetData() override;
    void GetData() override {}

    // Printing and export of the breakdown.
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

    // "作業単価(&S)..." is enabled for a line with a detail sheet of 1 to 20 rows.
    void UpdateButtons(long col, long row);
    void OnGridLeaveCell(long col, long row, long newCol, long newRow, BOOL* cancel);
    void OnWorkUnitPrice();
    void OnInfo();
    void OnSteelPipePrice();

    // The calculation document: that of the main dialog, the parent.
    CNVMoneyWork* GetDocument() const;
    // The breakdown shown (null when the row has none).
    CNVCostBreakdown* GetBreakdown() const;

    CSpreadSheet m_Grid;
    std::string m_strTotal;
    std::string m_strMethodTitle;
    int m_nSelRow = 0;
    int m_bGridKey = 0;

private:
    BOOL GridHasFocus() const;
    // TRUE during a print or export run whose engine serves its OnBeginPrinting.
    BOOL m_bRunPrepared = FALSE;
};
