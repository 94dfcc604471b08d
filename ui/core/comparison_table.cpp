/*
 * Turns one costed pile into the sixteen texts of a comparison row, and lists the column headers,
 * hidden flags and widths that go with a pile kind. A display row is mapped through the document's
 * sort order to a pile and its cost breakdown; small helpers then format the values or leave a
 * blank where a value equals its no-value marker. Pile dimensions, costs and drilling values have
 * different markers, so a check must use the marker that belongs to its value.
 */
#include "ui/core/comparison_table.h"

#include <cstdio>

#include "data/numbers.h"
#include "platform/core/rounding.h"
#include "ui/core/comparison_columns.h"

namespace {

// Surplus arguments are ignored by snprintf, so a format with a single conversion can be given a
// dummy second value, as column 5 does.
std::string Printf(const char* format, double a, double b) {
    char buf[128];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

std::string HSectionText(const CNVPileData& p) {
    // One missing dimension blanks the whole text. Values 300, 300, 10 and 15 give
    // 300×300×10.0×15.0.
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
    // The marker is tested on the raw cost, before the division would change it. A cost of 1234567
    // becomes 1234.567, is cut to 1234 and shows as "1,234".
    if (cost == noPrice) return "";
    return FormatComma(static_cast<int>(RoundDown(cost / 1000.0, 1.0)), 1.0);
}

std::vector<ComparisonColumn> ComparisonColumnsFor(int kind) {
    std::vector<ComparisonColumn> cols;
    int c = 0;
    for (const ComparisonColumnSpec& spec : kComparisonColumnTable) {
        ComparisonColumn col{++c, spec.header, false};
        if (IsPileKind(kind)) {
            // hiddenFor is a set of kinds held as bits; the column is hidden when the bit of this
            // kind is in it.
            col.hidden = (spec.hiddenFor & PileKindSet({kind})) != 0;
            for (const ComparisonKindHeader& k : spec.perKind)
                if (k.header && k.kind == kind) col.header = k.header, col.width = k.width;
        }
        cols.push_back(col);
    }
    return cols;
}

std::vector<std::string> ComparisonCells(const CNVMoneyWork& doc, int row) {
    std::vector<std::string> cells(16);
    const CNVPileData* p = doc.m_PileArray.GetAtOrNull(doc.GetSortedIndex(row));
    const CNVCostBreakdown* bd = doc.GetSortedBreakdown(row);
    // The caller still gets sixteen entries, all empty, so it can walk the columns without a
    // special case.
    if (!p || !bd) return cells;
    const int kind = doc.GetPileKind();
    const int noPrice = doc.m_Kani.m_nNoPrice;
    auto cell = [&cells](int c) -> std::string& { return cells[static_cast<size_t>(c - 1)]; };

    cell(1) = FormatFixed(p->m_bPrint, 0, 0);
    cell(2) = kind == kPileHSection ? HSectionText(*p) : PipeText(*p, p->m_dOuterDiameter, p->m_dOuterThickness);
    // Stops at the first grade with a positive quantity; without one the cell stays blank.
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
    cell(10) = p->m_dDrillDiameter == doc.m_Kani.m_dNoValue ? "" : FormatDouble(p->m_dDrillDiameter, p->m_dNull, 4, 0);
    cell(11) = UnitMassText(*p, kind == kPileHSection ? p->m_dUnitMassH : p->m_dUnitMassOuter);
    cell(12) = MassText(*p, kind == kPileHSection ? p->m_dMassH : p->m_dMassOuter);
    if (kind == kPilePipeWithH) cell(13) = HSectionText(*p);
    if (kind == kPileDoublePipe) cell(13) = PipeText(*p, p->m_dInnerDiameter, p->m_dInnerThickness);
    cell(14) = bd->m_strInnerLabel;
    // The second member is the H section for a pipe with H and the inner pipe otherwise; kinds
    // with one member leave these cells blank.
    if (IsTwoMemberPileKind(kind)) {
        cell(15) = UnitMassText(*p, kind == kPilePipeWithH ? p->m_dUnitMassH : p->m_dUnitMassInner);
        cell(16) = MassText(*p, kind == kPilePipeWithH ? p->m_dMassH : p->m_dMassInner);
    }
    return cells;
}
