/*
 * Provides what the estimation methods share: it takes a copy of a pile, screens its values,
 * derives the drilling sizes, masses and volumes, and collects cost lines into m_Breakdown. The
 * soil layers and m_dLayerBottom must be in place before PrepareCalculation, because the drill
 * lengths are taken from them. Cost lines follow, and AddTotalLine comes last since it sums the
 * lines present at that moment. CNVSekisanKoukan adds the material cost of steel piles, choosing
 * the cheapest permitted pipe material. Two kinds of marker meet here: the host's own in the
 * pile's input values and -1 in the engine's fields.
 */
#include "engine/sekisan.h"

#include <cmath>

#include "data/dositu_kind.h"
#include "data/numbers.h"
#include "engine/geometry.h"
#include "engine/line_rules.h"
#include "engine/price_lookup.h"
#include "engine/table_scope.h"
#include "platform/core/rounding.h"

// The qualified name calls this class's own version, even where a derived class has an
// InitDefaults too.
CNVSekisan::CNVSekisan() { CNVSekisan::InitDefaults(); }

void CNVSekisan::InitDefaults() {
    m_nGrade[0] = 400;
    m_nGrade[1] = 490;
    m_nGrade[2] = 520;
    m_nGrade[3] = 570;
    // The markers are set first because the layers and sizes below are initialised from them.
    m_dNoValue = -1.0;
    m_dNoQuantity = -1.0;
    m_nNoPrice = -1;
    m_nNoCount = -1;
    for (int i = 0; i < 10; ++i) {
        m_dLayerDepth[i] = m_dNoValue;
        m_nSoilKind[i] = kSoilNotSet;
    }
    m_dSectionDiagonal = m_dNoValue;
    m_dEffectiveSize = m_dNoValue;
    m_dDrillDiameter = m_dNoValue;
    m_dLayerBottom = m_dNoValue;
    m_dNetDrillLength = m_dNoValue;
    m_dRequiredDepth = m_dNoValue;
    m_bLiftLimits = 0;
    m_bBeyondLimit = 0;
}

// Layers count from 0 to 9. Another index is ignored by the setters and reads back as not set from
// the getters.
void CNVSekisan::SetSoilKind(int layer, int code) {
    if (layer >= 0 && layer < 10) m_nSoilKind[layer] = code;
}

void CNVSekisan::SetLayerDepth(int layer, double depth) {
    if (layer >= 0 && layer < 10) m_dLayerDepth[layer] = depth;
}

double CNVSekisan::GetLayerDepth(int layer) const {
    return layer >= 0 && layer < 10 ? m_dLayerDepth[layer] : m_dNoValue;
}

int CNVSekisan::GetSoilKind(int layer) const { return layer >= 0 && layer < 10 ? m_nSoilKind[layer] : kSoilNotSet; }

// Works on a copy, so neither the screening nor the computed values touch the caller's pile. An
// impossible pile is not rejected here: the flag lets the calculation run and show its lines, and
// AddTotalLine then withholds the price.
void CNVSekisan::TakePile(const CNVPileData& pile, int pileKind, bool conditionsPossible) {
    m_nPileKind = pileKind;
    m_Pile = pile;
    bool possible = ScreenPileValues();
    m_bImpossibleInput = !possible || !conditionsPossible || !IsPileKind(pileKind);
}

// The spacing and the head depth are not screened here; AddTotalLine and CalcDrillLength check
// them where they use them.
bool CNVSekisan::ScreenPileValues() {
    CNVPileData& p = m_Pile;
    bool possible = true;
    // The host's marker stays. -1.0 is not given either; a negative value
    // (for the pile length also 0) or one that is not a finite number is
    // impossible. Both become the host's marker, so that every method takes
    // them as not given.
    auto screen = [&](double& v, bool positive) {
        // Tested first because the host's marker may itself be negative and would otherwise count
        // as impossible.
        if (IsNull(v)) return;
        if (v == m_dNoValue) {
            v = p.m_dNull;
            return;
        }
        if (!std::isfinite(v) || v < 0.0 || (positive && v == 0.0)) {
            v = p.m_dNull;
            possible = false;
        }
    };
    for (double* v : {&p.m_dOuterDiameter, &p.m_dInnerDiameter, &p.m_dOuterThickness, &p.m_dInnerThickness, &p.m_dT1,
                      &p.m_dT2, &p.m_dVolumeOuter, &p.m_dVolumeH, &p.m_dVolumeInner, &p.m_dRebarMass,
                      &p.m_dUnitMassOuter, &p.m_dUnitMassH, &p.m_dUnitMassInner})
        screen(*v, false);
    // A wall thickness of 0 passes the screening above, but a pile length of 0 does not.
    screen(p.m_dLength, true);
    for (int* v : {&p.m_nH, &p.m_nB}) {
        if (IsNullInt(*v)) continue;
        // -1 means not given and is only replaced by the host's marker; -5, for example, is
        // replaced too and also makes the pile impossible.
        if (*v < 0) {
            if (*v != m_nNoCount) possible = false;
            *v = p.m_nNull;
        }
    }
    // Only a quantity above 0 names a grade, so a negative one stays as it
    // is; it is still impossible.
    for (double q : p.m_dGradeQty)
        if (!IsNull(q) && q != m_dNoValue && !(std::isfinite(q) && q >= 0.0)) possible = false;
    return possible;
}

// The order matters. The diagonal feeds the effective size, which feeds the drill diameter, and
// the drill length must be known before the net length can be taken from it.
void CNVSekisan::PrepareCalculation() {
    DeleteLines();
    m_Breakdown.Reset();
    CalcSectionDiagonal();
    CalcEffectiveDiameter();
    ComputeDrillDiameter();
    CalcPileMasses();
    CalcPerPileVolumes();
    CalcDrillLength();
    CalcNetDrillLength();
}

// The bottom is the depth of the last layer in an unbroken run from the first one. Depths 3, 8,
// not set, 12 give 8, because the gap ends the run. If the first layer lacks its depth or soil,
// the bottom is not set.
void CNVSekisan::ComputeLayerBottom() {
    double last = 0.0;
    for (int i = 0; i < 10; ++i) {
        if (m_dLayerDepth[i] == m_dNoValue || m_nSoilKind[i] == kSoilNotSet) break;
        last = m_dLayerDepth[i];
    }
    m_dLayerBottom = last == 0.0 ? m_dNoValue : last;
}

// The amount is stored as given and not checked against price and quantity, so the caller works it
// out first, for example with CalcAmount. The detail may be null.
void CNVSekisan::AddLine(int flag, const std::string& name, const std::string& spec, const std::string& unit,
                         int unitPrice, double quantity, const CNVUtiwakeList* detail, int amount,
                         const std::string& remark) {
    auto line = std::make_unique<CNVBreakdownLine>();
    line->m_nFlag = flag;
    line->m_strName = name;
    line->m_strSpec = spec;
    line->m_strUnit = unit;
    line->m_nUnitPrice = unitPrice;
    line->m_dQuantity = quantity;
    line->m_nAmount = amount;
    line->m_strRemark = remark;
    if (detail) line->m_Detail = *detail;
    // Ownership moves to the breakdown; the local pointer must not be used after this.
    m_Breakdown.Add(std::move(line));
}

int CNVSekisan::AddLine(const CNVUtiwakeItem& line) {
    AddLine(line.m_nFlag, line.m_strName, line.m_strSpec, line.m_strUnit, line.m_nUnitPrice, line.m_dQuantity, nullptr,
            line.m_nAmount, line.m_strRemark);
    return line.m_nAmount;
}

// Call it once, after all cost lines: a second call would add the total line itself to the sum. A
// single unpriced line makes the whole pile unpriced, so 50,000, 20,000 and -1 give -1 and not
// 70,000.
void CNVSekisan::AddTotalLine() {
    // Wider than the int amounts, so that adding them cannot overflow before IntOr checks whether
    // the total fits.
    long long sum = 0;
    for (int i = 0; i < m_Breakdown.GetSize(); ++i) {
        int amount = m_Breakdown.GetAt(i)->m_nAmount;
        if (amount == m_nNoPrice) {
            sum = m_nNoPrice;
            break;
        }
        sum += amount;
    }
    // A pile that holds a value no pile can have is never priced.
    if (m_bImpossibleInput) sum = m_nNoPrice;
    // A total that is not a positive yen figure (or does not fit) prices nothing.
    int total = sum < 1 ? m_nNoPrice : IntOr(sum, m_nNoPrice);
    // The total line is added even when there is no total, so an unpriced pile still shows one.
    AddLine(0, "計", "", "本", m_nNoPrice, 1.0, nullptr, total, "");
    if (total == m_nNoPrice) {
        m_Breakdown.m_nCostPerPile = m_nNoPrice;
        m_Breakdown.m_nCostPerWidth = m_nNoPrice;
        return;
    }
    m_Breakdown.m_nCostPerPile = total;
    // Per metre of the pile row; without a usable spacing there is no figure.
    double spacing = m_Pile.m_dSpacing;
    // Written as a negated comparison so that a spacing that is not a number is refused along with
    // 0 and negative ones.
    if (IsNull(spacing) || !(spacing > 0.0)) {
        m_Breakdown.m_nCostPerWidth = m_nNoPrice;
        return;
    }
    // The total is cut to whole thousands before the division and the quotient is cut to whole
    // yen. A total of 123,456 at a spacing of 1.75 m becomes 123,000 and then 70,285.
    double thousands = RoundDown(total / 1000.0, 1.0) * 1000.0;
    double perWidth = RoundDown(thousands / spacing, 1.0);
    m_Breakdown.m_nCostPerWidth = IntOr(perWidth, m_nNoPrice);
}

std::string CNVSekisan::GetMaterialLabel(signed char kind) {
    switch (kind) {
    case 0: return "SKK(SM)";
    case 1: return "SKK(SM)　メーカー確認";
    case 2:
    case 3: return std::string(20, ' ');
    case 4: return "SCW-CF";
    default: return "";
    }
}

double CNVSekisan::RoundedDiagonal(double a, double b) const { return f8_45(CNVGeometry().Diagonal(a, b), 0.1); }

// The factor 0.001 turns kilograms into tonnes: 94 kg/m over 12 m gives 1.128 t. A missing input
// gives the host's marker, because the result is stored in the pile record.
double CNVSekisan::MassPerPile(double kgPerMetre) const {
    if (IsNull(kgPerMetre) || IsNull(m_Pile.m_dLength)) return m_Pile.m_dNull;
    return kgPerMetre * 0.001 * m_Pile.m_dLength;
}

int CNVSekisan::CalcAmount(int unitPrice, double quantity) const {
    return LineAmount(unitPrice, quantity, m_nNoPrice, m_dNoQuantity);
}

void CNVSekisan::CalcSectionDiagonal() {
    if (IsNullInt(m_Pile.m_nH) || IsNullInt(m_Pile.m_nB))
        m_dSectionDiagonal = m_dNoValue;
    else
        m_dSectionDiagonal = RoundedDiagonal(m_Pile.m_nH, m_Pile.m_nB);
}

// An H-section is drilled for its diagonal. The other kinds go by the outer diameter, including a
// pipe with an H-section inside, whose diagonal is computed but not used here. The host's marker
// is turned into m_dNoValue, which ComputeDrillDiameter tests for.
void CNVSekisan::CalcEffectiveDiameter() {
    if (m_nPileKind == kPileHSection)
        m_dEffectiveSize = m_dSectionDiagonal;
    else
        m_dEffectiveSize = IsNull(m_Pile.m_dOuterDiameter) ? m_dNoValue : m_Pile.m_dOuterDiameter;
}

// The result is kept in the pile copy and in the method's own field. Without a size or a class
// both hold -1.0, not the host's marker.
void CNVSekisan::ComputeDrillDiameter() {
    m_Pile.m_dDrillDiameter = m_dEffectiveSize != m_dNoValue ? LookupDrillDiameter(m_dEffectiveSize) : m_dNoValue;
    m_dDrillDiameter = m_Pile.m_dDrillDiameter;
}

double CNVSekisan::LookupDrillDiameter(double size) { return price_lookup::DrillClassDiameter(size); }

void CNVSekisan::CalcPileMasses() {
    m_Pile.m_dMassOuter = MassPerPile(m_Pile.m_dUnitMassOuter);
    m_Pile.m_dMassH = MassPerPile(m_Pile.m_dUnitMassH);
    m_Pile.m_dMassInner = MassPerPile(m_Pile.m_dUnitMassInner);
}

// As with the masses, a missing volume or length gives the host's marker: 0.02 m3/m over 15 m is
// 0.3 m3.
void CNVSekisan::CalcPerPileVolumes() {
    auto perPile = [this](double perMetre) {
        if (IsNull(perMetre) || IsNull(m_Pile.m_dLength)) return m_Pile.m_dNull;
        return perMetre * m_Pile.m_dLength;
    };
    m_Pile.m_dPileVolumeOuter = perPile(m_Pile.m_dVolumeOuter);
    m_Pile.m_dPileVolumeH = perPile(m_Pile.m_dVolumeH);
    m_Pile.m_dPileVolumeInner = perPile(m_Pile.m_dVolumeInner);
}

// Excavation ends at the pile toe or at the bottom of the known layers, whichever is higher up. A
// head at 1.5 m and a length of 12 m require 13.5 m; layers down to 10 m limit that to 10.
void CNVSekisan::CalcDrillLength() {
    double head = m_Pile.m_dHeadDepth;
    if (!IsNull(head) && head >= 0.0 && !IsNull(m_Pile.m_dLength))
        m_dRequiredDepth = head + m_Pile.m_dLength;
    else
        m_dRequiredDepth = m_dNoValue;
    // Needs no separate test for missing values: -1.0 on either side is the smaller one and
    // becomes the result.
    m_Pile.m_dDrillLength = m_dLayerBottom > m_dRequiredDepth ? m_dRequiredDepth : m_dLayerBottom;
}

// Takes the layers marked kSoilNoDrill out of the drill length. With layer bottoms at 3, 5 and 10
// m, the second one marked, and a drill length of 8 m, 2 m are taken off and 6 m remain.
void CNVSekisan::CalcNetDrillLength() {
    double drill = m_Pile.m_dDrillLength;
    if (drill == m_dNoValue) {
        m_dNetDrillLength = m_dNoValue;
        return;
    }
    double top = 0.0, none = 0.0;
    for (int i = 0; i < 10; ++i) {
        double depth = m_dLayerDepth[i];
        if (depth == m_dNoValue) break;
        // The layer is cut at the drill length: were the drill length 4 m in that example, only
        // the metre from 3 to 4 would count.
        if (m_nSoilKind[i] == kSoilNoDrill) none += (depth < drill ? depth : drill) - top;
        // The layer that reaches the drill length is the last one. Going on would put top below
        // it, and a deeper kSoilNoDrill layer would then add a negative length.
        if (!(depth < drill)) break;
        top = depth;
    }
    m_dNetDrillLength = drill - none;
}

// ---------------------------------------------------------------------------

CNVSekisanKoukan::CNVSekisanKoukan() = default;

void CNVSekisanKoukan::SetMaterialOption(signed char index, unsigned char flag) {
    if (index >= 0 && index <= 7) m_bMaterial[index] = flag;
}

// Fills results[0] to results[6] with a price or a negative code for each material kind, then
// picks one. The allowed array has just five entries, so kinds 5 and 6 must not be looked up in
// it. A chosen value of -1 means no kind was taken.
int CNVSekisanKoukan::PricePipe(const int* allowed, double diameter, double thickness, int grade, int* results,
                                signed char* chosen) {
    // Kinds 0, 1 and 3 share option 0. When it is off and the pile allows at least one of them,
    // all three are reported as excluded.
    bool allowsSkk = allowed[0] == 1 || allowed[1] == 1 || allowed[3] == 1;
    for (int k = 0; k < 7; ++k) {
        int result;
        bool skk = k == 0 || k == 1 || k == 3;
        if ((skk && allowsSkk && m_bMaterial[0] == 0) || (k == 4 && allowed[4] == 1 && m_bMaterial[4] == 0)) {
            result = kMaterialExcluded;
        } else if (k <= 4 && allowed[k] == 1) {
            // Region 0 (not set) and any region the table cannot hold give
            // index -1: no regional extra, no price (never a wrapped index).
            const signed char region =
                m_nRegion >= 1 && m_nRegion <= SCHAR_MAX ? static_cast<signed char>(m_nRegion - 1) : -1;
            result = price_lookup::SteelPipePerTonne(static_cast<signed char>(k), static_cast<short>(grade), diameter,
                                                     thickness, m_dSteelLength, region);
            // A failed lookup of kind 1 or 3 gets its own code, which the choice below can still
            // take. Other kinds keep the negative result of the lookup.
            if (result < 0 && k == 1) result = kMaterialAskMaker;
            if (result < 0 && k == 3) result = kMaterialStandardOnly;
        } else {
            result = kMaterialNotAllowed;
        }
        results[k] = result;
    }
    // The cheapest positive price; a maker or standard code counts only as
    // the first candidate and gives way to any positive price.
    int price = m_nNoPrice, taken = 0;
    *chosen = -1;
    // With 160,000 for kind 0, the maker code for kind 1 and 150,000 for kind 4, kind 4 is chosen.
    // At equal prices the lower kind stays, as only a smaller price replaces it.
    for (int k = 0; k < 7; ++k) {
        int r = results[k];
        bool take = false;
        if (r >= 0)
            take = taken == 0 || (price == 0 && r > 0) || (price > 0 && r > 0 && r < price);
        else if (r == kMaterialAskMaker || r == kMaterialStandardOnly)
            take = taken == 0;
        if (!take) continue;
        // A code is held as price 0, which lets a later positive price replace it.
        price = r >= 0 ? r : 0;
        *chosen = static_cast<signed char>(k);
        ++taken;
    }
    // If only a code was taken there is no price, but chosen still names the kind, so its label
    // can appear on the line.
    if (price == 0) price = m_nNoPrice;
    return price;
}

// Adds the material lines and returns their amount. The result arrays are cleared first, so the
// early returns and a pile without a grade leave no results of another pile behind.
int CNVSekisanKoukan::AddPileMaterialCost(int flag) {
    CNVCostBreakdown& bd = m_Breakdown;
    for (int k = 0; k < 7; ++k) {
        bd.m_nMaterialPrice[k] = m_nNoPrice;
        bd.m_nOuterResult[k] = m_nNoPrice;
        bd.m_nInnerResult[k] = m_nNoPrice;
    }
    // An RC shaft has no material line here, and its 0 means nothing to add, unlike the no-price
    // value.
    if (m_nPileKind == kPileRcShaft) return 0;
    if (!IsPileKind(m_nPileKind)) {
        // A pile of no known kind has no material to price: the line shows,
        // unpriced.
        AddLine(flag, "杭材費", "", "t", m_nNoPrice, m_dNoQuantity, nullptr, m_nNoPrice, "");
        return m_nNoPrice;
    }
    int g = -1;
    // The last grade with a quantity wins: quantities 0, 2.5, 0 and 1 give index 3, grade 570.
    for (int i = 0; i < 4; ++i)
        if (m_Pile.m_dGradeQty[i] > 0.0) g = i;
    // Without a grade in use no price can be looked up: the material lines
    // show, unpriced.
    int grade = g >= 0 ? m_nGrade[g] : 0;
    // When no kind was chosen, the label of kind 4 is shown if its option is on, otherwise none.
    auto label = [this](signed char c) {
        if (c >= 0) return GetMaterialLabel(c);
        return m_bMaterial[4] == 1 ? GetMaterialLabel(4) : std::string();
    };
    const CNVPileData& p = m_Pile;

    if (m_nPileKind == kPileHSection)
        return AddHSteelMaterialLine(p.m_dMassH, grade, p.m_nH, p.m_nB, p.m_dT1, p.m_dT2, 0, flag);

    // The steel-pipe table serves all the lookups of the pile.
    TableScope tables;
    signed char outerKind = -1;
    int outerPrice = m_nNoPrice;
    if (g >= 0)
        outerPrice = PricePipe(p.m_nOuterMaterial, p.m_dOuterDiameter, p.m_dOuterThickness, grade, bd.m_nOuterResult,
                               &outerKind);
    // Negative codes stay in m_nOuterResult; the price list gets the no-price value in their
    // place.
    for (int k = 0; k < 7; ++k) bd.m_nMaterialPrice[k] = bd.m_nOuterResult[k] >= 0 ? bd.m_nOuterResult[k] : m_nNoPrice;
    bd.m_strOuterLabel = label(outerKind);

    // Gives 0 unless both parts are priced. The lines keep their own amounts, so an unpriced part
    // still reaches AddTotalLine as -1.
    auto both = [](int a, int b) { return a > 0 && b > 0 ? SumOr(a, b, 0) : 0; };
    switch (m_nPileKind) {
    case kPileSinglePipe:
        return AddPipeMaterialLine(p.m_dMassOuter, grade, p.m_dOuterDiameter, p.m_dOuterThickness, bd.m_strOuterLabel,
                                   0, outerPrice, flag);
    case kPilePipeWithH: {
        int a = AddPipeMaterialLine(p.m_dMassOuter, grade, p.m_dOuterDiameter, p.m_dOuterThickness, bd.m_strOuterLabel,
                                    1, outerPrice, flag);
        int b = AddHSteelMaterialLine(p.m_dMassH, grade, p.m_nH, p.m_nB, p.m_dT1, p.m_dT2, 2, flag);
        return both(a, b);
    }
    case kPileDoublePipe: {
        signed char innerKind = -1;
        int innerPrice = m_nNoPrice;
        if (g >= 0)
            innerPrice = PricePipe(p.m_nInnerMaterial, p.m_dInnerDiameter, p.m_dInnerThickness, grade,
                                   bd.m_nInnerResult, &innerKind);
        // The list adds outer and inner prices of the same kind. The kinds chosen for the two
        // lines are picked separately and may differ.
        for (int k = 0; k < 7; ++k) {
            int o = bd.m_nOuterResult[k], i = bd.m_nInnerResult[k];
            bd.m_nMaterialPrice[k] = o >= 0 && i >= 0 ? SumOr(o, i, m_nNoPrice) : m_nNoPrice;
        }
        bd.m_strInnerLabel = label(innerKind);
        int a = AddPipeMaterialLine(p.m_dMassOuter, grade, p.m_dOuterDiameter, p.m_dOuterThickness, bd.m_strOuterLabel,
                                    1, outerPrice, flag);
        int b = AddPipeMaterialLine(p.m_dMassInner, grade, p.m_dInnerDiameter, p.m_dInnerThickness, bd.m_strInnerLabel,
                                    2, innerPrice, flag);
        return both(a, b);
    }
    default: return 0;
    }
}

namespace {

const char* PrefixText(int prefix) {
    switch (prefix) {
    case 1: return "外側：";
    case 2: return "内側：";
    default: return "";
    }
}

// Grade 0 stands for no grade in use and prints as nothing.
std::string GradeText(int grade) { return grade > 0 ? std::to_string(grade) : std::string(); }

}  // namespace

int CNVSekisanKoukan::AddPipeMaterialLine(double mass, int grade, double diameter, double thickness,
                                          const std::string& label, int prefix, int price, int flag) {
    std::string spec = GradeText(grade) + "材 径" + FormatDouble(diameter, m_Pile.m_dNull, 0, 1) + "×厚" +
                       FormatDouble(thickness, m_Pile.m_dNull, 0, 1);
    std::string remark = PrefixText(prefix) + label;
    // The amount is worked out from this rounded quantity, the same one the line shows.
    double quantity = IsNull(mass) ? m_dNoQuantity : f8_45(mass, 0.001);
    int amount = CalcAmount(price, quantity);
    AddLine(flag, "杭材費", spec, "t", price, quantity, nullptr, amount, remark);
    return amount;
}

int CNVSekisanKoukan::AddHSteelMaterialLine(double mass, int grade, int h, int b, double t1, double t2, int prefix,
                                            int flag) {
    // Without a grade the table is not asked and the line appears unpriced.
    int price = grade > 0 ? price_lookup::HSteelPerTonne(grade, h, b, t1, t2) : m_nNoPrice;
    if (price < 0) price = m_nNoPrice;
    // A size that was not given prints as nothing instead of the host's marker number.
    auto whole = [this](int v) { return IsNullInt(v) ? std::string() : std::to_string(v); };
    std::string spec = GradeText(grade) + "材 H" + whole(h) + "×B" + whole(b);
    std::string remark = prefix == 1 ? "外側：H形鋼" : prefix == 2 ? "内側：H形鋼" : "";
    double quantity = IsNull(mass) ? m_dNoQuantity : f8_45(mass, 0.001);
    int amount = CalcAmount(price, quantity);
    AddLine(flag, "杭材費", spec, "t", price, quantity, nullptr, amount, remark);
    return amount;
}
