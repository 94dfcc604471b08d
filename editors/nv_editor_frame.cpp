#include "editors/nv_editor_frame.h"

#include <algorithm>

#include "data/data_file.h"
#include "platform/gui/frame.h"
#include "platform/gui/grid_widget.h"

CNVEditorFrame::CNVEditorFrame(UINT templateId, CWnd* parent, int initialPage)
    : NVBaseDlg(templateId, parent), m_nPage(initialPage) {}

CNVEditorFrame::~CNVEditorFrame() = default;

CNVEditorPage* CNVEditorFrame::GetPage(int index) const {
    return index >= 0 && index < PageCount() ? m_pages[std::size_t(index)].get() : nullptr;
}

void CNVEditorFrame::AddPage(CNVEditorPage* page, int radioId) {
    if (m_pages.empty()) m_nFirstRadioId = radioId;
    m_pages.emplace_back(page);
    MapCommand(UINT(radioId), [this] { OnUpdateView(); });
}

void CNVEditorFrame::DoDataExchange(CDataExchange* pDX) {
    if (m_nFirstRadioId) DDX_Radio(pDX, m_nFirstRadioId, m_nPage);
}

void CNVEditorFrame::ShowPage(int n) {
    for (int i = 0; i < PageCount(); ++i)
        if (i != n && m_pages[std::size_t(i)]->GetSafeHwnd()) m_pages[std::size_t(i)]->ShowWindow(SW_HIDE);
    if (CNVEditorPage* page = GetPage(n); page && page->GetSafeHwnd()) page->ShowWindow(SW_SHOW);
    m_nPage = n;
    OnPageShown(n);
}

void CNVEditorFrame::OnUpdateView() {
    // A cell or edit still being typed on the page left behind is committed
    // (and checked) first; a refused value keeps its page shown.
    if (!platform::gui::CommitTypedInput(GetSafeHwnd())) {
        UpdateData(FALSE);
        return;
    }
    UpdateData(TRUE);
    ShowPage(m_nPage);
}

BOOL CNVEditorFrame::OnInitDialog() {
    CDialog::OnInitDialog();
    BeforeCreatePages();
    for (auto& page : m_pages) {
        page->Create(page->m_nTemplateID, this);
        page->ShowWindow(SW_HIDE);
    }
    ShowPage(m_nPage);
    // The frame opens with the focus on its first control (the material
    // list, or the button of the page shown), as a dialog that lets its
    // first control have it; the first grid that each page gave the focus
    // while it was made stays only the control the page remembers for F3.
    if (auto* f = Frame()) f->FocusFirstControl();
    return FALSE;
}

void CNVEditorFrame::OnOK() {
    // The value being typed is committed first: one that its cell or edit
    // refuses keeps the editor open, so that OK never saves past a check.
    if (!platform::gui::CommitTypedInput(GetSafeHwnd())) return;
    // A page whose code could not bind a control (reported when it was made)
    // stores nothing: no page is saved then, and the editor stays open.
    if (HasUnboundControls()) return;
    for (auto& page : m_pages)
        if (page->HasUnboundControls()) return;
    TakeFailedWrites();  // only the writes of this OK count
    for (auto& page : m_pages) page->UpdateData(TRUE);
    bool saved = true;
    for (auto& page : m_pages) {
        if (!page->SavesOnDestroy()) continue;
        // A value refused just before OK has already been emptied: the
        // page's copy is saved all the same, so that OK never drops the
        // user's other changes while the editor reports success.
        page->m_bRangeError = 0;
        saved = page->SaveCopy() && saved;
    }
    // A table that could not be written must not look saved, and the edits
    // must not be lost: the editor stays open with them, for another OK or
    // Cancel. Two pages of one table name its file once.
    std::vector<std::string> failed = TakeFailedWrites();
    if (!failed.empty()) {
        std::string text = kTableSaveFailed;
        std::vector<std::string> named;
        for (const auto& path : failed) {
            if (std::find(named.begin(), named.end(), path) != named.end()) continue;
            named.push_back(path);
            text += "\n" + path;
        }
        MessageBox(text.c_str(), nullptr, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (saved) CDialog::OnOK();
}
