// The ministry's deep-foundation shaft estimate (reinforced-concrete piles):
// a shaft dug by hand or machine and lined with liner plates.
#pragma once

#include <string>

#include "engine/sekisan.h"

class CNVSekisanSinso : public CNVSekisan {
public:
    CNVSekisanSinso();
    ~CNVSekisanSinso() override = default;

    void InitDefaults();
    // Estimates m_Pile into m_Breakdown.
    void Calculate();
    // The shaft diameter of a pile size: the liner-plate class above it.
    double LookupDrillDiameter(double size) override;

    // The excavation type from the shaft diameter, the excavation depth and
    // the excavator access; m_nNoType when none applies.
    void SelectExcavationType();
    static std::string GetExcavationTypeName(int type);

    void AddExcavationLine();
    void AddRigAssemblyLine();
    void AddScaffoldLine();
    void AddConcreteLine();
    void AddGroutLine();
    void AddRebarLine();
    void AddLinerPlateLine();

    int m_nExcavationType = -1;  // 0, 1, 2, or m_nNoType
    int m_nExcavatorAccess = 1;  // 1 = an excavator can be brought to the site
    int m_nLinerThickness = 0;   // 0 not set, 1-7 = 2.7, 3.2, 4.0, 4.5, 5.3, 6.0, 7.0 mm
    int m_nNoType = -1;

private:
    // The layer table reaches the bottom of the pile.
    bool DepthKnown() const;
    // A host length that is not given.
    bool IsMissing(double v) const { return IsNull(v) || v == m_dNoValue; }
    // A table price, the no-price marker for the table's no-data value.
    int TablePrice(int price, int noData) const { return price == noData ? m_nNoPrice : price; }
};
