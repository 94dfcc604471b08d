// Property sheets in wizard mode and their pages. Pages are created at their
// first activation (OnInitDialog runs the load exchange then); every later
// activation runs OnSetActive, which loads again; leaving a page (Next, Back)
// and finishing run OnKillActive, the save exchange, and stay when it fails.
// Back, Next and Finish follow SetWizardButtons: Finish takes the place of
// Next, a button not named is disabled. In wizard mode Esc does nothing and
// the close box cancels (IDCANCEL); Finish ends the sheet with IDOK.
#pragma once

#include <QSize>
#include <string>
#include <vector>

#include "platform/gui/dialog.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
public:
    explicit CPropertyPage(UINT templateId);
    // Called at each activation: the load exchange, except at the first,
    // whose OnInitDialog has loaded already.
    virtual BOOL OnSetActive();
    // Called when the page is left or the wizard finishes: the save exchange.
    virtual BOOL OnKillActive();
    // 0: the next (previous) page; -1: stay; another value: the page with
    // that template id.
    virtual LRESULT OnWizardNext();
    virtual LRESULT OnWizardBack();
    // TRUE lets the wizard finish.
    virtual BOOL OnWizardFinish();
    CPropertySheet* GetSheet() const { return m_pOwnerSheet; }

protected:
    bool BuildWindow(platform::gui::TemplateBuilder& builder) override;
    BOOL m_bFirstSetActive = TRUE;

private:
    friend class CPropertySheet;
    CPropertySheet* m_pOwnerSheet = nullptr;
};

class CPropertySheet : public CDialog {
public:
    explicit CPropertySheet(const std::string& caption, CWnd* parent = nullptr, UINT selectPage = 0);

    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return int(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    CPropertyPage* GetActivePage() const { return GetPage(m_nActive); }
    BOOL SetActivePage(int index);
    void SetWizardMode() { m_bWizard = TRUE; }
    BOOL IsWizard() const { return m_bWizard; }
    void SetWizardButtons(DWORD flags);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT id, UINT code) override;

    // The wizard's buttons, as the user presses them.
    void PressBack();
    void PressNext();
    void PressFinish();

protected:
    bool BuildWindow(platform::gui::TemplateBuilder& builder) override;

private:
    int IndexOfTemplate(UINT templateId) const;
    // The largest of the pages' sizes (pages not yet created are measured
    // from their templates).
    QSize LargestPageSize() const;
    BOOL LeaveTo(int index);
    std::string m_strCaption;
    std::vector<CPropertyPage*> m_pages;
    int m_nStartPage;
    int m_nActive = -1;
    BOOL m_bWizard = FALSE;
    DWORD m_dwWizButtons = PSWIZB_BACK | PSWIZB_NEXT;
};
