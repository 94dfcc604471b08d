/*
 * Runs the form engine held in a dialog's m_pInsAll through a print or export run. RunPrint and
 * RunExport create the engine, load its forms and set the runPrepared flag; the dialog's print
 * hooks then lay out, draw and end the pages with that same engine. Without the flag,
 * BeginPrinting makes a fresh engine. Ownership stays with the raw pointer in the dialog, so
 * whoever deletes the engine must also clear the pointer or replace it at once.
 */
#include "ui/form_print.h"

#include <memory>

#include "data/module_path.h"
#include "platform/gui/form_engine.h"
#include "platform/gui/wnd.h"

namespace form_print {

BOOL PreparePrinting(NVBaseDlg& dlg, CPrintInfo* info) {
    if (info && !info->m_bPreview && !info->m_bDirect && dlg.m_pInsAll) {
        // A trial layout into a throwaway CPrintInfo finds the page count. The engine's own
        // EndPrinting closes it, since the hook of that name below would delete the engine and its
        // loaded forms.
        CPrintInfo layout;
        dlg.OnBeginPrinting(nullptr, &layout);
        if (dlg.m_pInsAll) dlg.m_pInsAll->EndPrinting();
        // 0xFFFF is the MFC default for an unset last page, so here it means that the trial
        // counted nothing.
        if (layout.GetMaxPage() >= info->GetMinPage() && layout.GetMaxPage() != 0xFFFF)
            info->SetMaxPage(layout.GetMaxPage());
    }
    // The qualified call runs the base version; a virtual call could lead back here through the
    // dialog's override.
    return dlg.NVBaseDlg::OnPreparePrinting(info);
}

void PrepareDC(NVBaseDlg& dlg, CDC* dc, CPrintInfo* info) {
    dc->SetMapMode(MM_TWIPS);
    dlg.NVBaseDlg::OnPrepareDC(dc, info);
    if (!info || !dc->IsPrinting() || !dlg.m_pInsAll) return;
    DEVMODE* mode = info->m_pPD->GetDevMode();
    // The paper depends on the page, so the device mode is updated and applied for the current
    // one. ResetDC can drop the mapping mode, hence the second SetMapMode.
    dlg.m_pInsAll->SetDrawPaper(mode, info->m_nCurPage);
    dc->ResetDC(mode);
    dc->SetMapMode(MM_TWIPS);
}

void BeginPrinting(NVBaseDlg& dlg, BOOL runPrepared, CDC*, CPrintInfo* info, const std::function<void()>& build) {
    // A prepared engine is kept because its forms are already loaded.
    if (!runPrepared || !dlg.m_pInsAll) {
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

std::string FormFailedMessage(const std::string& path, const std::string& reason, bool exportRun) {
    return std::string("様式ファイルを読み込めないため、") + (exportRun ? "Word出力" : "印刷") + "できません。\n" +
           path + "\n" + reason;
}

namespace {

// The engine of one print or export run, released on every way out.
class PreparedRun {
public:
    // The flag is a reference to the caller's variable: set here, it makes BeginPrinting keep this
    // engine until the destructor clears it.
    PreparedRun(NVBaseDlg& dlg, BOOL& flag, bool exportRun) : m_dlg(dlg), m_flag(flag), m_bExport(exportRun) {
        delete m_dlg.m_pInsAll;
        m_dlg.m_pInsAll = new CInsAll3;
        if (exportRun) m_dlg.m_pInsAll->SetOutputToWord(1);
        m_flag = TRUE;
    }
    ~PreparedRun() {
        // EndPrinting may have released the engine already; the pointer is then null and the
        // delete does nothing.
        delete m_dlg.m_pInsAll;
        m_dlg.m_pInsAll = nullptr;
        m_flag = FALSE;
    }
    PreparedRun(const PreparedRun&) = delete;
    PreparedRun& operator=(const PreparedRun&) = delete;

    // Reads the forms of the data folder; FALSE after the message.
    bool LoadForms(const std::vector<std::string>& names) {
        std::vector<std::string> paths;
        const CNVModulePath folder;
        for (const std::string& name : names) paths.push_back(folder.MakeDataPath(name));
        if (m_dlg.m_pInsAll->LoadForms(paths)) return true;
        const CInsAll3::FormFailure& f = m_dlg.m_pInsAll->FormError();
        AfxMessageBox(FormFailedMessage(f.path, f.reason, m_bExport), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }

private:
    NVBaseDlg& m_dlg;
    BOOL& m_flag;
    bool m_bExport;
};

}  // namespace

void RunPrint(NVBaseDlg& dlg, BOOL& runPrepared, const std::vector<std::string>& forms) {
    PreparedRun run(dlg, runPrepared, false);
    if (!run.LoadForms(forms)) return;
    dlg.NVBaseDlg::OnFilePrint();
}

void RunExport(NVBaseDlg& dlg, BOOL& runPrepared, const std::vector<std::string>& forms) {
    auto info = std::make_unique<CPrintInfo>();
    // The preview flag also makes PreparePrinting skip its trial layout.
    info->m_bPreview = TRUE;  // no print dialog
    PreparedRun run(dlg, runPrepared, true);
    if (!run.LoadForms(forms)) return;
    platform::gui::MemoryDevice memory;
    CDC dc(&memory, FALSE);
    info->m_pPD->m_pExternal = &memory;
    if (!dlg.OnPreparePrinting(info.get())) return;
    dlg.OnBeginPrinting(&dc, info.get());
    // The last page is known only after OnBeginPrinting has laid out the pages. The engine is
    // tested again on each turn, before it is asked whether to go on.
    for (UINT page = info->GetFromPage(); page <= info->GetMaxPage() && dlg.m_pInsAll && dlg.m_pInsAll->IsContinue();
         ++page) {
        dlg.OnPrepareDC(&dc, info.get());
        info->m_nCurPage = page;
        dlg.OnPrint(&dc, info.get());
    }
    dlg.OnEndPrinting(&dc, info.get());
}

}  // namespace form_print
