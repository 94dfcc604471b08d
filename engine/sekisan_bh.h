// The boring association's BH estimate, for steel piles (kinds 0-3) and
// reinforced-concrete piles (kind 4). The method works in minutes per pile:
// seven time components T1-T7 from the BH productivity table, the
// construction time Tc and the working days, from which the cost lines take
// their labour and machine quantities.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/sekisan.h"

class CNVBHBuga;

class CNVSekisanBH : public CNVSekisanKoukan {
public:
    CNVSekisanBH();
    ~CNVSekisanBH() override = default;

    void InitDefaults();
    // Estimates m_Pile (m_nPileKind set by the document) into m_Breakdown and
    // the time members.
    void Calculate();
    void ComputeDrillDiameter() override;
    // The drill diameter of the effective size; the base rule outside the
    // method's table.
    double SteelDrillDiameter();
    double RCDrillDiameter();
    // Effective sizes above `above` up to `upTo` (mm) take the drill diameter.
    struct DrillBand {
        double above, upTo, drill;
    };

    // Working steps of Calculate.
    void SelectDrillClass();
    void CalcTimesSteel();
    void CalcTimesRC();
    void CalcDays();
    // Times in minutes, m_dBlank when they cannot be computed.
    double CalcDrillTime();
    double CalcJointTime();
    double CalcFillTime();
    double FillTimePipe();
    double FillTimeConcrete();
    double FillTimeHSection();
    double FillTimePipeWithH();
    double FillTimeTwoPipes();
    double CalcRCFillTime();
    double CalcRodJointTime();

    // Cost lines, in the order Calculate adds them.
    void AddForemanLine();
    void AddSpecialWorkerLine();
    void AddSpecialDriverLine();
    void AddOrdinaryWorkerLine();
    void AddWelderLine();
    void AddRebarLine();
    void AddConcreteLine();
    void AddMortarFillLine();
    void AddConcreteFillLine();
    void AddScrewPipeLines();
    void AddBitWearLines();
    void AddBitWearLine(int soilCode, double top, double bottom);
    void AddBoringMachineLine();
    void AddGroutPumpLine();
    void AddSandPumpLine();
    void AddCycloneScreenLine();
    void AddBentoniteMixerLine();
    void AddWaterPumpLine();
    void AddGeneratorLine();
    void AddBackhoeLine();
    void AddTruckCraneIfNeeded();
    void AddTruckCraneLine();
    void AddSundriesLine();

    int m_nJointCount = -1;             // welded joint places, set by the time calculation
    int m_nMachineMoving = 0;           // 0 attached winch, 1 auxiliary truck crane
    int m_nFilling = 0;                 // 0 mortar, 1 concrete
    double m_dRodLength = 3.0;          // m
    double m_dHoursPerDay = 5.0;        // h
    signed char m_byJointCount1 = 0;    // joints of the single, outer or only member
    signed char m_byJointCount2 = 0;    // joints of the inner member
    int m_nJointType = 0;               // 0 welded, 1 screw joint
    int m_nMachineSelect = 0;           // 0 automatic, 1 22 kW, 2 30 kW
    unsigned char m_bRecalcJoints = 0;  // 1: the joint-type choice changed, joint counts to recompute
    int m_nMachineClass = -1;           // 0 22 kW, 1 30 kW, m_nNoClass none
    double m_dPileDays = -1.0;          // working days per pile
    double m_dMortarVolume = -1.0;      // m^3
    double m_dConcreteVolume = -1.0;    // m^3
    double m_dStoneVolume = -1.0;       // no calculation sets it
    int m_nPileCount = 1;               // piles every quantity is for
    int m_nNoClass = -1;
    double m_dTotalTime = -1.0;                                      // Tc (min)
    double m_dSubTotal = -1.0;                                       // T1 + T2 + T4 + T6 (min)
    double m_dTime[7] = {-1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0};  // T1-T7 (min)
    double m_dWorkFactor = -1.0;
    double m_dBlank = -1.0;  // a time or day value without a value
    double m_dNoVolume = -1.0;

private:
    template <size_t N>
    double BandDrillDiameter(const DrillBand (&bands)[N]);
    // Every result of the previous pile back to its marker.
    void ResetResults();
    // The common part of the steel and reinforced-concrete times.
    void CalcTimes(double jointOrRebarTime, double fillTime);
    double SettingTime(int kind) const;
    // The drilling-time factor of the drill diameter, m_dBlank without one.
    double DrillFactor(const CNVBHBuga& table) const;
    // (rate x pile length x drilling-time factor + 20) rounded to minutes.
    double FillTime(int rateIndex);
    double MortarFillTime(int type, double deduction);
    // A host value that is not given (the host's marker or the no-value).
    bool IsMissing(double v) const { return IsNull(v) || v == m_dNoValue; }
    bool IsMissingInt(int v) const { return IsNullInt(v) || v == m_nNoCount; }
    bool IsBlank(double v) const { return v == m_dBlank; }
    // The line of labour item `labour` for crew x working days; without a
    // crew or days it has no quantity.
    void AddCrewLine(int labour, double crew, double crewNoValue);
    // Machine-day quantities: P x minutes / (60 x H) (/ W with the work factor) x k, rounded 0.01.
    double MachineDays(double minutes, bool withWorkFactor, double k) const;
    void AddMachineLine(const char* name, const char* spec, const char* unit, int item, double quantity,
                        const char* remark);
    double BlankSum(std::initializer_list<double> times) const;
};
