/*
 * Builds a quick estimate straight from lengths, areas and unit prices, without working days or
 * crews. Calculate prepares the pile's shared values, then adds material, one drilling line per
 * soil layer, temporary works, welding and filling before the total. A quantity that cannot be
 * worked out becomes the no-quantity marker, so its line still appears. The weld length relies on
 * the joint count that AddWeldingLine stores just before asking for it.
 */
#include "engine/sekisan_kani.h"

#include "data/dositu_kind.h"
#include "engine/geometry.h"
#include "engine/price_lookup.h"
#include "platform/core/rounding.h"

namespace {
constexpr double kPi = 3.14159265358979;
}

CNVSekisanKani::CNVSekisanKani() { InitDefaults(); }

void CNVSekisanKani::InitDefaults() {
    m_Breakdown.Reset();
    m_nKasetsuCost = m_nNoPrice;
    m_dSteelLength = 12.0;
    m_nRegion = 0;
    m_nJointCount = m_nNoCount;
    m_dNoWeldLength = -1.0;
    // An unset depth ends the layer loop in AddDrillingLines, so unused entries must hold this
    // marker.
    for (double& depth : m_dLayerDepth) depth = m_dNoValue;
}

void CNVSekisanKani::Calculate() {
    PrepareCalculation();
    AddPileMaterialCost(0);
    AddDrillingLines();
    AddTemporaryLine();
    AddWeldingLine();
    AddFillingLine();
    AddTotalLine();
}

void CNVSekisanKani::AddDrillingLines() {
    // The classified layers must reach the required depth.
    if (m_dRequiredDepth == m_dNoValue || m_Pile.m_dDrillLength < m_dRequiredDepth) {
        // Top and bottom are equal here, so this single line carries no quantity.
        AddDrillingLine(m_dNoValue, m_dNoValue, 0);
        return;
    }
    for (int i = 0; i < 10 && m_dLayerDepth[i] != m_dNoValue; ++i) {
        double top = i == 0 ? 0.0 : m_dLayerDepth[i - 1];
        double bottom = m_dLayerDepth[i] > m_dRequiredDepth ? m_dRequiredDepth : m_dLayerDepth[i];
        AddDrillingLine(top, bottom, m_nSoilKind[i]);
        // The cut above copies the required depth itself, so this exact comparison is reliable and
        // deeper layers add no line.
        if (bottom == m_dRequiredDepth) break;
    }
}

void CNVSekisanKani::AddDrillingLine(double top, double bottom, int code) {
    // A code that names no soil is not set: the line has no price.
    if (code < kSoilClay || code > kSoilNoDrill) {
        AddLine(0, "削孔費", "", "m", m_nNoPrice, m_dNoQuantity, nullptr, m_nNoPrice, "");
        return;
    }
    // Drilling prices are indexed from zero, with clay first.
    int price = price_lookup::DrillPrice(m_dEffectiveSize, code - kSoilClay);
    double quantity = bottom - top > 0.0 ? f8_45(bottom - top, 0.01) : m_dNoQuantity;
    AddLine(0, "削孔費", CNVDosituKind().GetSoilName(code), "m", price, quantity, nullptr, CalcAmount(price, quantity),
            "");
}

void CNVSekisanKani::AddTemporaryLine() {
    AddLine(0, "仮設費", "", "本", m_nKasetsuCost, 1.0, nullptr, CalcAmount(m_nKasetsuCost, 1.0), "");
}

void CNVSekisanKani::AddWeldingLine() {
    // A known count of zero drops the welding line, while an unknown count keeps it without a
    // quantity.
    if (IsNull(m_Pile.m_dLength) || m_dSteelLength == m_dNoValue)
        m_nJointCount = m_nNoCount;
    else
        m_nJointCount = CNVJointCount().Count(m_Pile.m_dLength, m_dSteelLength);
    // Joints that cannot be counted (no pile length, or a steel length of 0
    // or below) show as the line without a quantity.
    if (m_nJointCount != m_nNoCount && m_nJointCount < 1) return;
    int price = price_lookup::KaniWeldPrice();
    double length = GetWeldLength();
    double quantity = length == m_dNoWeldLength ? m_dNoQuantity : f8_45(length, 0.01);
    AddLine(0, "溶接費", "", "m", price, quantity, nullptr, CalcAmount(price, quantity), "");
}

// One joint is welded around the full perimeter, and millimetres are turned into metres first. A
// 500 mm pipe with 2 joints needs 0.5 × π × 2, about 3.14 m. Piles of two sections add both
// perimeters, and one missing dimension makes the whole length unknown.
double CNVSekisanKani::GetWeldLength() const {
    int n = m_nJointCount;
    if (n == m_nNoCount) return m_dNoWeldLength;
    const CNVPileData& p = m_Pile;
    auto circle = [n](double mm) { return mm * 0.001 * kPi * n; };
    auto hsection = [n](int h, int b) { return CNVGeometry().HSectionPerimeter(h * 0.001, b * 0.001) * n; };
    switch (m_nPileKind) {
    case kPileSinglePipe: return IsNull(p.m_dOuterDiameter) ? m_dNoWeldLength : circle(p.m_dOuterDiameter);
    case kPileHSection: return IsNullInt(p.m_nH) || IsNullInt(p.m_nB) ? m_dNoWeldLength : hsection(p.m_nH, p.m_nB);
    case kPilePipeWithH:
        if (IsNull(p.m_dOuterDiameter) || IsNullInt(p.m_nH) || IsNullInt(p.m_nB)) return m_dNoWeldLength;
        return circle(p.m_dOuterDiameter) + hsection(p.m_nH, p.m_nB);
    case kPileDoublePipe:
        if (IsNull(p.m_dOuterDiameter) || IsNull(p.m_dInnerDiameter)) return m_dNoWeldLength;
        return circle(p.m_dOuterDiameter) + circle(p.m_dInnerDiameter);
    default: return m_dNoWeldLength;
    }
}

void CNVSekisanKani::AddFillingLine() {
    double quantity = m_dNoQuantity;
    if (m_dEffectiveSize != m_dNoValue && !IsNull(m_Pile.m_dLength)) {
        double d = price_lookup::DrillClassDiameter(m_dEffectiveSize);
        // The volume is the full circle of the drill class over the pile length, with no deduction
        // for the steel. A 500 mm class and a 10 m pile give 1.96, rounded to 2.0 m^3.
        if (d != -1.0) quantity = f8_45((d * 0.001) * (d * 0.001) / 4.0 * kPi * m_Pile.m_dLength, 0.1);
    }
    int price = price_lookup::KaniFillPrice();
    AddLine(0, "充填費", "", "m^3", price, quantity, nullptr, CalcAmount(price, quantity), "");
}
