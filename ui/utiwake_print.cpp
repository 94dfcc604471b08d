// Printing and export of the breakdown, and the printed table that it
// shares with the work-unit-price sheet.
#include <string>
#include <vector>

#include "data/module_path.h"
#include "data/numbers.h"
#include "engine/money_work.h"
#include "platform/core/rounding.h"
#include "platform/gui/form_engine.h"
#include "ui/form_print.h"
#include "ui/utiwake_dlg.h"

namespace utiwake {

namespace {

// Counts breakdown rows only. The total row is added without a check against it, so a page with 13
// rows carries 14 data forms and the form layout must leave room for that.
constexpr int kRowsPerPage = 13;

void AddForm(CInsAll3& engine, const char* name) { engine.SetPage(CNVModulePath().MakeDataPath(name), 1, ""); }

std::string PriceColumn(int value, int noPrice, int before) {
    return AdjustPointStr(FormatIntComma(value, noPrice, 1.0), before, 0);
}

constexpr const char* kHeadForm = "SekisanHead.gfm";
constexpr const char* kEndForm = "SekisanEnd.gfm";

}  // namespace

// Names each form that LayOutTable can place, for both printing and export. A form newly added
// there belongs in this list as well.
std::vector<std::string> FormNames(const TableForms& forms) {
    return {forms.top, forms.nextTop, kHeadForm, forms.data, kEndForm};
}

// Clears every slot before filling the fixed ones, so page number, total and title have to be set
// after this call. The count must be at least 16, because slot 15 is written.
void SetHeaderTexts(CNVMoneyWork& doc, int count) {
    std::vector<std::string>& texts = doc.m_arrPrintText;
    texts.assign(std::size_t(count), "");
    texts[0] = doc.GetGenbaName();
    texts[1] = doc.GetSokusenName();
    texts[2] = doc.GetBikou();
    texts[15] = doc.GetMemo();
}

// Expects the engine to be started on this same texts vector, with slots 3 and 4 already filled.
// Slots 5 to 11 are reused for each row, so they are set before that row's form is added. SetEnd
// closes the run here, and nothing may be added afterwards.
void LayOutTable(CInsAll3& engine, std::vector<std::string>& texts, const TableForms& forms,
                 const std::vector<const CNVUtiwakeItem*>& rows, const std::string& total, int noPrice,
                 double noQuantity) {
    AddForm(engine, forms.top);
    AddForm(engine, kHeadForm);
    int page = 1, onPage = 0;
    for (const CNVUtiwakeItem* item : rows) {
        // Tested before a row is placed, so exactly 13 rows stay on one page and the 14th opens
        // page 2. With 27 rows the pages hold 13, 13 and 1.
        if (onPage >= kRowsPerPage) {
            AddForm(engine, kEndForm);
            engine.SetReturn();
            // The new number has to be in its slot before the top form of the next page is added.
            texts[3] = std::to_string(++page);
            AddForm(engine, forms.nextTop);
            AddForm(engine, kHeadForm);
            onPage = 0;
        }
        texts[5] = item->m_strName;
        texts[6] = item->m_strSpec;
        texts[7] = item->m_strUnit;
        texts[8] = AdjustPointNumBlank(item->m_dQuantity, forms.quantityBefore, forms.quantityAfter, noQuantity);
        texts[9] = PriceColumn(item->m_nUnitPrice, noPrice, 10);
        texts[10] = PriceColumn(item->m_nAmount, noPrice, 11);
        texts[11] = item->m_strRemark;
        AddForm(engine, forms.data);
        ++onPage;
    }
    AddForm(engine, kEndForm);
    texts[5] = kPrintTotalLabel;
    // These slots still hold the last row's values, which would otherwise appear in the total row.
    for (int e : {6, 7, 8, 9, 11}) texts[e].clear();
    texts[10] = total;
    AddForm(engine, forms.data);
    AddForm(engine, kEndForm);
    engine.SetEnd();
}

}  // namespace utiwake

using namespace utiwake;

void CNVUtiwakeDlg::OnFilePrint() {
    if (!GetBreakdown()) {
        MessageBox(kNoDataText, nullptr, MB_OK);
        return;
    }
    form_print::RunPrint(*this, m_bRunPrepared, FormNames(kBreakdownForms));
}

void CNVUtiwakeDlg::OnPrepareDC(CDC* dc, CPrintInfo* info) { form_print::PrepareDC(*this, dc, info); }

BOOL CNVUtiwakeDlg::OnPreparePrinting(CPrintInfo* info) { return form_print::PreparePrinting(*this, info); }

void CNVUtiwakeDlg::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
    form_print::BeginPrinting(*this, m_bRunPrepared, dc, info, [this] { BuildPrintPages(); });
}

void CNVUtiwakeDlg::OnEndPrinting(CDC* dc, CPrintInfo* info) { form_print::EndPrinting(*this, dc, info); }

void CNVUtiwakeDlg::OnPrint(CDC* dc, CPrintInfo* info) { form_print::Print(*this, dc, info); }

void CNVUtiwakeDlg::OnWordOutput() { form_print::RunExport(*this, m_bRunPrepared, FormNames(kBreakdownForms)); }

// The highest slot that BuildPrintPages uses is 17, hence 18 texts.
void CNVUtiwakeDlg::SetPrintHeaderTexts() { SetHeaderTexts(*GetDocument(), 18); }

void CNVUtiwakeDlg::BuildPrintPages() {
    const CNVCostBreakdown* bd = GetBreakdown();
    // An export of a row without a breakdown gives an empty table.
    CNVMoneyWork* doc = GetDocument();
    if (!doc || !m_pInsAll) return;
    SetPrintHeaderTexts();
    std::vector<std::string>& texts = doc->m_arrPrintText;
    const int noPrice = doc->m_Kani.m_nNoPrice;
    m_pInsAll->SetSpace(1200, 720);
    m_pInsAll->SetStart(&texts, "");
    // Without a breakdown the value passed equals the no-price marker, so the total is formatted
    // as a missing price and not as an amount of 0.
    const std::string total = AdjustPointStr(FormatIntComma(bd ? bd->m_nCostPerPile : noPrice, noPrice, 1.0), 13, 0);
    texts[3] = "1";
    texts[4] = total;
    texts[14] = "(杭1本当り)";
    texts[17] = bd ? bd->m_strTitle : std::string();
    // Every line but the closing total line, whose place the total row takes.
    std::vector<const CNVUtiwakeItem*> rows;
    // With five entries, rows 0 to 3 are taken. A null breakdown ends the loop at once.
    for (int j = 0; bd && j < bd->GetSize() - 1; ++j) rows.push_back(bd->GetAt(j));
    LayOutTable(*m_pInsAll, texts, kBreakdownForms, rows, total, noPrice, doc->m_Kani.m_dNoQuantity);
}
