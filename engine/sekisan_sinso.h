// The ministry's deep-foundation shaft estimate (reinforced-concrete piles).
#pragma once

#include "engine/sekisan.h"

class CNVSekisanSinso : public CNVSekisan {
public:
    CNVSekisanSinso();
    ~CNVSekisanSinso() override = default;

    // Estimates m_Pile into m_Breakdown.
    void Calculate();

    int m_nExcavationType = -1;  // excavation type 0-2, or m_nNoType
    int m_nExcavatorAccess = 1;  // 1 = an excavator can be brought to the site
    int m_nLinerThickness = 0;   // 0 not set, 1-7
    int m_nNoType = -1;
};
