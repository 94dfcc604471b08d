/*
 * Implements the seams with Qt and holds the one in force for each kind in a global slot. An
 * accessor returns the slot's seam and builds the Qt version when the slot is empty, so a setter
 * given null merely empties the slot and the next access fills it again. The Qt versions translate
 * both ways: style bits become buttons and the pressed button becomes an id, while the print data
 * presets the dialog and receives its choices and the printer's device. The slots have no lock, so
 * setting and using them must not overlap between threads.
 */
#include "platform/gui/seams.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <algorithm>
#include <QUrl>
#include <QtGlobal>
#include <utility>

#include "platform/core/files.h"
#include "platform/gui/dialog.h"
#include "platform/gui/frame.h"
#include "platform/gui/print.h"

namespace platform::gui {

namespace {

// A short message ("入力範囲は\n1～100です") makes a box narrower than its
// caption, which the title bar then cuts: the box is made at least as wide
// as the caption in a bold title font, with room for the title bar's icon
// and buttons.
void KeepCaptionWhole(QMessageBox& box) {
    // Measures the caption already set on the box, so it has to be called after setWindowTitle and
    // before exec. A caption 200 pixels wide asks for 320.
    constexpr int kTitleBarExtras = 120;
    QFont title = box.font();
    title.setBold(true);
    const int width = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
    // A spacer of no height in a new last row, spanning all columns, widens the grid without
    // adding visible space. If the layout is not a grid, the box keeps its own width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

class QtMessageBoxes : public MessageBoxSeam {
public:
    int Show(QWidget* owner, const std::string& text, const std::string& caption, UINT type) override {
        // Without a usable GUI no box appears and the answer is IDCANCEL, even for types that have
        // no Cancel button, so callers must be ready for it.
        if (!EnsureGuiReady()) return IDCANCEL;
        QMessageBox box(owner);
        box.setWindowTitle(ToQt(caption));
        box.setText(ToQt(text));
        // Keeps Qt from guessing the format: a message containing markup characters is shown
        // literally.
        box.setTextFormat(Qt::PlainText);
        switch (type & MB_ICONMASK) {
        case MB_ICONSTOP: box.setIcon(QMessageBox::Critical); break;
        case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
        case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
        case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
        default: break;
        }
        struct B {
            QMessageBox::StandardButton b;
            int id;
        };
        // Pairs each Qt button with the id reported for it. The order matters: the first entry is
        // the default and the second is the one that MB_DEFBUTTON2 selects. Where the buttons
        // stand in the box is decided by Qt.
        std::vector<B> buttons;
        switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL: buttons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
        case MB_YESNO: buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
        case MB_YESNOCANCEL:
            buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
            break;
        case MB_RETRYCANCEL: buttons = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}; break;
        case MB_ABORTRETRYIGNORE:
            buttons = {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
            break;
        default: buttons = {{QMessageBox::Ok, IDOK}}; break;
        }
        QMessageBox::StandardButtons all;
        for (const auto& b : buttons) all |= b.b;
        box.setStandardButtons(all);
        // MB_YESNO | MB_DEFBUTTON2 makes No the default; with a single button the flag is ignored,
        // which keeps the index within the list.
        std::size_t def = (type & MB_DEFBUTTON2) && buttons.size() > 1 ? 1 : 0;
        box.setDefaultButton(buttons[def].b);
        KeepCaptionWhole(box);
        int r = box.exec();
        for (const auto& b : buttons)
            if (r == b.b) return b.id;
        // Reached when exec returns none of the listed buttons. A box with one button then counts
        // as confirmed, one with several as cancelled.
        return buttons.size() == 1 ? IDOK : IDCANCEL;
    }
};

class QtModal : public ModalSeam {
public:
    void RunModalLoop(CDialog& dialog) override { dialog.RunEventLoop(); }
};

class QtPrinting : public PrintSeam {
public:
    int RunPrintDialog(QWidget* owner, CPrintDialog& data) override {
        if (!EnsureGuiReady()) return IDCANCEL;
        // The dialog works on this printer through a plain pointer, so the printer must outlive
        // it. On success the same object, with the user's settings, moves into the device.
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QPrintDialog dlg(printer.get(), owner);
        dlg.setOption(QAbstractPrintDialog::PrintToFile, !(data.m_pd.Flags & PD_HIDEPRINTTOFILE));
        dlg.setOption(QAbstractPrintDialog::PrintPageRange, true);
        // The pages offered: the run's first to last page, From and To preset
        // as the caller set them.
        const int minPage = int(std::max(1u, data.m_pd.nMinPage));
        // A last page below the first is raised to it: 3 and 1 give the range 3 to 3.
        const int maxPage = int(std::max(data.m_pd.nMinPage, data.m_pd.nMaxPage));
        dlg.setMinMax(minPage, maxPage);
        const int from = std::clamp(int(data.m_pd.nFromPage), minPage, maxPage);
        const int to = std::clamp(int(data.m_pd.nToPage), minPage, maxPage);
        // The preset is clamped and put in ascending order: for pages 1 to 10, From 12 and To 4
        // become 4 to 10.
        printer->setFromTo(std::min(from, to), std::max(from, to));
        // The dialog opens with all pages selected; the preset range counts only if the user
        // switches to a page range.
        dlg.setPrintRange(QAbstractPrintDialog::AllPages);
        if (dlg.exec() != QDialog::Accepted) return IDCANCEL;
        // Only an explicit range sets PD_PAGENUMS. QPrinter reports 0 for a page that is not set,
        // hence the lower bound of 1. Any other choice yields the caller's first to last page.
        if (dlg.printRange() == QAbstractPrintDialog::PageRange) {
            data.m_pd.Flags |= PD_PAGENUMS;
            data.m_pd.nFromPage = UINT(std::max(1, printer->fromPage()));
            data.m_pd.nToPage = UINT(std::max(1, printer->toPage()));
        } else {
            data.m_pd.nFromPage = data.m_pd.nMinPage;
            data.m_pd.nToPage = data.m_pd.nMaxPage;
        }
        // Must be read before the printer is moved away in the next statement. The name is empty
        // when no output file was chosen.
        data.m_strPrintFile = ToStd(printer->outputFileName());
        data.m_device = std::make_unique<QPrinterDevice>(std::move(printer));
        return IDOK;
    }

    std::unique_ptr<PrintDevice> DefaultPrinter() override {
        QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) return nullptr;
        return std::make_unique<QPrinterDevice>(std::make_unique<QPrinter>(info, QPrinter::HighResolution));
    }

    bool AskPrintFile(QWidget* owner, std::string& path) override {
        if (!EnsureGuiReady()) return false;
        QString file = QFileDialog::getSaveFileName(owner, "印刷先のファイル", QString(),
                                                    "PDF ファイル (*.pdf);;すべてのファイル (*)");
        // An empty name means that the user cancelled; path then keeps its value.
        if (file.isEmpty()) return false;
        path = ToStd(file);
        return true;
    }
};

class QtDesktop : public DesktopSeam {
public:
    bool ShowHelp(const std::string& helpFile, unsigned long) override {
        // The desktop has no viewer that takes a context: the file is opened
        // as a whole.
        if (!platform::FileExists(helpFile)) return false;
        // fromLocalFile builds a proper file URL, so characters such as # in the name are not
        // taken for parts of a URL.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQt(helpFile)));
    }
    bool OpenFile(const std::string& path) override {
        if (!platform::FileExists(path)) return false;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQt(path)));
    }
    bool MoveToTrash(const std::string& path) override {
        // Qt moves into the current folder and reports success when the
        // trash's parent folder is missing: make it first, and take only a
        // full path in the trash as success.
        QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (data.isEmpty() || !QDir().mkpath(data)) return false;
        QString source = ToQt(path);
        // QFileInfo::exists follows links, so a link whose target is gone is refused here.
        if (!QFileInfo::exists(source)) return false;
        QString inTrash;
        if (!QFile::moveToTrash(source, &inTrash)) return false;
        // Every condition must hold: Qt named a place, it is a full path, its folder is not the
        // current one, and the source is gone. With the current folder /x, a reported /x/a.txt
        // counts as a failure.
        return !inTrash.isEmpty() && QFileInfo(inTrash).isAbsolute() &&
               QFileInfo(inTrash).absolutePath() != QDir::currentPath() && !QFileInfo::exists(source);
    }
};

class WarningBindings : public BindingSeam {
public:
    void Unbound(UINT templateId, int controlId, const char* binding) override {
        // The fixed format keeps a percent sign in the message from being read as a directive. The
        // temporary string lives until the call returns.
        qWarning("%s", UnboundMessage(templateId, controlId, binding).c_str());
    }
};

template <class Seam, class Production>
struct Slot {
    std::shared_ptr<Seam> current;
    // The reference is valid only while the slot or another owner holds the seam. Replacing a seam
    // while one of its calls is running destroys it under that call, unless someone else shares
    // it.
    Seam& Get() {
        if (!current) current = std::make_shared<Production>();
        return *current;
    }
};

// The slots start empty and need no code to run at program start, so they can be used from other
// static initialisers.
Slot<MessageBoxSeam, QtMessageBoxes> g_messages;
Slot<ModalSeam, QtModal> g_modal;
Slot<PrintSeam, QtPrinting> g_printing;
Slot<DesktopSeam, QtDesktop> g_desktop;
Slot<BindingSeam, WarningBindings> g_bindings;

}  // namespace

MessageBoxSeam& MessageBoxes() { return g_messages.Get(); }
void SetMessageBoxes(std::shared_ptr<MessageBoxSeam> seam) { g_messages.current = std::move(seam); }
ModalSeam& ModalLoop() { return g_modal.Get(); }
void SetModalLoop(std::shared_ptr<ModalSeam> seam) { g_modal.current = std::move(seam); }
PrintSeam& Printing() { return g_printing.Get(); }
void SetPrinting(std::shared_ptr<PrintSeam> seam) { g_printing.current = std::move(seam); }
DesktopSeam& Desktop() { return g_desktop.Get(); }
void SetDesktop(std::shared_ptr<DesktopSeam> seam) { g_desktop.current = std::move(seam); }
BindingSeam& Bindings() { return g_bindings.Get(); }
std::shared_ptr<BindingSeam> SetBindings(std::shared_ptr<BindingSeam> seam) {
    // The result is null when no seam was set or used before; passing that null back is still
    // right, as the next access then builds the production seam.
    return std::exchange(g_bindings.current, std::move(seam));
}

// Used by the warning and the recording seam alike, so both report the same text. binding is
// appended as a C string and must not be null.
std::string UnboundMessage(UINT templateId, int controlId, const char* binding) {
    return "dialog " + std::to_string(templateId) + " has no control " + std::to_string(controlId) + " (" + binding +
           ")";
}

}  // namespace platform::gui
