// The boring association's BH estimate.
#pragma once

#include "engine/sekisan.h"

class CNVSekisanBH : public CNVSekisanKoukan {
public:
    CNVSekisanBH();
    ~CNVSekisanBH() override = default;

    // Estimates m_Pile into m_Breakdown.
    void Calculate();

    int m_nJointCount = -1;
    int m_nMachineMoving = 0;      // 0 attached winch, 1 auxiliary truck crane
    int m_nFilling = 0;            // 0 mortar, 1 concrete
    double m_dRodLength = 3.0;     // m
    double m_dHoursPerDay = 5.0;   // h
    signed char m_byJointCount1 = 0;
    signed char m_byJointCount2 = 0;
    int m_nJointType = 0;          // 0 welded, 1 screw joint
    int m_nMachineSelect = 0;      // 0 automatic, 1 22 kW, 2 30 kW
    int m_nMachineClass = -1;      // 0 22 kW, 1 30 kW, -1 none
    double m_dPileDays = -1.0;
    double m_dMortarVolume = -1.0;
    double m_dConcreteVolume = -1.0;
    double m_dStoneVolume = -1.0;
    int m_nPileCount = 1;
    int m_nNoClass = -1;
    double m_dTotalTime = -1.0;    // Tc (min)
    double m_dSubTotal = -1.0;     // min
    double m_dTime[7] = {-1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0};
    double m_dWorkFactor = -1.0;
    double m_dBlank = -1.0;
    double m_dNoVolume = -1.0;
};
