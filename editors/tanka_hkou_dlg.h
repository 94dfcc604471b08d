// Page 312 of the unit-price editor: H-section sizes and prices and the
// grade extras (HKou14.tnk), with a reset to the built-in values.
#pragma once

#include "editors/nv_editor_page.h"

class CNVTankaHKouDlg : public CNVEditorPage {
public:
    explicit CNVTankaHKouDlg(CWnd* parent);
    BOOL OnInitDialog() override;
    void SetData() override { FillGrids(FALSE); }
    void GetData() override;
    // Fills both grids from HKou14.tnk, or from the built-in values.
    void FillGrids(BOOL builtIn);
    void OnInitialPrices();

    CSpreadSheet m_Grid;
    CSpreadSheet m_ExtraGrid;
};

inline constexpr const char* kHKouResetQuestion = "Ｈ形鋼の単価および規格エキストラ単価を初期化します。よろしいですか？";
