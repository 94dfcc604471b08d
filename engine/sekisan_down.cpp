/*
 * Prices one steel pile by turning its size, depth and soil layers into days and then into cost
 * lines. Calculate first settles the working method, machine class and compressors, because the
 * days lookup depends on the method and the beyond-limit flag. The resulting m_dPileDays drives
 * the labour and machine lines, while the fillings go by volume. Steps hand results on through
 * member fields, so a step run out of order would read the previous pile's state.
 */
#include "engine/sekisan_down.h"

#include <cmath>
#include <string>

#include "data/buga_down14.h"
#include "data/tanka_jinken14.h"
#include "engine/dth_lines.h"
#include "engine/table_scope.h"
#include "platform/core/rounding.h"

namespace {

// The productivity table's option of a pile kind: 1 H-section, 0 steel pipe.
signed char TableOption(int pileKind) { return pileKind == kPileHSection ? 1 : 0; }

// The tolerance absorbs floating-point noise yet stays far below the 0.01 that separates the two
// range answers, -999.99 and -999.98.
bool Is(double value, double answer) { return std::fabs(value - answer) < 1e-6; }

}  // namespace

CNVSekisanDown::CNVSekisanDown() = default;

// ---------------------------------------------------------------------------
// Driver

void CNVSekisanDown::Calculate() {
    TableScope tables;  // every table read once for the pile
    PrepareCalculation();
    SetMachineMode();
    if (m_cMethod == 1)
        SelectMachineClass();
    else
        m_cMachineClass = m_cNoIndex;
    // This follows the machine class because it settles m_bBeyondLimit, which SelectMachineClass
    // clears and CalcPileDays passes to the table.
    SelectEquipment();
    CalcPileDays();
    // Both range answers lie below this bound. The return comes before the first labour line and
    // skips AddTotalLine, so the costs are set by hand here.
    if (m_dPileDays <= -999.9) {
        // Outside the table the pile has no price: it must not show as the
        // cheapest.
        m_Breakdown.m_nCostPerPile = m_nNoPrice;
        m_Breakdown.m_nCostPerWidth = m_nNoPrice;
        if (Is(m_dPileDays, kLengthOutOfRange))
            m_Breakdown.m_strOuterLabel = "杭長が範囲外です";
        else if (Is(m_dPileDays, kSizeOutOfRange))
            m_Breakdown.m_strOuterLabel = "削孔径が範囲外です";
        return;
    }
    AddForemanLine();
    AddSpecialWorkerLine();
    AddOrdinaryWorkerLine();
    // A joint of no known type shows as an unquantified welder line.
    if (m_nJointType != 1) AddWelderLine();
    // Mortar gets its line with either filling; concrete filling adds a second line rather than
    // replacing this one.
    AddMortarFillLine();
    if (m_nFilling == 1) AddConcreteFillLine();
    AddPileMaterialCost(1);
    if (m_nJointType == 1) AddScrewPipeLines();
    if (m_cMethod == 0)
        AddExcavationCraneLine();
    else
        AddBoringMachineLine();
    AddHammerWearLine();
    AddCompressorLine();
    if (m_cMethod == 0) AddCraneLine();
    AddSundriesLine();
    AddTotalLine();
}

// The classes are sorted by upper bound and the first match wins: an effective size of 320 takes a
// 350 drill, 321 takes 400. An unset size or one outside 170 to 580 goes to the base rule.
void CNVSekisanDown::ComputeDrillDiameter() {
    static constexpr struct {
        double upTo;
        double drill;
    } kClasses[] = {{220, 250}, {270, 300}, {320, 350}, {360, 400}, {410, 450}, {460, 500}, {510, 550}, {580, 600}};
    double s = m_dEffectiveSize;
    if (s != m_dNoValue && s >= 170.0 && s <= 580.0) {
        for (const auto& c : kClasses) {
            if (s <= c.upTo) {
                // The pile's copy and the estimate's own copy are set together; the hammer rate
                // and its label read the latter.
                m_Pile.m_dDrillDiameter = c.drill;
                m_dDrillDiameter = c.drill;
                return;
            }
        }
    }
    CNVSekisan::ComputeDrillDiameter();
}

void CNVSekisanDown::SetMachineMode() { m_cMethod = m_nCraneOnSite == 1 ? 0 : 1; }

void CNVSekisanDown::SelectMachineClass() {
    m_bBeyondLimit = 0;
    m_cMachineClass = m_cNoIndex;
    double ln = m_dNetDrillLength;
    // Drilling that stops short of the required depth leaves the class unset, and the boring
    // machine line then shows without a price.
    if (ln == m_dNoValue || m_dRequiredDepth == m_dNoValue || m_Pile.m_dDrillLength < m_dRequiredDepth) return;
    double s = m_dEffectiveSize;
    bool small = s >= 170.0 && s < 320.0;
    bool large = s >= 320.0 && s <= 580.0;
    if (!small && !large) return;
    // A 300 mm pile takes class 0 at 25 m and class 1 at 26 m; at 31 m it gets class 1 only with
    // the limits lifted.
    if (ln <= 25.0)
        m_cMachineClass = small ? 0 : 1;
    else if (ln <= 30.0 || m_bLiftLimits == 1)
        m_cMachineClass = 1;
}

void CNVSekisanDown::SelectEquipment() {
    // Decided afresh for every pile.
    double ln = m_dNetDrillLength;
    m_bBeyondLimit = m_bLiftLimits == 1 && ln != m_dNoValue && ln > 30.0 ? 1 : 0;
    // Clearing both slots keeps a size outside the classes from inheriting the compressors of the
    // pile before.
    for (int i = 0; i < 2; ++i) {
        m_cCompressorType[i] = m_cNoIndex;
        m_cCompressorCount[i] = m_cNoIndex;
    }
    auto set = [this](int slot, signed char type, signed char count) {
        m_cCompressorType[slot] = type;
        m_cCompressorCount[slot] = count;
    };
    double s = m_dEffectiveSize;
    if (s < 170.0 || s > 580.0) return;
    // Slot 1 is filled where two types work together. A 250 mm pile gets one machine of each type,
    // a 300 mm pile two of type 2 with slot 1 empty, and a 500 mm pile one of type 0 with three of
    // type 2.
    if (s <= 270.0) {
        set(0, 0, 1);
        set(1, 2, 1);
    } else if (s <= 360.0) {
        set(0, 2, 2);
    } else if (s <= 460.0) {
        set(0, 2, 3);
    } else if (s <= 510.0) {
        set(0, 0, 1);
        set(1, 2, 3);
    } else {
        set(0, 2, 4);
    }
}

// The screw-joint correction is applied to real days alone: a range answer or the no-value marker
// passes through unchanged, so that Calculate can still recognise a range answer.
void CNVSekisanDown::CalcPileDays() {
    const CNVDownBuga table(*ReadTable<CNVDownBuga>(), m_cMethod, TableOption(m_nPileKind));
    double days = table.CalcPileDays(m_dEffectiveSize, m_Pile.m_dOuterThickness, m_dNetDrillLength, m_Pile.m_dLength,
                                     m_dRequiredDepth, m_dLayerDepth, m_nSoilKind, m_bBeyondLimit, m_dLayerBottom);
    // The table's days weld the joints of 12 m segments.
    if (days > -999.9 && days != table.m_dNoValue && m_nJointType == 1) days = dth_lines::ScrewJointDays(*this, days);
    m_dPileDays = days;
}

// ---------------------------------------------------------------------------
// Cost lines

double CNVSekisanDown::Crew(int job) const {
    // The crew depends on the method and pile kind, so the table is opened with the same settings
    // as in CalcPileDays.
    const CNVDownBuga table(*ReadTable<CNVDownBuga>(), m_cMethod, TableOption(m_nPileKind));
    switch (job) {
    case 0: return table.GetCrew1();
    case 1: return table.GetCrew2();
    case 2: return table.GetCrew3();
    default: return table.GetCrew4();
    }
}

double CNVSekisanDown::Days(double factor) const { return dth_lines::DayQuantity(*this, factor, m_dPileDays); }

void CNVSekisanDown::AddForemanLine() { dth_lines::AddLabourLine(*this, CNVTankaJinken14::kForeman, Days(Crew(0))); }

void CNVSekisanDown::AddSpecialWorkerLine() {
    dth_lines::AddLabourLine(*this, CNVTankaJinken14::kSpecialWorker, Days(Crew(1)));
}

void CNVSekisanDown::AddOrdinaryWorkerLine() {
    dth_lines::AddLabourLine(*this, CNVTankaJinken14::kOrdinaryWorker, Days(Crew(2)));
}

void CNVSekisanDown::AddWelderLine() {
    // A joint of no known type has no days.
    m_nJointCount = dth_lines::AddWelderLine(*this, Crew(3), m_nJointType == 0 ? m_dPileDays : -1.0);
}

void CNVSekisanDown::AddMortarFillLine() {
    ReadTable<CNVDownBuga> table;
    // With mortar filling the loss rate depends on the pile kind. With concrete filling it comes
    // from GetLossRate, whose second argument is 0 for the mortar and 1 for the concrete.
    double rate = m_nFilling == 0
                      ? table->GetMortarFillLossRate(m_dEffectiveSize, static_cast<signed char>(m_nPileKind))
                      : table->GetLossRate(m_dEffectiveSize, 0);
    m_dMortarVolume = dth_lines::MortarVolume(*this, m_nFilling, rate, rate == table->m_dNoValue);
    dth_lines::AddFillLine(*this, 1, false, m_dMortarVolume);
}

void CNVSekisanDown::AddConcreteFillLine() {
    ReadTable<CNVDownBuga> table;
    double rate = table->GetLossRate(m_dEffectiveSize, 1);
    m_dConcreteVolume = dth_lines::ConcreteVolume(*this, rate, rate == table->m_dNoValue);
    dth_lines::AddFillLine(*this, 1, true, m_dConcreteVolume);
}

int CNVSekisanDown::AddScrewPipeLines() { return dth_lines::AddScrewPipeLines(*this, 1); }

void CNVSekisanDown::AddExcavationCraneLine() {
    double s = m_dEffectiveSize;
    std::string spec;
    int price = m_nNoPrice;
    // A size of exactly 430 already takes the crawler crane. Outside 170 to 580 the line is still
    // added, with an empty specification and no price.
    if (s >= 170.0 && s < 430.0) {
        spec = "ﾗﾌﾃﾚｰﾝｸﾚｰﾝ(排出ｶﾞｽ対策型油圧伸縮ｼﾞﾌﾞ型25ｔ吊)";
        price = dth_lines::MachinePrice(*this, 37);
    } else if (s >= 430.0 && s <= 580.0) {
        spec = "ｸﾛｰﾗｸﾚｰﾝ(油圧駆動式ｳｲﾝﾁ･ﾗﾁｽｼﾞﾌﾞ型50～55ｔ吊)";
        price = dth_lines::MachinePrice(*this, 32);
    }
    dth_lines::AddPriced(*this, 1, "掘削用クレーン運転", spec, "日", price, Days(), "");
}

void CNVSekisanDown::AddBoringMachineLine() {
    std::string spec;
    int price = m_nNoPrice;
    if (m_cMachineClass == 0 || m_cMachineClass == 1) {
        spec = m_cMachineClass == 0 ? "19kW" : "30kW";
        price = dth_lines::MachinePrice(*this, m_cMachineClass == 0 ? 6 : 7);
    }
    dth_lines::AddPriced(*this, 1, "大口径ボーリングマシン運転", spec, "日", price, Days(), "");
}

// Exact comparison works for the drill classes set above because they are whole numbers, which a
// double holds exactly. A 340 mm pile, for example, is drilled at 400 and so priced as item 15.
int CNVSekisanDown::GetHammerRate(double d) {
    int item;
    if (d == 250.0 || d == 300.0)
        item = 13;
    else if (d == 350.0)
        item = 14;
    else if (d == 400.0 || d == 450.0)
        item = 15;
    else if (d == 500.0)
        item = 16;
    else if (d == 550.0 || d == 600.0 || d == 650.0)
        item = 17;
    else
        return m_nNoPrice;
    return dth_lines::MachinePrice(*this, item);
}

void CNVSekisanDown::AddHammerWearLine() {
    double d = m_dDrillDiameter;
    const int whole = d == m_dNoValue ? -1 : IntOr(d, -1);
    std::string spec = whole < 0 ? "" : "φ" + std::to_string(whole);
    dth_lines::AddPriced(*this, 1, "ダウンザホールハンマ損料", spec, "日", GetHammerRate(d), Days(), "");
}

void CNVSekisanDown::AddCompressorLine() {
    for (int slot = 0; slot < 2; ++slot) {
        signed char type = m_cCompressorType[slot], count = m_cCompressorCount[slot];
        // An empty second slot is normal and dropped, whereas an empty first slot still gives a
        // line, showing that no compressor was found.
        if (slot == 1 && type == m_cNoIndex && count == m_cNoIndex) continue;
        std::string spec, remark;
        int price = m_nNoPrice;
        if (type == 0 || type == 2) {
            spec = type == 0 ? "可搬式ｽｸﾘｭｴﾝｼﾞﾝ掛 7.5～7.6m＾3/min" : "可搬式ｽｸﾘｭｴﾝｼﾞﾝ掛 18～19m＾3/min";
            price = dth_lines::MachinePrice(*this, type == 0 ? 18 : 19);
            remark = dth_lines::CountRemark(count);
        }
        // The quantity is the pile's days times the number of machines: 0.5 days with 3
        // compressors makes 1.5.
        double quantity = count == m_cNoIndex ? m_dNoQuantity : Days(count);
        dth_lines::AddPriced(*this, 1, "空気圧縮機運転", spec, "日", price, quantity, remark);
    }
}

void CNVSekisanDown::AddCraneLine() {
    dth_lines::AddPriced(*this, 1, "ラフテレーンクレーン運転", "排出ガス対策型油圧伸縮ジブ型25ｔ吊", "日",
                         dth_lines::MachinePrice(*this, 36), Days(), "");
}

void CNVSekisanDown::AddSundriesLine() {
    ReadTable<CNVDownBuga> table;
    // A missing rate is turned into the no-quantity marker before rounding, or the table's own
    // marker would pass as a rate.
    double rate = table->m_dMiscRate == table->m_dNoValue ? m_dNoQuantity : f8_45(table->m_dMiscRate, 0.001);
    dth_lines::AddSundriesLine(*this, rate);
}
