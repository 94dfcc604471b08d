/*
 * Prices one steel pile bored by a large-diameter machine, turning its size, soil layers and table
 * values into working days, then into cost lines and totals per pile and per metre. Calculate
 * picks the machine class first, because that step also sets m_bBeyondLimit, which the later setup
 * and filling lookups depend on through ClassLength. The days feed the labour lines, and the
 * labour, material and machine subtotals then feed the two percentage lines at the end. Unknown
 * values travel as negative markers, so each stage tests for them before doing arithmetic. The
 * joint-time functions work from their arguments and the tables alone.
 */
#include "engine/sekisan_boring.h"

#include <cmath>

#include "data/buga_mboring14.h"
#include "data/buga_mneji14.h"
#include "data/dositu_kind.h"
#include "data/numbers.h"
#include "data/tanka_directz14.h"
#include "data/tanka_jinken14.h"
#include "data/tanka_kikaison14.h"
#include "engine/line_rules.h"
#include "engine/table_scope.h"
#include "engine/volume.h"
#include "platform/core/rounding.h"

namespace {

constexpr const char* kOutOfRange = "杭長又は削孔径が範囲外です";

}  // namespace

CNVSekisanBoring::CNVSekisanBoring() = default;

// ---------------------------------------------------------------------------
// Driver

void CNVSekisanBoring::Calculate() {
    TableScope tables;  // every table read once for the pile
    PrepareCalculation();
    // Cleared before the range check, so that a pile that returns early does not keep the days of
    // the one before it.
    m_dDaysDrilling = m_dDaysSetup = m_dDaysFilling = m_dDaysJoint = m_dNoValue;

    int machineClass = GetApplicableClass();
    if (machineClass < 0) {
        // Outside the method's range the pile has no price: it must not show
        // as the cheapest.
        m_Breakdown.m_nCostPerPile = m_nNoPrice;
        m_Breakdown.m_nCostPerWidth = m_nNoPrice;
        m_Breakdown.m_strOuterLabel = kOutOfRange;
        return;
    }
    // Unknown joint days make this the no-value marker. The labour lines then carry no quantity,
    // and as they are required the pile stays unpriced.
    double days = CalcWorkDays(machineClass);

    // The sums are 64-bit so that adding int amounts cannot overflow; IntOr narrows them at the
    // end.
    long long total = 0, labour = 0, material = 0, machine = 0;
    bool priced = true;
    // An amount below 1 counts nowhere; `required` says whether it leaves the
    // pile unpriced.
    auto take = [&](int amount, long long* subtotal, bool required) {
        if (amount >= 1) {
            total += amount;
            if (subtotal) *subtotal += amount;
        } else if (required) {
            priced = false;
        }
    };

    take(AddForemanLine(days), &labour, true);
    take(AddSpecialWorkerLine(days), &labour, true);
    take(AddOrdinaryWorkerLine(days), &labour, true);
    if (m_nJointType == 0 || m_nPileKind == kPilePipeWithH) {
        double quantity = 0.0;
        int amount = AddWelderLine(&quantity);
        // Required only when there is welding to do. A pile made of one segment has no joints, and
        // its zero amount must not unprice it.
        take(amount, &labour, quantity > 0.0);
    }
    take(AddFillingLines(), &material, true);
    take(AddPileMaterialCost(0), &material, true);
    if (m_nJointType == 1) {
        double maxJoints = 0.0;
        int amount = AddScrewPipeLines(&maxJoints);
        // An unknown joint count is required too, otherwise it would pass for a pile without
        // joints.
        take(amount, &material, maxJoints > 0.0 || maxJoints == m_dNoValue);
    }
    take(AddMachineLine(machineClass), &machine, true);
    // With a null subtotal the crane rent enters the total only, so neither percentage line is
    // charged on it.
    if (m_nMachineMoving == 1) take(AddCraneLine(), nullptr, true);
    // Both bases must be taken after the lines above have filled the subtotals. With labour
    // 100000, material 50000 and machine 30000, the wear base is 180000 and the sundries base
    // 130000.
    long long wearBase = labour + material + machine;
    long long sundriesBase = labour + machine;
    take(AddBitWearLine(IntOr(wearBase, m_nNoPrice)), nullptr, true);
    take(AddSundriesLine(IntOr(sundriesBase, m_nNoPrice)), nullptr, true);

    // A single required line without an amount discards the whole sum, so a partial total is not
    // shown as a price.
    int result = priced && !m_bImpossibleInput ? IntOr(total, m_nNoPrice) : m_nNoPrice;
    if (result < 1) result = m_nNoPrice;
    AddBoringTotalLine(result);
    m_Breakdown.m_nCostPerPile = result;
    // The unrounded total per metre of the pile row.
    double spacing = m_Pile.m_dSpacing;
    // The spacing test also prevents a division by zero. A pile of 250000 yen at 0.6 m spacing
    // gives 416666 yen per metre, rounded down.
    if (result == m_nNoPrice || IsNull(spacing) || !(spacing > 0.0))
        m_Breakdown.m_nCostPerWidth = m_nNoPrice;
    else
        m_Breakdown.m_nCostPerWidth = IntOr(RoundDown(result / spacing, 1.0), m_nNoPrice);
}

// ---------------------------------------------------------------------------
// Range and working days

double CNVSekisanBoring::GetPileSize() const {
    if (m_nPileKind == kPileHSection) {
        if (IsNullInt(m_Pile.m_nH) || IsNullInt(m_Pile.m_nB)) return m_dNoValue;
        double h = m_Pile.m_nH, b = m_Pile.m_nB;
        // A 300 x 300 section has a diagonal of 424.26, which becomes 424.3 mm.
        return f8_45(std::sqrt(h * h + b * b), 0.1);
    }
    if (IsNull(m_Pile.m_dOuterDiameter)) return m_dNoValue;
    return f8_45(m_Pile.m_dOuterDiameter, 0.1);
}

int CNVSekisanBoring::GetApplicableClass() {
    m_bBeyondLimit = 0;
    double s = GetPileSize();
    double le = m_Pile.m_dDrillLength;
    // A missing excavation length (or a negative one) is out of range.
    if (s == m_dNoValue || !(le >= 0.0)) return -1;
    // The two bands meet at 320.0 mm, which belongs to the large one.
    bool small = s >= 190.0 && s < 320.0;
    bool large = s >= 320.0 && s <= 510.0;
    if (!small && !large) return -1;
    // Length can raise the class but not lower it: a 300 mm pile drilled 25 m takes class 0, and
    // the same pile drilled 30 m takes class 1.
    if (le <= 25.0) return small ? 0 : 1;
    if (le <= 35.0) return 1;
    // Beyond 35 m a pile is accepted only with the limits lifted. It keeps class 1, and the flag
    // makes ClassLength answer 35.0.
    if (m_bLiftLimits != 1) return -1;
    m_bBeyondLimit = 1;
    return 1;
}

// Valid only after GetApplicableClass has run for the current pile. The flag comes from the
// drilled length, while the value otherwise returned is the pile length.
double CNVSekisanBoring::ClassLength() const { return m_bBeyondLimit == 1 ? 35.0 : m_Pile.m_dLength; }

double CNVSekisanBoring::CalcWorkDays(int machineClass) {
    ReadTable<CNVMBoringBuga> table;
    double lx = ClassLength();
    const CNVPileData& p = m_Pile;
    m_dDaysDrilling = CalcDrillDays(m_nPileKind, machineClass);
    m_dDaysSetup = table->LookupSetupDays(m_nPileKind, lx);
    m_dDaysFilling = table->LookupFillDays(m_nPileKind, lx, GetPileSize());
    m_dDaysJoint = CalcJointTime(m_nPileKind, m_nJointType, p.m_nH, p.m_nB, m_dSteelLength, p.m_dOuterDiameter,
                                 p.m_dInnerDiameter, p.m_dOuterThickness, p.m_dInnerThickness, p.m_dLength, 0);
    // Tested before the sum, because adding the -1.0 marker would quietly take a day off the
    // total.
    if (m_dDaysJoint == m_dNoValue) return m_dNoValue;
    return f8_45(m_dDaysDrilling + m_dDaysSetup + m_dDaysFilling + m_dDaysJoint, 0.01);
}

// Turns cumulative layer depths into thicknesses, cut off at the drilled length. Depths 3, 8 and
// 15 with 10 m drilled give 3, 5, 2 and the closing 0.0. Ten layers plus that terminator are why
// the caller's array needs 11 entries.
void CNVSekisanBoring::SplitLayers(double* thickness) const {
    double le = m_Pile.m_dDrillLength;
    int n = 0;
    for (int i = 0; i < 10; ++i) {
        double top = i == 0 ? 0.0 : m_dLayerDepth[i - 1];
        double depth = m_dLayerDepth[i];
        bool last = !(depth < le);
        double t = (last ? le : depth) - top;
        // A depth above the top of its own layer ends the list, so no negative thickness reaches
        // the sums.
        if (t < 0.0) break;
        thickness[n++] = t;
        if (last) break;
    }
    thickness[n] = 0.0;
}

// The drilling and bit-wear tables group the soils alike but order the columns differently:
// boulders are column 2 for drilling and 4 for bit wear. The flag must therefore match the table
// being read.
int CNVSekisanBoring::SoilColumn(int soilCode, BOOL bitWearOrder) {
    switch (soilCode) {
    case kSoilClay:
    case kSoilSand: return bitWearOrder ? 0 : 1;
    case kSoilGravelSoil:
    case kSoilSandGravel:
    case kSoilSoftRock1: return bitWearOrder ? 1 : 0;
    case kSoilSoftRock2:
    case kSoilMediumRock: return bitWearOrder ? 2 : 3;
    case kSoilHardRock: return bitWearOrder ? 3 : 4;
    case kSoilBoulder: return bitWearOrder ? 4 : 2;
    default: return -1;
    }
}

// Sums thickness times the table's days for each layer and rounds once at the end. Layers of 3, 5
// and 2 m at 0.1, 0.2 and 0.4 give 0.3 + 1.0 + 0.8 = 2.1 days.
double CNVSekisanBoring::CalcDrillDays(int /*kind*/, int /*machineClass*/) {
    ReadTable<CNVMBoringBuga> table;
    double thickness[11];
    SplitLayers(thickness);
    double days = 0.0;
    for (int i = 0; i < 10 && thickness[i] > 0.0; ++i)
        days += thickness[i] * table->GetDrillDays(SoilColumn(m_nSoilKind[i], FALSE));
    return f8_45(days, 0.01);
}

// Averages the wear rates weighted by layer thickness; the table holds percentages, hence the
// division by 100. For example, 6 m at 2% and 4 m at 7% give (0.12 + 0.28) / 10 = 0.04.
double CNVSekisanBoring::CalcBitWearRate() const {
    ReadTable<CNVMBoringBuga> table;
    double thickness[11];
    SplitLayers(thickness);
    double size = GetPileSize();
    double sumT = 0.0, sumW = 0.0;
    for (int i = 0; i < 10 && thickness[i] > 0.0; ++i) {
        sumT += thickness[i];
        sumW += thickness[i] * table->LookupBitWearRate(size, SoilColumn(m_nSoilKind[i], TRUE)) / 100.0;
    }
    // Without any drilled thickness the rate is 0.0 instead of a division by zero.
    double rate = sumT > 0.0 && sumW > 0.0 ? sumW / sumT : 0.0;
    return f8_45(rate, 0.01);
}

// ---------------------------------------------------------------------------
// Site joints

double CNVSekisanBoring::SiteJoints(double pileLength, double segment) {
    if (!std::isfinite(pileLength) || !std::isfinite(segment) || !(segment > 0.0)) return -1.0;
    if (pileLength <= 0.0) return 0.0;
    // The small addition keeps a quotient such as 2.9999999999 from losing a whole segment. A 20 m
    // pile in 6 m segments gives 3 joints.
    double n = std::trunc(pileLength / segment + 1e-8);
    // A very small segment can overflow the quotient to infinity even though both lengths are
    // finite.
    if (!std::isfinite(n)) return -1.0;
    // An exact fit has one joint fewer than segments: 18 m in 6 m segments is 3 segments and 2
    // joints.
    if (IsMultipleOf(pileLength, segment, 1e-8)) n -= 1.0;
    return n < 0.0 ? 0.0 : n;
}

// Welding time depends on diameter and wall thickness, screwing time on diameter only. A negative
// count is passed on as -1.0 and not multiplied into a false number of days.
double CNVSekisanBoring::CalcPipeJointTime(int jointType, double joints, double diameter, double thickness) {
    if (joints < 0.0) return -1.0;
    if (jointType == 0) {
        ReadTable<CNVMBoringBuga> table;
        return joints * table->LookupPipeWeldDays(diameter) * table->LookupThicknessFactor(thickness);
    }
    if (jointType == 1) {
        ReadTable<CNVMNejiBuga> table;
        return joints * table->GetJointDays(diameter);
    }
    return 0.0;
}

double CNVSekisanBoring::CalcHBeamJointTime(double joints, int H, int B) {
    if (joints < 0.0) return -1.0;
    ReadTable<CNVMBoringBuga> table;
    return joints * table->LookupHBeamWeldDays(H, B);
}

// The joint type applies to the pipe alone; the H-section's share is always welding time. Both
// members use the same joint count.
double CNVSekisanBoring::CalcPipeHBeamJointTime(int jointType, double joints, double diameter, double thickness, int H,
                                                int B) {
    // Tested here as well as in the callees, since adding their two -1.0 markers would give -2.0,
    // which no longer equals the no-value marker.
    if (joints < 0.0) return -1.0;
    return CalcPipeJointTime(jointType, joints, diameter, thickness) + CalcHBeamJointTime(joints, H, B);
}

double CNVSekisanBoring::CalcDoublePipeJointTime(int jointType, double joints, double outerDia, double innerDia,
                                                 double outerThickness, double innerThickness) {
    if (joints < 0.0) return -1.0;
    return CalcPipeJointTime(jointType, joints, outerDia, outerThickness) +
           CalcPipeJointTime(jointType, joints, innerDia, innerThickness);
}

double CNVSekisanBoring::CalcJointTime(int kind, int jointType, int H, int B, double steelLength, double outerDia,
                                       double innerDia, double outerThickness, double innerThickness, double pileLength,
                                       int segmentMode) {
    // Other pile kinds have no steel joints, so they take zero days, which is different from the
    // -1.0 of an unknown time.
    if (!IsSteelPileKind(kind)) return 0.0;
    // A joint of no known type takes no known time.
    if (jointType != 0 && jointType != 1) return -1.0;
    double joints = SiteJoints(pileLength, segmentMode == 1 ? 12.0 : steelLength);
    switch (kind) {
    case kPileSinglePipe: return CalcPipeJointTime(jointType, joints, outerDia, outerThickness);
    case kPileHSection: return CalcHBeamJointTime(joints, H, B);  // always welded
    case kPilePipeWithH: return CalcPipeHBeamJointTime(jointType, joints, outerDia, outerThickness, H, B);
    default: return CalcDoublePipeJointTime(jointType, joints, outerDia, innerDia, outerThickness, innerThickness);
    }
}

// ---------------------------------------------------------------------------
// Cost lines

int CNVSekisanBoring::Truncated(int unitPrice, double quantity) {
    // A negative price or quantity is a marker, so the result is -1, which Calculate does not
    // count as an amount.
    if (unitPrice < 0 || quantity < 0.0) return -1;
    // The small addition keeps a product held just under a whole yen, such as 5219.9999999999,
    // from dropping to 5219.
    return IntOr(RoundDown(unitPrice * quantity + 1e-8, 1.0), -1);
}

std::string CNVSekisanBoring::RateText(double rate) const { return FormatDouble(rate * 100.0, m_Pile.m_dNull, 2, 0); }

// The quantity is person-days: a crew of 2 for 3.45 days is 6.9, which at a wage of 20000 costs
// 138000 yen. A negative crew counts as nobody, and unknown days give a line without quantity or
// price.
int CNVSekisanBoring::AddCrewLine(int item, double crew, double days) {
    if (crew < 0.0) crew = 0.0;
    double quantity = days == m_dNoValue ? m_dNoQuantity : days * crew;
    return AddLine(MakeLabourLine(item, quantity, MissingWage::kZero, m_nNoPrice, [this](int wage, double q) {
        return q == m_dNoQuantity ? m_nNoPrice : Truncated(wage, q);
    }));
}

int CNVSekisanBoring::AddForemanLine(double days) {
    ReadTable<CNVMBoringBuga> table;
    return AddCrewLine(CNVTankaJinken14::kForeman, table->GetCrew(0), days);
}

int CNVSekisanBoring::AddSpecialWorkerLine(double days) {
    ReadTable<CNVMBoringBuga> table;
    return AddCrewLine(CNVTankaJinken14::kSpecialWorker, table->GetCrew(1), days);
}

int CNVSekisanBoring::AddOrdinaryWorkerLine(double days) {
    ReadTable<CNVMBoringBuga> table;
    return AddCrewLine(CNVTankaJinken14::kOrdinaryWorker, table->GetCrew(2), days);
}

int CNVSekisanBoring::AddWelderLine(double* quantity) {
    const CNVPileData& p = m_Pile;
    double joints;
    if (m_nPileKind == kPilePipeWithH && m_nJointType == 1)  // the H-section inside is welded
        joints = CalcHBeamJointTime(SiteJoints(p.m_dLength, m_dSteelLength), p.m_nH, p.m_nB);
    else
        joints = CalcJointTime(m_nPileKind, m_nJointType, p.m_nH, p.m_nB, m_dSteelLength, p.m_dOuterDiameter,
                               p.m_dInnerDiameter, p.m_dOuterThickness, p.m_dInnerThickness, p.m_dLength, 0);
    // An uncountable joint gives no welder line here; the pile is already unpriced through its
    // working days.
    if (joints < 0.0) joints = 0.0;
    ReadTable<CNVMBoringBuga> table;
    double crew = table->GetCrew(3);
    if (crew < 0.0) crew = 0.0;
    *quantity = joints * crew;
    if (!(*quantity > 0.0)) {
        *quantity = 0.0;
        return 0;
    }
    // The joint days stand in for the pile's working days, so the welder is paid only for the time
    // spent on joints.
    return AddCrewLine(CNVTankaJinken14::kWelder, crew, joints);
}

int CNVSekisanBoring::AddFillingLines() {
    ReadTable<CNVTankaDirectZ14> prices_table;
    CNVTankaDirectZ14& prices = *prices_table;
    auto line = [this](int price, double volume, const char* remark) {
        if (price < 0) price = m_nNoPrice;
        int amount = Truncated(price, volume);
        AddLine(1, "中詰材料", "", "m^3", price, volume, nullptr, amount, remark);
        return amount;
    };
    if (m_nFilling == 0) return line(prices.m_nMortarSteel, CalcFillVolume(m_nPileKind), "モルタル");
    // A filling of no known material has no volume.
    if (m_nFilling != 1) return line(prices.m_nMortarSteel, m_dNoQuantity, "モルタル");

    // A concrete filling takes two materials: mortar for the ring between the bored hole and the
    // pile, and concrete for the pile's own cross-section.
    double mortar = CalcMortarVolume(), concrete = CalcConcreteVolume();
    int a = line(prices.m_nMortarSteel, mortar, "モルタル");
    int b = line(prices.m_nConcrete, concrete, "コンクリート");
    // Either line without a price leaves the filling unpriced; an empty
    // annulus (volume 0) needs none.
    auto unpriced = [](int price, int amount, double volume) { return price < 0 || (amount < 1 && volume > 0.0); };
    if (unpriced(prices.m_nMortarSteel, a, mortar) || unpriced(prices.m_nConcrete, b, concrete)) return 0;
    return SumOr(a > 0 ? a : 0, b > 0 ? b : 0, 0);
}

int CNVSekisanBoring::AddScrewPipeLines(double* maxJoints) {
    const CNVPileData& p = m_Pile;
    CNVScrewPipeResult r =
        CalcScrewPipe(m_nPileKind, m_dSteelLength, p.m_dGradeQty, p.m_dOuterDiameter, p.m_dInnerDiameter,
                      p.m_dOuterThickness, p.m_dInnerThickness, p.m_dLength, p.m_dNull);
    long long sum = 0;
    bool all = true;
    *maxJoints = 0.0;
    for (int i = 0; i < r.m_nCount; ++i) {
        double joints = r.m_dJoints[i];
        if (joints == m_dNoValue) {
            // No count for this steel length: the line shows, unpriced.
            *maxJoints = m_dNoValue;
            AddLine(1, "杭材費（ねじ継手）", r.m_strSpec[i], "ｾｯﾄ", r.m_nPrice[i], m_dNoQuantity, nullptr, m_nNoPrice,
                    r.m_strLabel[i]);
            all = false;
            continue;
        }
        // Once one pipe's count is unknown, the marker stays, and a later pipe with a known count
        // cannot hide it.
        if (*maxJoints != m_dNoValue && joints > *maxJoints) *maxJoints = joints;
        if (joints > 0.0)
            AddLine(1, "杭材費（ねじ継手）", r.m_strSpec[i], "ｾｯﾄ", r.m_nPrice[i], joints, nullptr, r.m_nAmount[i],
                    r.m_strLabel[i]);
        if (r.m_nAmount[i] < 1)
            all = false;
        else
            sum += r.m_nAmount[i];
    }
    // The sum of the priced pipes alone is withheld, so a double pipe is not costed on one of its
    // members.
    if (!all) return 0;
    int amount = IntOr(sum, m_nNoPrice);
    return amount < 0 ? 0 : amount;
}

int CNVSekisanBoring::AddMachineLine(int machineClass) {
    // Hourly rates of six hours a day.
    int hourly = ReadTable<CNVTankaKikaiSon14>()->GetPrice(machineClass == 0 ? 3 : 5);
    // Multiplied in 64 bits so that a large hourly rate cannot overflow. An hourly 5000 becomes
    // 30000 a day.
    long long daily = hourly < 0 ? m_nNoPrice : 6LL * hourly;
    int price = IntOr(daily, m_nNoPrice);
    ReadTable<CNVMBoringBuga> table;
    // The machine is charged for drilling and setup only; filling and joint days are left out.
    double quantity = CalcDrillDays(m_nPileKind, machineClass) + table->LookupSetupDays(m_nPileKind, ClassLength());
    int amount = Truncated(price, quantity);
    AddLine(1, "大口径ﾎﾞｰﾘﾝｸﾞﾏｼﾝ運転", machineClass == 0 ? "19kW級" : "30kW級", "日", price, quantity, nullptr, amount,
            "");
    return amount;
}

int CNVSekisanBoring::AddCraneLine() {
    int price = ReadTable<CNVTankaKikaiSon14>()->GetPrice(34);
    if (price < 0) price = m_nNoPrice;
    ReadTable<CNVMBoringBuga> table;
    // The crane is rented for the setup days alone.
    double quantity = table->LookupSetupDays(m_nPileKind, ClassLength());
    int amount = Truncated(price, quantity);
    AddLine(1, "ラフテレーンクレーン賃料", "排出ｶﾞｽ対策型 油圧伸縮ジブ型16t吊", "日", price, quantity, nullptr, amount,
            "");
    return amount;
}

int CNVSekisanBoring::AddBitWearLine(int base) {
    double rate = CalcBitWearRate();
    // A base of 180000 at a rate of 0.04 gives 7200 yen. A negative base is a marker and must not
    // be multiplied.
    int amount = base < 0 ? m_nNoPrice : IntOr(RoundDown(base * rate, 1.0), m_nNoPrice);
    AddLine(1, "ビット等損耗費", "", "式", m_nNoPrice, 1.0, nullptr, amount,
            "労務費，材料費，機械運転費計の" + RateText(rate) + "%");
    return amount;
}

int CNVSekisanBoring::AddSundriesLine(int base) {
    ReadTable<CNVMBoringBuga> table;
    // This table value is a percentage, unlike the loss rates in the volume functions, which are
    // used directly as fractions.
    double rate = table->GetMiscRate() / 100.0;
    int amount = base < 0 ? m_nNoPrice : IntOr(RoundDown(base * rate, 1.0), m_nNoPrice);
    AddLine(1, "諸 雑 費", "", "式", m_nNoPrice, 1.0, nullptr, amount, "労務費，機械運転費計の" + RateText(rate) + "%");
    return amount;
}

void CNVSekisanBoring::AddBoringTotalLine(int total) {
    AddLine(1, "計", "", "本", m_nNoPrice, 1.0, nullptr, total, "");
}

// ---------------------------------------------------------------------------
// Filling volumes

double CNVSekisanBoring::CalcFillVolume(int kind) {
    double deduction = 0.0;
    if (IsTwoMemberPileKind(kind)) {
        deduction = kind == kPilePipeWithH ? m_Pile.m_dPileVolumeH : m_Pile.m_dPileVolumeInner;
        // A missing inner volume makes the quantity unknown. Treating it as zero would overstate
        // the filling.
        if (IsNull(deduction)) return m_dNoQuantity;
    }
    // An H-section has no closed outline to fill, so the bored hole sets the volume; the pipe
    // kinds use their outer diameter.
    double d = kind == kPileHSection ? m_dDrillDiameter : GetPileSize();
    if (d < 0.0) d = 0.0;
    double length = m_Pile.m_dLength < 0.0 ? 0.0 : m_Pile.m_dLength;
    ReadTable<CNVMBoringBuga> table;
    double loss = table->LookupMortarLoss(kind, d);
    double m = d / 1000.0;
    // The loss is applied to the full cylinder before the inner member is deducted. A 400 mm pipe
    // of 10 m with a loss of 0.1 and no deduction needs about 1.38 m3.
    double v = CNVVolumeBase::kQuarterPi * m * m * length * (1.0 + loss) - deduction;
    if (v < 0.0) v = 0.0;
    return f8_45(v, 0.01);
}

double CNVSekisanBoring::CalcMortarVolume() {
    double dh = m_dDrillDiameter < 0.0 ? 0.0 : m_dDrillDiameter / 1000.0;
    double d = GetPileSize() / 1000.0;
    double length = m_Pile.m_dLength < 0.0 ? 0.0 : m_Pile.m_dLength;
    // A hole no wider than the pile leaves no ring, and the difference of squares below would turn
    // negative.
    if (!(dh > d)) return 0.0;
    ReadTable<CNVMBoringBuga> table;
    // A 450 mm hole around a 400 mm pile of 10 m, with a loss of 0.2, takes about 0.40 m3.
    return f8_45(CNVVolumeBase::kQuarterPi * (dh * dh - d * d) * length * (1.0 + table->GetMortarLossRate()), 0.01);
}

double CNVSekisanBoring::CalcConcreteVolume() {
    double d = GetPileSize();
    d = d < 0.0 ? 0.0 : d / 1000.0;
    double length = m_Pile.m_dLength < 0.0 ? 0.0 : m_Pile.m_dLength;
    ReadTable<CNVMBoringBuga> table;
    return f8_45(CNVVolumeBase::kQuarterPi * d * d * length * (1.0 + table->GetConcreteLoss()), 0.01);
}
