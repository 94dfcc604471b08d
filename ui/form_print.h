// The form-engine side of a dialog's print run and its export to the word
// processor, the same in every dialog that prints a table on forms: the
// dialog builds its pages, these hooks run the engine held in m_pInsAll.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/base/nv_base_dlg.h"

namespace form_print {

// The base preparation of a print run; in a prepared run the pages are laid
// out first, so that the print dialog offers the document's first to last
// page (the engine is ready again for the run's own layout).
BOOL PreparePrinting(NVBaseDlg& dlg, CPrintInfo* info);
// Twips; the base preparation; on a printer, the page's paper from the engine.
void PrepareDC(NVBaseDlg& dlg, CDC* dc, CPrintInfo* info);
// A run without a prepared engine (runPrepared FALSE) makes one of its own;
// a prepared run's engine serves its run. When the engine can lay pages out,
// build() adds them and the run's last page is the engine's page count.
void BeginPrinting(NVBaseDlg& dlg, BOOL runPrepared, CDC* dc, CPrintInfo* info, const std::function<void()>& build);
// Ends the engine's run and releases it.
void EndPrinting(NVBaseDlg& dlg, CDC* dc, CPrintInfo* info);
// Draws the current page.
void Print(NVBaseDlg& dlg, CDC* dc, CPrintInfo* info);

// The message of a run that stops because a form cannot be used.
std::string FormFailedMessage(const std::string& path, const std::string& reason, bool exportRun);

// The print command: the run's engine is made and every form of the data
// folder that the run needs (file names) is read before the print dialog;
// a form that cannot be used is reported (FormFailedMessage) and nothing is
// printed. Then the dialog's print run with that engine.
void RunPrint(NVBaseDlg& dlg, BOOL& runPrepared, const std::vector<std::string>& forms);
// The export run: the forms are read first as for printing; then the
// dialog's print hooks on a memory context with an engine that writes to
// the word processor. Every way out releases the engine, so a later print
// never reaches the word processor.
void RunExport(NVBaseDlg& dlg, BOOL& runPrepared, const std::vector<std::string>& forms);

}  // namespace form_print
