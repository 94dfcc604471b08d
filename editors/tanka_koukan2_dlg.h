// Page 319 of the unit-price editor: the steel-pipe surcharges of
// Koukan14.tnk added to the base price: length extras with their length
// classes and the regional extras, of the material chosen in the editor's
// combo. Like page 310 it keeps a copy of all the kinds and writes it when
// the editor's OK destroys the page, after page 310 has written its part.
#pragma once

#include <cstdint>

#include "data/tanka_koukan14.h"
#include "editors/nv_cells.h"

class CNVTankaHensyuDlg;

class CNVTankaKoukan2Dlg : public CNVEditorPage {
public:
    static constexpr int kKinds = CNVTankaKoukan14::kKindCount;
    static constexpr int kGrades = CNVTankaKoukan14::kGradeCount;
    static constexpr int kRegions = CNVTankaKoukan14::kRegionCount;
    static constexpr int kLengths = CNVTankaKoukan14::kLengthCount;

    explicit CNVTankaKoukan2Dlg(CNVTankaHensyuDlg* frame);
    BOOL OnInitDialog() override;
    void SetData() override;
    void GetData() override;
    BOOL SavesOnDestroy() const override { return TRUE; }
    void SaveTable() override;
    void EnableByKind();
    void OnEditLengths();
    void OnInitialPrices();
    signed char Kind() const;

    CSpreadSheet m_RegionGrid;
    CSpreadSheet m_LengthGrid;

    std::int32_t m_nRegionExtra[kKinds][kRegions];
    std::int32_t m_nGradeExtra[kKinds][kGrades];
    std::int32_t m_nLenExtra[kKinds][kLengths];
    std::int16_t m_sLenRange[kKinds][kLengths][2];
    std::int32_t m_nRegionExtra2[kKinds][kRegions];
    std::int32_t m_nLenExtra2[kKinds][kLengths];
    std::int32_t m_nNoData = -1;

private:
    // The kind's part of the copy := the table's.
    void CopyKindFrom(const CNVTankaKoukan14& table, int k);
    // The rows of the length grid that hold a length class.
    long LengthRows() const;
    // The kind's length and regional extras and the grids' cells.
    void ExchangeExtras(signed char k, const CNVCells& x);
    CNVTankaHensyuDlg* m_pFrame;
};
