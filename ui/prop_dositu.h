// Wizard page 301 "土質分類": the bottom depth and soil class of up to ten
// layers, the reference depth (the deepest required depth of all piles)
// that the classified layers must reach before the wizard goes on, and the
// switch that lifts the standards' length limits. The layer table is read
// from the simple estimate and written into all six methods.
#pragma once

#include "platform/gui/controls.h"
#include "ui/base/nv_property_page.h"

class CNVPropDositu : public CNVPropertyPage {
public:
    explicit CNVPropDositu(CMyPropertySheet* sheet);

    static constexpr int kLayers = 10;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void SetData() override;
    void GetData() override;
    void OnUpdateView() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Holds the page (-1) with a message naming the layer while a layer has
    // a soil class without a depth or a depth without a class.
    LRESULT OnWizardNext() override;
    // True while the deepest classified layer lies above the reference depth.
    bool IsLayerShort();

    CStatic m_RefDepth;
    CSpreadSheet m_Grid;
    int m_bLiftLimits = 0;
    int m_bRangeMsg = 0;

private:
    void OnLeaveCell(long col, long row);
    bool m_bRefreshOnChange = false;
    double NoValue() const;
};
