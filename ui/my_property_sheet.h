// The conditions wizard. It chooses its pages by the pile kind and forces
// the estimation kind to one that suits the pile kind when it is built:
// site page and soil layers always; steel piles then the estimation kind
// (and the steel-pipe settings for pipes) and the method conditions;
// reinforced-concrete piles the deep-foundation page and the method
// conditions. The pages write straight into the document: what a page has
// stored stays stored whichever button ends the wizard.
#pragma once

#include <memory>

#include "platform/gui/property_sheet.h"

class CNVMoneyWork;
class CNVPropertyPage;
class CNVMavoGenbaDlg;
class CNVPropDositu;
class CNVPropKoukan14Dlg;
class CNVPropBasho14Dlg;
class CNVPropSinso14Dlg;
class CNVPropKoukanSetteiDlg;

// The caption of the wizard (string 300).
inline constexpr const char* kWizardCaption = "Wizard";

class CMyPropertySheet : public CPropertySheet {
public:
    // parent: the main comparison dialog; doc: its document.
    CMyPropertySheet(CWnd* parent, CNVMoneyWork* doc);
    ~CMyPropertySheet() override;

    CNVMoneyWork* GetDocument() const { return m_pDocument; }
    int GetPileKind() const;
    // The pages refresh themselves only while the wizard is the active window.
    bool IsActiveSheet() const;

    BOOL OnInitDialog() override;

    // The six pages, added or not.
    std::unique_ptr<CNVMavoGenbaDlg> m_pGenbaPage;
    std::unique_ptr<CNVPropDositu> m_pDosituPage;
    std::unique_ptr<CNVPropKoukan14Dlg> m_pKoukanPage;
    std::unique_ptr<CNVPropBasho14Dlg> m_pBashoPage;
    std::unique_ptr<CNVPropSinso14Dlg> m_pSinsoPage;
    std::unique_ptr<CNVPropKoukanSetteiDlg> m_pSetteiPage;

private:
    void AddWizardPage(CNVPropertyPage* page);
    CNVMoneyWork* m_pDocument;
};

// The wizard buttons a page allows (nothing without a sheet).
void SetPageButtons(CNVPropertyPage& page, DWORD flags);
// True while the page's wizard is the active window.
bool IsSheetActive(const CNVPropertyPage& page);
// Enables or disables a control of the page, when it has one.
void EnablePageItem(CWnd& page, int id, bool enable);
