/*
 * Implements three wizard pages: the estimation kind for steel piles, the materials and site joint
 * for steel pipes, and the conditions for shaft piles. They share one pattern: an event calls
 * OnUpdateView, which lets GetData write the controls to the document and SetData read them back
 * and set the buttons. What one page stores steers later ones: the estimation kind decides where
 * the wizard may finish, and a click on a joint radio makes the joint counts be worked out again.
 */
#include "ui/prop_koukan_pages.h"

#include "data/numbers.h"
#include "engine/money_work.h"
#include "ui/my_property_sheet.h"
#include "ui/wizard_ids.h"

namespace {

// Kind radios of page 438.
constexpr int kRadioKani = 0;
constexpr int kRadioBoring = 1;
constexpr int kRadioDown = 2;

// Rows of the material grid of page 360.
constexpr long kTargetCol = 1;
// Row 1 stands for material options 0 to 3 together, row 2 for option 4.
constexpr long kSkkRow = 1;
constexpr long kScwRow = 2;

constexpr const char* kKasetsuMissing = "仮設費を入力してください";

// The shaft method m_Sinso is not in this list, so GetData of page 438 does not give it the steel
// length and region.
std::vector<CNVSekisanKoukan*> SteelMethods(CNVMoneyWork& doc) {
    return {&doc.m_Kani, &doc.m_Boring, &doc.m_Down, &doc.m_BH, &doc.m_MDown};
}

}  // namespace

BOOL PreTranslateWithList(CNVPropertyPage& page, MSG* pMsg, int listId) {
    if (pMsg->message == WM_KEYDOWN) {
        CWnd* list = page.GetDlgItem(listId);
        CWnd* focus = CWnd::GetFocus();
        // Handles are compared because the two lookups may return different CWnd objects for one
        // window. While the list has the focus, the page's arrow handling is bypassed, so Up and
        // Down change its selection instead of moving the focus.
        if (list && focus && focus->GetSafeHwnd() == list->GetSafeHwnd())
            return page.CDialog::PreTranslateMessage(pMsg);
        if (pMsg->wParam == WPARAM(VK_RETURN)) page.OnUpdateView();
    }
    return page.CNVPropertyPage::PreTranslateMessage(pMsg);
}

// Page 438.

CNVPropKoukan14Dlg::CNVPropKoukan14Dlg(CMyPropertySheet* sheet) : CNVPropertyPage(wizard::kKoukanPage, sheet) {
    for (int id : {wizard::kSteelLengthEdit, wizard::kKasetsuEdit}) MapEditChange(UINT(id), [this] { OnUpdateView(); });
    for (int id : {wizard::kKindKaniRadio, wizard::kKindBoringRadio, wizard::kKindDownRadio, wizard::kOtherMethodCheck,
                   wizard::kCraneCheck})
        MapCommand(UINT(id), [this] { OnUpdateView(); });
    MapSelChange(wizard::kRegionCombo, [this] { OnUpdateView(); });
}

BOOL CNVPropKoukan14Dlg::OnInitDialog() {
    BOOL r = CNVPropertyPage::OnInitDialog();
    UpdateData(FALSE);
    return r;
}

void CNVPropKoukan14Dlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, wizard::kSteelLengthEdit, m_SteelLengthEdit);
    DDX_Control(pDX, wizard::kKasetsuEdit, m_KasetsuEdit);
    if (pDX->m_bSaveAndValidate) {
        DDX_Radio(pDX, wizard::kKindKaniRadio, m_nKindRadio);
        DDX_Check(pDX, wizard::kOtherMethodCheck, m_bOtherMethod);
        DDX_Check(pDX, wizard::kCraneCheck, m_bCraneOnSite);
        DDX_CBIndex(pDX, wizard::kRegionCombo, m_nRegion);
        GetData();
    } else {
        SetData();
        DDX_Radio(pDX, wizard::kKindKaniRadio, m_nKindRadio);
        DDX_Check(pDX, wizard::kOtherMethodCheck, m_bOtherMethod);
        DDX_Check(pDX, wizard::kCraneCheck, m_bCraneOnSite);
        DDX_CBIndex(pDX, wizard::kRegionCombo, m_nRegion);
    }
}

void CNVPropKoukan14Dlg::SetData() {
    if (!m_pDoc) return;
    const CNVSekisanKani& kani = m_pDoc->m_Kani;
    m_SteelLengthEdit.SetNullValue(kani.m_dNoValue);
    m_KasetsuEdit.SetNullValue(double(kani.m_nNoPrice));
    // A text still being typed stays in its edit: its own check refuses it
    // when it is committed (the document keeps the last valid value).
    if (m_SteelLengthEdit.CheckValue(FALSE, FALSE)) m_SteelLengthEdit.SetDoubleValue(kani.m_dSteelLength);
    if (m_KasetsuEdit.CheckValue(FALSE, FALSE)) m_KasetsuEdit.SetDoubleValue(double(kani.m_nKasetsuCost));

    const int kind = m_pDoc->m_nSekisanKind;
    // A kind without a radio here shows as the simple estimate.
    m_nKindRadio = kind == kSekisanBoring ? kRadioBoring : kind == kSekisanDown ? kRadioDown : kRadioKani;
    m_bOtherMethod = m_pDoc->m_bOtherMethod;
    m_bCraneOnSite = m_pDoc->m_Down.m_nCraneOnSite;
    m_nRegion = kani.m_nRegion;

    const int pileKind = m_pDoc->GetPileKind();
    // An H-section with the simple estimate needs no further page and ends here. Pipes go on to
    // the settings page even then.
    SetPageButtons(*this, pileKind == kPileHSection && m_nKindRadio == kRadioKani ? PSWIZB_BACK | PSWIZB_FINISH
                                                                                  : PSWIZB_BACK | PSWIZB_NEXT);

    EnablePageItem(*this, wizard::kDownGroup, m_nKindRadio == kRadioDown);
    EnablePageItem(*this, wizard::kCraneCheck, m_nKindRadio == kRadioDown);
    EnablePageItem(*this, wizard::kOtherMethodCheck, m_nKindRadio == kRadioBoring || m_nKindRadio == kRadioDown);
    EnablePageItem(*this, wizard::kBoringRangeText, m_nKindRadio == kRadioBoring);
    EnablePageItem(*this, wizard::kDownRangeText, m_nKindRadio == kRadioDown);

    // No down-the-hole hammer for pipes with an H-section inside and for
    // double pipes.
    if (IsTwoMemberPileKind(pileKind)) {
        EnablePageItem(*this, wizard::kKindDownRadio, false);
        // The shown radio falls back to the simple estimate; the document follows when GetData
        // next runs.
        if (m_nKindRadio == kRadioDown) {
            m_nKindRadio = kRadioKani;
            EnablePageItem(*this, wizard::kCraneCheck, false);
        }
    }

    // Comes after the fallback above, so the temporary cost is enabled according to the radio that
    // is finally shown.
    for (int id : {wizard::kKasetsuEdit, wizard::kKasetsuLabel, wizard::kKasetsuUnit})
        EnablePageItem(*this, id, m_nKindRadio == kRadioKani);
}

void CNVPropKoukan14Dlg::GetData() {
    if (!m_pDoc) return;
    // A value that its edit's check refuses is not stored: the document
    // keeps the last valid one.
    const bool steelLengthValid = m_SteelLengthEdit.CheckValue(FALSE, FALSE);
    const double steelLength = m_SteelLengthEdit.GetDoubleValue();
    for (CNVSekisanKoukan* m : SteelMethods(*m_pDoc)) {
        if (steelLengthValid) m->m_dSteelLength = steelLength;
        m->m_nRegion = m_nRegion;
    }
    if (m_KasetsuEdit.CheckValue(FALSE, FALSE)) m_pDoc->m_Kani.m_nKasetsuCost = int(m_KasetsuEdit.GetLongValue());
    // With no radio checked the value is -1, and the stored kind is left as it is.
    switch (m_nKindRadio) {
    case kRadioKani: m_pDoc->m_nSekisanKind = kSekisanKani; break;
    case kRadioBoring: m_pDoc->m_nSekisanKind = kSekisanBoring; break;
    case kRadioDown: m_pDoc->m_nSekisanKind = kSekisanDown; break;
    default: break;
    }
    m_pDoc->m_bOtherMethod = m_bOtherMethod;
    // The method conditions page reads this flag to fix the moving method of the down-the-hole
    // hammer.
    m_pDoc->m_Down.m_nCraneOnSite = m_bCraneOnSite;
}

void CNVPropKoukan14Dlg::OnUpdateView() {
    if (!IsSheetActive(*this)) return;
    // The check comes before the exchange. Refused text survives both UpdateData calls, because
    // GetData does not store it and SetData does not overwrite it.
    m_bPageOK = CheckEdits();
    UpdateData(TRUE);
    UpdateData(FALSE);
}

BOOL CNVPropKoukan14Dlg::CheckEdits() {
    return m_SteelLengthEdit.CheckValue(TRUE, TRUE) && m_KasetsuEdit.CheckValue(TRUE, TRUE) ? TRUE : FALSE;
}

BOOL CNVPropKoukan14Dlg::CheckInput() {
    m_bPageOK = CheckEdits();
    if (!m_bPageOK) return FALSE;
    // The temporary cost is required for the simple estimate alone. CheckEdits looks at the
    // limits, so an edit still at its null value is caught here.
    if (m_nKindRadio != kRadioKani) return TRUE;
    if (m_KasetsuEdit.GetDoubleValue() == m_KasetsuEdit.GetNullValue()) {
        MessageBox(kKasetsuMissing, nullptr, MB_OK);
        return FALSE;
    }
    return TRUE;
}

LRESULT CNVPropKoukan14Dlg::OnWizardNext() {
    // A missing temporary cost is not asked for at Next; for pipes the settings page does that at
    // Finish.
    OnUpdateView();
    return m_bPageOK ? 0 : -1;
}

BOOL CNVPropKoukan14Dlg::OnWizardFinish() { return CheckInput(); }

BOOL CNVPropKoukan14Dlg::PreTranslateMessage(MSG* pMsg) {
    return PreTranslateWithList(*this, pMsg, wizard::kRegionCombo);
}

// Page 360.

CNVPropKoukanSetteiDlg::CNVPropKoukanSetteiDlg(CMyPropertySheet* sheet) : CNVPropertyPage(wizard::kSetteiPage, sheet) {
    MapCommand(wizard::kWeldRadio, [this] { OnRadioTsugite(); });
    MapCommand(wizard::kScrewRadio, [this] { OnRadioTsugite(); });
    MapGridLeaveCell(wizard::kMaterialGrid, [this](long, long, long, long, BOOL*) { OnUpdateView(); });
}

BOOL CNVPropKoukanSetteiDlg::OnInitDialog() {
    BOOL r = CNVPropertyPage::OnInitDialog();
    // Hides every column after the first; one is shown again below if the pile names a suitable
    // column. Row -1 makes the setting apply to the whole column.
    for (long c = 2; c <= m_Grid.GetMaxCols(); ++c) {
        m_Grid.SetCol(c);
        m_Grid.SetRow(-1);
        m_Grid.SetColHidden(TRUE);
    }
    int column = 0;  // no pile: no extra column
    if (m_pDoc) {
        // The pile of the first display row (the first pile before any sort).
        const int first = m_pDoc->m_nSortMode == kSortHostOrder ? 0 : m_pDoc->GetSortedIndex(0);
        if (const CNVPileData* pile = m_pDoc->m_PileArray.GetAtOrNull(first)) column = pile->m_byGridColumn;
    }
    // The stored number is one higher than the grid column: 5 shows column 4, and 3 to 12 cover
    // columns 2 to 11.
    if (column >= 3 && column <= 12) {
        m_Grid.SetCol(column - 1);
        m_Grid.SetRow(-1);
        m_Grid.SetColHidden(FALSE);
        m_Grid.SetColWidth(column - 1, 11.02);
        m_Grid.SetVisibleCols(2);
        int flags[5];
        GetMaterialFlags(flags);
        auto greyOut = [this](long row) {
            m_Grid.SetCol(kTargetCol);
            m_Grid.SetRow(row);
            m_Grid.SetBackColor(RGB(192, 192, 192));
            m_Grid.SetLock(TRUE);
            m_Grid.SetText("0");
        };
        if (!flags[0] && !flags[1] && !flags[2] && !flags[3]) greyOut(kSkkRow);
        if (!flags[4]) greyOut(kScwRow);
    } else {
        m_Grid.SetVisibleCols(1);
    }
    // Stores the grid first, including the zeros of locked rows. SetData rebuilds the rows from
    // the document and would otherwise bring an old 1 back.
    UpdateData(TRUE);
    if (m_pDoc) m_nJointRadio = m_pDoc->m_BH.m_nJointType;
    UpdateData(FALSE);
    return r;
}

void CNVPropKoukanSetteiDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, wizard::kMaterialGrid, m_Grid);
    if (pDX->m_bSaveAndValidate) {
        DDX_Radio(pDX, wizard::kWeldRadio, m_nJointRadio);
        GetData();
    } else {
        SetData();
        DDX_Radio(pDX, wizard::kWeldRadio, m_nJointRadio);
    }
}

void CNVPropKoukanSetteiDlg::SetData() {
    if (!m_pDoc) return;
    const CNVSekisanKani& kani = m_pDoc->m_Kani;
    // One of the four options is enough to show 1. The next GetData then passes 1 for all four, so
    // a mixed state does not last.
    const bool skk =
        kani.m_bMaterial[0] == 1 || kani.m_bMaterial[1] == 1 || kani.m_bMaterial[2] == 1 || kani.m_bMaterial[3] == 1;
    m_Grid.SetCellText(kTargetCol, kSkkRow, skk ? "1" : "0");
    m_Grid.SetCellText(kTargetCol, kScwRow, kani.m_bMaterial[4] == 1 ? "1" : "0");
    const bool kaniKind = m_pDoc->m_nSekisanKind == kSekisanKani;
    // With the simple estimate the wizard ends on this page, and the joint radios are disabled and
    // show the first choice, whatever joint type is stored.
    SetPageButtons(*this, kaniKind ? PSWIZB_BACK | PSWIZB_FINISH : PSWIZB_BACK | PSWIZB_NEXT);
    m_nJointRadio = kaniKind ? 0 : m_pDoc->m_BH.m_nJointType;
    for (int id : {wizard::kWeldRadio, wizard::kScrewRadio, wizard::kJointLabel}) EnablePageItem(*this, id, !kaniKind);
}

void CNVPropKoukanSetteiDlg::GetData() {
    if (!m_pDoc) return;
    const auto skk = static_cast<unsigned char>(TextToInt(m_Grid.GetCellText(kTargetCol, kSkkRow), 0));
    const auto scw = static_cast<unsigned char>(TextToInt(m_Grid.GetCellText(kTargetCol, kScwRow), 0));
    const auto joint = static_cast<unsigned char>(m_nJointRadio == 1 ? 1 : 0);
    // The first row is spread over four options: a 1 there sets options 0, 1, 2 and 3 to 1.
    for (signed char i = 0; i <= 3; ++i) m_pDoc->SetMaterialOption(i, skk);
    m_pDoc->SetMaterialOption(4, scw);
    m_pDoc->SetMaterialOption(5, joint);
    m_pDoc->SetMaterialOption(6, joint);
}

// Collects over the piles: one pile with outer material 2 is enough for values[2] to be 1. Without
// a document all five stay 0.
void CNVPropKoukanSetteiDlg::GetMaterialFlags(int values[5]) const {
    for (int j = 0; j < 5; ++j) values[j] = 0;
    if (!m_pDoc) return;
    const bool doublePipe = m_pDoc->GetPileKind() == kPileDoublePipe;
    for (const CNVPileData* pile : m_pDoc->m_PileArray) {
        if (!pile) continue;
        // The inner materials count for double pipes alone; for other kinds they are ignored even
        // if set.
        for (int j = 0; j < 5; ++j)
            if (pile->m_nOuterMaterial[j] == 1 || (doublePipe && pile->m_nInnerMaterial[j] == 1)) values[j] = 1;
    }
}

void CNVPropKoukanSetteiDlg::OnRadioTsugite() {
    if (!m_pDoc) return;
    // Raised so that the method conditions page replaces both joint counts when it next runs
    // SetData. Clicking the radio that is already checked raises it too, so typed counts are
    // replaced then as well.
    m_pDoc->m_BH.m_bRecalcJoints = 1;
    UpdateData(TRUE);
    m_pDoc->SetJointType(m_nJointRadio);
}

void CNVPropKoukanSetteiDlg::OnUpdateView() {
    if (!IsSheetActive(*this)) return;
    SaveFocusCtrl();
    UpdateData(TRUE);
    UpdateData(FALSE);
}

BOOL CNVPropKoukanSetteiDlg::OnWizardFinish() {
    // The cost is entered on another page, so the document is checked instead of an edit. SetData
    // offers Finish here for the simple estimate alone.
    if (m_pDoc && m_pDoc->m_nSekisanKind == kSekisanKani &&
        m_pDoc->m_Kani.m_nKasetsuCost == m_pDoc->m_Kani.m_nNoPrice) {
        MessageBox(kKasetsuMissing, nullptr, MB_OK);
        return FALSE;
    }
    return TRUE;
}

BOOL CNVPropKoukanSetteiDlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == WPARAM(VK_RETURN)) OnUpdateView();
    return CNVPropertyPage::PreTranslateMessage(pMsg);
}

// Page 440.

CNVPropSinso14Dlg::CNVPropSinso14Dlg(CMyPropertySheet* sheet) : CNVPropertyPage(wizard::kSinsoPage, sheet) {
    MapCommand(wizard::kExcavatorCheck, [this] { OnUpdateView(); });
    MapCommand(wizard::kOtherMethodCheck, [this] { OnUpdateView(); });
    MapSelChange(wizard::kLinerCombo, [this] { OnUpdateView(); });
}

void CNVPropSinso14Dlg::DoDataExchange(CDataExchange* pDX) {
    if (pDX->m_bSaveAndValidate) {
        DDX_Check(pDX, wizard::kExcavatorCheck, m_bExcavatorAccess);
        DDX_Check(pDX, wizard::kOtherMethodCheck, m_bOtherMethod);
        DDX_CBIndex(pDX, wizard::kLinerCombo, m_nLinerThickness);
        GetData();
    } else {
        SetData();
        DDX_Check(pDX, wizard::kExcavatorCheck, m_bExcavatorAccess);
        DDX_Check(pDX, wizard::kOtherMethodCheck, m_bOtherMethod);
        DDX_CBIndex(pDX, wizard::kLinerCombo, m_nLinerThickness);
    }
}

void CNVPropSinso14Dlg::SetData() {
    if (!m_pDoc) return;
    m_bExcavatorAccess = m_pDoc->m_Sinso.m_nExcavatorAccess;
    m_nLinerThickness = m_pDoc->m_Sinso.m_nLinerThickness;
    // Kept for GetData, which does not ask again, so SetData has to run before the first save.
    m_bKindSelectable = IsKindSelectable();
    m_bOtherMethod = m_pDoc->m_bOtherMethod;
    // With the other-method box checked the wizard goes on to the method conditions page;
    // otherwise it can end here.
    SetPageButtons(*this, m_bOtherMethod ? PSWIZB_BACK | PSWIZB_NEXT : PSWIZB_BACK | PSWIZB_FINISH);
}

void CNVPropSinso14Dlg::GetData() {
    if (!m_pDoc) return;
    m_pDoc->m_Sinso.m_nExcavatorAccess = m_bExcavatorAccess;
    m_pDoc->m_Sinso.m_nLinerThickness = m_nLinerThickness;
    // When the kind cannot be chosen, a save sets the deep foundation again, whatever was stored
    // before.
    if (!m_bKindSelectable) m_pDoc->m_nSekisanKind = kSekisanSinso;
    m_pDoc->m_bOtherMethod = m_bOtherMethod;
}

void CNVPropSinso14Dlg::OnUpdateView() {
    if (!IsSheetActive(*this)) return;
    m_bPageOK = 1;
    UpdateData(TRUE);
    UpdateData(FALSE);
}

BOOL CNVPropSinso14Dlg::OnWizardFinish() {
    OnUpdateView();
    return m_bPageOK;
}

BOOL CNVPropSinso14Dlg::PreTranslateMessage(MSG* pMsg) {
    return PreTranslateWithList(*this, pMsg, wizard::kLinerCombo);
}
