// The construction-machinery association's down-the-hole-hammer estimate.
#pragma once

#include "engine/sekisan.h"

class CNVSekisanMDown : public CNVSekisanKoukan {
public:
    CNVSekisanMDown();
    ~CNVSekisanMDown() override = default;

    // Estimates m_Pile into m_Breakdown.
    void Calculate();

    int m_nJointCount = -1;
    int m_nMachineMoving = 0;  // kept for the conditions
    int m_nFilling = 0;        // 0 mortar, 1 concrete
    double m_dRodLength = 3.0; // kept for the conditions
    int m_nJointType = 0;      // 0 welded, 1 screw joints
};
