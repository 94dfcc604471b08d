// Dialogs as the class library has them: the C++ object lives before and
// after its window; DoModal creates the window from the template, runs
// OnInitDialog, the modal loop (through the modal seam) and destroys the
// window again; Create makes a modeless window (a page inside a frame, the
// calculating box). Controls are found by their ids; data moves between
// members and controls through DoDataExchange, called by UpdateData.
//
// Handlers are bound by id in the constructor, like a message map:
//   MapCommand(1641, [this] { OnNarabekae(); });
//   MapGridLeaveCell(1611, [this](long c, long r, long nc, long nr, BOOL* cancel) { ... });
// A click on a button, a menu command and an accelerator all arrive as the
// command of their id; IDOK and IDCANCEL run OnOK and OnCancel unless mapped.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/gui/wnd.h"

class QEventLoop;
class CDialog;

namespace platform::gui {
class DialogFrame;
class TemplateBuilder;
}  // namespace platform::gui

class CDataExchange {
public:
    CDataExchange(CDialog* dialog, BOOL saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
    // Marks the exchange as failed: UpdateData returns FALSE.
    void Fail() { m_bFailed = TRUE; }

    CDialog* m_pDlgWnd;
    BOOL m_bSaveAndValidate;
    BOOL m_bFailed = FALSE;
};

// Each exchange with an id that the window lacks (or whose control is of
// another kind) reports it (CDialog::ReportUnbound) and fails.
// Binds a wrapper to the control (once per window).
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
void DDX_Text(CDataExchange* pDX, int id, std::string& value);
// Numbers: an unreadable text fails the exchange with a message.
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, double& value);
// The radio group that starts with the control: 0..n-1, -1 when none is checked.
void DDX_Radio(CDataExchange* pDX, int id, int& value);
void DDX_Check(CDataExchange* pDX, int id, int& value);
// The selected item of a combo box, -1 when none.
void DDX_CBIndex(CDataExchange* pDX, int id, int& value);

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    UINT GetTemplateID() const { return m_nIDTemplate; }
    CWnd* GetParentWnd() const { return m_pParentWnd; }

    // The modal run: IDOK, IDCANCEL or the value given to EndDialog; -1 when
    // the window cannot be created (no template).
    virtual INT_PTR DoModal();
    // A modeless window from the template (the parent's page area for a
    // child template); FALSE when there is no template.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL DestroyWindow() override;
    void EndDialog(int result);
    BOOL HasEnded() const { return m_bEnded; }
    // The production modal loop: Qt's event loop until EndDialog.
    void RunEventLoop();

    // The exchange; FALSE when it failed. A window with a control that its
    // code could not bind (ReportUnbound) saves nothing: its save exchange
    // fails at once.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // Every key and mouse message of the window's controls passes here first;
    // TRUE consumes it. This default is the dialog's own keyboard handling:
    // Tab and Shift+Tab move between controls, Enter presses the default
    // button (an edit first commits its value), Esc cancels; keys of a grid
    // that has the focus go to the grid.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void SetDefID(int id);

    // The handlers of the window's controls.
    void MapCommand(UINT id, std::function<void()> handler);
    void MapCommandRange(UINT first, UINT last, std::function<void(UINT)> handler);
    void MapSelChange(UINT id, std::function<void()> handler);   // combo selection by the user
    void MapEditChange(UINT id, std::function<void()> handler);  // edit control: value committed
    void MapGridClick(UINT id, std::function<void(long col, long row)> handler);
    void MapGridDblClick(UINT id, std::function<void(long col, long row)> handler);
    void MapGridChange(UINT id, std::function<void(long col, long row)> handler);
    void MapGridLeaveCell(UINT id,
                          std::function<void(long col, long row, long newCol, long newRow, BOOL* cancel)> handler);
    // List controls: a click (the item hit, -1 for none) and a key (virtual key code).
    void MapListClick(UINT id, std::function<void(int item)> handler);
    void MapListKeyDown(UINT id, std::function<void(int vk)> handler);

    // Dispatch (called by the window's controls; tests may call it as the
    // control would).
    BOOL OnCmdMsg(UINT id, UINT code) override;
    void FireGridEvent(UINT id, int event, long col, long row, long newCol, long newRow, BOOL* cancel);

    // Event numbers of the grid and the edit control.
    enum { kCodeCommand = 0, kCodeSelChange = 1, kCodeEditChange = 0x300 };
    enum { kGridClick = 5, kGridDblClick = 11, kGridChange = 4, kGridLeaveCell = 17 };

    platform::gui::DialogFrame* Frame() const;

    // The code bound a control by an id that the window lacks: reported
    // through the binding seam (template and control id), remembered until
    // the window is made again.
    void ReportUnbound(int controlId, const char* binding);
    BOOL HasUnboundControls() const { return m_bUnbound; }

protected:
    // Lays the window out: the registered template of the id by default.
    virtual bool BuildWindow(platform::gui::TemplateBuilder& builder);
    bool CreateFrame(QWidget* parent, bool modal);

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

private:
    friend class platform::gui::DialogFrame;
    struct GridHandlers {
        std::function<void(long, long)> click, dblClick, change;
        std::function<void(long, long, long, long, BOOL*)> leaveCell;
    };
    std::map<UINT, std::function<void()>> m_commands;
    std::vector<std::pair<std::pair<UINT, UINT>, std::function<void(UINT)>>> m_commandRanges;
    std::map<UINT, std::function<void()>> m_selChanges;
    std::map<UINT, std::function<void()>> m_editChanges;
    std::map<UINT, GridHandlers> m_grids;
    std::map<UINT, std::function<void(int)>> m_listClicks, m_listKeys;
    QEventLoop* m_pModalLoop = nullptr;
    BOOL m_bInModal = FALSE;
    BOOL m_bEnded = FALSE;
    BOOL m_bUnbound = FALSE;
    int m_nModalResult = -1;
    int m_nDefID = IDOK;
};
