/*
 * Builds the frame that holds the nine price pages and keeps the material combo in step with the
 * two steel-pipe pages. The pages are addressed by the order of the AddPage calls, so the
 * steel-pipe pages must stay at 0 and 1. m_cMaterialItem is the state they share with the frame,
 * and it may change only between storing the old kind and showing the new one.
 */
#include "editors/tanka_hensyu_dlg.h"

#include "data/data_file.h"
#include "editors/tanka_directz_dlg.h"
#include "editors/tanka_hkou_dlg.h"
#include "editors/tanka_ids.h"
#include "editors/tanka_jinken_dlg.h"
#include "editors/tanka_kani_dlg.h"
#include "editors/tanka_kikaison_dlg.h"
#include "editors/tanka_koukan1_dlg.h"
#include "editors/tanka_koukan2_dlg.h"
#include "editors/tanka_liner_dlg.h"
#include "editors/tanka_supply_dlg.h"
#include "engine/money_work.h"
#include "platform/gui/wnd.h"

using namespace tanka_ids::hensyu;

signed char EditorMaterialKind(signed char item, BOOL extras) {
    if (item < 0) return -1;
    if (extras) return item <= 2 ? 0 : static_cast<signed char>(item + 1);
    // Item 1 stays 1 and item 2 becomes 3; with extras, item 2 gives 0 and item 3 gives 4.
    return item > 1 ? static_cast<signed char>(item + 1) : item;
}

CNVTankaHensyuDlg::CNVTankaHensyuDlg(int initialPage, CWnd* parent, CNVMoneyWork* doc)
    : CNVEditorFrame(kTemplate, parent, initialPage), m_pDoc(doc) {
    AddPage(new CNVTankaKoukan1Dlg(this), kKoukan1Button);
    AddPage(new CNVTankaKoukan2Dlg(this), kKoukan2Button);
    AddPage(new CNVTankaHKouDlg(this), kHKouButton);
    AddPage(new CNVTankaJinkenDlg(this), kJinkenButton);
    AddPage(new CNVTankaLinerDlg(this), kLinerButton);
    AddPage(new CNVTankaSupplyDlg(this), kSupplyButton);
    AddPage(new CNVTankaDirectZDlg(this), kDirectZButton);
    AddPage(new CNVTankaKaniDlg(this), kKaniButton);
    AddPage(new CNVTankaKikaiSonDlg(this), kKikaiSonButton);
    MapSelChange(kMaterialCombo, [this] { OnSelchangeMaterial(); });
}

void CNVTankaHensyuDlg::DoDataExchange(CDataExchange* pDX) {
    CNVEditorFrame::DoDataExchange(pDX);
    DDX_CBIndex(pDX, kMaterialCombo, m_nComboIndex);
    DDX_Control(pDX, kSetLabel, m_Label);
}

void CNVTankaHensyuDlg::BeforeCreatePages() {
    if (auto* combo = GetDlgItemAs<CComboBox>(kMaterialCombo)) combo->SetCurSel(0);
    // The combo and the member are set together, before the pages exist, so that their first load
    // already finds item 0.
    m_cMaterialItem = 0;
    const std::string folder = m_pDoc ? m_pDoc->m_strTankaFolder : CNVTankaFile::TankaFolder();
    const auto slash = folder.find_last_of('/');
    // Only the last part of the path is shown: "a/b/set1" gives "set1", and a path without a slash
    // is shown whole.
    m_Label.SetCaption(kTankaLabelText + (slash == std::string::npos ? folder : folder.substr(slash + 1)));
}

void CNVTankaHensyuDlg::OnPageShown(int n) {
    const int show = n == 0 || n == 1 ? SW_SHOW : SW_HIDE;
    if (CWnd* w = GetDlgItem(kMaterialCombo)) w->ShowWindow(show);
    if (CWnd* w = GetDlgItem(kMaterialStatic)) w->ShowWindow(show);
}

void CNVTankaHensyuDlg::OnSelchangeMaterial() {
    // The steel-pipe pages store the kind shown so far, then show the new one.
    GetPage(0)->UpdateData(TRUE);
    // Both saves must come before m_cMaterialItem changes, or the prices on screen would be stored
    // under the newly chosen kind.
    GetPage(1)->UpdateData(TRUE);
    auto* combo = GetDlgItemAs<CComboBox>(kMaterialCombo);
    // Without a combo the item becomes -1, which EditorMaterialKind turns into no kind.
    m_cMaterialItem = static_cast<signed char>(combo ? combo->GetCurSel() : -1);
    GetPage(0)->UpdateData(FALSE);
    GetPage(1)->UpdateData(FALSE);
}
