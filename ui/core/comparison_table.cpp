#include "ui/core/comparison_table.h"

#include <cstdio>

#include "data/numbers.h"
#include "platform/core/rounding.h"

namespace {

const char* const kStoredHeaders[16] = {
    "印刷", "外径×肉厚 寸法 (mm)", "強度", "外側鋼管", "杭間隔 (m)", "杭長 (m)", "概算工費 (千円/本)",
    "概算工費 (千円/ｍ)", "掘削長 (m)", "削孔径 (mm)", "単位質量 (kg/m)", "質量 (t/本)",
    "Ｈ×Ｂ×t1×t2     寸法 (mm)", "内側鋼管", "単位質量 (kg/m)", "質量 (t/本)",
};

std::string Printf(const char* format, double a, double b) {
    char buf[128];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

std::string HSectionText(const CNVPileData& p) {
    if (p.m_nH == p.m_nNull || p.m_nB == p.m_nNull || p.m_dT1 == p.m_dNull || p.m_dT2 == p.m_dNull) return "";
    char buf[128];
    std::snprintf(buf, sizeof buf, "%3d×%3d×%2.1f×%2.1f", p.m_nH, p.m_nB, p.m_dT1, p.m_dT2);
    return buf;
}

std::string PipeText(const CNVPileData& p, double diameter, double thickness) {
    if (diameter == p.m_dNull || thickness == p.m_dNull) return "";
    return Printf("%3.1f×%3.1f", diameter, thickness);
}

std::string UnitMassText(const CNVPileData& p, double v) { return v == p.m_dNull ? "" : NumToValidStr(v, 3); }

std::string MassText(const CNVPileData& p, double v) {
    if (v == p.m_dNull) return "";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", f8_45(v, 0.001));
    return buf;
}

}  // namespace

std::string ComparisonThousandsText(int cost, int noPrice) {
    if (cost == noPrice) return "";
    return FormatComma(static_cast<int>(RoundDown(cost / 1000.0, 1.0)), 1.0);
}

std::vector<ComparisonColumn> ComparisonColumnsFor(int kind) {
    std::vector<ComparisonColumn> cols;
    for (int c = 1; c <= 16; ++c) cols.push_back({c, kStoredHeaders[c - 1], false});
    if (!IsPileKind(kind)) return cols;
    auto at = [&cols](int c) -> ComparisonColumn& { return cols[static_cast<size_t>(c - 1)]; };
    bool pipe = IsPipePileKind(kind);
    if (pipe) at(2).header = "外径×肉厚 (mm)";
    if (kind == kPileHSection) at(2).header = "Ｈ×Ｂ×t1×t2 (mm)", at(2).width = 15.0;
    if (kind == kPileSinglePipe) at(4).header = "材質と製法   単鋼管";
    if (IsTwoMemberPileKind(kind)) at(4).header = "材質と製法   外側鋼管";
    at(9).header = kind == kPileRcShaft ? "掘削長 (m)" : "削孔長 (m)";
    at(10).header = kind == kPileRcShaft ? "公称径 (mm)" : "削孔径 (mm)";
    if (kind == kPilePipeWithH) at(13).header = "Ｈ×Ｂ×t1×t2 (mm)";
    if (kind == kPileDoublePipe) at(13).header = "外径×肉厚 (mm)", at(13).width = 9.5;
    if (kind == kPileDoublePipe) at(14).header = "材質と製法   内側鋼管", at(14).width = 22.0;
    for (int c : {2, 3, 11, 12}) at(c).hidden = kind == kPileRcShaft;
    at(4).hidden = kind == kPileHSection || kind == kPileRcShaft;
    at(13).hidden = !IsTwoMemberPileKind(kind);
    at(14).hidden = kind != kPileDoublePipe;
    at(15).hidden = !IsTwoMemberPileKind(kind);
    at(16).hidden = !IsTwoMemberPileKind(kind);
    return cols;
}

std::vector<std::string> ComparisonCells(const CNVMoneyWork& doc, int row) {
    std::vector<std::string> cells(16);
    const CNVPileData* p = doc.m_PileArray.GetAtOrNull(doc.GetSortedIndex(row));
    const CNVCostBreakdown* bd = doc.GetSortedBreakdown(row);
    if (!p || !bd) return cells;
    const int kind = doc.GetPileKind();
    const int noPrice = doc.m_Kani.m_nNoPrice;
    auto cell = [&cells](int c) -> std::string& { return cells[static_cast<size_t>(c - 1)]; };

    cell(1) = FormatFixed(p->m_bPrint, 0, 0);
    cell(2) = kind == kPileHSection ? HSectionText(*p) : PipeText(*p, p->m_dOuterDiameter, p->m_dOuterThickness);
    for (int g = 0; g < 4; ++g) {
        if (p->m_dGradeQty[g] > 0.0) {
            cell(3) = FormatFixed(doc.m_Kani.m_nGrade[g], 3, 0) + "材";
            break;
        }
    }
    cell(4) = bd->m_strOuterLabel;
    cell(5) = Printf("%.1f", p->m_dSpacing, 0.0);
    cell(6) = FormatDouble(p->m_dLength, p->m_dNull, 3, 2);
    cell(7) = ComparisonThousandsText(bd->m_nCostPerPile, noPrice);
    cell(8) = ComparisonThousandsText(bd->m_nCostPerWidth, noPrice);
    cell(9) = FormatDouble(p->m_dDrillLength, doc.m_Kani.m_dNoValue, 3, 2);
    // The module writes its own no-value into the drill diameter.
    cell(10) = p->m_dDrillDiameter == doc.m_Kani.m_dNoValue ? ""
                                                              : FormatDouble(p->m_dDrillDiameter, p->m_dNull, 4, 0);
    cell(11) = UnitMassText(*p, kind == kPileHSection ? p->m_dUnitMassH : p->m_dUnitMassOuter);
    cell(12) = MassText(*p, kind == kPileHSection ? p->m_dMassH : p->m_dMassOuter);
    if (kind == kPilePipeWithH) cell(13) = HSectionText(*p);
    if (kind == kPileDoublePipe) cell(13) = PipeText(*p, p->m_dInnerDiameter, p->m_dInnerThickness);
    cell(14) = bd->m_strInnerLabel;
    if (IsTwoMemberPileKind(kind)) {
        cell(15) = UnitMassText(*p, kind == kPilePipeWithH ? p->m_dUnitMassH : p->m_dUnitMassInner);
        cell(16) = MassText(*p, kind == kPilePipeWithH ? p->m_dMassH : p->m_dMassInner);
    }
    return cells;
}
