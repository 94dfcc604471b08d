// Recording stand-ins of the seams, for tests: message boxes answered from a
// script, modal runs driven by scripts, a print dialog and printer that
// record what a print run does, and a desktop that records help and opened
// files. RecordingSeams installs all four for one test and puts the
// production ones back when it goes.
#pragma once

#include <QImage>
#include <QPainter>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/print.h"
#include "platform/gui/seams.h"

namespace platform::gui {

class RecordingMessageBoxes : public MessageBoxSeam {
public:
    struct Call {
        std::string text, caption;
        UINT type;
    };
    int Show(QWidget* owner, const std::string& text, const std::string& caption, UINT type) override;
    // Answers in order; without one, the first button's answer (IDOK, IDYES...).
    std::deque<int> answers;
    // Each box takes the focus while it is up and hands it back as a real
    // one does (to the control that held it, or to the window's first
    // control when that one has gone).
    bool takesFocus = false;
    // Runs while each box is up, after it has taken the focus: what the
    // desktop does meanwhile (where the focus lands when the box goes).
    std::function<void()> whileShown;
    std::vector<Call> calls;
};

// Each DoModal takes the next script: the script runs with the dialog's
// window created, initialised and shown, and drives it through its controls;
// a dialog that the script leaves running ends with IDCANCEL, and one
// without a script ends at once with IDCANCEL (recorded in `unscripted`).
class ScriptedModal : public ModalSeam {
public:
    using Script = std::function<void(CDialog&)>;
    // templateId 0 takes any dialog; another id that does not match the
    // dialog is recorded in `mismatches` and the dialog is cancelled.
    void Push(UINT templateId, Script script);
    void RunModalLoop(CDialog& dialog) override;
    std::vector<UINT> runs;  // template ids in the order they ran
    std::vector<UINT> unscripted;
    std::vector<UINT> mismatches;

private:
    std::deque<std::pair<UINT, Script>> m_scripts;
};

// A printer that records the calls of a print run and draws on an image.
class FakePrintDevice : public PrintDevice {
public:
    int StartDoc(const DOCINFO& info) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    int AbortDoc() override;
    int GetDeviceCaps(int index) const override;
    void ResetDC(const DEVMODE& mode) override;
    QPainter* Painter() override;

    bool failStartDoc = false;
    int failStartPage = 0;  // the n-th StartPage fails (1-based; 0 none)
    int failEndPage = 0;
    bool failEndDoc = false;
    std::vector<std::string> events;  // "StartDoc", "StartPage", "EndPage", "EndDoc", "AbortDoc", "ResetDC"
    std::string docName;
    int pagesStarted = 0;
    int pagesEnded = 0;
    std::vector<QImage> pages;  // the drawing of every page ended

private:
    std::unique_ptr<QPainter> m_painter;
    QImage m_image;
};

class RecordingPrinting : public PrintSeam {
public:
    int RunPrintDialog(QWidget* owner, CPrintDialog& data) override;
    std::unique_ptr<PrintDevice> DefaultPrinter() override;
    bool AskPrintFile(QWidget* owner, std::string& path) override;

    // The answer of the print dialog and the pages chosen (0: all pages).
    int answer = IDOK;
    UINT fromPage = 0, toPage = 0;
    bool printToFile = false;
    std::string printFile;
    bool hasDefaultPrinter = true;
    // Makes the device of a run; by default a FakePrintDevice, the last one
    // in `device`. The devices stay here after their run, for the test to read.
    std::function<std::unique_ptr<PrintDevice>()> makeDevice;
    FakePrintDevice* device = nullptr;
    std::vector<std::unique_ptr<PrintDevice>> devices;
    int dialogs = 0;
    DWORD lastFlags = 0;
    UINT lastMinPage = 0, lastMaxPage = 0;
    UINT lastPresetFrom = 0, lastPresetTo = 0;  // From and To as the dialog opened

private:
    std::unique_ptr<PrintDevice> Make();
};

class RecordingDesktop : public DesktopSeam {
public:
    struct Help {
        std::string file;
        unsigned long context;
    };
    bool ShowHelp(const std::string& helpFile, unsigned long context) override {
        help.push_back({helpFile, context});
        return helpResult;
    }
    bool OpenFile(const std::string& path) override {
        opened.push_back(path);
        return openResult;
    }
    // Records the path; with a trash folder, moves it there (as the desktop
    // would) and answers whether that worked; without one, answers trashResult.
    bool MoveToTrash(const std::string& path) override;
    std::vector<Help> help;
    bool helpResult = true;
    std::vector<std::string> opened;
    bool openResult = true;
    std::vector<std::string> trashed;
    std::string trashFolder;
    bool trashResult = true;
};

// Every control bound by an id that its window lacks, with the warning of
// the production seam; onMiss, when set, is told the message of each. The
// main of the window tests installs one for the whole run and fails the
// test in which a miss happens, so the count stays at zero.
class RecordingBindings : public BindingSeam {
public:
    struct Miss {
        UINT templateId;
        int controlId;
        std::string binding;
    };
    void Unbound(UINT templateId, int controlId, const char* binding) override;
    std::vector<Miss> misses;
    std::function<void(const std::string& message)> onMiss;
};

class RecordingSeams {
public:
    RecordingSeams();
    ~RecordingSeams();
    RecordingSeams(const RecordingSeams&) = delete;
    RecordingSeams& operator=(const RecordingSeams&) = delete;
    std::shared_ptr<RecordingMessageBoxes> messages;
    std::shared_ptr<ScriptedModal> modal;
    std::shared_ptr<RecordingPrinting> printing;
    std::shared_ptr<RecordingDesktop> desktop;
};

}  // namespace platform::gui
