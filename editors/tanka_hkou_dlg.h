// Page 312 of the unit-price editor: H-section sizes and prices and the
// grade extras (HKou14.tnk), with a reset to the built-in values.
#pragma once

#include "data/tanka_hkou14.h"
#include "editors/nv_cells.h"

class CNVTankaHKouDlg : public CNVTablePage<CNVTankaHKou14> {
public:
    explicit CNVTankaHKouDlg(CWnd* parent);
    BOOL OnInitDialog() override;
    // After Yes: both grids from the built-in values.
    void OnInitialPrices();

    CSpreadSheet m_Grid;
    CSpreadSheet m_ExtraGrid;

protected:
    void Exchange(CNVTankaHKou14& t, const CNVCells& x) override;
};

inline constexpr const char* kHKouResetQuestion =
    "Ｈ形鋼の単価および規格エキストラ単価を初期化します。よろしいですか？";
