// The module's windows behind the controller: the main comparison dialog,
// the message boxes of the unit-price set preparation and the set folder
// manager. One object lives for one call of the host; it owns the main
// dialog.
#pragma once

#include <memory>

#include "ui/core/hikaku_controller.h"
#include "ui/hikaku_dlg.h"

class CNVHikakuWindows : public CNVHikakuFrontEnd {
public:
    // The main dialog, with no parent window (a test may give its own).
    explicit CNVHikakuWindows(std::unique_ptr<CNVHikakuDlg> dialog = nullptr);
    ~CNVHikakuWindows() override;

    // An exclamation and OK, owned by the host's active window, with the
    // host application's name as caption.
    void ShowExclamation(const std::string& text) override;
    BOOL SelectTankaFolder(CNVMoneyWork& doc) override;
    // Runs the main dialog modally; without a running Qt application there
    // is no window to show and nothing runs.
    void RunMainDialog(CNVMoneyWork& doc) override;

    CNVHikakuDlg* Dialog() const { return m_pDlg.get(); }

private:
    void Link(CNVMoneyWork& doc);
    std::unique_ptr<CNVHikakuDlg> m_pDlg;
};

// An exclamation and OK, owned by the host's active window (standard error
// without a window).
void ShowModuleExclamation(const std::string& text);
