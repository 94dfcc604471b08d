#include "platform/gui/property_sheet.h"

#include <QApplication>
#include <QFrame>
#include <QLayout>
#include <QVBoxLayout>

#include "platform/gui/dialog_template.h"
#include "platform/gui/frame.h"
#include "platform/gui/grid_widget.h"

CPropertyPage::CPropertyPage(UINT templateId) : CDialog(templateId, nullptr) {}

bool CPropertyPage::BuildWindow(platform::gui::TemplateBuilder& builder) {
    if (!CDialog::BuildWindow(builder)) return false;
    builder.Child();
    return true;
}

BOOL CPropertyPage::OnSetActive() {
    if (m_bFirstSetActive) {
        m_bFirstSetActive = FALSE;
        return TRUE;
    }
    UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }
LRESULT CPropertyPage::OnWizardNext() { return 0; }
LRESULT CPropertyPage::OnWizardBack() { return 0; }
BOOL CPropertyPage::OnWizardFinish() { return TRUE; }

CPropertySheet::CPropertySheet(const std::string& caption, CWnd* parent, UINT selectPage)
    : CDialog(0, parent), m_strCaption(caption), m_nStartPage(int(selectPage)) {}

void CPropertySheet::AddPage(CPropertyPage* page) {
    if (!page) return;
    page->m_pOwnerSheet = this;
    m_pages.push_back(page);
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < int(m_pages.size()) ? m_pages[std::size_t(index)] : nullptr;
}

bool CPropertySheet::BuildWindow(platform::gui::TemplateBuilder& b) {
    b.Caption(m_strCaption);
    b.PageArea();
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    b.Layout()->addWidget(line);
    auto& row = b.Row();
    row.Stretch();
    row.Button(ID_WIZBACK, "< 戻る(&B)");
    row.Button(ID_WIZNEXT, "次へ(&N) >", true);
    row.Button(ID_WIZFINISH, "完了");
    row.Button(IDCANCEL, "キャンセル");
    return true;
}

BOOL CPropertySheet::OnInitDialog() {
    SetWizardButtons(m_dwWizButtons);
    SetActivePage(m_pages.empty() ? -1 : std::min(m_nStartPage, int(m_pages.size()) - 1));
    return TRUE;
}

namespace {

// The size a page's template lays itself out in, measured on a window of its
// own that is thrown away again (nothing of the page runs).
QSize TemplateSize(UINT templateId) {
    auto build = platform::gui::FindDialogTemplate(templateId);
    if (!build) return {};
    platform::gui::DialogFrame probe(nullptr, nullptr, true);
    auto* layout = new QVBoxLayout(&probe);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(8);
    {
        platform::gui::TemplateBuilder builder(&probe, &probe, layout, templateId);
        build(builder);
    }
    return probe.sizeHint();
}

// The first control of the page that takes the focus from the keyboard.
QWidget* FirstTabStop(QWidget* page) {
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w)) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(page->window()) && w->isEnabled()) return w;
    }
    return nullptr;
}

}  // namespace

QSize CPropertySheet::LargestPageSize() const {
    QSize size;
    for (CPropertyPage* page : m_pages) {
        QSize s = page->GetSafeHwnd() ? page->GetSafeHwnd()->sizeHint() : TemplateSize(page->GetTemplateID());
        size = size.expandedTo(s);
    }
    return size;
}

BOOL CPropertySheet::SetActivePage(int index) {
    CPropertyPage* page = GetPage(index);
    if (!page || !GetSafeHwnd()) return FALSE;
    // After a page change the focus goes to the default button (Next or
    // Finish), or to the page's first control, whatever held it before: a
    // focus left on the page that is hidden would fall to "< 戻る", and one
    // left on "< 戻る" by the click that turned back would make Enter turn
    // back again on the new page.
    CPropertyPage* old = GetActivePage();
    const bool pageChanges = old && old != page;
    if (old && old != page) old->ShowWindow(SW_HIDE);
    m_nActive = index;
    if (!page->GetSafeHwnd()) {
        page->m_bFirstSetActive = TRUE;
        if (!page->Create(page->GetTemplateID(), this)) return FALSE;
    }
    page->OnSetActive();
    page->ShowWindow(SW_SHOW);
    if (auto* f = Frame(); f && f->pageArea) {
        // The sheet takes the size of its largest page once and keeps it.
        QSize keep = f->pageArea->minimumSize();
        // (Room of a few pixels for pages whose texts set at their first
        // showing take a little more than their templates.)
        QSize need =
            keep.isEmpty() ? LargestPageSize() + QSize(8, 8) : keep.expandedTo(page->GetSafeHwnd()->sizeHint());
        if (need != keep) {
            f->pageArea->setMinimumSize(need);
            platform::gui::AdjustToScreen(f);
        }
    }
    if (pageChanges) {
        CWnd* def = GetDlgItem((m_dwWizButtons & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) ? ID_WIZFINISH : ID_WIZNEXT);
        QWidget* target = def && def->IsWindowEnabled() && def->IsWindowVisible() ? def->GetSafeHwnd() : nullptr;
        if (!target) target = FirstTabStop(page->GetSafeHwnd());
        if (target) target->setFocus(Qt::TabFocusReason);
    }
    return TRUE;
}

void CPropertySheet::SetWizardButtons(DWORD flags) {
    m_dwWizButtons = flags;
    if (!GetSafeHwnd()) return;
    bool finish = flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH);
    // The button that is replaced hands the focus to the one that replaces
    // it; otherwise the focus would fall to "< 戻る" and Enter would go back.
    CWnd* focus = CWnd::GetFocus();
    CWnd* leaving = GetDlgItem(finish ? ID_WIZNEXT : ID_WIZFINISH);
    const bool moveFocus = focus && leaving && focus == leaving;
    if (CWnd* back = GetDlgItem(ID_WIZBACK)) back->EnableWindow((flags & PSWIZB_BACK) ? TRUE : FALSE);
    if (CWnd* next = GetDlgItem(ID_WIZNEXT)) {
        next->ShowWindow(finish ? SW_HIDE : SW_SHOW);
        next->EnableWindow((flags & PSWIZB_NEXT) ? TRUE : FALSE);
    }
    if (CWnd* fin = GetDlgItem(ID_WIZFINISH)) {
        fin->ShowWindow(finish ? SW_SHOW : SW_HIDE);
        fin->EnableWindow((flags & PSWIZB_FINISH) ? TRUE : FALSE);
    }
    SetDefID(finish ? ID_WIZFINISH : ID_WIZNEXT);
    if (moveFocus)
        if (CWnd* arriving = GetDlgItem(finish ? ID_WIZFINISH : ID_WIZNEXT); arriving && arriving->IsWindowEnabled())
            arriving->SetFocus();
}

int CPropertySheet::IndexOfTemplate(UINT templateId) const {
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i]->GetTemplateID() == templateId) return int(i);
    return -1;
}

BOOL CPropertySheet::LeaveTo(int index) {
    CPropertyPage* page = GetActivePage();
    if (!GetPage(index)) return FALSE;
    if (page && !page->OnKillActive()) return FALSE;
    return SetActivePage(index);
}

void CPropertySheet::PressNext() {
    CWnd* next = GetDlgItem(ID_WIZNEXT);
    if (!next || !next->IsWindowEnabled() || !next->IsWindowVisible()) return;
    CPropertyPage* page = GetActivePage();
    LRESULT r = page ? page->OnWizardNext() : 0;
    if (r == -1) return;
    LeaveTo(r == 0 ? m_nActive + 1 : IndexOfTemplate(UINT(r)));
}

void CPropertySheet::PressBack() {
    CWnd* back = GetDlgItem(ID_WIZBACK);
    if (!back || !back->IsWindowEnabled()) return;
    CPropertyPage* page = GetActivePage();
    LRESULT r = page ? page->OnWizardBack() : 0;
    if (r == -1) return;
    LeaveTo(r == 0 ? m_nActive - 1 : IndexOfTemplate(UINT(r)));
}

void CPropertySheet::PressFinish() {
    CWnd* fin = GetDlgItem(ID_WIZFINISH);
    if (!fin || !fin->IsWindowEnabled() || !fin->IsWindowVisible()) return;
    CPropertyPage* page = GetActivePage();
    if (page && !page->OnKillActive()) return;
    if (page && !page->OnWizardFinish()) return;
    EndDialog(IDOK);
}

BOOL CPropertySheet::OnCmdMsg(UINT id, UINT code) {
    if (code == kCodeCommand) {
        const bool wizardButton = id == ID_WIZBACK || id == ID_WIZNEXT || id == ID_WIZFINISH;
        // A value being typed is committed first; a refused one holds the page.
        if (wizardButton && !platform::gui::CommitTypedInput(GetSafeHwnd())) return TRUE;
        switch (id) {
        case ID_WIZBACK: PressBack(); return TRUE;
        case ID_WIZNEXT: PressNext(); return TRUE;
        case ID_WIZFINISH: PressFinish(); return TRUE;
        case IDOK:  // Enter without a default button
            return TRUE;
        default: break;
        }
    }
    return CDialog::OnCmdMsg(id, code);
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg) {
    if (m_bWizard && (pMsg->message == WM_KEYDOWN) && pMsg->wParam == WPARAM(VK_ESCAPE)) return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}
