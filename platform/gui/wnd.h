// Windows and the simple controls of a dialog, as the class library presents
// them: a C++ object that wraps a window (here a Qt widget) found by its
// numeric control id. A wrapper never owns its widget; when the window goes
// away every wrapper of it becomes empty (GetSafeHwnd() is null) and its
// operations do nothing.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "platform/gui/win_types.h"

class CMenu;

// One input event as the dialogs' PreTranslateMessage sees it: key codes are
// virtual key codes (wParam), the Alt state is bit 29 of lParam as for
// WM_SYSKEYDOWN.
struct MSG {
    QWidget* hwnd = nullptr;
    UINT message = WM_NULL;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// The state of a key while a message is being routed: negative when held
// (VK_SHIFT, VK_CONTROL, VK_MENU).
short GetKeyState(int vk);

class CWnd {
public:
    CWnd() = default;
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The widget, null when there is no window.
    QWidget* GetSafeHwnd() const { return m_hWnd.data(); }
    BOOL IsWindow() const { return m_hWnd ? TRUE : FALSE; }
    void Attach(QWidget* widget);
    QWidget* Detach();

    // The wrapper that stands for a widget: the permanent one attached to it,
    // the dialog's wrapper of that control, or a temporary one.
    static CWnd* FromHandle(QWidget* widget);
    static CWnd* GetFocus();
    static CWnd* GetActiveWindow();

    int GetDlgCtrlID() const;
    CWnd* GetParent() const;
    // A child control by id (null when the window has none). The code's
    // controls are there: of a dialog's window, a missing one is reported as
    // unbound (CDialog::ReportUnbound). The typed form gives a wrapper of the
    // control's class (CButton, CComboBox, ...).
    CWnd* GetDlgItem(int id) const;
    // The same for asking whether the window has the control: a missing one
    // is no fault.
    CWnd* FindDlgItem(int id) const;
    template <class T>
    T* GetDlgItemAs(int id) const;

    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int cmdShow);
    BOOL IsWindowVisible() const;
    virtual void SetWindowText(const std::string& text);
    virtual std::string GetWindowText() const;
    CWnd* SetFocus();
    void CenterWindow(CWnd* alternateOwner = nullptr);
    // Paints the window now, without waiting for the message loop.
    void UpdateWindow();
    virtual BOOL DestroyWindow();
    // WM_NEXTDLGCTL (wParam non-zero: previous control) and WM_COMMAND.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // A message box owned by this window: the host's name is the caption
    // unless one is given.
    int MessageBox(const std::string& text, const char* caption = nullptr, UINT type = MB_OK);

    // Convenience over the child controls.
    std::string GetDlgItemText(int id) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    int GetCheckedRadioButton(int firstId, int lastId) const;

    // The menu bar of a dialog (null when it has none).
    CMenu* GetMenu() const;

    // Called by the dispatch of a child control's command (button click,
    // menu command, selection change, edit commit) and of grid events;
    // a dialog routes them to its handlers.
    virtual BOOL OnCmdMsg(UINT id, UINT code);

protected:
    QPointer<QWidget> m_hWnd;

private:
    friend class CDialog;
    CWnd* TempWrapper(int id, std::type_index type, const std::function<CWnd*()>& make) const;
    mutable std::map<std::pair<int, std::type_index>, std::unique_ptr<CWnd>> m_temp;
};

template <class T>
T* CWnd::GetDlgItemAs(int id) const {
    if (!GetDlgItem(id)) return nullptr;
    return static_cast<T*>(TempWrapper(id, std::type_index(typeid(T)), [] { return new T; }));
}

// Push buttons, check boxes and radio buttons.
class CButton : public CWnd {
public:
    int GetCheck() const;
    void SetCheck(int check);
    void Click();
};

class CStatic : public CWnd {};

// A plain edit (read-only folder fields and the like).
class CEdit : public CWnd {};

// Combo boxes and drop-down lists.
class CComboBox : public CWnd {
public:
    int GetCurSel() const;
    int SetCurSel(int index);
};

// A dialog's menu bar with commands by id.
class CMenu {
public:
    explicit CMenu(QWidget* menuBar) : m_bar(menuBar) {}
    // Returns the previous state (MF_ENABLED or MF_GRAYED), -1 when the
    // command is not in the menu.
    UINT EnableMenuItem(UINT id, UINT flags);
    // Returns the previous check state, -1 when the command is not there.
    UINT CheckMenuItem(UINT id, UINT flags);
    // MF_GRAYED and MF_CHECKED of the command; -1 when it is not there.
    UINT GetMenuState(UINT id, UINT flags = MF_BYCOMMAND) const;
    std::string GetMenuString(UINT id) const;
    // Runs the command as a click on the item would (nothing when grayed).
    BOOL Trigger(UINT id);

private:
    QPointer<QWidget> m_bar;
};

// The wait cursor for the life of the object.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

// A message box of the module with no owner: the host's name as caption.
// Without an icon, MB_OK and MB_OKCANCEL get the exclamation and the
// yes/no styles the question icon.
int AfxMessageBox(const std::string& text, UINT type = MB_OK);
