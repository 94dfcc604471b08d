#include "ui/form_print.h"

#include <memory>

#include "platform/gui/form_engine.h"

namespace form_print {

void PrepareDC(NVBaseDlg& dlg, CDC* dc, CPrintInfo* info) {
    dc->SetMapMode(MM_TWIPS);
    dlg.NVBaseDlg::OnPrepareDC(dc, info);
    if (!info || !dc->IsPrinting() || !dlg.m_pInsAll) return;
    DEVMODE* mode = info->m_pPD->GetDevMode();
    dlg.m_pInsAll->SetDrawPaper(mode, info->m_nCurPage);
    dc->ResetDC(mode);
    dc->SetMapMode(MM_TWIPS);
}

void BeginPrinting(NVBaseDlg& dlg, BOOL exportRun, CDC*, CPrintInfo* info, const std::function<void()>& build) {
    if (!exportRun || !dlg.m_pInsAll) {
        delete dlg.m_pInsAll;
        dlg.m_pInsAll = new CInsAll3;
    }
    if (!dlg.m_pInsAll->BeginPrinting()) return;
    build();
    if (info) info->SetMaxPage(UINT(dlg.m_pInsAll->m_nPageCount));
}

void EndPrinting(NVBaseDlg& dlg, CDC*, CPrintInfo*) {
    if (!dlg.m_pInsAll) return;
    dlg.m_pInsAll->EndPrinting();
    delete dlg.m_pInsAll;
    dlg.m_pInsAll = nullptr;
}

void Print(NVBaseDlg& dlg, CDC* dc, CPrintInfo* info) {
    if (!dlg.m_pInsAll || !info) return;
    dlg.m_pInsAll->DrawPage(dc, info->m_nCurPage, info->m_nCurPage);
    dlg.m_pInsAll->OnPrintEnd(dc);
}

namespace {

// Releases the export run's engine on every way out.
class ExportRun {
public:
    ExportRun(NVBaseDlg& dlg, BOOL& flag) : m_dlg(dlg), m_flag(flag) {
        delete m_dlg.m_pInsAll;
        m_dlg.m_pInsAll = new CInsAll3;
        m_dlg.m_pInsAll->SetOutputToWord(1);
        m_flag = TRUE;
    }
    ~ExportRun() {
        delete m_dlg.m_pInsAll;
        m_dlg.m_pInsAll = nullptr;
        m_flag = FALSE;
    }
    ExportRun(const ExportRun&) = delete;
    ExportRun& operator=(const ExportRun&) = delete;

private:
    NVBaseDlg& m_dlg;
    BOOL& m_flag;
};

}  // namespace

void RunExport(NVBaseDlg& dlg, BOOL& exportRun) {
    auto info = std::make_unique<CPrintInfo>();
    info->m_bPreview = TRUE;  // no print dialog
    ExportRun run(dlg, exportRun);
    platform::gui::MemoryDevice memory;
    CDC dc(&memory, FALSE);
    info->m_pPD->m_pExternal = &memory;
    if (!dlg.OnPreparePrinting(info.get())) return;
    dlg.OnBeginPrinting(&dc, info.get());
    for (UINT page = info->GetFromPage(); page <= info->GetMaxPage() && dlg.m_pInsAll && dlg.m_pInsAll->IsContinue();
         ++page) {
        dlg.OnPrepareDC(&dc, info.get());
        info->m_nCurPage = page;
        dlg.OnPrint(&dc, info.get());
    }
    dlg.OnEndPrinting(&dc, info.get());
}

}  // namespace form_print
