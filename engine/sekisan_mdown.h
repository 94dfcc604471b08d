// The construction-machinery association's down-the-hole-hammer estimate of
// a steel pile.
#pragma once

#include "engine/sekisan.h"

class CNVSekisanMDown : public CNVSekisanKoukan {
public:
    CNVSekisanMDown();
    ~CNVSekisanMDown() override = default;

    // Estimates m_Pile into m_Breakdown.
    void Calculate();

    // The drill diameter of the effective size (fixed diameters above 510 up
    // to 1000 mm, else the base rule).
    void ComputeDrillDiameter() override;

    // Steps of Calculate.
    void SelectHammerClass();
    void SelectCompressors();
    void CalcPileDays();

    // Line builders.
    void AddForemanLine();
    void AddSpecialWorkerLine();
    void AddSteeplejackLine();
    void AddOrdinaryWorkerLine();
    void AddWelderLine();
    void AddMortarFillLine();
    void AddFillConcreteLine();
    void AddScrewPipeLines();
    void AddPileDriverLine();
    void AddCompressorLines();
    void AddGeneratorRunLine();
    void AddCrawlerCraneLine();
    void AddSundriesLine();

    int m_nJointCount = -1;                       // site joints of the last welder line
    int m_nMachineMoving = 0;                     // kept for the conditions
    int m_nFilling = 0;                           // 0 mortar, 1 concrete
    double m_dRodLength = 3.0;                    // kept for the conditions
    double m_dPileDays = -1.0;                    // working days per pile, -1.0 when not computed
    signed char m_cHammerClass = -1;              // 0-3 by drill diameter
    signed char m_cCompressorKind[2] = {-1, -1};  // 3 (20 m3/min class), 4 (35 m3/min class)
    signed char m_cCompressorCount[2] = {-1, -1};
    double m_dMortarVolume = -1.0;
    double m_dConcreteVolume = -1.0;
    signed char m_cNoIndex = -1;
    double m_dNoVolume = -1.0;
    int m_nJointType = 0;  // 0 welded, 1 screw joints

protected:
    void InitDefaults();

private:
    // The productivity table's crew of job 0-4.
    static double Crew(int job);
    // The days per pile times a factor, rounded to 0.01.
    double Days(double factor = 1.0) const;
};
