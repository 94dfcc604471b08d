// Printing, export to the word processor and copying of the comparison
// table.
#include <string>

#include "data/module_path.h"
#include "platform/gui/form_engine.h"
#include "ui/form_print.h"
#include "ui/hikaku_dlg.h"
#include "ui/utiwake_dlg.h"

using namespace hikaku;

void CNVHikakuDlg::OnFilePrint() {
    if (PileCount() == 0) {
        MessageBox(kNoDataText, nullptr, MB_OK);
        return;
    }
    form_print::RunPrint(*this, m_bRunPrepared, PrintFormNames());
}

BOOL CNVHikakuDlg::OnPreparePrinting(CPrintInfo* info) { return form_print::PreparePrinting(*this, info); }

void CNVHikakuDlg::OnPrepareDC(CDC* dc, CPrintInfo* info) { form_print::PrepareDC(*this, dc, info); }

void CNVHikakuDlg::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
    form_print::BeginPrinting(*this, m_bRunPrepared, dc, info, [this] { BuildPrintPages(); });
}

void CNVHikakuDlg::OnEndPrinting(CDC* dc, CPrintInfo* info) { form_print::EndPrinting(*this, dc, info); }

void CNVHikakuDlg::OnPrint(CDC* dc, CPrintInfo* info) { form_print::Print(*this, dc, info); }

void CNVHikakuDlg::OnDraw(CDC*) {}

void CNVHikakuDlg::OnWordOutput() { form_print::RunExport(*this, m_bRunPrepared, PrintFormNames()); }

void CNVHikakuDlg::SetPrintHeaderTexts() {
    std::vector<std::string>& texts = m_pDoc->m_arrPrintText;
    texts.resize(kPrintTextCount);
    texts[0] = m_pDoc->GetGenbaName();
    texts[1] = m_pDoc->GetSokusenName();
    texts[2] = m_pDoc->GetBikou();
    texts[7] = m_pDoc->GetMemo();
}

std::string hikaku::PrintFormName(int pileKind, int part) {
    static const char* const kForms[5] = {"Hikaku1K", "Hikaku1H", "HikakuKH", "Hikaku2K", "HikakuTC"};
    static const char* const kParts[4] = {"Head", "Data", "End", "HeadNext"};
    if (!IsPileKind(pileKind) || part < 0 || part > 3) return {};
    return std::string(kForms[pileKind]) + kParts[part] + ".gfm";
}

std::vector<std::string> CNVHikakuDlg::PrintFormNames() const {
    std::vector<std::string> names;
    for (int part = 0; part < 4; ++part) {
        std::string name = PrintFormName(m_pDoc ? m_pDoc->GetPileKind() : -1, part);
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

void CNVHikakuDlg::AddPrintForm(int part) {
    const std::string name = PrintFormName(m_pDoc ? m_pDoc->GetPileKind() : -1, part);
    if (!m_pInsAll || name.empty()) return;
    m_pInsAll->SetPage(CNVModulePath().MakeDataPath(name), 1, "");
}

void CNVHikakuDlg::BuildPrintPages() {
    if (!m_pDoc || !m_pInsAll) return;
    SetPrintHeaderTexts();
    std::vector<std::string>& texts = m_pDoc->m_arrPrintText;
    m_pInsAll->SetSpace(800, 720);
    m_pInsAll->SetStart(&texts, "");
    int page = 1;
    texts[kPrintEntryPage] = std::to_string(page);
    AddPrintForm(0);
    const int perPage = PrintRowsPerPage(m_pDoc->GetPileKind());
    int rows = 1;
    const int piles = PileCount();
    for (int i = 0; i < piles; ++i) {
        const CNVPileData* pile = PileOfDisplayRow(*m_pDoc, i);
        const CNVCostBreakdown* bd = m_pDoc->GetSortedBreakdown(i);
        if (!pile || !bd || pile->m_bPrint == 0) continue;
        if (rows > perPage) {
            AddPrintForm(2);
            m_pInsAll->SetReturn();
            texts[kPrintEntryPage] = std::to_string(++page);
            AddPrintForm(3);
            rows = 1;
        }
        SetPrintRowTexts(*m_pDoc, *pile, *bd, texts);
        AddPrintForm(1);
        ++rows;
    }
    AddPrintForm(2);
    m_pInsAll->SetEnd();
}

void CNVHikakuDlg::OnCopyTable() { utiwake::CopyWholeTable(m_Grid); }
