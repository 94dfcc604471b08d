// Page 310 of the unit-price editor: the steel-pipe base prices by pile
// diameter and wall thickness (Koukan14.tnk) of the material chosen in the
// editor's combo. The page keeps a copy of the ranges and prices of all
// CNVTankaKoukan14::kKindCount kinds for the editor's run and writes it only when the editor's OK
// destroys the page.
#pragma once

#include <cstdint>

#include "data/tanka_koukan14.h"
#include "editors/nv_cells.h"

class CNVTankaHensyuDlg;

inline constexpr const char* kKoukanResetQuestion = "本材質と製法の単価を初期化します。よろしいですか？";

class CNVTankaKoukan1Dlg : public CNVEditorPage {
public:
    static constexpr int kKinds = CNVTankaKoukan14::kKindCount;
    static constexpr int kDiameters = CNVTankaKoukan14::kDiameterCount;
    static constexpr int kThicknesses = CNVTankaKoukan14::kThicknessCount;

    explicit CNVTankaKoukan1Dlg(CNVTankaHensyuDlg* frame);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void SetData() override;
    void GetData() override;
    BOOL SavesOnDestroy() const override { return TRUE; }
    void SaveTable() override;
    void OnEditDiameters();
    void OnEditThicknesses();
    void OnBulkChange();
    void OnInitialPrices();
    // The kind shown (-1: none).
    signed char Kind() const;

    CStatic m_Unit;
    CButton m_ThicknessButton;
    CButton m_DiameterButton;
    CSpreadSheet m_Grid;

    std::int32_t m_nPrice[kKinds][kDiameters][kThicknesses];
    std::int16_t m_sDiaRange[kKinds][kDiameters][2];
    std::int16_t m_sThkRange[kKinds][kThicknesses][2];
    std::int32_t m_nNoData = -1;

private:
    // The range dialog on the kind's diameter or thickness ranges.
    void EditRangesOf(bool diameters);
    // The prices of a kind (diameter, thickness) and the grid's cells.
    void ExchangePrices(std::int32_t (&prices)[kDiameters][kThicknesses], const CNVCells& x);
    CNVTankaHensyuDlg* m_pFrame;
};
