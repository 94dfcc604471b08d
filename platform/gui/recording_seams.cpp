#include "platform/gui/recording_seams.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <filesystem>

#include "platform/gui/dialog.h"

namespace platform::gui {

namespace {

// What a real message box does to the focus of the window it stands over:
// its button takes the focus while it is up, and when it goes the window
// gives the focus back to the control that held it, or, when that control
// has gone (a closed cell editor), to its first control.
void TakeFocusLikeABox(QWidget* owner) {
    // The owner may be any child widget; the focus is handled for its top-level window. Without a
    // visible window nothing happens.
    QWidget* window = owner ? owner->window() : nullptr;
    if (!window || !window->isVisible()) return;
    // A QPointer turns null when its widget is destroyed, so the test below is valid even if the
    // events processed meanwhile delete the control.
    QPointer<QWidget> had = QApplication::focusWidget();
    {
        // The inner block destroys the button before the focus is handed back; otherwise it would
        // still be a visible child of the window in the search below.
        QPushButton box(window);
        box.show();
        box.setFocus(Qt::ActiveWindowFocusReason);
        QCoreApplication::processEvents();
    }
    if (had && had->isVisible() && had->isEnabled()) {
        had->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    // The focus chain is a ring, so coming back to the window ends the search. If no control
    // qualifies, the focus stays where Qt left it.
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && window->isAncestorOf(w)) {
            w->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
}

}  // namespace

int RecordingMessageBoxes::Show(QWidget* owner, const std::string& text, const std::string& caption, UINT type) {
    // The call is logged before the hook runs, so whileShown finds the current box as the last
    // entry of calls. The hook runs after the focus handling, so a focus it sets is not
    // overwritten here.
    calls.push_back({text, caption, type});
    if (takesFocus) TakeFocusLikeABox(owner);
    if (whileShown) whileShown();
    // A scripted answer is returned without a check against the buttons of the type. With answers
    // holding only IDNO, two MB_YESNO boxes return IDNO and then IDYES.
    if (!answers.empty()) {
        int a = answers.front();
        answers.pop_front();
        return a;
    }
    // The mask drops the icon and default-button bits: MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2
    // still gives IDYES.
    switch (type & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL: return IDYES;
    case MB_RETRYCANCEL: return IDRETRY;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    default: return IDOK;
    }
}

void ScriptedModal::Push(UINT templateId, Script script) { m_scripts.emplace_back(templateId, std::move(script)); }

void ScriptedModal::RunModalLoop(CDialog& dialog) {
    // Logged before the scripts are looked at, so runs also holds the dialogs that end up in
    // unscripted or mismatches.
    runs.push_back(dialog.GetTemplateID());
    // Let the window appear and become active, as the user would see it.
    if (QWidget* w = dialog.GetSafeHwnd()) {
        // Events are processed at least once, then until the window is active or about 500 ms have
        // passed. The script runs in either case, so a platform that never activates the window
        // only costs the wait.
        QElapsedTimer t;
        t.start();
        do {
            QCoreApplication::processEvents();
        } while (QApplication::activeWindow() != w->window() && t.elapsed() < 500);
    }
    if (m_scripts.empty()) {
        unscripted.push_back(dialog.GetTemplateID());
        dialog.EndDialog(IDCANCEL);
        return;
    }
    // The script leaves the queue before it runs, because it may open another dialog, which
    // re-enters this method and must find its own script at the front. A mismatch uses the script
    // up too: with scripts for 10 and 20, opening dialog 20 first drops the script for 10 and
    // cancels, and the script for 20 waits for the next dialog.
    auto [id, script] = std::move(m_scripts.front());
    m_scripts.pop_front();
    if (id != 0 && id != dialog.GetTemplateID()) {
        mismatches.push_back(dialog.GetTemplateID());
        dialog.EndDialog(IDCANCEL);
        return;
    }
    if (script) script(dialog);
    // Delivers what the script left queued, so that a close still pending ends the dialog with its
    // own result and not with IDCANCEL.
    QCoreApplication::processEvents();
    if (!dialog.HasEnded()) dialog.EndDialog(IDCANCEL);
}

int FakePrintDevice::StartDoc(const DOCINFO& info) {
    events.push_back("StartDoc");
    docName = info.lpszDocName;
    return failStartDoc ? -1 : 1;
}

int FakePrintDevice::StartPage() {
    events.push_back("StartPage");
    // A failing page is counted as well. With failStartPage 2 the first call gives 1 and the
    // second gives -1, without a new image or painter.
    ++pagesStarted;
    if (failStartPage == pagesStarted) return -1;
    bool landscape = m_devMode.dmOrientation == DMORIENT_LANDSCAPE;
    // The size must agree with HORZRES and VERTRES in GetDeviceCaps, from which a caller may lay
    // out the page. A new orientation from ResetDC changes those values at once, but the image
    // only at the next StartPage.
    m_image = QImage(landscape ? 842 : 595, landscape ? 595 : 842, QImage::Format_RGB32);
    m_image.fill(Qt::white);
    m_painter = std::make_unique<QPainter>(&m_image);
    return 1;
}

int FakePrintDevice::EndPage() {
    events.push_back("EndPage");
    // The painter is ended before its image is copied to pages. A failing EndPage is counted but
    // stores no drawing, so pages can be shorter than pagesEnded.
    if (m_painter) m_painter->end();
    m_painter.reset();
    ++pagesEnded;
    if (failEndPage == pagesEnded) return -1;
    pages.push_back(m_image);
    return 1;
}

int FakePrintDevice::EndDoc() {
    events.push_back("EndDoc");
    return failEndDoc ? -1 : 1;
}

int FakePrintDevice::AbortDoc() {
    events.push_back("AbortDoc");
    return 1;
}

int FakePrintDevice::GetDeviceCaps(int index) const {
    bool landscape = m_devMode.dmOrientation == DMORIENT_LANDSCAPE;
    switch (index) {
    case HORZRES: return landscape ? 842 : 595;
    case VERTRES: return landscape ? 595 : 842;
    case LOGPIXELSX:
    case LOGPIXELSY: return 72;
    default: return 0;
    }
}

void FakePrintDevice::ResetDC(const DEVMODE& mode) {
    events.push_back("ResetDC");
    m_devMode = mode;
}

QPainter* FakePrintDevice::Painter() { return m_painter.get(); }

namespace {

// A run's device that forwards to one the recording keeps.
class Forwarding : public PrintDevice {
public:
    // The target is not owned: the wrapper must not be used after the RecordingPrinting that keeps
    // the device is gone, and the target must not be null.
    explicit Forwarding(PrintDevice* target) : m_target(target) {}
    int StartDoc(const DOCINFO& info) override { return m_target->StartDoc(info); }
    int StartPage() override { return m_target->StartPage(); }
    int EndPage() override { return m_target->EndPage(); }
    int EndDoc() override { return m_target->EndDoc(); }
    int AbortDoc() override { return m_target->AbortDoc(); }
    int GetDeviceCaps(int index) const override { return m_target->GetDeviceCaps(index); }
    void ResetDC(const DEVMODE& mode) override { m_target->ResetDC(mode); }
    QPainter* Painter() override { return m_target->Painter(); }
    bool IsPrinter() const override { return m_target->IsPrinter(); }

private:
    PrintDevice* m_target;
};

}  // namespace

std::unique_ptr<PrintDevice> RecordingPrinting::Make() {
    std::unique_ptr<PrintDevice> d = makeDevice ? makeDevice() : std::make_unique<FakePrintDevice>();
    // Null when makeDevice supplies another kind of device. The pointer stays valid after the
    // move, since only the ownership passes to devices.
    device = dynamic_cast<FakePrintDevice*>(d.get());
    devices.push_back(std::move(d));
    return std::make_unique<Forwarding>(devices.back().get());
}

int RecordingPrinting::RunPrintDialog(QWidget*, CPrintDialog& data) {
    ++dialogs;
    // The request is recorded before the data is changed, and an answer other than IDOK leaves the
    // data untouched.
    lastFlags = data.m_pd.Flags;
    lastMinPage = data.m_pd.nMinPage;
    lastMaxPage = data.m_pd.nMaxPage;
    lastPresetFrom = data.m_pd.nFromPage;
    lastPresetTo = data.m_pd.nToPage;
    if (answer != IDOK) return answer;
    // One nonzero bound is enough to select a range, and both are passed on as they are: 2 and 3
    // give pages 2 to 3 with PD_PAGENUMS set.
    if (fromPage || toPage) {
        data.m_pd.Flags |= PD_PAGENUMS;
        data.m_pd.nFromPage = fromPage;
        data.m_pd.nToPage = toPage;
    } else {
        data.m_pd.nFromPage = data.m_pd.nMinPage;
        data.m_pd.nToPage = data.m_pd.nMaxPage;
    }
    if (printToFile) data.m_pd.Flags |= PD_PRINTTOFILE;
    data.m_device = Make();
    return IDOK;
}

std::unique_ptr<PrintDevice> RecordingPrinting::DefaultPrinter() {
    if (!hasDefaultPrinter) return nullptr;
    return Make();
}

bool RecordingPrinting::AskPrintFile(QWidget*, std::string& path) {
    // An empty printFile plays the cancelled file dialog and leaves path unchanged.
    if (printFile.empty()) return false;
    path = printFile;
    return true;
}

bool RecordingDesktop::MoveToTrash(const std::string& path) {
    trashed.push_back(path);
    if (trashFolder.empty()) return trashResult;
    std::error_code ec;
    std::filesystem::path from(path);
    std::filesystem::create_directories(trashFolder, ec);
    // The number of requests so far is appended to keep equal names apart: trashing a.txt twice
    // gives a.txt.1 and a.txt.2.
    std::filesystem::path to =
        std::filesystem::path(trashFolder) / (from.filename().string() + "." + std::to_string(trashed.size()));
    // This call overwrites ec, so the result is that of the move alone; a folder that could not be
    // created shows up here as a failed move. A rename does not copy, so both paths must be on the
    // same file system.
    std::filesystem::rename(from, to, ec);
    return !ec;
}

void RecordingBindings::Unbound(UINT templateId, int controlId, const char* binding) {
    misses.push_back({templateId, controlId, binding});
    const std::string message = UnboundMessage(templateId, controlId, binding);
    qWarning("%s", message.c_str());
    if (onMiss) onMiss(message);
}

RecordingSeams::RecordingSeams()
    : messages(std::make_shared<RecordingMessageBoxes>()),
      modal(std::make_shared<ScriptedModal>()),
      printing(std::make_shared<RecordingPrinting>()),
      desktop(std::make_shared<RecordingDesktop>()) {
    SetMessageBoxes(messages);
    SetModalLoop(modal);
    SetPrinting(printing);
    SetDesktop(desktop);
}

RecordingSeams::~RecordingSeams() {
    // Null empties the slots and does not bring back seams set earlier: of two overlapping
    // instances, the first to go also takes out the other's.
    SetMessageBoxes(nullptr);
    SetModalLoop(nullptr);
    SetPrinting(nullptr);
    SetDesktop(nullptr);
}

}  // namespace platform::gui
