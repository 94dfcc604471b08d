/*
 * Runs dialogs over Qt: it builds a frame from a registered template, turns control signals into
 * commands by id, runs the modal loop and moves data between members and controls. CreateFrame
 * makes the window for both DoModal and Create and connects each control, so user input arrives at
 * OnCmdMsg, FireGridEvent or the list handler maps. EndDialog only records the result and stops
 * the loop; the window goes when DoModal finishes, in DestroyWindow, in the destructor or when
 * CreateFrame replaces it. The DDX functions run inside UpdateData and share one CDataExchange,
 * whose failure flag decides the result.
 */
#include "platform/gui/dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>

#include "platform/gui/dialog_template.h"
#include "platform/gui/frame.h"
#include "platform/gui/grid_widget.h"
#include "platform/gui/seams.h"
#include "platform/gui/widgets.h"

using platform::gui::DialogFrame;
using platform::gui::ToQt;
using platform::gui::ToStd;

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() {
    if (auto* f = Frame()) {
        f->ReleaseOwner();
        Detach();
        delete f;
    }
}

// Null when there is no window or when the attached widget is not a DialogFrame, so callers test
// the result before using it.
DialogFrame* CDialog::Frame() const { return dynamic_cast<DialogFrame*>(m_hWnd.data()); }

// Virtual, so a derived dialog can lay itself out without a registered template. False makes
// CreateFrame fail, which DoModal turns into -1 and Create into FALSE.
bool CDialog::BuildWindow(platform::gui::TemplateBuilder& builder) {
    auto build = platform::gui::FindDialogTemplate(m_nIDTemplate);
    if (!build) return false;
    build(builder);
    return true;
}

bool CDialog::CreateFrame(QWidget* parent, bool modal) {
    if (!platform::gui::EnsureGuiReady()) return false;
    // A dialog object owns at most one window: creating again first destroys the previous one.
    if (auto* old = Frame()) {
        old->ReleaseOwner();
        Detach();
        delete old;
    }
    auto* frame = new DialogFrame(this, parent, false);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(8);
    {
        // The builder lives only in this block, so it is gone before the menu bar and the default
        // button of the frame are read below.
        platform::gui::TemplateBuilder builder(frame, frame, layout, m_nIDTemplate);
        if (!BuildWindow(builder)) {
            delete frame;
            return false;
        }
    }
    if (frame->menuBar) layout->setMenuBar(frame->menuBar);
    if (frame->IsChild()) layout->setContentsMargins(4, 4, 4, 4);
    if (modal) frame->setWindowModality(Qt::ApplicationModal);
    m_nDefID = frame->defaultButtonId;
    Attach(frame);
    // The state of an earlier run is cleared before OnInitDialog can run. An EndDialog called from
    // OnInitDialog must come after this reset, or it would be lost.
    m_bEnded = FALSE;
    m_bUnbound = FALSE;
    m_nModalResult = -1;

    // Every control reports to its dialog by id.
    QPointer<DialogFrame> guard = frame;
    // The connections ask for the owner at each event instead of capturing the dialog. The
    // QPointer turns null when the frame is destroyed, so a late signal finds no dialog and does
    // nothing.
    auto owner = [guard]() -> CDialog* { return guard ? guard->Owner() : nullptr; };
    for (const auto& [id, w] : frame->Controls()) {
        if (!w) continue;
        UINT uid = UINT(id);
        if (auto* b = qobject_cast<QAbstractButton*>(w.data())) {
            // Covers push buttons, check boxes and radio buttons alike. Qt emits clicked for the
            // user or click(), not for setChecked, so loading values runs no command.
            QObject::connect(b, &QAbstractButton::clicked, b, [owner, uid] {
                if (CDialog* d = owner()) d->OnCmdMsg(uid, kCodeCommand);
            });
        } else if (auto* c = qobject_cast<QComboBox*>(w.data())) {
            // Qt emits activated only for a choice made by the user; an index set by code does not
            // arrive here.
            QObject::connect(c, &QComboBox::activated, c, [owner, uid](int) {
                if (CDialog* d = owner()) d->OnCmdMsg(uid, kCodeSelChange);
            });
        } else if (auto* e = dynamic_cast<platform::gui::EditWidget*>(w.data())) {
            e->onChange = [owner, uid] {
                if (CDialog* d = owner()) d->OnCmdMsg(uid, kCodeEditChange);
            };
        } else if (auto* l = dynamic_cast<platform::gui::ListViewWidget*>(w.data())) {
            l->onClick = [owner, uid](int item) {
                CDialog* d = owner();
                if (!d) return;
                auto it = d->m_listClicks.find(uid);
                if (it != d->m_listClicks.end()) {
                    // Called through a copy, because the handler may map this id again, which
                    // would replace the function while it runs.
                    auto h = it->second;
                    h(item);
                }
            };
            l->onKeyDown = [owner, uid](int vk) {
                CDialog* d = owner();
                if (!d) return;
                auto it = d->m_listKeys.find(uid);
                if (it != d->m_listKeys.end()) {
                    auto h = it->second;
                    h(vk);
                }
            };
        } else if (auto* g = dynamic_cast<platform::gui::GridWidget*>(w.data())) {
            g->onClick = [owner, uid](long c, long r) {
                if (CDialog* d = owner()) d->FireGridEvent(uid, kGridClick, c, r, 0, 0, nullptr);
            };
            g->onDblClick = [owner, uid](long c, long r) {
                if (CDialog* d = owner()) d->FireGridEvent(uid, kGridDblClick, c, r, 0, 0, nullptr);
            };
            g->onChange = [owner, uid](long c, long r) {
                if (CDialog* d = owner()) d->FireGridEvent(uid, kGridChange, c, r, 0, 0, nullptr);
            };
            // The only grid event that carries a target cell and a cancel flag; the others pass
            // zeros and null to the same dispatcher.
            g->onLeaveCell = [owner, uid](long c, long r, long nc, long nr, BOOL* cancel) {
                if (CDialog* d = owner()) d->FireGridEvent(uid, kGridLeaveCell, c, r, nc, nr, cancel);
            };
        }
    }
    if (frame->menuBar) {
        // The search is recursive, so entries of submenus are found too. Actions without the id
        // property, such as separators or submenu titles, stay unconnected.
        for (QAction* a : frame->menuBar->findChildren<QAction*>()) {
            QVariant v = a->property(platform::gui::kControlIdProperty);
            if (!v.isValid()) continue;
            UINT uid = v.toUInt();
            QObject::connect(a, &QAction::triggered, frame, [owner, uid] {
                if (CDialog* d = owner()) d->OnCmdMsg(uid, kCodeCommand);
            });
        }
    }
    return true;
}

// The parent is the top window of the given parent, else the active modal window. OnInitDialog
// runs before the window is shown, so it can fill controls unseen, and it may already end the
// dialog or destroy the window. In both cases the loop is skipped and m_nModalResult is returned
// as it stands: the value passed to EndDialog, or -1 if there was none.
INT_PTR CDialog::DoModal() {
    QWidget* parent = m_pParentWnd && m_pParentWnd->GetSafeHwnd() ? m_pParentWnd->GetSafeHwnd()->window() : nullptr;
    if (!parent && qApp) parent = QApplication::activeModalWidget();
    if (!CreateFrame(parent, true)) return -1;
    DialogFrame* frame = Frame();
    m_bInModal = TRUE;
    QPointer<DialogFrame> guard = frame;
    BOOL defaultFocus = OnInitDialog();
    if (!m_bEnded && guard) {
        platform::gui::AdjustToScreen(frame);
        if (parent) CenterWindow();
        platform::gui::AdjustToScreen(frame);
        frame->show();
        frame->activateWindow();
        // A focus already set by OnInitDialog is kept, and its FALSE return leaves the focus alone
        // altogether.
        if (defaultFocus && !frame->focusWidget()) frame->MoveFocus(true);
        platform::gui::ModalLoop().RunModalLoop(*this);
        // A loop that returns without EndDialog counts as a cancel, so the caller gets IDCANCEL
        // and not the initial -1.
        if (!m_bEnded) EndDialog(IDCANCEL);
    }
    m_bInModal = FALSE;
    // A handler may have destroyed the window or made another one meanwhile; only the frame that
    // this run created is deleted here.
    if (guard && Frame() == guard) {
        guard->ReleaseOwner();
        Detach();
        delete guard.data();
    }
    m_temp.clear();
    return m_nModalResult;
}

void CDialog::RunEventLoop() {
    // Without this test a dialog that had already ended would wait in a loop that nobody quits.
    if (m_bEnded) return;
    QEventLoop loop;
    m_pModalLoop = &loop;
    loop.exec(QEventLoop::DialogExec);
    // The loop is a local object, so the pointer must be cleared before it goes; EndDialog would
    // otherwise call quit on a dead loop.
    m_pModalLoop = nullptr;
}

namespace {

// A child dialog is made after its host's controls, so its controls stand at
// the end of the host's focus chain, behind OK and Cancel. They are put where
// the page area stands: after the last control before it, so that Tab goes
// from the controls above the page into the page and then on to the buttons
// below (Shift+Tab the reverse). A page area that nothing precedes (a wizard)
// keeps the order as it is.
void ChainWhereTheAreaStands(QWidget* area, QWidget* page) {
    // Walks back from the area to the nearest control that takes the focus, passing over the
    // area's own contents. Arriving at the window itself means that nothing precedes the area.
    QWidget* window = area->window();
    QWidget* prev = area->previousInFocusChain();
    while (prev != window && (prev->focusPolicy() == Qt::NoFocus || area->isAncestorOf(prev)))
        prev = prev->previousInFocusChain();
    if (prev == window) return;
    // The page's own controls, each once (a grid's viewport or a combo's
    // edit moves with its control).
    std::vector<QWidget*> controls;
    // The controls are collected first because setTabOrder changes the very chain this loop walks.
    for (QWidget* w = page->nextInFocusChain(); w != page && page->isAncestorOf(w); w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus && (controls.empty() || !controls.back()->isAncestorOf(w)))
            controls.push_back(w);
    // Each control goes right behind the one placed before it. With an edit E above the page,
    // controls A and B in it and OK below, the order becomes E, A, B, OK.
    for (QWidget* c : controls) {
        QWidget::setTabOrder(prev, c);
        prev = c;
    }
}

}  // namespace

// A null parent keeps the one given to the constructor; without either, the active modal window
// serves. OnInitDialog's return value is not used here, so no focus is moved for it.
BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_nIDTemplate = templateId;
    if (parent) m_pParentWnd = parent;
    QWidget* parentWidget = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
    if (!parentWidget && qApp) parentWidget = QApplication::activeModalWidget();
    if (!CreateFrame(parentWidget, false)) return FALSE;
    DialogFrame* frame = Frame();
    if (frame->IsChild()) {
        DialogFrame* host = parentWidget ? DialogFrame::FrameOf(parentWidget) : nullptr;
        QWidget* area = host && host->pageArea ? host->pageArea : parentWidget;
        frame->setParent(area, Qt::Widget);
        QSizePolicy sp = frame->sizePolicy();
        // A hidden page keeps its space in the layout, so the host does not change size when pages
        // are switched.
        sp.setRetainSizeWhenHidden(true);
        frame->setSizePolicy(sp);
        // Pages all go into cell 0,0 and so lie on top of one another; the host shows the one it
        // wants.
        if (auto* grid = area ? qobject_cast<QGridLayout*>(area->layout()) : nullptr) grid->addWidget(frame, 0, 0);
        if (area && area != parentWidget) ChainWhereTheAreaStands(area, frame);
    }
    QPointer<DialogFrame> guard = frame;
    OnInitDialog();
    // setParent hides a widget, so a page has to be shown again. A modeless window that is not a
    // page is left for its creator to show.
    if (guard && guard->IsChild()) guard->show();
    // FALSE also when OnInitDialog destroyed the window.
    return guard ? TRUE : FALSE;
}

BOOL CDialog::DestroyWindow() {
    DialogFrame* f = Frame();
    if (!f) return FALSE;
    f->ReleaseOwner();
    Detach();
    delete f;
    m_temp.clear();
    return TRUE;
}

// Does not destroy the window, so a handler running inside it can call this and go on using its
// controls until it returns. A second call replaces the result. A child page is marked as ended
// but stays visible.
void CDialog::EndDialog(int result) {
    m_nModalResult = result;
    m_bEnded = TRUE;
    if (m_pModalLoop) m_pModalLoop->quit();
    if (auto* f = Frame(); f && !f->IsChild()) f->hide();
}

// Fail only sets a flag: the remaining DDX calls still run, and members already read keep their
// new values when a later one fails. Loading is still done when a control is unbound.
BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    if (!Frame()) return FALSE;
    if (saveAndValidate && m_bUnbound) return FALSE;
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return dx.m_bFailed ? FALSE : TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::ReportUnbound(int controlId, const char* binding) {
    m_bUnbound = TRUE;
    platform::gui::Bindings().Unbound(m_nIDTemplate, controlId, binding);
}

// An override that drops this call has to run UpdateData(FALSE) itself, or the controls stay
// unfilled and the wrappers unbound. TRUE lets DoModal place the focus.
BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // A failed exchange leaves the dialog open, so the user can correct the entry.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

namespace {

// Climbs the parents because the focus may sit on a widget inside the grid, such as a cell editor,
// and not on the grid itself. A null widget gives false.
bool InGrid(QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (dynamic_cast<platform::gui::GridWidget*>(w)) return true;
        if (w->isWindow()) break;
    }
    return false;
}

}  // namespace

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN) return FALSE;
    DialogFrame* frame = Frame();
    if (!frame) return FALSE;
    QWidget* focus = QApplication::focusWidget();
    // A focus in some other window counts as none. Controls of a child page still count, as the
    // frame is their ancestor.
    if (focus && DialogFrame::FrameOf(focus) != frame && !frame->isAncestorOf(focus)) focus = nullptr;
    switch (int(pMsg->wParam)) {
    case VK_TAB:
        // A negative key state means the key is down. Tab with Ctrl or Alt is not a move between
        // controls and is passed on.
        if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return FALSE;
        if (GetKeyState(VK_SHIFT) < 0)
            PrevDlgCtrl();
        else
            NextDlgCtrl();
        return TRUE;
    case VK_RETURN: {
        // Enter belongs to the grid while it has the focus, and a page leaves it unconsumed
        // because the default button is its host's.
        if (InGrid(focus) || frame->IsChild()) return FALSE;
        // The typed value must be committed before any command runs, or the handler would work
        // with the state from before the edit.
        if (auto* e = dynamic_cast<platform::gui::EditWidget*>(focus)) e->Commit();
        // A focused push button takes Enter in place of the default one; a checkable button does
        // not and lets the default act.
        if (auto* b = qobject_cast<QPushButton*>(focus); b && b->isEnabled() && !b->isCheckable()) {
            b->click();
            return TRUE;
        }
        QWidget* def = frame->FindControl(m_nDefID);
        // A disabled or hidden default button swallows Enter. When no control has the id, the
        // command is sent all the same, so IDOK works in a dialog without an OK button.
        if (def && (!def->isEnabled() || !def->isVisible())) return TRUE;
        OnCmdMsg(UINT(m_nDefID), kCodeCommand);
        return TRUE;
    }
    case VK_ESCAPE: {
        if (frame->IsChild()) return FALSE;
        // A cell editor may be a child of the grid or of its viewport, so both the parent and the
        // grandparent are tried. While a cell is being edited, Esc goes to the grid and does not
        // cancel the dialog.
        auto* grid = focus ? dynamic_cast<platform::gui::GridWidget*>(focus->parentWidget()) : nullptr;
        if (grid == nullptr && focus && focus->parentWidget())
            grid = dynamic_cast<platform::gui::GridWidget*>(focus->parentWidget()->parentWidget());
        if (grid && grid->IsEditing()) return FALSE;
        OnCmdMsg(IDCANCEL, kCodeCommand);
        return TRUE;
    }
    default: return FALSE;
    }
}

// Starts from the frame of the top window, so that Tab can leave a page and reach the controls of
// its host.
void CDialog::NextDlgCtrl() const {
    if (auto* f = Frame(); f && f->window()) {
        if (auto* top = DialogFrame::FrameOf(f->window())) top->MoveFocus(true);
    }
}

void CDialog::PrevDlgCtrl() const {
    if (auto* f = Frame(); f && f->window()) {
        if (auto* top = DialogFrame::FrameOf(f->window())) top->MoveFocus(false);
    }
}

// CreateFrame overwrites the id with the template's default, so a call takes lasting effect only
// once the window exists, for instance in OnInitDialog.
void CDialog::SetDefID(int id) {
    m_nDefID = id;
    if (auto* f = Frame()) {
        for (const auto& [cid, w] : f->Controls())
            if (auto* b = qobject_cast<QPushButton*>(w.data())) b->setDefault(cid == id);
    }
}

// Mapping an id again replaces its handler. Ranges instead are appended, and the first one that
// contains the id wins.
void CDialog::MapCommand(UINT id, std::function<void()> handler) { m_commands[id] = std::move(handler); }
void CDialog::MapCommandRange(UINT first, UINT last, std::function<void(UINT)> handler) {
    m_commandRanges.push_back({{first, last}, std::move(handler)});
}
void CDialog::MapSelChange(UINT id, std::function<void()> handler) { m_selChanges[id] = std::move(handler); }
void CDialog::MapEditChange(UINT id, std::function<void()> handler) { m_editChanges[id] = std::move(handler); }
void CDialog::MapGridClick(UINT id, std::function<void(long, long)> handler) { m_grids[id].click = std::move(handler); }
void CDialog::MapGridDblClick(UINT id, std::function<void(long, long)> handler) {
    m_grids[id].dblClick = std::move(handler);
}
void CDialog::MapGridChange(UINT id, std::function<void(long, long)> handler) {
    m_grids[id].change = std::move(handler);
}
void CDialog::MapGridLeaveCell(UINT id, std::function<void(long, long, long, long, BOOL*)> handler) {
    m_grids[id].leaveCell = std::move(handler);
}

void CDialog::MapListClick(UINT id, std::function<void(int)> handler) { m_listClicks[id] = std::move(handler); }
void CDialog::MapListKeyDown(UINT id, std::function<void(int)> handler) { m_listKeys[id] = std::move(handler); }

// A command looks for its exact id first, then the ranges, and last the built-in IDOK and
// IDCANCEL; mapping one of these two therefore replaces OnOK or OnCancel. FALSE means that nothing
// handled the message.
BOOL CDialog::OnCmdMsg(UINT id, UINT code) {
    if (code == kCodeSelChange) {
        auto it = m_selChanges.find(id);
        if (it == m_selChanges.end()) return FALSE;
        auto h = it->second;
        h();
        return TRUE;
    }
    if (code == kCodeEditChange) {
        auto it = m_editChanges.find(id);
        if (it == m_editChanges.end()) return FALSE;
        auto h = it->second;
        h();
        return TRUE;
    }
    if (code != kCodeCommand) return FALSE;
    if (auto it = m_commands.find(id); it != m_commands.end()) {
        auto h = it->second;  // the handler may remap
        h();
        return TRUE;
    }
    for (const auto& [range, handler] : m_commandRanges) {
        if (id >= range.first && id <= range.second) {
            // The handler may add a range and so reallocate the vector; the copy and the immediate
            // return keep the loop from touching old elements.
            auto h = handler;
            h(id);
            return TRUE;
        }
    }
    if (id == UINT(IDOK)) {
        OnOK();
        return TRUE;
    }
    if (id == UINT(IDCANCEL)) {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}

void CDialog::FireGridEvent(UINT id, int event, long col, long row, long newCol, long newRow, BOOL* cancel) {
    auto it = m_grids.find(id);
    if (it == m_grids.end()) return;
    // All handlers of the grid are copied, so one may map others while it runs. Mapping a single
    // event leaves the rest empty, hence the test before each call.
    GridHandlers h = it->second;
    switch (event) {
    case kGridClick:
        if (h.click) h.click(col, row);
        break;
    case kGridDblClick:
        if (h.dblClick) h.dblClick(col, row);
        break;
    case kGridChange:
        if (h.change) h.change(col, row);
        break;
    case kGridLeaveCell: {
        // Gives the handler a valid flag to write to even when the caller passed no cancel
        // pointer.
        BOOL dummy = FALSE;
        if (h.leaveCell) h.leaveCell(col, row, newCol, newRow, cancel ? cancel : &dummy);
        break;
    }
    default: break;
    }
}

// Data exchange.

namespace {

// A control id of the exchange that the window lacks: reported, and the
// exchange fails.
void Unbound(CDataExchange* pDX, int id, const char* binding) {
    pDX->m_pDlgWnd->ReportUnbound(id, binding);
    pDX->Fail();
}

QWidget* ControlOf(CDataExchange* pDX, int id, const char* binding) {
    DialogFrame* f = pDX->m_pDlgWnd->Frame();
    QWidget* w = f ? f->FindControl(id) : nullptr;
    if (!w) Unbound(pDX, id, binding);
    return w;
}

CWnd* ItemOf(CDataExchange* pDX, int id) {
    CWnd* w = pDX->m_pDlgWnd->FindDlgItem(id);
    if (!w) Unbound(pDX, id, "DDX_Text");
    return w;
}

// The control of the id as a T; one of another kind is reported as unbound.
template <class T>
T* ControlAs(CDataExchange* pDX, int id, const char* binding) {
    QWidget* w = ControlOf(pDX, id, binding);
    T* t = qobject_cast<T*>(w);
    // The test of w avoids a second report: a missing control was already reported by ControlOf.
    if (w && !t) Unbound(pDX, id, binding);
    return t;
}

}  // namespace

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    QWidget* w = ControlOf(pDX, id, "DDX_Control");
    // The exchange runs at each UpdateData in either direction, so a wrapper already bound to this
    // control is left as it is.
    if (w && control.GetSafeHwnd() != w) control.Attach(w);
}

void DDX_Text(CDataExchange* pDX, int id, std::string& value) {
    CWnd* w = ItemOf(pDX, id);
    if (!w) return;
    if (pDX->m_bSaveAndValidate)
        value = w->GetWindowText();
    else
        w->SetWindowText(value);
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
    CWnd* w = ItemOf(pDX, id);
    if (!w) return;
    if (!pDX->m_bSaveAndValidate) {
        w->SetWindowText(std::to_string(value));
        return;
    }
    double v = 0;
    QString t = ToQt(w->GetWindowText()).trimmed();
    // The value is parsed as a double and checked before the cast, since converting a double
    // outside the int range is undefined. A text read as 12.5 or 3000000000 is refused; the member
    // then keeps its old value and the focus returns to the field.
    if (!platform::gui::ParseNumberText(t, &v) || v != std::floor(v) || std::fabs(v) > 2147483647.0) {
        pDX->m_pDlgWnd->MessageBox("整数を入力してください。", nullptr, MB_OK | MB_ICONEXCLAMATION);
        w->SetFocus();
        pDX->Fail();
        return;
    }
    value = int(v);
}

void DDX_Text(CDataExchange* pDX, int id, double& value) {
    CWnd* w = ItemOf(pDX, id);
    if (!w) return;
    if (!pDX->m_bSaveAndValidate) {
        char buf[64];
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3 and not as
        // 0.30000000000000004.
        std::snprintf(buf, sizeof buf, "%.15g", value);
        w->SetWindowText(buf);
        return;
    }
    double v = 0;
    if (!platform::gui::ParseNumberText(ToQt(w->GetWindowText()), &v)) {
        pDX->m_pDlgWnd->MessageBox("数値を入力してください。", nullptr, MB_OK | MB_ICONEXCLAMATION);
        w->SetFocus();
        pDX->Fail();
        return;
    }
    value = v;
}

// The value is the position within the group, not a control id: with the second button checked it
// is 1.
void DDX_Radio(CDataExchange* pDX, int id, int& value) {
    DialogFrame* f = pDX->m_pDlgWnd->Frame();
    DialogFrame::RadioGroup* g = f ? f->GroupStartingWith(id) : nullptr;
    if (!g) {
        Unbound(pDX, id, "DDX_Radio");
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        value = -1;
        for (std::size_t i = 0; i < g->buttons.size(); ++i)
            if (g->buttons[i]->isChecked()) value = int(i);
    } else {
        DialogFrame::CheckRadioIndex(*g, value);
    }
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    auto* b = ControlAs<QAbstractButton>(pDX, id, "DDX_Check");
    if (!b) return;
    if (pDX->m_bSaveAndValidate)
        value = b->isChecked() ? 1 : 0;
    else
        b->setChecked(value != 0);
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& value) {
    auto* c = ControlAs<QComboBox>(pDX, id, "DDX_CBIndex");
    if (!c) return;
    if (pDX->m_bSaveAndValidate) {
        value = c->currentIndex();
    } else {
        QSignalBlocker block(c);
        // An index outside the list clears the selection: with three items, 0 to 2 select one and
        // 3 selects none. Signals are blocked so that loading sets off no change handling.
        c->setCurrentIndex(value >= 0 && value < c->count() ? value : -1);
    }
}
