/*
 * Prices a shaft pile that is dug out and lined, by choosing an excavation type and then adding
 * one line per kind of work. The type depends on access, shaft diameter and net depth, and decides
 * the excavation sheet and whether a rig assembly line is needed. Excavation, rig assembly and
 * grout take their prices from detail sheets that must be built before their totals are read. The
 * other lines multiply a quantity by a table price, and an unknown input leaves its marker in the
 * line.
 */
#include "engine/sekisan_sinso.h"

#include <climits>
#include <cmath>

#include "data/buga_skussaku14.h"
#include "data/tanka_directz14.h"
#include "data/tanka_liner14.h"
#include "engine/sinso_utiwake.h"
#include "engine/table_scope.h"
#include "platform/core/rounding.h"

namespace {

// π/4 as the concrete and grout quantities take it, and 0.32 times it for
// the grout ring 0.08 m wide outside the shaft.
constexpr double kQuarterPi = 0.7853981633974475;
// A ring 0.08 m wide around diameter d has the area π/4 × ((d + 0.16)² - d²), which reduces to (d
// + 0.08) × 0.32 × π/4. For d = 2 m that is 2.08 × 0.2513, about 0.523 m².
constexpr double kGroutRing = 0.2513274122871832;

}  // namespace

CNVSekisanSinso::CNVSekisanSinso() { InitDefaults(); }

void CNVSekisanSinso::InitDefaults() {
    DeleteLines();
    m_Breakdown.Reset();
    // The marker must be set before the next line copies it.
    m_nNoType = -1;
    m_nExcavationType = m_nNoType;
    m_nExcavatorAccess = 1;
    m_nLinerThickness = 0;
}

double CNVSekisanSinso::LookupDrillDiameter(double size) {
    ReadTable<CNVTankaLiner14> table;
    return table->GetDiameterClass(size);
}

void CNVSekisanSinso::Calculate() {
    TableScope tables;  // every table read once for the pile
    PrepareCalculation();
    // The type must be settled before the lines, since the excavation and rig assembly steps read
    // it.
    SelectExcavationType();
    // A pile of no known kind is not priced.
    if (!IsPileKind(m_nPileKind)) m_nExcavationType = m_nNoType;
    AddExcavationLine();
    AddRigAssemblyLine();
    AddScaffoldLine();
    AddConcreteLine();
    AddGroutLine();
    AddRebarLine();
    AddLinerPlateLine();
    AddTotalLine();
}

// The depth counts as known once the classified drilling reaches the required depth; equal lengths
// are enough. The type selection, the scaffold and the liner plate all depend on this answer.
bool CNVSekisanSinso::DepthKnown() const {
    return m_dRequiredDepth != m_dNoValue && !(m_Pile.m_dDrillLength < m_dRequiredDepth);
}

void CNVSekisanSinso::SelectExcavationType() {
    m_bBeyondLimit = 0;
    // Starting from no type means that every early return below leaves the pile without one.
    m_nExcavationType = m_nNoType;
    double depth = m_dNetDrillLength;
    if (depth == m_dNoValue || !DepthKnown()) return;

    // By shaft diameter: the depth limit of the row, its type up to 20 m and
    // from 20 m to 40 m, and the type taken beyond the row's range when the
    // limits are lifted.
    double d = m_Pile.m_dDrillDiameter;
    // These stay uninitialised on purpose of the branches: each one either sets all four or
    // returns.
    double limit;
    int upTo20, upTo40, beyond;
    // The rows meet without overlap: exactly 2500 belongs to the second row and exactly 4000 still
    // does. Diameters reach 7500 with excavator access but 4500 without it.
    if (m_nExcavatorAccess == 1) {
        if (d >= 1500.0 && d < 2500.0) {
            limit = 20.0, upTo20 = 0, upTo40 = m_nNoType, beyond = 0;
        } else if (d >= 2500.0 && d <= 4000.0) {
            limit = 40.0, upTo20 = 0, upTo40 = 1, beyond = 1;
        } else if (d > 4000.0 && d <= 7500.0) {
            limit = 40.0, upTo20 = 1, upTo40 = 1, beyond = 1;
        } else {
            return;
        }
    } else {
        if (d >= 1500.0 && d < 2500.0) {
            limit = 20.0, upTo20 = 2, upTo40 = m_nNoType, beyond = 2;
        } else if (d >= 2500.0 && d <= 4500.0) {
            limit = 40.0, upTo20 = 2, upTo40 = 2, beyond = 2;
        } else {
            return;
        }
    }
    // With access, a 3000 mm shaft 25 m deep gets type 1. A 2000 mm shaft of that depth passes its
    // 20 m limit and gets no type, unless the limits are lifted; then it takes type 0 and sets the
    // flag.
    if (depth > 0.0 && depth <= limit) {
        m_nExcavationType = depth <= 20.0 ? upTo20 : upTo40;
    } else if (m_bLiftLimits == 1) {
        m_nExcavationType = beyond;
        m_bBeyondLimit = 1;
    }
}

std::string CNVSekisanSinso::GetExcavationTypeName(int type) {
    switch (type) {
    case 0: return "人力掘削･機械排土";
    case 1: return "人力併用機械掘削・機械排土";
    case 2: return "人力掘削後、簡易やぐらで搬出";
    default: return "";
    }
}

void CNVSekisanSinso::AddExcavationLine() {
    CNVSKussakuUtiwake sheet(m_nExcavationType, m_Pile.m_dDrillDiameter, m_Pile.m_dDrillLength, m_dNetDrillLength,
                             m_dLayerDepth, m_nSoilKind, m_dNoValue, m_nNoPrice, m_dNoQuantity);
    sheet.Build();
    // A sheet without rows has no meaningful total, so the no-price marker is used instead of a
    // zero price.
    int price = sheet.m_nRows > 0 ? sheet.m_List.m_nTotal : m_nNoPrice;
    AddLine(0, "掘削土留", GetExcavationTypeName(m_nExcavationType), "本", price, 1.0, &sheet.m_List,
            CalcAmount(price, 1.0), "");
}

void CNVSekisanSinso::AddRigAssemblyLine() {
    // Only type 2 lifts the soil out with the simple rig, so other types get no line at all rather
    // than an unpriced one.
    if (m_nExcavationType != 2) return;
    CNVSKumitateUtiwake sheet(m_Pile.m_dDrillDiameter, m_nNoPrice, m_dNoQuantity);
    sheet.Build();
    int price = sheet.m_nRows > 0 ? sheet.m_List.m_nTotal : m_nNoPrice;
    AddLine(0, "掘削作業設備組立解体工", "簡易やぐら", "式", price, 1.0, &sheet.m_List, CalcAmount(price, 1.0), "");
}

void CNVSekisanSinso::AddScaffoldLine() {
    double depth = DepthKnown() ? m_dNetDrillLength : m_dNoValue;
    double diameter = m_Pile.m_dDrillDiameter;
    double quantity = m_dNoQuantity;
    if (diameter != m_dNoValue && depth != m_dNoValue) {
        ReadTable<CNVSKussakuBuga> table;
        int size = table->GetDiameterClass(diameter);
        // The class index is checked against the twelve table entries before use, and a diameter
        // without a class leaves the quantity unknown.
        double area = size >= 0 && size < 12 ? table->m_dScaffoldArea[size] : table->m_dNoValue;
        // Area per metre of depth times the depth, rounded to whole square metres.
        if (area != table->m_dNoValue) quantity = f8_45(area * depth, 1.0);
    }
    ReadTable<CNVTankaDirectZ14> prices;
    int price = TablePrice(prices->m_nScaffold, prices->m_nNoData);
    AddLine(0, "杭内足場工", "枠組足場", "掛㎡", price, quantity, nullptr, CalcAmount(price, quantity), "");
}

void CNVSekisanSinso::AddConcreteLine() {
    ReadTable<CNVTankaDirectZ14> prices;
    double d = m_Pile.m_dDrillDiameter;
    double quantity = m_dNoQuantity;
    // The shaft circle times the pile length, raised by the table's factor: 2000 mm over 10 m
    // gives 31.4 m^3 before the factor.
    if (d != m_dNoValue && !IsMissing(m_Pile.m_dLength))
        quantity = f8_45(kQuarterPi * (d * 0.001) * (d * 0.001) * m_Pile.m_dLength * prices->m_dConcreteFactor, 0.1);
    int price = TablePrice(prices->m_nConcreteWork, prices->m_nNoData);
    AddLine(0, "コンクリート工", "", "m^3", price, quantity, nullptr, CalcAmount(price, quantity), "");
}

void CNVSekisanSinso::AddGroutLine() {
    double d = m_Pile.m_dDrillDiameter;
    double quantity = m_dNoQuantity;
    if (d != m_dNoValue && !IsMissing(m_Pile.m_dLength)) {
        ReadTable<CNVTankaDirectZ14> prices;
        quantity = f8_45((d * 0.001 + 0.08) * kGroutRing * m_Pile.m_dLength * prices->m_dGroutFactor, 0.1);
    }
    CNVSGrautUtiwake sheet(m_nNoPrice, m_dNoQuantity);
    sheet.Build();
    // The sheet prices its unit volume: without a total or a usable volume
    // the line stays unpriced.
    int price = m_nNoPrice;
    double unitVolume = sheet.GetUnitVolume();
    // The volume check also keeps the division below from dividing by zero.
    if (sheet.m_nRows > 0 && sheet.m_List.m_nTotal != m_nNoPrice && unitVolume > 0.0) {
        // The price per cubic metre is cut down, not rounded: a total of 100000 over 3 m^3 gives
        // 33333.
        double perUnit = std::trunc(sheet.m_List.m_nTotal / unitVolume);
        price = IntOr(perUnit, m_nNoPrice);
    }
    AddLine(0, "グラウト工", "", "m^3", price, quantity, &sheet.m_List, CalcAmount(price, quantity), "");
}

void CNVSekisanSinso::AddRebarLine() {
    double mass = m_Pile.m_dRebarMass;
    // A missing mass must not reach the rounding, where it would become a quantity.
    double quantity = IsMissing(mass) ? m_dNoQuantity : f8_45(mass, 0.001);
    ReadTable<CNVTankaDirectZ14> prices;
    int price = TablePrice(prices->m_nRebarWork, prices->m_nNoData);
    AddLine(0, "鉄筋工", "", "t", price, quantity, nullptr, CalcAmount(price, quantity), "");
}

void CNVSekisanSinso::AddLinerPlateLine() {
    double d = m_Pile.m_dDrillDiameter;
    double quantity = m_dNoQuantity;
    // Liner plate is charged per metre of net drilling, not per metre of pile.
    if (m_dNetDrillLength != m_dNoValue && d != m_dNoValue && DepthKnown()) quantity = f8_45(m_dNetDrillLength, 0.01);
    ReadTable<CNVTankaLiner14> prices;
    int price = TablePrice(prices->GetTanka(d, m_nLinerThickness), prices->m_nNoData);
    AddLine(0, "土留材", "ライナープレート", "m", price, quantity, nullptr, CalcAmount(price, quantity), "");
}
