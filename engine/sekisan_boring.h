// The ministry's large-diameter boring-machine estimate of a steel pile, and
// the site-joint days and screw-joint sets that the other steel-pile methods
// borrow from it.
#pragma once

#include "engine/screw_pipe.h"
#include "engine/sekisan.h"

class CNVSekisanBoring : public CNVSekisanKoukan {
public:
    CNVSekisanBoring();

    // Estimates m_Pile into m_Breakdown.
    void Calculate();

    // The pile size (mm): the section diagonal for an H-section pile, else the
    // outer diameter, rounded to 0.1; -1.0 when the host did not give it.
    double GetPileSize() const;
    // Machine class 0 (19 kW) or 1 (30 kW), -1 outside the method's range;
    // sets m_bBeyondLimit.
    int GetApplicableClass();
    // Working days per pile (rounded to 0.01), -1.0 when the site joints
    // cannot be counted; fills the four day members.
    double CalcWorkDays(int machineClass);
    // Drilling days per pile, rounded to 0.01 (the arguments are not used).
    double CalcDrillDays(int kind, int machineClass);
    // The drilled thickness per soil layer (at least 11 entries), ended by 0.0.
    void SplitLayers(double* thickness) const;
    // The productivity column of a soil code, -1 for codes without one.
    static int SoilColumn(int soilCode, BOOL bitWearOrder);

    // Site joints of a pile of `pileLength` made of segments of `segment`:
    // trunc(L / g + 1e-8), less 1 when L is a whole multiple of g. -1.0 when
    // the segment is 0 or below or either length is not a number; 0.0 for a
    // pile length of 0 or below.
    static double SiteJoints(double pileLength, double segment);

    // Site-joint days per pile (segment mode 0: segments of steelLength,
    // 1: of 12.0 m); -1.0 when the joints cannot be counted or the joint
    // type is neither welded (0) nor screwed (1). Reads the
    // productivity archives only, no member.
    static double CalcJointTime(int kind, int jointType, int H, int B, double steelLength, double outerDia,
                                double innerDia, double outerThickness, double innerThickness, double pileLength,
                                int segmentMode);
    static double CalcPipeJointTime(int jointType, double joints, double diameter, double thickness);
    static double CalcHBeamJointTime(double joints, int H, int B);
    static double CalcPipeHBeamJointTime(int jointType, double joints, double diameter, double thickness, int H, int B);
    static double CalcDoublePipeJointTime(int jointType, double joints, double outerDia, double innerDia,
                                          double outerThickness, double innerThickness);

    // The screw-joint sets of a pile (grade quantities in the order 400, 490,
    // 520, 570; the first positive one names the grade). Reads the steel-pipe
    // price table only, no member.
    static CNVScrewPipeResult CalcScrewPipe(int kind, double steelLength, const double gradeQty[4], double outerDia,
                                            double innerDia, double outerThickness, double innerThickness,
                                            double pileLength, double nullValue);

    // Line builders: each returns the amount it added (yen).
    int AddForemanLine(double days);
    int AddSpecialWorkerLine(double days);
    int AddOrdinaryWorkerLine(double days);
    // *quantity receives the welder's person-days (0 when no line is added).
    int AddWelderLine(double* quantity);
    // Both lines of a concrete filling must be priced, else 0.
    int AddFillingLines();
    // *maxJoints receives the largest joints of the pipes (-1.0 when a pipe's
    // joints cannot be counted); 0 when any pipe's amount is below 1.
    int AddScrewPipeLines(double* maxJoints);
    int AddMachineLine(int machineClass);
    int AddCraneLine();
    int AddBitWearLine(int base);
    int AddSundriesLine(int base);
    void AddBoringTotalLine(int total);

    // Filling volumes (m3, rounded to 0.01); -1.0 when the volume of the inner
    // member to deduct is not given.
    double CalcFillVolume(int kind);
    double CalcMortarVolume();
    double CalcConcreteVolume();

    // The bit-wear rate as a fraction, rounded to 0.01.
    double CalcBitWearRate() const;

    int m_nMachineMoving = 0;   // 0 attached winch, 1 auxiliary crane
    double m_dRodLength = 3.0;  // kept for the conditions
    int m_nFilling = 0;         // 0 mortar, 1 concrete
    int m_nJointType = 0;       // 0 welded, 1 screw joints
    double m_dDaysDrilling = -1.0;
    double m_dDaysSetup = -1.0;
    double m_dDaysFilling = -1.0;
    double m_dDaysJoint = -1.0;

private:
    // The length that selects the setup and filling classes: 35.0 m for a
    // pile beyond the standard's limits, else the pile length.
    double ClassLength() const;
    // trunc(unit price × quantity + 1e-8) in yen.
    static int Truncated(int unitPrice, double quantity);
    // A rate line's remark: the rate as a whole percentage three wide and "%".
    std::string RateText(double rate) const;
    // The line of labour item `item` for crew x days; a missing wage counts as 0.
    int AddCrewLine(int item, double crew, double days);
};
