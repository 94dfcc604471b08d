/*
 * Edits the soil layer table in a grid and works out the layer thicknesses from it and the
 * reference depth from the piles. Leaving a cell, pressing Enter or clicking the check box leads
 * to OnUpdateView, which stores the grid through GetData and then rebuilds it through SetData, so
 * derived cells and buttons follow the input. Many grid calls act on a current cell, so SetCol and
 * SetRow come before them.
 */
#include "ui/prop_dositu.h"

#include <algorithm>
#include <cstdio>

#include "data/numbers.h"
#include "engine/money_work.h"
#include "platform/gui/widgets.h"
#include "ui/my_property_sheet.h"
#include "ui/wizard_ids.h"

namespace {
constexpr long kDepthCol = 1;
constexpr long kThicknessCol = 2;
constexpr long kSoilCol = 3;
// Smallest step between two layer depths: after a layer ending at 1.50 the next one has a minimum
// of 1.51.
constexpr double kStep = 0.01;

// Three integer places and two decimals; the grid aligns the numbers itself,
// so the text goes in without the padding.
std::string FormatDepth(double value, double no) { return TrimString(FormatDouble(value, no, 3, 2)); }
}  // namespace

CNVPropDositu::CNVPropDositu(CMyPropertySheet* sheet) : CNVPropertyPage(wizard::kDosituPage, sheet) {
    MapCommand(wizard::kLiftLimitsCheck, [this] { OnUpdateView(); });
    MapGridLeaveCell(wizard::kLayerGrid, [this](long c, long r, long, long, BOOL*) { OnLeaveCell(c, r); });
    MapGridChange(wizard::kLayerGrid, [this](long, long) {
        // Set by Enter during editing; cleared before the refresh, so grid changes made by the
        // refresh do not start another.
        if (!m_bRefreshOnChange) return;
        m_bRefreshOnChange = false;
        OnUpdateView();
    });
}

double CNVPropDositu::NoValue() const { return m_pDoc ? m_pDoc->m_Kani.m_dNoValue : -1.0; }

BOOL CNVPropDositu::OnInitDialog() {
    BOOL r = CNVPropertyPage::OnInitDialog();
    m_Grid.SetCellText(0, 0, "層");
    return r;
}

void CNVPropDositu::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, wizard::kRefDepthText, m_RefDepth);
    DDX_Control(pDX, wizard::kLayerGrid, m_Grid);
    if (pDX->m_bSaveAndValidate) {
        // The check box is read before GetData stores it.
        DDX_Check(pDX, wizard::kLiftLimitsCheck, m_bLiftLimits);
        GetData();
    } else {
        SetData();
        DDX_Check(pDX, wizard::kLiftLimitsCheck, m_bLiftLimits);
    }
}

void CNVPropDositu::SetData() {
    if (!m_pDoc) return;
    const CNVSekisanKani& kani = m_pDoc->m_Kani;
    const double no = kani.m_dNoValue;
    double lastShown = 0.0;
    for (int i = 0; i < kLayers; ++i) {
        const long row = i + 1;
        const double depth = kani.GetLayerDepth(i);
        m_Grid.SetCol(kDepthCol);
        m_Grid.SetRow(row);
        const double previous = i == 0 ? 0.0 : kani.GetLayerDepth(i - 1);
        // Without a depth directly above, the cell keeps the minimum it already has.
        if (previous != no) m_Grid.SetFloatMin(previous + kStep);
        m_Grid.SetText(FormatDepth(depth, no));

        double thickness = no;
        // Thickness is measured from the last layer that has a depth: 1.50, none, 4.00 gives 1.50,
        // none, 2.50. A depth smaller than the last one shows no thickness, but still becomes the
        // new base.
        if (depth != no) {
            if (i == 0) {
                if (depth >= 0.0) thickness = depth;
            } else if (depth >= lastShown) {
                thickness = depth - lastShown;
            }
            lastShown = depth;
        }
        m_Grid.SetCellText(kThicknessCol, row, FormatDepth(thickness, no));
        m_Grid.SetCol(kSoilCol);
        m_Grid.SetRow(row);
        m_Grid.SetComboCurSel(kani.GetSoilKind(i));
    }

    // Deepest pile end: a length of 12.00 with a head depth of 1.50 asks for 13.50. Without piles
    // it stays the no-value.
    double ref = no;
    for (int i = 0; i < m_pDoc->m_PileArray.GetSize(); ++i)
        if (const CNVPileData* pile = m_pDoc->m_PileArray[std::size_t(i)])
            ref = std::max(ref, pile->m_dLength + pile->m_dHeadDepth);
    m_RefDepth.SetWindowText(FormatDepth(ref, no));

    m_bLiftLimits = kani.m_bLiftLimits;
    // IsLayerShort reads the soil classes, depths and reference text back from the controls, so it
    // must come after they are filled.
    SetPageButtons(*this, IsLayerShort() ? PSWIZB_BACK : PSWIZB_BACK | PSWIZB_NEXT);
}

void CNVPropDositu::GetData() {
    if (!m_pDoc) return;
    const double no = NoValue();
    CNVSekisan* methods[] = {&m_pDoc->m_Kani, &m_pDoc->m_Boring, &m_pDoc->m_Down,
                             &m_pDoc->m_BH,   &m_pDoc->m_MDown,  &m_pDoc->m_Sinso};
    for (int i = 0; i < kLayers; ++i) {
        const long row = i + 1;
        const double depth = TextToDouble(m_Grid.GetCellText(kDepthCol, row), no);
        m_Grid.SetCol(kSoilCol);
        m_Grid.SetRow(row);
        // A negative selection is stored as 0, which counts as unclassified.
        const int code = std::max(0, m_Grid.GetComboCurSel());
        for (CNVSekisan* m : methods) {
            m->SetLayerDepth(i, depth);
            m->SetSoilKind(i, code);
        }
    }
    m_pDoc->SetLiftLengthLimits(static_cast<unsigned char>(m_bLiftLimits));
}

LRESULT CNVPropDositu::OnWizardNext() {
    const double no = NoValue();
    for (long row = 1; row <= kLayers; ++row) {
        m_Grid.SetCol(kSoilCol);
        m_Grid.SetRow(row);
        const bool classified = m_Grid.GetComboCurSel() >= 1;
        const bool deep = TextToDouble(m_Grid.GetCellText(kDepthCol, row), no) != no;
        // Both given or both missing is accepted, so unused layers do not hold the page.
        if (classified == deep) continue;
        char text[128];
        std::snprintf(text, sizeof text,
                      classified ? "%ld層目の掘削深度を入力してください" : "%ld層目の土質分類を選択してください", row);
        MessageBox(text, nullptr, MB_OK);
        m_Grid.ActivateCell(classified ? kDepthCol : kSoilCol, row);
        return -1;
    }
    return 0;
}

bool CNVPropDositu::IsLayerShort() {
    // The fallback of -1.0 lies below the starting depth of 0.0, so a missing reference does not
    // make the layers short.
    const double ref = TextToDouble(m_RefDepth.GetWindowText(), -1.0);
    double deepest = 0.0;
    for (long row = 1; row <= kLayers; ++row) {
        m_Grid.SetCol(kSoilCol);
        m_Grid.SetRow(row);
        const int code = m_Grid.GetComboCurSel();
        // A layer without a class from 1 to 10 does not help to reach the reference, whatever its
        // depth.
        if (code >= 1 && code <= 10)
            deepest = std::max(deepest, TextToDouble(m_Grid.GetCellText(kDepthCol, row), NoValue()));
    }
    return deepest < ref;
}

void CNVPropDositu::OnLeaveCell(long col, long row) {
    SaveFocusCtrl();
    if (m_bRangeMsg) return;  // an event raised while the range message is up
    m_Grid.SetCol(col);
    m_Grid.SetRow(row);
    // The thickness is derived in SetData, so leaving its cell needs no check or refresh.
    if (col == kThicknessCol) return;
    const double no = NoValue();
    const double v = TextToDouble(m_Grid.GetText(), no);
    const double min = m_Grid.GetFloatMin(), max = m_Grid.GetFloatMax();
    if (v != no && (v < min || v > max)) {
        m_bRangeMsg = 1;
        MessageBox(platform::gui::RangeMessage(min, max, m_Grid.GetFloatDecimals()), nullptr, MB_OK);
        m_bRangeMsg = 0;
        // Other grid events can move the current cell while the message is up, so the refused cell
        // is selected again before it is emptied.
        m_Grid.SetCol(col);
        m_Grid.SetRow(row);
        m_Grid.SetText(FormatDepth(no, no));
    }
    OnUpdateView();
}

void CNVPropDositu::OnUpdateView() {
    if (!IsSheetActive(*this)) return;
    SaveFocusCtrl();
    UpdateData(TRUE);
    UpdateData(FALSE);
}

BOOL CNVPropDositu::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN) {
        const int key = int(pMsg->wParam);
        // Ordinary keys skip the page's own handler, which would turn the arrow keys into focus
        // moves, so the arrows stay usable in the grid.
        if (key != VK_RETURN && key != VK_ESCAPE && key != VK_F1 && GetKeyState(VK_MENU) >= 0)
            return CDialog::PreTranslateMessage(pMsg);
        if (key == VK_RETURN) {
            platform::gui::GridWidget* grid = m_Grid.Grid();
            if (grid && grid->IsEditing()) {
                // The cell takes the typed value after this key: the page is
                // refreshed when the value arrives.
                m_bRefreshOnChange = true;
            } else {
                OnUpdateView();
            }
        }
    }
    return CNVPropertyPage::PreTranslateMessage(pMsg);
}
