// The seams of the user interface: every place where the module meets the
// user or the desktop outside its own windows goes through one of these, so
// that a test can put a recording stand-in in its place
// (platform/gui/recording_seams.h). Each Set... with null restores the
// production implementation.
#pragma once

#include <memory>
#include <string>

#include "platform/gui/win_types.h"

class QWidget;
class CDialog;
class CPrintDialog;

namespace platform::gui {

class PrintDevice;

// Message boxes: the text, the caption (never empty: the host's name when
// the caller gives none) and the style; returns IDOK, IDYES, ...
class MessageBoxSeam {
public:
    virtual ~MessageBoxSeam() = default;
    virtual int Show(QWidget* owner, const std::string& text, const std::string& caption, UINT type) = 0;
};

// The modal loop of a dialog: called by DoModal once the window has been
// created, initialised and shown; returns when the dialog has ended
// (EndDialog). A dialog that is still running when it returns ends with
// IDCANCEL.
class ModalSeam {
public:
    virtual ~ModalSeam() = default;
    virtual void RunModalLoop(CDialog& dialog) = 0;
};

// The print dialog and the printers.
class PrintSeam {
public:
    virtual ~PrintSeam() = default;
    // Shows the print dialog for the data: on IDOK the data holds the chosen
    // pages, flags and the device of the chosen printer.
    virtual int RunPrintDialog(QWidget* owner, CPrintDialog& data) = 0;
    // The default printer's device; null when there is no printer.
    virtual std::unique_ptr<PrintDevice> DefaultPrinter() = 0;
    // Asks for the output file of a print to file; FALSE when cancelled.
    virtual bool AskPrintFile(QWidget* owner, std::string& path) = 0;
};

// The desktop: context help and opening a file with its default application.
// No shell command is ever built from these arguments.
class DesktopSeam {
public:
    virtual ~DesktopSeam() = default;
    // Context help: the help file and the context asked for. The desktop's
    // viewers take no context, so the production seam opens the file at its
    // start. FALSE when the file is missing or nothing opens it.
    virtual bool ShowHelp(const std::string& helpFile, unsigned long context) = 0;
    // Opens a file with the desktop's default application; FALSE on failure.
    virtual bool OpenFile(const std::string& path) = 0;
    // Moves a file or folder (with everything in it) to the desktop's trash
    // without asking; TRUE only when it is gone from its place and lies in
    // the trash.
    virtual bool MoveToTrash(const std::string& path) = 0;
};

// A dialog's code binding a control of its window by an id that the window
// lacks (DDX_..., the grids and edits of an editor page): a fault of the code
// or of the template, whose exchange then fails so that nothing is saved
// from a control that is not there. The production report is a warning
// naming the template and the control (UnboundMessage); the window tests
// record every report and fail on it (RecordingBindings).
class BindingSeam {
public:
    virtual ~BindingSeam() = default;
    virtual void Unbound(UINT templateId, int controlId, const char* binding) = 0;
};

// "dialog 313 has no control 1619 (DDX_Control)".
std::string UnboundMessage(UINT templateId, int controlId, const char* binding);

MessageBoxSeam& MessageBoxes();
void SetMessageBoxes(std::shared_ptr<MessageBoxSeam> seam);
ModalSeam& ModalLoop();
void SetModalLoop(std::shared_ptr<ModalSeam> seam);
PrintSeam& Printing();
void SetPrinting(std::shared_ptr<PrintSeam> seam);
DesktopSeam& Desktop();
void SetDesktop(std::shared_ptr<DesktopSeam> seam);
BindingSeam& Bindings();
// Returns the seam that was in place, for putting it back.
std::shared_ptr<BindingSeam> SetBindings(std::shared_ptr<BindingSeam> seam);

}  // namespace platform::gui
