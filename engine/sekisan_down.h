// The ministry's down-the-hole-hammer estimate of a steel pile, by the crane
// method (a crane on site) or the large-diameter boring-machine method.
#pragma once

#include "engine/sekisan.h"

class CNVSekisanDown : public CNVSekisanKoukan {
public:
    CNVSekisanDown();
    ~CNVSekisanDown() override = default;

    // Estimates m_Pile into m_Breakdown.
    void Calculate();

    // The drill diameter of the effective size (the method's own classes up
    // to 580 mm, else the base rule).
    void ComputeDrillDiameter() override;

    // Steps of Calculate.
    void SetMachineMode();
    void SelectMachineClass();
    void SelectEquipment();
    void CalcPileDays();

    // Line builders.
    void AddForemanLine();
    void AddSpecialWorkerLine();
    void AddOrdinaryWorkerLine();
    void AddWelderLine();
    void AddMortarFillLine();
    void AddConcreteFillLine();
    int AddScrewPipeLines();
    void AddExcavationCraneLine();
    void AddBoringMachineLine();
    void AddHammerWearLine();
    void AddCompressorLine();
    void AddCraneLine();
    void AddSundriesLine();

    // The hammer hire rate of a drill diameter (machine items 13-17), the
    // no-price marker for other diameters.
    int GetHammerRate(double drillDiameter);

    // The days answers of the productivity table that are not days.
    static constexpr double kLengthOutOfRange = -999.99;
    static constexpr double kSizeOutOfRange = -999.98;

    int m_nJointCount = -1;                       // site joints of the last welder line
    int m_nMachineMoving = 0;                     // kept for the conditions
    int m_nCraneOnSite = 1;                       // 1 = a crane is available on site
    int m_nFilling = 0;                           // 0 mortar, 1 concrete
    double m_dRodLength = 3.0;                    // kept for the conditions
    signed char m_cMethod = -1;                   // 0 crane method, 1 boring-machine method
    double m_dPileDays = -1.0;                    // days per pile, or a range answer of the table
    signed char m_cMachineClass = -1;             // boring machine 0 19 kW, 1 30 kW
    signed char m_cCompressorType[2] = {-1, -1};  // 0 7.5-7.6 m3/min, 2 18-19 m3/min
    signed char m_cCompressorCount[2] = {-1, -1};
    double m_dMortarVolume = -1.0;
    double m_dConcreteVolume = -1.0;
    signed char m_cNoIndex = -1;
    double m_dNoValue2 = -1.0;
    signed char m_cNoIndex2 = -1;
    double m_dNoVolume = -1.0;
    int m_nJointType = 0;  // 0 welded, 1 screw joints

private:
    // The productivity table's crew of job 0-3 under the working method.
    double Crew(int job) const;
    // The table's days per pile times a factor, rounded to 0.01.
    double Days(double factor = 1.0) const;
};
