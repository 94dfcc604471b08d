#include "ui/hikaku_windows.h"

#include <iostream>

#include "platform/gui/frame.h"
#include "platform/gui/wnd.h"

CNVHikakuWindows::CNVHikakuWindows(std::unique_ptr<CNVHikakuDlg> dialog)
    : m_pDlg(dialog ? std::move(dialog) : std::make_unique<CNVHikakuDlg>(nullptr)) {}

CNVHikakuWindows::~CNVHikakuWindows() = default;

void CNVHikakuWindows::Link(CNVMoneyWork& doc) {
    doc.m_pHikakuDlg = m_pDlg.get();
    m_pDlg->m_pDoc = &doc;
}

void ShowModuleExclamation(const std::string& text) {
    if (!platform::gui::EnsureGuiReady()) {
        std::cerr << text << "\n";  // no window to show it in
        return;
    }
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

void CNVHikakuWindows::ShowExclamation(const std::string& text) { ShowModuleExclamation(text); }

BOOL CNVHikakuWindows::SelectTankaFolder(CNVMoneyWork& doc) {
    Link(doc);
    if (!platform::gui::EnsureGuiReady()) return FALSE;
    return m_pDlg->SelectTankaFolder();
}

void CNVHikakuWindows::RunMainDialog(CNVMoneyWork& doc) {
    Link(doc);
    if (!platform::gui::EnsureGuiReady()) return;
    m_pDlg->DoModal();
    doc.m_pHikakuDlg = nullptr;
}
