/*
 * Wraps Qt widgets in CWnd objects, so that dialog code can work with window handles, control ids
 * and messages. A permanent map leads from a widget to the wrapper attached to it. Lookups try
 * that map first, then the control's dialog, and at last make a temporary wrapper. Text, check
 * state, focus and visibility are read from and written to the widget itself, so a wrapper keeps
 * no copy of them. Most calls on a wrapper without a widget do nothing and return zero, null or an
 * empty string. Menus work likewise on the QActions found by id below the menu bar.
 */
#include "platform/gui/wnd.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QElapsedTimer>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include "platform/core/app.h"
#include "platform/gui/dialog.h"
#include "platform/gui/frame.h"
#include "platform/gui/seams.h"
#include "platform/gui/widgets.h"

using platform::gui::DialogFrame;
using platform::gui::ToQt;
using platform::gui::ToStd;

namespace {

// Wrappers attached for good (DDX_Control, a dialog's own window).
std::map<const QWidget*, CWnd*>& Permanent() {
    static std::map<const QWidget*, CWnd*> map;
    return map;
}

// Wrappers of widgets that belong to no dialog.
std::map<const QWidget*, std::pair<QPointer<QWidget>, std::unique_ptr<CWnd>>>& Temporary() {
    static std::map<const QWidget*, std::pair<QPointer<QWidget>, std::unique_ptr<CWnd>>> map;
    return map;
}

// Forgets the wrapper's entries. Its widget may be gone already (the entry's
// key then names a dead widget whose address a new one may take).
void ForgetPermanent(const CWnd* wnd) {
    auto& map = Permanent();
    for (auto it = map.begin(); it != map.end();) it = it->second == wnd ? map.erase(it) : std::next(it);
}

// The wrapper attached to the widget; an entry left by a widget that is gone
// and whose address a new widget has taken is dropped.
CWnd* PermanentOf(const QWidget* widget) {
    auto& map = Permanent();
    auto it = map.find(widget);
    if (it == map.end()) return nullptr;
    if (it->second->GetSafeHwnd() == widget) return it->second;
    map.erase(it);
    return nullptr;
}

}  // namespace

CWnd::~CWnd() { ForgetPermanent(this); }

// Leaves the former widget first, so a wrapper has at most one entry in the permanent map.
// Attaching null therefore amounts to Detach.
void CWnd::Attach(QWidget* widget) {
    if (m_hWnd == widget) return;
    Detach();
    m_hWnd = widget;
    // The latest attachment wins when the widget already has a wrapper. The wrapper it replaces
    // does not remove this entry when it goes, as ForgetPermanent erases by wrapper and not by
    // widget.
    if (widget) Permanent()[widget] = this;
}

// Gives the widget back without deleting it. Clearing m_temp destroys the wrappers made by
// TempWrapper, so pointers that FindDlgItem or GetDlgItem returned from there must not be used
// afterwards.
QWidget* CWnd::Detach() {
    QWidget* w = m_hWnd.data();
    ForgetPermanent(this);
    m_hWnd = nullptr;
    m_temp.clear();
    return w;
}

CWnd* CWnd::FromHandle(QWidget* widget) {
    if (!widget) return nullptr;
    if (CWnd* p = PermanentOf(widget)) return p;
    // The widget may belong to a control that has the id, so the search is repeated for that
    // control.
    QWidget* control = nullptr;
    int id = DialogFrame::ControlIdOf(widget, &control);
    if (control) {
        if (CWnd* p = PermanentOf(control)) return p;
        // The id must lead back to this very control. Otherwise GetDlgItem would answer with the
        // wrapper of another control that has the same id.
        if (DialogFrame* f = DialogFrame::FrameOf(control); f && f->Owner() && f->FindControl(id) == control)
            return f->Owner()->GetDlgItem(id);
    }
    auto& temp = Temporary();
    // Entries of dead widgets go before the lookup, since a new widget may have the address of an
    // old one and would get its wrapper, whose handle is null. A temporary wrapper thus lasts
    // until the first such sweep after its widget is gone.
    for (auto it = temp.begin(); it != temp.end();) it = it->second.first ? std::next(it) : temp.erase(it);
    auto& entry = temp[widget];
    if (!entry.second) {
        entry.first = widget;
        entry.second = std::make_unique<CWnd>();
        entry.second->m_hWnd = widget;
    }
    return entry.second.get();
}

CWnd* CWnd::GetFocus() { return FromHandle(QApplication::focusWidget()); }
CWnd* CWnd::GetActiveWindow() {
    // Right after a modal window closes (a message box), the display server
    // and its window manager hand the activation back in their own time;
    // meanwhile the application's top modal window is the active one, as
    // it is at once on the original platform.
    QWidget* active = QApplication::activeWindow();
    if (!active) active = QApplication::activeModalWidget();
    return FromHandle(active);
}

int CWnd::GetDlgCtrlID() const {
    if (!m_hWnd) return 0;
    QVariant v = m_hWnd->property(platform::gui::kControlIdProperty);
    return v.isValid() ? v.toInt() : 0;
}

// Answers the dialog frame around the parent widget or, where there is none, the parent's
// top-level window. This need not be the direct Qt parent.
CWnd* CWnd::GetParent() const {
    if (!m_hWnd || !m_hWnd->parentWidget()) return nullptr;
    QWidget* p = m_hWnd->parentWidget();
    DialogFrame* f = DialogFrame::FrameOf(p);
    return FromHandle(f ? static_cast<QWidget*>(f) : p->window());
}

// Wrappers are kept by id and type, so one control can have a plain CWnd and a CButton side by
// side. When the id now stands for another widget, the old wrapper is destroyed and replaced, and
// pointers to it end there.
CWnd* CWnd::TempWrapper(int id, std::type_index type, const std::function<CWnd*()>& make) const {
    auto* f = dynamic_cast<DialogFrame*>(m_hWnd.data());
    QWidget* w = f ? f->FindControl(id) : nullptr;
    if (!w) return nullptr;
    auto key = std::make_pair(id, type);
    auto it = m_temp.find(key);
    if (it == m_temp.end() || it->second->m_hWnd != w) {
        std::unique_ptr<CWnd> wrapper(make());
        // The handle is set directly and not with Attach, which would enter this wrapper in the
        // permanent map.
        wrapper->m_hWnd = w;
        it = m_temp.insert_or_assign(key, std::move(wrapper)).first;
    }
    return it->second.get();
}

CWnd* CWnd::FindDlgItem(int id) const {
    auto* f = dynamic_cast<DialogFrame*>(m_hWnd.data());
    QWidget* w = f ? f->FindControl(id) : nullptr;
    if (!w) return nullptr;
    if (CWnd* p = PermanentOf(w)) return p;
    return TempWrapper(id, std::type_index(typeid(CWnd)), [] { return new CWnd; });
}

// Like FindDlgItem, but an id without a control is reported to the dialog that owns the frame. Use
// FindDlgItem where a missing control is expected.
CWnd* CWnd::GetDlgItem(int id) const {
    CWnd* item = FindDlgItem(id);
    if (!item) {
        auto* f = dynamic_cast<DialogFrame*>(m_hWnd.data());
        if (CDialog* owner = f ? f->Owner() : nullptr) owner->ReportUnbound(id, "GetDlgItem");
    }
    return item;
}

// Returns whether the widget was disabled before the call. Qt also counts a widget as disabled
// while its parent is, so the answer can be TRUE for one that was never disabled itself.
BOOL CWnd::EnableWindow(BOOL enable) {
    if (!m_hWnd) return FALSE;
    BOOL wasDisabled = !m_hWnd->isEnabled();
    m_hWnd->setEnabled(enable != 0);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return m_hWnd && m_hWnd->isEnabled() ? TRUE : FALSE; }

BOOL CWnd::ShowWindow(int cmdShow) {
    if (!m_hWnd) return FALSE;
    BOOL was = m_hWnd->isVisible();
    m_hWnd->setVisible(cmdShow != SW_HIDE);
    return was;
}

BOOL CWnd::IsWindowVisible() const { return m_hWnd && m_hWnd->isVisible() ? TRUE : FALSE; }

void CWnd::SetWindowText(const std::string& text) {
    QWidget* w = m_hWnd.data();
    if (!w) return;
    QString t = ToQt(text);
    // EditWidget must be tested before QLineEdit, its base. SetTextQuietly also makes the text the
    // committed one, so a later Commit does not take it for a change by the user.
    if (auto* ew = dynamic_cast<platform::gui::EditWidget*>(w))
        ew->SetTextQuietly(t);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(t);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(t);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(t);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(t);
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable())
        c->setEditText(t);
    else
        w->setWindowTitle(t);
}

std::string CWnd::GetWindowText() const {
    QWidget* w = m_hWnd.data();
    if (!w) return {};
    if (auto* l = qobject_cast<QLabel*>(w)) return ToStd(l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return ToStd(b->text());
    if (auto* e = qobject_cast<QLineEdit*>(w)) return ToStd(e->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) return ToStd(g->title());
    if (auto* c = qobject_cast<QComboBox*>(w)) return ToStd(c->currentText());
    return ToStd(w->windowTitle());
}

CWnd* CWnd::SetFocus() {
    CWnd* old = GetFocus();
    if (m_hWnd) m_hWnd->setFocus(Qt::OtherFocusReason);
    return old;
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
    QWidget* w = m_hWnd.data();
    if (!w || !w->isWindow()) return;
    QWidget* owner = alternateOwner ? alternateOwner->GetSafeHwnd() : w->parentWidget();
    QRect area = owner ? owner->window()->frameGeometry()
                       : (w->screen() ? w->screen()->availableGeometry() : QRect(0, 0, 1024, 768));
    platform::gui::AdjustToScreen(w);
    // Read after the first adjustment, which may have changed the geometry. With an area of 1000 x
    // 800 at 0,0 and a frame of 400 x 300, the window goes to 300,250.
    QRect r = w->frameGeometry();
    r.moveCenter(area.center());
    w->move(r.topLeft());
    platform::gui::AdjustToScreen(w);  // on the screen, whatever the owner's place
}

void CWnd::UpdateWindow() {
    if (!m_hWnd) return;
    QWidget* w = m_hWnd.data();
    // A window just shown is mapped by the display server and its window
    // manager in their own time; painting before that paints nothing that
    // stays (a box shown before a long calculation would stay empty).
    QWindow* handle = w->isVisible() ? w->window()->windowHandle() : nullptr;
    // After a second the wait is given up and the widget is painted anyway. User input stays
    // queued meanwhile, so no click or key is handled inside this call.
    QElapsedTimer waited;
    waited.start();
    while (handle && !handle->isExposed() && waited.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        if (!handle->isExposed()) QThread::msleep(5);
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Handling events can destroy the widget, so the handle is looked at again before painting.
    if (!m_hWnd) return;
    w->repaint();
    // The picture goes out to the display before the caller goes on.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Detaches first, so that the map entry and the temporary wrappers are gone before the widget is.
// The widget and its children are deleted at once, not when control returns to the event loop.
BOOL CWnd::DestroyWindow() {
    QWidget* w = Detach();
    if (!w) return FALSE;
    delete w;
    return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM) {
    auto* f = dynamic_cast<DialogFrame*>(m_hWnd.data());
    if (message == WM_NEXTDLGCTL && f) {
        if (auto* top = DialogFrame::FrameOf(f->window())) top->MoveFocus(wParam == 0);
        return 0;
    }
    // The low word is the command id, the high word the notification code: 0x00010005 calls
    // OnCmdMsg(5, 1).
    if (message == WM_COMMAND) return OnCmdMsg(UINT(wParam & 0xFFFF), UINT(wParam >> 16));
    return 0;
}

int CWnd::MessageBox(const std::string& text, const char* caption, UINT type) {
    std::string cap = caption && *caption ? std::string(caption) : platform::AppName();
    return platform::gui::MessageBoxes().Show(m_hWnd ? m_hWnd->window() : nullptr, text, cap, type);
}

std::string CWnd::GetDlgItemText(int id) const {
    CWnd* w = GetDlgItem(id);
    return w ? w->GetWindowText() : std::string();
}

void CWnd::CheckDlgButton(int id, UINT check) {
    if (auto* b = GetDlgItemAs<CButton>(id)) b->SetCheck(int(check));
}

UINT CWnd::IsDlgButtonChecked(int id) const {
    auto* b = GetDlgItemAs<CButton>(id);
    return b ? UINT(b->GetCheck()) : 0;
}

// The ids from firstId to lastId, both included, must be consecutive. A checkId outside them
// requests a clear for each button in the range.
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
    for (int id = firstId; id <= lastId; ++id) CheckDlgButton(id, id == checkId ? 1 : 0);
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) const {
    for (int id = firstId; id <= lastId; ++id)
        if (IsDlgButtonChecked(id)) return id;
    return 0;
}

// The CMenu is made at the first request and belongs to the frame, so callers must not delete it.
CMenu* CWnd::GetMenu() const {
    auto* f = dynamic_cast<DialogFrame*>(m_hWnd.data());
    if (!f || !f->menuBar) return nullptr;
    if (!f->menu) f->menu = std::make_unique<CMenu>(f->menuBar);
    return f->menu.get();
}

BOOL CWnd::OnCmdMsg(UINT, UINT) { return FALSE; }

// Buttons.

int CButton::GetCheck() const {
    auto* b = qobject_cast<QAbstractButton*>(m_hWnd.data());
    return b && b->isChecked() ? 1 : 0;
}

void CButton::SetCheck(int check) {
    auto* b = qobject_cast<QAbstractButton*>(m_hWnd.data());
    if (!b) return;
    if (DialogFrame* f = DialogFrame::FrameOf(b)) {
        // Qt does not let setChecked(false) clear the checked button of an exclusive group, so
        // unchecking goes through the group.
        if (auto* g = f->GroupOf(GetDlgCtrlID()); g && !check) {
            // A radio button of a group may be unchecked on its own.
            for (std::size_t i = 0; i < g->buttons.size(); ++i)
                if (g->buttons[i] == b) {
                    // The index of another checked button, or -1 if there is none. With only
                    // button 1 checked, clearing button 0 keeps 1, and clearing button 1 gives -1.
                    int keep = -1;
                    for (std::size_t k = 0; k < g->buttons.size(); ++k)
                        if (k != i && g->buttons[k]->isChecked()) keep = int(k);
                    DialogFrame::CheckRadioIndex(*g, keep);
                    return;
                }
        }
    }
    b->setChecked(check != 0);
}

void CButton::Click() {
    if (auto* b = qobject_cast<QAbstractButton*>(m_hWnd.data())) b->click();
}

int CComboBox::GetCurSel() const {
    auto* c = qobject_cast<QComboBox*>(m_hWnd.data());
    return c ? c->currentIndex() : -1;
}

int CComboBox::SetCurSel(int index) {
    auto* c = qobject_cast<QComboBox*>(m_hWnd.data());
    if (!c) return -1;
    // Keeps the combo box from signalling a selection made by code. An index outside the list
    // clears the selection: with three items, 5 gives -1.
    QSignalBlocker block(c);
    c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
    return c->currentIndex();
}

// Menus.

namespace {

QAction* FindAction(QWidget* bar, UINT id) {
    if (!bar) return nullptr;
    // The validity test matters for id 0, as an action without the property would also read as 0.
    for (QAction* a : bar->findChildren<QAction*>())
        if (a->property(platform::gui::kControlIdProperty).isValid() &&
            a->property(platform::gui::kControlIdProperty).toUInt() == id)
            return a;
    return nullptr;
}

}  // namespace

// Returns the former state, or UINT(-1) for an unknown id. Either MF_GRAYED or MF_DISABLED
// disables the item, but the state is reported as MF_GRAYED.
UINT CMenu::EnableMenuItem(UINT id, UINT flags) {
    QAction* a = FindAction(m_bar, id);
    if (!a) return UINT(-1);
    UINT was = a->isEnabled() ? MF_ENABLED : MF_GRAYED;
    a->setEnabled(!(flags & (MF_GRAYED | MF_DISABLED)));
    return was;
}

UINT CMenu::CheckMenuItem(UINT id, UINT flags) {
    QAction* a = FindAction(m_bar, id);
    if (!a) return UINT(-1);
    UINT was = a->isChecked() ? MF_CHECKED : MF_UNCHECKED;
    // Must come before setChecked, which Qt ignores on an action that is not checkable.
    a->setCheckable(true);
    a->setChecked(flags & MF_CHECKED);
    return was;
}

UINT CMenu::GetMenuState(UINT id, UINT) const {
    QAction* a = FindAction(m_bar, id);
    if (!a) return UINT(-1);
    // A disabled and checked item gives 0x1 | 0x8 = 0x9.
    return (a->isEnabled() ? 0u : MF_GRAYED) | (a->isChecked() ? MF_CHECKED : 0u);
}

std::string CMenu::GetMenuString(UINT id) const {
    QAction* a = FindAction(m_bar, id);
    return a ? ToStd(a->text()) : std::string();
}

BOOL CMenu::Trigger(UINT id) {
    QAction* a = FindAction(m_bar, id);
    if (!a || !a->isEnabled()) return FALSE;
    a->trigger();
    return TRUE;
}

int AfxMessageBox(const std::string& text, UINT type) {
    // A box without an icon gets one by its buttons: MB_YESNO (0x4) becomes 0x24, MB_OK becomes
    // 0x30. The mask leaves out other flags, so 0x104 still counts as MB_YESNO.
    if ((type & MB_ICONMASK) == 0) {
        UINT kind = type & MB_TYPEMASK;
        type |= (kind == MB_YESNO || kind == MB_YESNOCANCEL) ? MB_ICONQUESTION : MB_ICONEXCLAMATION;
    }
    QWidget* owner =
        QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    return platform::gui::MessageBoxes().Show(owner, text, platform::AppName(), type);
}

// Override cursors form a stack, so nested objects work as each destructor takes off one cursor.
// Without a QApplication there is no cursor to set, and both ends skip the call.
CWaitCursor::CWaitCursor() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::restoreOverrideCursor();
}
