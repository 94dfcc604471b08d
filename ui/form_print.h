// The form-engine side of a dialog's print run and its export to the word
// processor, the same in every dialog that prints a table on forms: the
// dialog builds its pages, these hooks run the engine held in m_pInsAll.
#pragma once

#include <functional>

#include "ui/nv_base_dlg.h"

namespace form_print {

// Twips; the base preparation; on a printer, the page's paper from the engine.
void PrepareDC(NVBaseDlg& dlg, CDC* dc, CPrintInfo* info);
// A print run makes an engine of its own; an export run's engine serves its
// run. When the engine can lay pages out, build() adds them and the run's
// last page is the engine's page count.
void BeginPrinting(NVBaseDlg& dlg, BOOL exportRun, CDC* dc, CPrintInfo* info, const std::function<void()>& build);
// Ends the engine's run and releases it.
void EndPrinting(NVBaseDlg& dlg, CDC* dc, CPrintInfo* info);
// Draws the current page.
void Print(NVBaseDlg& dlg, CDC* dc, CPrintInfo* info);
// The export run: the dialog's print hooks on a memory context with an
// engine that writes to the word processor. Every way out releases the
// engine, so a later print never reaches the word processor.
void RunExport(NVBaseDlg& dlg, BOOL& exportRun);

}  // namespace form_print
