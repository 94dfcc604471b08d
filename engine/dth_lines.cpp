/*
 * Turns prices, working days, joint counts and filling volumes into cost lines on the method
 * object passed in. Values missing from the productivity and price tables are translated into that
 * method's own markers before a line is built, so a gap shows up as an unpriced line and not as a
 * wrong amount. No state is kept here between calls: results go into the method's breakdown or the
 * return value. Order matters for the sundries line, which reads back the lines already added.
 */
#include "engine/dth_lines.h"

#include "data/numbers.h"
#include "data/tanka_directz14.h"
#include "data/tanka_jinken14.h"
#include "engine/sheet_rows.h"
#include "engine/geometry.h"
#include "engine/line_rules.h"
#include "engine/sekisan_boring.h"
#include "engine/volume.h"
#include "platform/core/rounding.h"
#include "engine/table_scope.h"

namespace dth_lines {

namespace {

// The productivity tables' no-value.
constexpr double kTableNoValue = -1.0;

int OrNoPrice(const CNVSekisan& m, int price, int noData) { return price == noData ? m.m_nNoPrice : price; }

}  // namespace

int MachinePrice(const CNVSekisan& m, int item) { return sheet_rows::MachinePrice(item, m.m_nNoPrice); }

double DayQuantity(const CNVSekisan& m, double factor, double days) {
    // Both values are tested before the multiplication, because -1.0 × -1.0 would give 1.0, which
    // looks like a real quantity.
    if (factor == kTableNoValue || days == kTableNoValue) return m.m_dNoQuantity;
    return f8_45(factor * days, 0.01);
}

int AddPriced(CNVSekisan& m, int flag, const std::string& name, const std::string& spec, const std::string& unit,
              int price, double quantity, const std::string& remark) {
    int amount = m.CalcAmount(price, quantity);
    m.AddLine(flag, name, spec, unit, price, quantity, nullptr, amount, remark);
    return amount;
}

int AddLabourLine(CNVSekisan& m, int item, double quantity) {
    // The method's own CalcAmount is handed over as the callback, so labour amounts follow the
    // same rule as the lines of AddPriced.
    return m.AddLine(MakeLabourLine(item, quantity, MissingWage::kNoPrice, m.m_nNoPrice,
                                    [&m](int wage, double q) { return m.CalcAmount(wage, q); }));
}

int AddWelderLine(CNVSekisanKoukan& m, double crew, double days) {
    int joints = CNVJointCount().Count(m.m_Pile.m_dLength, m.m_dSteelLength);
    // A pile without joints returns here with no line, while the no-count marker passes on and
    // gets a line without a quantity. For 24 m of 12 m segments Count gives 1, so the line is
    // added.
    if (joints != m.m_nNoCount && joints < 1) return joints;
    double quantity = joints == m.m_nNoCount ? m.m_dNoQuantity : DayQuantity(m, crew, days);
    AddLabourLine(m, CNVTankaJinken14::kWelder, quantity);
    return joints;
}

int AddScrewPipeLines(CNVSekisanKoukan& m, int flag) {
    const CNVPileData& p = m.m_Pile;
    CNVScrewPipeResult r = CNVSekisanBoring::CalcScrewPipe(m.m_nPileKind, m.m_dSteelLength, p.m_dGradeQty,
                                                           p.m_dOuterDiameter, p.m_dInnerDiameter, p.m_dOuterThickness,
                                                           p.m_dInnerThickness, p.m_dLength, p.m_dNull);
    long long sum = 0;
    for (int i = 0; i < r.m_nCount; ++i) {
        double joints = r.m_dJoints[i];
        // Exactly 0.0 means no line for this pipe. A negative count still gets its line, with the
        // markers as quantity and amount.
        if (joints == 0.0) continue;
        bool counted = joints > 0.0;
        int amount = counted ? r.m_nAmount[i] : m.m_nNoPrice;
        m.AddLine(flag, "杭材費（ねじ継手）", r.m_strSpec[i], "ｾｯﾄ", r.m_nPrice[i], counted ? joints : m.m_dNoQuantity,
                  nullptr, amount, r.m_strLabel[i]);
        // Once one amount is missing, the sum stays at the marker whatever the later pipes cost.
        // If no pipe has joints, it stays 0.
        if (amount == m.m_nNoPrice || sum == m.m_nNoPrice)
            sum = m.m_nNoPrice;
        else
            sum += amount;
    }
    return IntOr(sum, m.m_nNoPrice);
}

double ScrewJointDays(const CNVSekisanKoukan& m, double days) {
    const CNVPileData& p = m.m_Pile;
    auto jointDays = [&](int jointType, int segmentMode) {
        return CNVSekisanBoring::CalcJointTime(m.m_nPileKind, jointType, p.m_nH, p.m_nB, m.m_dSteelLength,
                                               p.m_dOuterDiameter, p.m_dInnerDiameter, p.m_dOuterThickness,
                                               p.m_dInnerThickness, p.m_dLength, segmentMode);
    };
    double welded = jointDays(0, 1);
    double screwed = jointDays(1, 0);
    // A negative time means that the joints could not be counted; the result is then the value
    // DayQuantity recognises as missing. Otherwise 3.0 days with 0.5 for welding and 0.2 for
    // screwing become 2.7.
    if (welded < 0.0 || screwed < 0.0) return kTableNoValue;
    return days - welded + screwed;
}

double MortarVolume(const CNVSekisan& m, int filling, double lossRate, bool rateMissing) {
    // A filling of no known material has no volume.
    if (filling != 0 && filling != 1) return -1.0;
    const CNVPileData& p = m.m_Pile;
    double deduction = 0.0;
    if (IsTwoMemberPileKind(m.m_nPileKind)) {
        deduction = m.m_nPileKind == kPilePipeWithH ? p.m_dPileVolumeH : p.m_dPileVolumeInner;
        // The inner member's volume has to be known under both fillings, although only the mortar
        // fill below subtracts it.
        if (m.IsNull(deduction)) return -1.0;
    }
    if (rateMissing) return -1.0;
    if (filling == 0)
        return CNVPileFillVolume(m.m_dEffectiveSize, p.m_dLength, m.m_nPileKind, m.m_dDrillDiameter)
            .FillVolumeWithLoss(lossRate, deduction);
    return CNVHoleFillVolume(m.m_dEffectiveSize, p.m_dLength, m.m_dDrillDiameter).AnnulusVolumeWithLoss(lossRate);
}

double ConcreteVolume(const CNVSekisan& m, double lossRate, bool rateMissing) {
    if (rateMissing) return -1.0;
    return CNVHoleFillVolume(m.m_dEffectiveSize, m.m_Pile.m_dLength, m.m_dDrillDiameter).CircleVolumeWithLoss(lossRate);
}

void AddFillLine(CNVSekisan& m, int flag, bool concrete, double volume) {
    ReadTable<CNVTankaDirectZ14> t_table;
    CNVTankaDirectZ14& t = *t_table;
    int price = OrNoPrice(m, concrete ? t.m_nConcrete : t.m_nMortarSteel, t.GetNoData());
    double quantity = volume == -1.0 ? m.m_dNoQuantity : f8_45(volume, 0.01);
    AddPriced(m, flag, "中詰材料", "", "m^3", price, quantity, concrete ? "コンクリート" : "モルタル");
}

std::string CountRemark(int count) { return "排出ガス対策型、" + FormatDouble(count, -1.0, 1, 0) + "台"; }

void AddSundriesLine(CNVSekisan& m, double rate) {
    long long base = 0;
    for (int i = 0; i < m.m_Breakdown.GetSize(); ++i) {
        const CNVBreakdownLine* line = m.m_Breakdown.GetAt(i);
        if (line->m_nFlag != 1) continue;
        // One unpriced base line leaves the whole percentage without a price, so the loop stops;
        // adding on would count the marker as an amount.
        if (line->m_nAmount == m.m_nNoPrice) {
            base = m.m_nNoPrice;
            break;
        }
        base += line->m_nAmount;
    }
    int amount = m.m_nNoPrice;
    std::string remark;
    if (base != m.m_nNoPrice && rate != m.m_dNoQuantity) {
        // A base of 123,456 at a rate of 0.15 gives 18,518.4, cut to 18,518, with the remark
        // "15%".
        amount = IntOr(RoundDown(static_cast<double>(base) * rate, 1.0), m.m_nNoPrice);
        if (amount != m.m_nNoPrice) remark = FormatFixed(rate * 100.0, 2, 0) + "%";
    }
    m.AddLine(0, "諸雑費", "", "式", m.m_nNoPrice, 1.0, nullptr, amount, remark);
}

}  // namespace dth_lines
