/*
 * Builds a wizard whose page order depends on the document's pile kind, and gives the pages small
 * helpers for buttons, activity and controls. The constructor creates the pages, adds those the
 * pile kind needs and hands them the document, so sheet and pages work on one shared object. The
 * button and activity helpers go through the page to its sheet and do nothing, or answer false,
 * when there is none.
 */
#include "ui/my_property_sheet.h"

#include "engine/money_work.h"
#include "ui/mavo_genba_dlg.h"
#include "ui/prop_basho14_dlg.h"
#include "ui/prop_dositu.h"
#include "ui/prop_koukan_pages.h"

CMyPropertySheet::CMyPropertySheet(CWnd* parent, CNVMoneyWork* doc)
    : CPropertySheet(kWizardCaption, parent), m_pDocument(doc) {
    m_pGenbaPage = std::make_unique<CNVMavoGenbaDlg>(this);
    m_pDosituPage = std::make_unique<CNVPropDositu>(this);
    m_pKoukanPage = std::make_unique<CNVPropKoukan14Dlg>(this);
    m_pBashoPage = std::make_unique<CNVPropBasho14Dlg>(this);
    m_pSinsoPage = std::make_unique<CNVPropSinso14Dlg>(this);
    m_pSetteiPage = std::make_unique<CNVPropKoukanSetteiDlg>(this);

    AddWizardPage(m_pGenbaPage.get());
    AddWizardPage(m_pDosituPage.get());
    // Null without a document; GetPileKind() then gives -1, so the switch adds no page beyond the
    // first two.
    int* kind = m_pDocument ? &m_pDocument->m_nSekisanKind : nullptr;
    switch (GetPileKind()) {
    case kPileSinglePipe:
    case kPilePipeWithH:
    case kPileDoublePipe:
        // A deep-foundation kind has no radio on the estimation page added here, so it is changed
        // to the boring machine.
        if (kind && *kind == kSekisanSinso) *kind = kSekisanBoring;
        AddWizardPage(m_pKoukanPage.get());
        AddWizardPage(m_pSetteiPage.get());
        AddWizardPage(m_pBashoPage.get());
        break;
    case kPileHSection:
        if (kind && *kind == kSekisanSinso) *kind = kSekisanBoring;
        AddWizardPage(m_pKoukanPage.get());
        AddWizardPage(m_pBashoPage.get());
        break;
    case kPileRcShaft:
        if (kind) *kind = kSekisanSinso;
        AddWizardPage(m_pSinsoPage.get());
        AddWizardPage(m_pBashoPage.get());
        break;
    default: break;
    }
    SetWizardMode();
}

CMyPropertySheet::~CMyPropertySheet() {
    // The pages' windows go before the pages themselves.
    DestroyWindow();
}

void CMyPropertySheet::AddWizardPage(CNVPropertyPage* page) {
    AddPage(page);
    // The page's window is created later, so its OnInitDialog already finds the document.
    page->m_pDoc = m_pDocument;
}

int CMyPropertySheet::GetPileKind() const { return m_pDocument ? m_pDocument->GetPileKind() : -1; }

bool CMyPropertySheet::IsActiveSheet() const {
    return GetSafeHwnd() && CWnd::GetActiveWindow() == static_cast<const CWnd*>(this);
}

BOOL CMyPropertySheet::OnInitDialog() {
    BOOL r = CPropertySheet::OnInitDialog();
    if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->ShowWindow(SW_HIDE);
    CenterWindow(GetParentWnd());
    return r;
}

void SetPageButtons(CNVPropertyPage& page, DWORD flags) {
    if (CPropertySheet* sheet = page.GetSheet()) sheet->SetWizardButtons(flags);
}

bool IsSheetActive(const CNVPropertyPage& page) { return page.m_pSheet && page.m_pSheet->IsActiveSheet(); }

void EnablePageItem(CWnd& page, int id, bool enable) {
    if (CWnd* w = page.GetDlgItem(id)) w->EnableWindow(enable ? TRUE : FALSE);
}
