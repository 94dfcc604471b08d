/*
 * Estimates one pile bored by the BH method and writes its cost breakdown. Calculate clears the
 * old results, lets the base class derive sizes and lengths (the drill diameter through the
 * ComputeDrillDiameter override), picks a machine class, fills the working times in minutes, turns
 * their total into days and then adds the cost lines. The steps share member results, so their
 * order matters: the class and the beyond-limit flag feed the times, and the times feed the labour
 * and machine lines. An unknown value travels as a marker such as m_dBlank or m_dNoVolume and ends
 * as a line without a quantity or price, not as a zero cost.
 */
#include "engine/sekisan_bh.h"

#include <climits>
#include <cmath>

#include "data/buga_bh14.h"
#include "data/dositu_kind.h"
#include "data/numbers.h"
#include "data/tanka_directz14.h"
#include "data/tanka_jinken14.h"
#include "data/tanka_kikaison14.h"
#include "engine/bh_syoumou.h"
#include "engine/dth_lines.h"
#include "engine/sheet_rows.h"
#include "engine/sekisan_boring.h"
#include "engine/volume.h"
#include "engine/table_scope.h"
#include "platform/core/rounding.h"

namespace {

constexpr double kQuarterPi = 0.7853981633974475;

// Drill diameters (mm) by effective size: the band holding the size;
// outside the bands the base rule applies.
constexpr CNVSekisanBH::DrillBand kSteelBands[] = {
    {350, 400, 450},    {400, 450, 500},    {450, 500, 550},    {500, 550, 600},    {550, 600, 650},
    {600, 650, 700},    {650, 750, 800},    {750, 850, 900},    {850, 950, 1000},   {950, 1050, 1100},
    {1050, 1150, 1200}, {1150, 1250, 1300}, {1250, 1350, 1400}, {1350, 1450, 1500},
};
// For a reinforced-concrete shaft the drill diameter equals the upper end of the band, so 600
// drills 600 and 601 drills 700. The steel bands above drill 50 mm more than their upper end.
constexpr CNVSekisanBH::DrillBand kRCBands[] = {
    {510, 600, 600},    {600, 700, 700},    {700, 800, 800},    {800, 900, 900},    {900, 1000, 1000},
    {1000, 1100, 1100}, {1100, 1200, 1200}, {1200, 1300, 1300}, {1300, 1400, 1400}, {1400, 1500, 1500},
};

// Values of the BH table that it keeps without a lookup of their own; -1 or
// -1.0 when nothing applies.
double DrillFactorOf(const CNVBHBuga& table, double drill) {
    // The class indexes a 14-entry array, so it is range-checked before the read.
    int c = table.DiameterClass(drill);
    if (c < 0 || c >= 14) return -1.0;
    // A factor of -1.0 is an emptied cell: no factor, never a multiplier.
    double f = table.m_dDrillFactor[c];
    return f > 0.0 ? f : -1.0;
}

// The second index picks the column: 1 for welded joints, 0 for screw joints. A diameter outside
// the ten classes gives -1, which CalcJointTime treats as an unknown time.
int PipeJointTimeOf(const CNVBHBuga& table, double diameter, bool welded) {
    int c = table.SizeClass(diameter);
    return c >= 0 && c < 10 ? table.m_nPipeJointTime[c][welded ? 1 : 0] : -1;
}

double ThicknessFactorOf(const CNVBHBuga& table, double thickness) {
    int c = table.ThicknessClass(thickness);
    return c >= 0 && c < 6 ? table.m_dThicknessFactor[c] : -1.0;
}

int HJointTimeOf(const CNVBHBuga& table, int h, int b) {
    int c = table.HBeamSizeIndex(h, b);
    return c >= 0 && c < 10 ? table.m_nHJointTime[c] : -1;
}

}  // namespace

CNVSekisanBH::CNVSekisanBH() { InitDefaults(); }

// The markers m_nNoClass, m_dBlank and m_dNoVolume must be set before ResetResults runs at the
// end, because it copies them into the results.
void CNVSekisanBH::InitDefaults() {
    m_dSteelLength = 8.0;
    DeleteLines();
    m_Breakdown.Reset();
    m_nMachineMoving = 0;
    m_nFilling = 0;
    m_dRodLength = 3.0;
    m_dHoursPerDay = 5.0;
    m_byJointCount1 = 0;
    m_byJointCount2 = 0;
    m_nMachineSelect = 0;
    m_nPileCount = 1;
    m_nNoClass = -1;
    m_dBlank = -1.0;
    m_dNoVolume = -1.0;
    ResetResults();
}

// Puts every time, volume and count back to its marker, so a step that returns early in the next
// run cannot leave a figure of the previous pile behind.
void CNVSekisanBH::ResetResults() {
    m_nJointCount = m_nNoCount;
    m_nMachineClass = m_nNoClass;
    m_dPileDays = m_dBlank;
    m_dMortarVolume = m_dNoVolume;
    m_dConcreteVolume = m_dNoVolume;
    m_dStoneVolume = m_dNoVolume;
    m_dTotalTime = m_dBlank;
    m_dSubTotal = m_dBlank;
    for (double& t : m_dTime) t = m_dBlank;
    m_dWorkFactor = -1.0;
}

void CNVSekisanBH::Calculate() {
    TableScope tables;  // every table read once for the pile
    ResetResults();
    PrepareCalculation();
    // Must follow PrepareCalculation, which derives the drill diameter and net length it reads,
    // and come before the times: CalcDrillTime looks up its rate by machine class and
    // CalcRodJointTime reads m_bBeyondLimit.
    SelectDrillClass();
    if (m_nPileKind == kPileRcShaft)
        CalcTimesRC();
    else
        CalcTimesSteel();
    // The labour lines multiply their crew by the days set here, so this has to stand between the
    // times and the first line.
    CalcDays();

    bool steel = IsSteelPileKind(m_nPileKind);
    AddForemanLine();
    AddSpecialWorkerLine();
    AddSpecialDriverLine();
    AddOrdinaryWorkerLine();
    AddWelderLine();
    if (m_nPileKind == kPileRcShaft) {
        AddRebarLine();
        AddConcreteLine();
    }
    if (steel) {
        AddMortarFillLine();
        // The mortar line above is added for both fillings, since a concrete-filled pipe still has
        // mortar in the ring around it; the concrete core is an extra line.
        if (m_nFilling == 1) AddConcreteFillLine();
        AddPileMaterialCost(0);
        if (m_nJointType == 1) AddScrewPipeLines();
    }
    AddBitWearLines();
    AddBoringMachineLine();
    AddGroutPumpLine();
    AddSandPumpLine();
    AddCycloneScreenLine();
    AddBentoniteMixerLine();
    AddWaterPumpLine();
    AddGeneratorLine();
    AddBackhoeLine();
    AddTruckCraneIfNeeded();
    AddSundriesLine();
    // Comes last because it closes the breakdown.
    AddTotalLine();
}

// ---------------------------------------------------------------------------
// Drill diameter and machine class

void CNVSekisanBH::ComputeDrillDiameter() {
    if (m_nPileKind == kPileRcShaft)
        RCDrillDiameter();
    else if (IsSteelPileKind(m_nPileKind))
        SteelDrillDiameter();
    else
        CNVSekisan::ComputeDrillDiameter();
}

double CNVSekisanBH::SteelDrillDiameter() { return BandDrillDiameter(kSteelBands); }

double CNVSekisanBH::RCDrillDiameter() { return BandDrillDiameter(kRCBands); }

// Looks up the band with above < size <= upTo. With the steel bands a size of 400 lies in 350-400
// and drills 450, while 400.5 already drills 500. The result goes both to m_dDrillDiameter and to
// the pile copy, which must stay equal. A size in no band falls back to the base rule, which is
// called explicitly by class name to avoid calling the override again.
template <size_t N>
double CNVSekisanBH::BandDrillDiameter(const DrillBand (&bands)[N]) {
    double drill = -1.0;
    for (const DrillBand& b : bands)
        if (m_dEffectiveSize > b.above && m_dEffectiveSize <= b.upTo) drill = b.drill;
    if (drill < 0.0) {
        CNVSekisan::ComputeDrillDiameter();
    } else {
        m_dDrillDiameter = drill;
        m_Pile.m_dDrillDiameter = drill;
    }
    return m_dDrillDiameter;
}

// Chooses machine class 0 or 1, or leaves m_nNoClass. Selection 0 goes by drill diameter (450-1000
// gives class 0, above 1000 up to 1500 class 1); selections 1 and 2 force a class without looking
// at the diameter. A net length above 30 m keeps its class only with m_bLiftLimits set, and then
// raises m_bBeyondLimit. A 1100 mm hole of 32 m thus gets class 1 with the flag and no class
// without it.
void CNVSekisanBH::SelectDrillClass() {
    m_bBeyondLimit = 0;
    m_nMachineClass = m_nNoClass;
    double length = m_dNetDrillLength;
    // No class is chosen when the net length or required depth is unknown, or when the pile's
    // drill length does not reach the required depth. The boring machine and generator lines then
    // have no specification and no price.
    if (length == m_dNoValue || m_dRequiredDepth == m_dNoValue || m_Pile.m_dDrillLength < m_dRequiredDepth) return;
    double d = m_dDrillDiameter;
    int candidate;
    switch (m_nMachineSelect) {
    case 0:
        if (d >= 450.0 && d <= 1000.0)
            candidate = 0;
        else if (d > 1000.0 && d <= 1500.0)
            candidate = 1;
        else
            return;
        break;
    case 1: candidate = 0; break;
    case 2: candidate = 1; break;
    default: return;  // no such machine
    }
    if (length <= 30.0) {
        m_nMachineClass = candidate;
    } else if (m_bLiftLimits == 1) {
        m_nMachineClass = candidate;
        m_bBeyondLimit = 1;
    }
}

// ---------------------------------------------------------------------------
// Times

double CNVSekisanBH::DrillFactor(const CNVBHBuga& table) const {
    double f = DrillFactorOf(table, m_dDrillDiameter);
    return f > 0.0 ? f : m_dBlank;
}

// One blank time makes the whole sum blank. Adding the marker as a number would give a total that
// looks valid but is too small.
double CNVSekisanBH::BlankSum(std::initializer_list<double> times) const {
    double sum = 0.0;
    for (double t : times) {
        if (IsBlank(t)) return m_dBlank;
        sum += t;
    }
    return sum;
}

double CNVSekisanBH::SettingTime(int kind) const {
    double length = 0.0;
    // The first positive, given quantity is used as the length and later ones are ignored: 0, 12,
    // 6, 0 gives 12. With none the length stays 0.
    for (double q : m_Pile.m_dGradeQty)
        if (q > 0.0 && !IsNull(q)) {
            length = q;
            break;
        }
    ReadTable<CNVBHBuga> table;
    double s = table->CalcSettingTime(kind, m_nMachineMoving, m_dDrillDiameter, length);
    // A negative time (an emptied cell) is no setting time.
    return s > 0.0 ? s : 0.0;
}

// Fills m_dTime in minutes: 0 preparation, 1 drilling, 2 setting including joints, 3 the
// diameter-scaled cleaning time, 4 filling, 5 rod joints and exchanges; 6 stays blank and is in no
// sum. The setting and filling times come from the caller because they differ between steel piles
// and shafts.
void CNVSekisanBH::CalcTimes(double setting, double fillTime) {
    ReadTable<CNVBHBuga> table;
    int prep = table->GetPrepTime(m_nMachineMoving);
    m_dTime[0] = prep == table->m_nNoData || prep < 0 ? m_dBlank : f8_45(prep, 1.0);
    m_dTime[1] = CalcDrillTime();
    m_dTime[2] = IsBlank(setting) ? m_dBlank : f8_45(setting, 1.0);
    int clean = table->CalcDiameterScaled(m_dDrillDiameter);
    m_dTime[3] = clean == table->m_nNoData || clean < 0 ? m_dBlank : static_cast<double>(clean);
    m_dTime[4] = fillTime;
    double exchange = CalcRodJointTime();
    m_dTime[5] = IsBlank(exchange) ? m_dBlank : f8_45(exchange, 1.0);
    m_dTime[6] = m_dBlank;
    m_dWorkFactor = table->m_dWorkFactor;

    double sum = BlankSum({m_dTime[0], m_dTime[1], m_dTime[2], m_dTime[3], m_dTime[4], m_dTime[5]});
    bool factor = m_dWorkFactor != table->m_dNoValue && m_dWorkFactor > 0.0;
    // The work factor stretches the plain minutes into working minutes: a sum of 480 with a factor
    // of 0.8 gives 600. From here on m_dTotalTime already contains the factor, while the single
    // entries of m_dTime do not.
    m_dTotalTime = IsBlank(sum) || !factor ? m_dBlank : sum / m_dWorkFactor;
    // The subtotal leaves out setting and filling, and is not divided by the work factor.
    m_dSubTotal = BlankSum({m_dTime[0], m_dTime[1], m_dTime[3], m_dTime[5]});
}

void CNVSekisanBH::CalcTimesSteel() {
    // The joint time is computed before the fill time, as the fill variants
    // read nothing it sets.
    double joint = CalcJointTime();
    // A negative joint time means unknown. Without the test it would be added to the setting time
    // and shorten it by a minute.
    double setting = joint < 0.0 ? m_dBlank : SettingTime(m_nPileKind) + joint;
    CalcTimes(setting, CalcFillTime());
}

void CNVSekisanBH::CalcTimesRC() {
    ReadTable<CNVBHBuga> table;
    double rebar = 0.0;
    int n = m_byJointCount1;
    double perJoint = table->m_dRCJointTime;
    double f = DrillFactor(*table);
    // Joints × minutes per joint × drill factor, so 2 joints of 20 minutes with a factor of 1.1
    // add 44. An unknown drill factor gives 0 here, but it also blanks the drilling and filling
    // times, so the total is still unknown.
    if (n > 0 && perJoint > 0.0 && f > 0.0) rebar = n * perJoint * f;
    CalcTimes(SettingTime(kPileRcShaft) + rebar, CalcRCFillTime());
    // AddWelderLine reads this count, so a shaft with joints gets a welder line as well when the
    // joint type is 0.
    m_nJointCount = n > 0 ? n : m_nNoCount;
}

// Sums minutes per metre × thickness over the layers down to the required depth, then scales the
// sum by the drill factor. Layer depths are measured from the top, not thicknesses: depths 4, 10
// and 20 with a required depth of 15 give 4, 6 and 5 m.
double CNVSekisanBH::CalcDrillTime() {
    if (m_dRequiredDepth == m_dNoValue || m_Pile.m_dDrillLength < m_dRequiredDepth) return m_dBlank;
    ReadTable<CNVBHBuga> table;
    double sum = 0.0;
    bool summed = false;
    for (int i = 0; i < 10; ++i) {
        if (m_dLayerDepth[i] == m_dNoValue) break;
        double top = i == 0 ? 0.0 : m_dLayerDepth[i - 1];
        double bottom = m_dLayerDepth[i] < m_dRequiredDepth ? m_dLayerDepth[i] : m_dRequiredDepth;
        double thickness = bottom - top;
        int rate = table->GetSoilDrillTime(m_nSoilKind[i], m_nMachineClass, m_dDrillDiameter);
        // A layer depth smaller than the one before it, or a soil without a rate for this machine
        // and diameter, makes the whole time unknown instead of skipping the layer.
        if (thickness < 0.0 || rate == table->m_nNoData || rate < 0) return m_dBlank;
        sum += rate * thickness;
        summed = true;
        // The exact comparison is sound because a clipped bottom is a copy of m_dRequiredDepth,
        // not a computed value.
        if (bottom == m_dRequiredDepth) break;
    }
    double f = DrillFactor(*table);
    if (!summed || IsBlank(f)) return m_dBlank;
    return f8_45(sum * f, 1.0);
}

// Returns the minutes for all joints of the pile, or -1.0 when they cannot be known, and sets
// m_nJointCount on the way. With welded joints the count covers both parts of the pile; for a
// screw-jointed pipe with an H-section inside it covers the H-section joints alone.
double CNVSekisanBH::CalcJointTime() {
    m_nJointCount = m_nNoCount;
    // A joint of no known type takes no known time.
    if (IsMissing(m_Pile.m_dLength) || (m_nJointType != 0 && m_nJointType != 1)) return -1.0;
    const CNVPileData& p = m_Pile;
    bool welded = m_nJointType == 0;
    int counted = 0;
    ReadTable<CNVBHBuga> table;

    auto pipePart = [&](double diameter, double thickness, int n) {
        // A part without joints takes no time, and is accepted before its dimensions are looked
        // at, so these may then be missing.
        if (n == 0) return 0.0;
        if (n < 0 || IsMissing(diameter) || !(diameter > 0.0)) return -1.0;
        int t0 = PipeJointTimeOf(*table, diameter, welded);
        // Screw joints take no thickness factor.
        double f = 1.0;
        if (welded) f = IsMissing(thickness) ? -1.0 : ThicknessFactorOf(*table, thickness);
        if (t0 < 0 || f < 0.0) return -1.0;
        counted += n;
        // For example 2 welded joints of 40 minutes with a thickness factor of 1.2 take 96
        // minutes.
        return n * static_cast<double>(t0) * f;
    };
    auto hPart = [&](int n) {
        if (n == 0) return 0.0;
        if (n < 0 || IsMissingInt(p.m_nH) || IsMissingInt(p.m_nB)) return -1.0;
        int t0 = HJointTimeOf(*table, p.m_nH, p.m_nB);
        if (t0 < 0) return -1.0;
        counted += n;
        return n * static_cast<double>(t0);
    };
    // Either part being unknown makes the sum unknown; plain addition would turn 30 and -1 into a
    // believable 29.
    auto both = [](double a, double b) { return a < 0.0 || b < 0.0 ? -1.0 : a + b; };

    int n1 = m_byJointCount1, n2 = m_byJointCount2;
    double time;
    switch (m_nPileKind) {
    case kPileSinglePipe: time = pipePart(p.m_dOuterDiameter, p.m_dOuterThickness, n1); break;
    case kPileHSection: time = hPart(n1); break;
    case kPilePipeWithH: time = both(pipePart(p.m_dOuterDiameter, p.m_dOuterThickness, n1), hPart(n2)); break;
    case kPileDoublePipe:
        time = both(pipePart(p.m_dOuterDiameter, p.m_dOuterThickness, n1),
                    pipePart(p.m_dInnerDiameter, p.m_dInnerThickness, n2));
        break;
    default: return -1.0;
    }
    // Welded joints are the welder's; of screw-jointed piles only the
    // H-section joints are welded.
    if (welded)
        m_nJointCount = counted;
    else if (m_nPileKind == kPileHSection)
        m_nJointCount = counted;
    else if (m_nPileKind == kPilePipeWithH)
        m_nJointCount = n2;
    return time;
}

// Picks the fill variant by pile kind and filling (0 mortar, 1 concrete). Concrete exists only for
// the single and the double pipe; other combinations give a blank time and so a blank total. The
// variants also set the fill volumes that the mortar and concrete lines price later.
double CNVSekisanBH::CalcFillTime() {
    switch (m_nPileKind) {
    case kPileSinglePipe: return m_nFilling == 0 ? FillTimePipe() : m_nFilling == 1 ? FillTimeConcrete() : m_dBlank;
    case kPileHSection: return m_nFilling == 0 ? FillTimeHSection() : m_dBlank;
    case kPilePipeWithH: return m_nFilling == 0 ? FillTimePipeWithH() : m_dBlank;
    case kPileDoublePipe: return m_nFilling == 0 ? FillTimeTwoPipes() : m_nFilling == 1 ? FillTimeConcrete() : m_dBlank;
    default: return m_dBlank;
    }
}

// Minutes per metre × pile length × drill factor, plus a fixed 20 minutes per pile: a rate of 4
// over 10 m with a factor of 1.1 gives 64. Index 0 is the mortar rate; index 1 serves concrete
// filling and the reinforced-concrete shaft.
double CNVSekisanBH::FillTime(int rateIndex) {
    ReadTable<CNVBHBuga> table;
    int rate = table->GetIntByKind(m_dDrillDiameter, rateIndex);
    double f = DrillFactor(*table);
    if (rate == table->m_nNoData || rate < 0 || IsMissing(m_Pile.m_dLength) || IsBlank(f)) return m_dBlank;
    return f8_45(rate * m_Pile.m_dLength * f + 20.0, 1.0);
}

// Sets the mortar volume and returns the filling time. The two are independent: a missing
// deduction or table factor leaves the volume unknown while the time may still be known. The
// deduction is the volume of the inner steel, and 0.0 means there is none to take off.
double CNVSekisanBH::MortarFillTime(int type, double deduction) {
    ReadTable<CNVBHBuga> table;
    double factor = table->GetDiameterTable1(m_dDrillDiameter);
    m_dMortarVolume = m_dNoVolume;
    if (factor != table->m_dNoValue && !IsNull(deduction) && !IsMissing(m_Pile.m_dLength)) {
        CNVPileFillVolume volume(m_dEffectiveSize, m_Pile.m_dLength, type, m_dDrillDiameter);
        double v = volume.FillVolume(factor, deduction);
        // A result equal to the volume object's own m_dResult counts as no volume and is not
        // stored.
        if (v != volume.m_dResult) m_dMortarVolume = v;
    }
    return FillTime(0);
}

double CNVSekisanBH::FillTimePipe() { return MortarFillTime(0, 0.0); }

double CNVSekisanBH::FillTimeHSection() { return MortarFillTime(1, 0.0); }

double CNVSekisanBH::FillTimePipeWithH() {
    const CNVPileData& p = m_Pile;
    // Without the full H-section dimensions both the volume and the time are given up. The volume
    // is reset here because MortarFillTime, which otherwise does it, is not reached.
    if (IsMissingInt(p.m_nH) || IsMissingInt(p.m_nB) || IsMissing(p.m_dT1) || IsMissing(p.m_dT2) ||
        IsMissing(p.m_dLength)) {
        m_dMortarVolume = m_dNoVolume;
        return m_dBlank;
    }
    return MortarFillTime(2, p.m_dPileVolumeH);
}

double CNVSekisanBH::FillTimeTwoPipes() { return MortarFillTime(3, m_Pile.m_dPileVolumeInner); }

// Two volumes are set: mortar for the ring between pile and hole, and concrete for the circle.
// Each has its own table factor, so one can be unknown while the other is still priced.
double CNVSekisanBH::FillTimeConcrete() {
    ReadTable<CNVBHBuga> table;
    double mortarFactor = table->GetDiameterTable2(m_dDrillDiameter);
    double concreteFactor = table->GetDiameterTable3(m_dDrillDiameter);
    m_dMortarVolume = m_dNoVolume;
    m_dConcreteVolume = m_dNoVolume;
    if (!IsMissing(m_Pile.m_dLength)) {
        // A double pipe filled with concrete is filled whole: no inner pipe
        // is deducted.
        CNVHoleFillVolume volume(m_dEffectiveSize, m_Pile.m_dLength, m_dDrillDiameter);
        if (mortarFactor != table->m_dNoValue) {
            double v = volume.AnnulusVolume(mortarFactor);
            if (v != volume.m_dResult) m_dMortarVolume = v;
        }
        if (concreteFactor != table->m_dNoValue) {
            double v = volume.CircleVolume(concreteFactor);
            if (v != volume.m_dResult) m_dConcreteVolume = v;
        }
    }
    return FillTime(1);
}

double CNVSekisanBH::CalcRCFillTime() { return FillTime(1); }

// Time for joining rods plus time for exchanges. A net length of 25 m with 3 m rods has 8 joints
// (8.33 rounded down) at 25 minutes, or 200; 2 exchanges add 50, giving 250. Rods up to 1.5 m take
// 15 minutes per joint instead.
double CNVSekisanBH::CalcRodJointTime() {
    bool depthUnknown = m_dRequiredDepth == m_dNoValue || m_Pile.m_dDrillLength < m_dRequiredDepth;
    if (IsMissing(m_Pile.m_dLength) && (m_dRodLength == m_dNoValue || depthUnknown)) return m_dBlank;
    if (m_dNetDrillLength == m_dNoValue) return m_dBlank;
    // The rod length is checked before it divides.
    if (!(m_dRodLength > 0.0 && m_dRodLength <= 9.9)) return m_dBlank;
    double joints = RoundDown(m_dNetDrillLength / m_dRodLength, 1.0);
    ReadTable<CNVBHBuga> table;
    // Past the 30 m limit the count of the longest range is used instead of a lookup by length.
    int exchanges = m_bBeyondLimit == 1 ? table->GetCountLongest() : table->GetCountByLength(m_dNetDrillLength);
    if (exchanges == table->m_nNoData || exchanges < 0) return m_dBlank;
    double perJoint = m_dRodLength <= 1.5 ? 15.0 : 25.0;
    return joints * perJoint + exchanges * 25.0;
}

// Days for all piles: one pile of 600 minutes at 5 hours a day takes 2 days. Zero or missing hours
// leave the days blank and are never divided by.
void CNVSekisanBH::CalcDays() {
    bool hours = m_dHoursPerDay != m_dBlank && m_dHoursPerDay > 0.0;
    m_dPileDays = IsBlank(m_dTotalTime) || !hours ? m_dBlank : m_nPileCount * m_dTotalTime / (60.0 * m_dHoursPerDay);
}

// ---------------------------------------------------------------------------
// Cost lines

void CNVSekisanBH::AddCrewLine(int labour, double crew, double crewNoValue) {
    // Crew per day × days. The table's own no-value marker comes in as a parameter because it need
    // not equal the markers of this class.
    double quantity = crew == crewNoValue || IsBlank(m_dPileDays) ? m_dNoQuantity : f8_45(crew * m_dPileDays, 0.01);
    dth_lines::AddLabourLine(*this, labour, quantity);
}

void CNVSekisanBH::AddForemanLine() {
    ReadTable<CNVBHBuga> table;
    AddCrewLine(CNVTankaJinken14::kForeman, table->GetCrew1(), table->m_dNoValue);
}

void CNVSekisanBH::AddSpecialWorkerLine() {
    ReadTable<CNVBHBuga> table;
    AddCrewLine(CNVTankaJinken14::kSpecialWorker, table->GetCrew2(), table->m_dNoValue);
}

void CNVSekisanBH::AddSpecialDriverLine() {
    ReadTable<CNVBHBuga> table;
    AddCrewLine(CNVTankaJinken14::kSpecialDriver, table->GetCrew3(), table->m_dNoValue);
}

void CNVSekisanBH::AddOrdinaryWorkerLine() {
    ReadTable<CNVBHBuga> table;
    AddCrewLine(CNVTankaJinken14::kOrdinaryWorker, table->GetCrew4(), table->m_dNoValue);
}

void CNVSekisanBH::AddWelderLine() {
    // A pipe with an H-section inside passes at either joint type, because its H-section joints
    // are welded even when the pipe is screwed together.
    if (!(m_nJointType == 0 || m_nPileKind == kPilePipeWithH) || m_nJointCount < 1) return;
    ReadTable<CNVBHBuga> table;
    AddCrewLine(CNVTankaJinken14::kWelder, table->GetCrew5(), table->m_dNoValue);
}

void CNVSekisanBH::AddRebarLine() {
    double mass = m_Pile.m_dRebarMass;
    // Adds 5 % to the rebar mass: 2 t become 2.1 t.
    double quantity = IsMissing(mass) ? m_dNoQuantity : f8_45(mass * 1.05, 0.001);
    ReadTable<CNVTankaDirectZ14> prices;
    // The price table's marker is translated into the breakdown's no-price marker; passed on
    // unchanged it could be taken for a price.
    int price = prices->m_nRebar == prices->m_nNoData ? m_nNoPrice : prices->m_nRebar;
    dth_lines::AddPriced(*this, 0, "鉄筋材料", "", "t", price, quantity, "");
}

void CNVSekisanBH::AddConcreteLine() {
    ReadTable<CNVBHBuga> table;
    double f = table->GetDiameterTable4(m_dDrillDiameter);
    double d = m_dDrillDiameter;
    double quantity = m_dNoQuantity;
    // The diameter is in mm and is converted to metres before squaring. A 1000 mm hole of 10 m
    // with a factor of 1.1 gives 8.6 m³.
    if (f != table->m_dNoValue && d != m_dNoValue && !IsMissing(m_Pile.m_dLength))
        quantity = f8_45(kQuarterPi * (d * 0.001) * (d * 0.001) * m_Pile.m_dLength * f, 0.1);
    ReadTable<CNVTankaDirectZ14> prices;
    int price = prices->m_nConcrete == prices->m_nNoData ? m_nNoPrice : prices->m_nConcrete;
    dth_lines::AddPriced(*this, 0, "コンクリート", "", "m^3", price, quantity, "");
}

void CNVSekisanBH::AddMortarFillLine() {
    // The marker is tested before the pile count is applied, since multiplying it would make it
    // unrecognisable.
    dth_lines::AddFillLine(*this, 0, false, m_dMortarVolume == m_dNoVolume ? -1.0 : m_nPileCount * m_dMortarVolume);
}

void CNVSekisanBH::AddConcreteFillLine() {
    dth_lines::AddFillLine(*this, 0, true, m_dConcreteVolume == m_dNoVolume ? -1.0 : m_nPileCount * m_dConcreteVolume);
}

void CNVSekisanBH::AddScrewPipeLines() {
    // One line per pipe with joints; joints that cannot be counted (no
    // usable steel length) leave the sets, and the pile, unpriced.
    dth_lines::AddScrewPipeLines(*this, 0);
}

// Gives each layer its own line, cut at the required depth in the same way as CalcDrillTime, so
// wear and drilling time cover the same metres. An unusable required depth leads to a single call
// with no-value depths, which leaves the quantity missing.
void CNVSekisanBH::AddBitWearLines() {
    if (m_dRequiredDepth == m_dNoValue || m_Pile.m_dDrillLength < m_dRequiredDepth) {
        AddBitWearLine(0, m_dNoValue, m_dNoValue);
        return;
    }
    for (int i = 0; i < 10; ++i) {
        if (m_dLayerDepth[i] == m_dNoValue) break;
        double top = i == 0 ? 0.0 : m_dLayerDepth[i - 1];
        double bottom = m_dLayerDepth[i] > m_dRequiredDepth ? m_dRequiredDepth : m_dLayerDepth[i];
        AddBitWearLine(m_nSoilKind[i], top, bottom);
        if (bottom == m_dRequiredDepth) break;
    }
}

// Prices one layer: the quantity is its thickness and the unit price is the total of a detail
// sheet built for its soil row and drill diameter. A layer of zero or negative thickness, or
// without a soil code, has no quantity.
void CNVSekisanBH::AddBitWearLine(int soilCode, double top, double bottom) {
    double quantity = m_dNoQuantity;
    if (top != m_dNoValue && bottom != m_dNoValue && bottom - top > 0.0 && soilCode != kSoilNotSet)
        quantity = f8_45(bottom - top, 0.01);
    CNVDosituKind soils;
    int soilClass = soils.ToBHSoilClass(soilCode);
    std::string remark = soilClass != 0 ? soils.GetBHSoilName(soilClass) : std::string();
    int row;
    {
        ReadTable<CNVBHBuga> table;
        row = table->SoilRow(soilClass);
    }
    if (row == CNVBHBuga::kRowNoDrill) return;  // nothing is drilled in the layer
    CNVBHSyoumou sheet(row, m_dDrillDiameter, top, bottom, m_nNoPrice, m_dNoQuantity);
    sheet.Build();
    // A sheet without rows has no meaningful total, so the price is marked missing instead of
    // being read as 0.
    int price = sheet.m_nRows > 0 ? sheet.m_List.m_nTotal : m_nNoPrice;
    AddLine(0, "ビット等損耗費", "", "m", price, quantity, &sheet.m_List, CalcAmount(price, quantity), remark);
}

// Turns minutes per pile into machine days for all piles. Pass withWorkFactor as true for sums of
// m_dTime entries and false for m_dTotalTime, which is already divided by the factor; otherwise it
// is applied twice or not at all. 480 minutes at 5 hours and a factor of 0.8 give 480 / 240 = 2
// days. The result is finally scaled by k.
double CNVSekisanBH::MachineDays(double minutes, bool withWorkFactor, double k) const {
    if (IsBlank(minutes) || m_dHoursPerDay == m_dBlank || !(m_dHoursPerDay > 0.0)) return m_dNoQuantity;
    double divisor = 60.0 * m_dHoursPerDay;
    if (withWorkFactor) {
        if (m_dWorkFactor == m_dBlank || !(m_dWorkFactor > 0.0)) return m_dNoQuantity;
        divisor *= m_dWorkFactor;
    }
    return f8_45(m_nPileCount * minutes / divisor * k, 0.01);
}

// A negative item means no machine could be chosen: the line is still added, but without a price.
void CNVSekisanBH::AddMachineLine(const char* name, const char* spec, const char* unit, int item, double quantity,
                                  const char* remark) {
    int price = item >= 0 ? sheet_rows::MachinePrice(item, m_nNoPrice) : m_nNoPrice;
    dth_lines::AddPriced(*this, 1, name, spec, unit, price, quantity, remark);
}

// Charged by the hour, unlike the other machines, so the hours per day play no part: 600 minutes
// are 10 hours.
void CNVSekisanBH::AddBoringMachineLine() {
    double quantity = IsBlank(m_dTotalTime) ? m_dNoQuantity : f8_45(m_nPileCount * m_dTotalTime / 60.0, 0.01);
    const char* spec = m_nMachineClass == 0 ? "22kW" : m_nMachineClass == 1 ? "30kW" : "";
    int item = m_nMachineClass == 0 ? 4 : m_nMachineClass == 1 ? 5 : -1;
    AddMachineLine("大口径ボーリングマシン損料", spec, "時間", item, quantity, "");
}

// The pump is counted for drilling and cleaning only; the sand pump and the screen below also run
// while the pile is filled.
void CNVSekisanBH::AddGroutPumpLine() {
    AddMachineLine("グラウトポンプ損料", "横型２連動600～800l/min", "日", 2,
                   MachineDays(BlankSum({m_dTime[1], m_dTime[3]}), true, 1.0), "ベントナイト圧送用");
}

void CNVSekisanBH::AddSandPumpLine() {
    AddMachineLine("サンドポンプ損料", "口径150mm 揚程15m", "日", 8,
                   MachineDays(BlankSum({m_dTime[1], m_dTime[3], m_dTime[4]}), true, 1.0), "ベントナイト回収用");
}

void CNVSekisanBH::AddCycloneScreenLine() {
    AddMachineLine("サイクロンスクリーン損料", "", "日", 38,
                   MachineDays(BlankSum({m_dTime[1], m_dTime[3], m_dTime[4]}), true, 1.0), "土砂振るい");
}

void CNVSekisanBH::AddBentoniteMixerLine() {
    // The factor 1.3 charges the mixer 30 % more days than the pile takes, so 2 days become 2.6.
    AddMachineLine("ベントナイトミキサ損料", "0.4m＾3 × 2槽", "日", 9, MachineDays(m_dTotalTime, false, 1.3), "");
}

void CNVSekisanBH::AddWaterPumpLine() {
    AddMachineLine("給水ポンプ損料", "タービンポンプ 口径50mm 4段", "日", 10, MachineDays(m_dTotalTime, false, 1.0),
                   "");
}

// The generator follows the boring machine's class, so the two choices must be changed together.
void CNVSekisanBH::AddGeneratorLine() {
    const char* spec = m_nMachineClass == 0 ? "125KVA" : m_nMachineClass == 1 ? "150KVA" : "";
    int item = m_nMachineClass == 0 ? 22 : m_nMachineClass == 1 ? 23 : -1;
    AddMachineLine("発動発電機損料", spec, "日", item, MachineDays(m_dTotalTime, false, 1.0), "");
}

void CNVSekisanBH::AddBackhoeLine() {
    AddMachineLine("バックホウ賃料", "平積み0.2m＾3", "日", 12, MachineDays(m_dTotalTime, false, 1.0), "");
}

void CNVSekisanBH::AddTruckCraneIfNeeded() {
    // With m_nMachineMoving at 0 no auxiliary crane is charged.
    if (m_nMachineMoving >= 1) AddTruckCraneLine();
}

void CNVSekisanBH::AddTruckCraneLine() {
    AddMachineLine("補助トラッククレーン賃料", "油圧式 16t吊", "日", 33, MachineDays(m_dTotalTime, false, 1.0),
                   "ホイールクレーン");
}

void CNVSekisanBH::AddSundriesLine() {
    ReadTable<CNVBHBuga> table;
    double rate = table->m_dSundriesRate == table->m_dNoValue ? m_dNoQuantity : f8_45(table->m_dSundriesRate, 0.001);
    dth_lines::AddSundriesLine(*this, rate);
}
