// The ministry's large-diameter boring-machine estimate.
#pragma once

#include "engine/sekisan.h"

class CNVSekisanBoring : public CNVSekisanKoukan {
public:
    CNVSekisanBoring();
    ~CNVSekisanBoring() override = default;

    // Estimates m_Pile into m_Breakdown.
    void Calculate();

    int m_nMachineMoving = 0;  // 0 attached winch, 1 auxiliary crane
    double m_dRodLength = 3.0; // rod standard length (m), kept for the conditions
    int m_nFilling = 0;        // 0 mortar, 1 concrete
    int m_nJointType = 0;      // 0 welded, 1 screw joints
    double m_dDaysDrilling = -1.0;
    double m_dDaysSetup = -1.0;
    double m_dDaysFilling = -1.0;
    double m_dDaysJoint = -1.0;
};
