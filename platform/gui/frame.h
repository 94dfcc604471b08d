// The window behind a CDialog: the widgets of its template with their
// control ids, its radio groups, menu bar and page area. Internal to the
// layer; tests reach controls through CWnd::GetDlgItem.
#pragma once

#include <QDialog>
#include <QPointer>
#include <string>
#include <vector>

#include <memory>

#include "platform/gui/wnd.h"

class CDialog;
class QAbstractButton;
class QButtonGroup;
class QMenuBar;
class QLabel;

namespace platform::gui {

// The property that holds a widget's control id.
inline constexpr const char* kControlIdProperty = "mavoControlId";

class DialogFrame : public QDialog {
public:
    DialogFrame(CDialog* owner, QWidget* parent, bool child);
    ~DialogFrame() override;

    CDialog* Owner() const { return m_owner; }
    void ReleaseOwner() { m_owner = nullptr; }
    bool IsChild() const { return m_child; }

    void AddControl(int id, QWidget* widget);
    const std::vector<std::pair<int, QPointer<QWidget>>>& Controls() const { return m_controls; }
    void SetChild(bool child);
    QWidget* FindControl(int id) const;
    // The control id of a widget of this frame or one of its parts (the
    // editor inside a grid cell, say); IDC_STATIC (-1) when none.
    static int ControlIdOf(const QWidget* widget, QWidget** control = nullptr);
    // The frame that a widget belongs to (the nearest one above it).
    static DialogFrame* FrameOf(const QWidget* widget);

    struct RadioGroup {
        QButtonGroup* group = nullptr;
        std::vector<QAbstractButton*> buttons;
        std::vector<int> ids;
    };
    void AddRadio(int id, QAbstractButton* button, bool groupStart);
    // The group whose first button has the id (null when none).
    RadioGroup* GroupStartingWith(int id);
    // The group that holds the id.
    RadioGroup* GroupOf(int id);
    // Checks button index of the group (none for -1 or out of range).
    static void CheckRadioIndex(RadioGroup& group, int index);

    QMenuBar* menuBar = nullptr;
    std::unique_ptr<CMenu> menu;
    QWidget* pageArea = nullptr;
    int defaultButtonId = IDOK;
    bool noSysMenu = false;
    QLabel* pendingBuddy = nullptr;  // while the template is built

    bool MoveFocus(bool next) { return focusNextPrevChild(next); }
    // The focus to the first control that Tab reaches, whatever control
    // was given it before: the focus that a dialog opens with when its
    // OnInitDialog returns TRUE.
    bool FocusFirstControl() {
        if (QWidget* f = focusWidget()) f->clearFocus();
        return focusNextPrevChild(true);
    }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    void accept() override;

private:
    CDialog* m_owner;
    bool m_child;
    std::vector<std::pair<int, QPointer<QWidget>>> m_controls;
    std::vector<RadioGroup> m_radioGroups;
};

// The module's set-up of the running Qt application, done once before the
// first window: Japanese translations of Qt's own texts, the Japanese font,
// the routing of input events to PreTranslateMessage. FALSE when there is no
// QApplication.
bool EnsureGuiReady();

// Sizes a window to its contents' hint, as far as the screen's free area
// allows (the title bar and frame of the window manager included), and
// keeps it on that screen. Unlike Qt's own adjustSize, a window may take
// more than two thirds of the screen.
void AdjustToScreen(QWidget* window);

// The virtual key code of a Qt key (0 when it has none).
int VirtualKeyOf(int qtKey);

// The routed message in progress (for GetKeyState).
Qt::KeyboardModifiers CurrentModifiers();

std::string ToStd(const QString& s);
QString ToQt(const std::string& s);

}  // namespace platform::gui
