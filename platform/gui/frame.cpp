/*
 * Carries dialogs on Qt while keeping the Windows way of handling commands and input. A
 * DialogFrame is the Qt window of a CDialog: it finds controls by id, groups radio buttons, and
 * passes closing, accepting and rejecting to its owner as commands. EnsureGuiReady installs one
 * application-wide InputRouter, which turns key and mouse events into MSG records and offers them
 * to the dialogs around the widget before the widget itself acts. While it does so, the modifiers
 * of the event are kept per thread, and GetKeyState answers from them.
 */
#include "platform/gui/frame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFont>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMouseEvent>
#include <QTranslator>
#include <QLayout>
#include <QScreen>
#include <algorithm>

#include "platform/gui/dialog.h"
#include "platform/gui/widgets.h"

namespace platform::gui {

std::string ToStd(const QString& s) { return s.toStdString(); }
// The size is passed along, so a text with a zero byte inside is not cut short there.
QString ToQt(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

DialogFrame::DialogFrame(CDialog* owner, QWidget* parent, bool child)
    : QDialog(parent, child ? Qt::Widget : Qt::Dialog), m_owner(owner), m_child(child) {
    // Closing does not delete the frame; its lifetime is left to whoever holds it.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

DialogFrame::~DialogFrame() = default;

// Qt hides a widget whose window flags are set, so a visible frame has to be shown again after
// this.
void DialogFrame::SetChild(bool child) {
    m_child = child;
    setWindowFlags(child ? Qt::Widget : Qt::Dialog);
}

// The id is kept in two places for the two directions of lookup: the list leads from id to widget,
// the property from a widget back to its id in ControlIdOf.
void DialogFrame::AddControl(int id, QWidget* widget) {
    widget->setProperty(kControlIdProperty, id);
    m_controls.emplace_back(id, widget);
}

// IDC_STATIC does not identify one control, so it finds nothing. If an id was added twice the
// first widget still alive is returned.
QWidget* DialogFrame::FindControl(int id) const {
    if (id == IDC_STATIC) return nullptr;
    for (const auto& [cid, w] : m_controls)
        if (cid == id && w) return w.data();
    return nullptr;
}

// Climbs from the widget, so a part inside a composite control yields the id of that control. The
// climb ends at the first DialogFrame, which keeps an embedded dialog's widgets from being taken
// for a control of the dialog around it. Without a match the result is IDC_STATIC and a null
// control.
int DialogFrame::ControlIdOf(const QWidget* widget, QWidget** control) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (dynamic_cast<const DialogFrame*>(w)) break;
        QVariant v = w->property(kControlIdProperty);
        if (v.isValid()) {
            if (control) *control = const_cast<QWidget*>(w);
            return v.toInt();
        }
    }
    if (control) *control = nullptr;
    return IDC_STATIC;
}

// The widget itself counts: a frame passed in is returned as its own frame.
DialogFrame* DialogFrame::FrameOf(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (auto* f = dynamic_cast<const DialogFrame*>(w)) return const_cast<DialogFrame*>(f);
    return nullptr;
}

// Radio buttons join the group opened last, so they must be added in dialog order. The first
// button opens a group even without groupStart.
void DialogFrame::AddRadio(int id, QAbstractButton* button, bool groupStart) {
    if (groupStart || m_radioGroups.empty()) {
        RadioGroup g;
        g.group = new QButtonGroup(this);
        g.group->setExclusive(true);
        m_radioGroups.push_back(g);
    }
    RadioGroup& g = m_radioGroups.back();
    // The button's id within the QButtonGroup is its position, taken before the button is
    // appended: 0, 1, 2 and so on. buttons and ids must stay parallel, as CheckRadioIndex selects
    // by the same position.
    g.group->addButton(button, int(g.buttons.size()));
    g.buttons.push_back(button);
    g.ids.push_back(id);
}

// Matches only the first id of a group, while GroupOf accepts the id of any of its buttons.
DialogFrame::RadioGroup* DialogFrame::GroupStartingWith(int id) {
    for (auto& g : m_radioGroups)
        if (!g.ids.empty() && g.ids.front() == id) return &g;
    return nullptr;
}

DialogFrame::RadioGroup* DialogFrame::GroupOf(int id) {
    for (auto& g : m_radioGroups)
        for (int i : g.ids)
            if (i == id) return &g;
    return nullptr;
}

// An exclusive QButtonGroup does not let its checked button be unchecked, so exclusivity is lifted
// while the states are set. An index outside the group, such as -1, leaves no button checked.
void DialogFrame::CheckRadioIndex(RadioGroup& group, int index) {
    group.group->setExclusive(false);
    for (std::size_t i = 0; i < group.buttons.size(); ++i) group.buttons[i]->setChecked(int(i) == index);
    group.group->setExclusive(true);
}

// Qt's own closing is refused in every case; the owner receives IDCANCEL and decides whether the
// dialog ends. Without a system menu the request is dropped altogether.
void DialogFrame::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (noSysMenu) return;
    if (m_owner) m_owner->OnCmdMsg(IDCANCEL, CDialog::kCodeCommand);
}

void DialogFrame::keyPressEvent(QKeyEvent* event) {
    // Enter and Esc are the dialog's own (PreTranslateMessage); a control
    // that did not take them leaves them alone here.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: event->ignore(); return;
    default: QDialog::keyPressEvent(event);
    }
}

// The base class is not called, here or in accept, so Qt does not hide the dialog or set a result
// by itself; what follows is up to the owner's command handling.
void DialogFrame::reject() {
    if (m_owner) m_owner->OnCmdMsg(IDCANCEL, CDialog::kCodeCommand);
}

void DialogFrame::accept() {
    if (m_owner) m_owner->OnCmdMsg(IDOK, CDialog::kCodeCommand);
}

namespace {

// The modifiers are valid only while g_routing is true; eventFilter sets and restores the two
// together.
thread_local Qt::KeyboardModifiers g_routedModifiers;
thread_local bool g_routing = false;

int VirtualKey(int key) {
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + (key - Qt::Key_F1);
    // Qt's codes for letters and digits are the ASCII values of the capitals and digits, which are
    // also the Windows virtual key codes, so they pass unchanged. Function keys are shifted as a
    // block: F3 becomes VK_F1 + 2.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    // A key without a counterpart gives 0; its message is still routed, with wParam 0.
    default: return 0;
    }
}

// Hands every key and mouse message of a dialog's controls to the
// PreTranslateMessage of the dialogs it lies in, innermost first.
class InputRouter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The press whose focus change a field refused goes no further; any
        // other input (a wheel that moved the focus, a key) lets it go.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            NoteUserPress();
            // The application filter also sees the press on its way to the QWindow, ahead of the
            // widget. Testing for a widget first leaves the held press untouched until the
            // widget's turn.
            if (qobject_cast<QWidget*>(watched) && TakeHeldPress()) return true;
            break;
        case QEvent::KeyPress:
            NoteUserPress();
            TakeHeldPress();
            break;
        case QEvent::Wheel:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: TakeHeldPress(); break;
        default: break;
        }
        UINT message = WM_NULL;
        Qt::KeyboardModifiers mods;
        WPARAM wParam = 0;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(event);
            mods = k->modifiers();
            // As on Windows, a key pressed with Alt held arrives as a WM_SYSKEY message instead of
            // WM_KEY.
            bool alt = mods & Qt::AltModifier;
            if (event->type() == QEvent::KeyPress)
                message = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
            else
                message = alt ? WM_SYSKEYUP : WM_KEYUP;
            wParam = WPARAM(VirtualKey(k->key()));
            // Qt reports Shift+Tab as a key of its own, which VirtualKey maps to VK_TAB. Shift is
            // added so that a dialog asking GetKeyState can still tell backward from forward.
            if (k->key() == Qt::Key_Backtab) mods |= Qt::ShiftModifier;
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            auto* m = static_cast<QMouseEvent*>(event);
            mods = m->modifiers();
            bool left = m->button() == Qt::LeftButton;
            if (event->type() == QEvent::MouseButtonPress)
                message = left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
            else if (event->type() == QEvent::MouseButtonRelease)
                message = left ? WM_LBUTTONUP : WM_RBUTTONUP;
            else
                message = WM_LBUTTONDBLCLK;
            break;
        }
        default: return false;
        }
        // Events for objects that are not widgets, such as the QWindow, are not routed; otherwise
        // the same input would reach the dialogs twice.
        auto* target = qobject_cast<QWidget*>(watched);
        if (!target) return false;
        // The same event on its way up to a parent of the widget that had it
        // has been routed already.
        if (event == m_last && m_lastTarget && m_lastTarget != target && target->isAncestorOf(m_lastTarget))
            return false;
        // The event is remembered by address only and is not read through this pointer later. As
        // an address can be used again for a new event, the test above also asks that the target
        // be an ancestor of the last one.
        m_last = event;
        m_lastTarget = target;
        // Enter commits the value being typed before any dialog acts on the
        // key: a refused value stops it there (one message, the field keeps
        // the focus, no button is pressed).
        if (event->type() == QEvent::KeyPress && wParam == WPARAM(VK_RETURN))
            if (auto* edit = dynamic_cast<EditWidget*>(QApplication::focusWidget()); edit && !edit->Commit())
                return true;
        MSG msg;
        msg.hwnd = target;
        msg.message = message;
        msg.wParam = wParam;
        // Bit 29 of lParam is the Windows flag for Alt being down.
        msg.lParam = (mods & Qt::AltModifier) ? LPARAM(1) << 29 : 0;
        // A dialog may open another one and run its event loop inside PreTranslateMessage, so this
        // filter can be entered again. Saving the outer state and putting it back keeps
        // GetKeyState right for the rest of the outer message.
        bool wasRouting = g_routing;
        Qt::KeyboardModifiers wasMods = g_routedModifiers;
        g_routing = true;
        g_routedModifiers = mods;
        bool consumed = false;
        // A handler may destroy widgets, so the climb holds a QPointer and ends when it turns
        // null.
        QPointer<QWidget> w = target;
        while (w) {
            if (auto* f = dynamic_cast<DialogFrame*>(w.data())) {
                QPointer<DialogFrame> guard = f;
                if (CDialog* d = f->Owner(); d && d->PreTranslateMessage(&msg)) {
                    consumed = true;
                    break;
                }
                if (!guard) break;
            }
            // Stops at the window: an embedded dialog passes unhandled input to the dialog around
            // it, but a separate dialog window does not pass it to its parent window.
            if (w->isWindow()) break;
            w = w->parentWidget();
        }
        g_routing = wasRouting;
        g_routedModifiers = wasMods;
        // Input routed while the dialogs had this event (the keys of a
        // message box that F1 opened) replaced the record of it: put it back,
        // so that the event on its way up to the parents is not routed again
        // (F1 would open the help a second time).
        m_last = event;
        m_lastTarget = target;
        // TRUE keeps the event from the widget, so a message that a dialog consumed has no further
        // effect on the control.
        return consumed;
    }

private:
    const QEvent* m_last = nullptr;
    QPointer<QWidget> m_lastTarget;
};

}  // namespace

int VirtualKeyOf(int qtKey) { return VirtualKey(qtKey); }

namespace {

// Room the window manager takes around a window (title bar, borders).
constexpr int kDecorationWidth = 12;
constexpr int kDecorationHeight = 40;

}  // namespace

// Sizes the window to its contents but no larger than the screen's free area less the decoration.
// With 1920 by 1080 free the limit is 1908 by 1040, and a minimum height of 1200 is lowered to
// 1040.
void AdjustToScreen(QWidget* window) {
    if (!window) return;
    // The size hint depends on the layout, so pending layout changes are applied before it is
    // read.
    if (auto* l = window->layout()) l->activate();
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    QSize want = window->sizeHint().expandedTo(window->minimumSizeHint()).expandedTo(window->minimumSize());
    if (screen) {
        const QRect free = screen->availableGeometry();
        const QSize room(free.width() - kDecorationWidth, free.height() - kDecorationHeight);
        want = want.boundedTo(room);
        // The frame's minimum may not hold the window beyond the screen.
        window->setMinimumSize(window->minimumSize().boundedTo(room));
    }
    window->resize(want);
    // An embedded widget is placed by its parent, so only windows are moved.
    if (screen && window->isWindow()) {
        const QRect free = screen->availableGeometry();
        QRect g = window->geometry();
        // With a free area from 0 to 1919 and a window 800 wide, x may reach 1919 - 800 - 12 =
        // 1107, so a window at 1500 moves to 1107. For a window wider than the screen the upper
        // bound falls back to the left edge.
        int x = std::clamp(g.x(), free.left(), std::max(free.left(), free.right() - g.width() - kDecorationWidth));
        int y = std::clamp(g.y(), free.top() + kDecorationHeight - 16,
                           std::max(free.top(), free.bottom() - g.height() - 8));
        if (x != g.x() || y != g.y()) window->move(x, y);
    }
}

// During routing the answer comes from the event being handled, not from the keyboard as it is
// now, which may have changed since. Outside routing the live state is asked for.
Qt::KeyboardModifiers CurrentModifiers() {
    return g_routing ? g_routedModifiers : QGuiApplication::queryKeyboardModifiers();
}

// May be called repeatedly; the setup runs once. Without a QApplication it returns FALSE and
// leaves the flag unset, so a later call can still do the work.
bool EnsureGuiReady() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return false;
    static bool done = false;
    if (done) return true;
    done = true;
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    auto* translator = new QTranslator(app);
    // Installing a translator does not hand over its ownership; the application as parent frees
    // it. One that failed to load is deleted at once.
    if (translator->load(QLocale(QLocale::Japanese), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
    // Japanese glyphs for the kanji, whatever the desktop's default.
    if (QFontDatabase::families().contains("Noto Sans CJK JP")) {
        QFont f("Noto Sans CJK JP");
        f.setPointSizeF(9.0);
        QApplication::setFont(f);
    }
    auto* router = new InputRouter;
    router->setParent(app);
    // Installed on the application, the filter sees the events of all its widgets. A second router
    // would offer each message to the dialogs twice, which the flag above prevents.
    app->installEventFilter(router);
    return true;
}

}  // namespace platform::gui

short GetKeyState(int vk) {
    Qt::KeyboardModifiers m = platform::gui::CurrentModifiers();
    bool held = false;
    switch (vk) {
    case VK_SHIFT: held = m & Qt::ShiftModifier; break;
    case VK_CONTROL: held = m & Qt::ControlModifier; break;
    case VK_MENU: held = m & Qt::AltModifier; break;
    default: break;
    }
    // Only the high bit carries meaning: -128 is negative and has bit 0x8000 set, so both usual
    // tests for a held key work. Keys other than Shift, Ctrl and Alt are reported as up, and the
    // toggle bit is not set.
    return held ? short(-128) : short(0);
}
