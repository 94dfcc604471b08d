/*
 * Prices steel pipes by cutting diameter, thickness and length to whole tenths, finding their
 * classes in lists held in the record, and adding extras to the price cell those classes select.
 * GetTanka checks the length and hands over to CalcTanka; GetJointTanka reads its cell without
 * extras. SetDefaults clears the table to -1 and then writes the built-in classes, extras and
 * price rows over it. The lookups depend on that -1, because it ends a class list. The constructor
 * calls Load and the destructor calls Save.
 */
#include "data/tanka_koukan14.h"

#include <cmath>
#include <cstdint>
#include <iterator>

#include "data/tanka_koukan14_grid.h"

namespace {

using Range = std::int16_t[2];

// The position of a grade here is its column in m_nGradeExtra, so the order must match the grade
// extra lists below. GetJointTanka's grade indexes 1 and 3 count the same way.
const short kGrades[CNVTankaKoukan14::kGradeCount] = {400, 490, 520, 570};

// Shares its index with the region extra lists: entry 3, 北海道, adds 15500 for pipes and 7000 for
// SCW-CF.
const char* const kRegionNames[12] = {"関東",
                                      "中国Ａ(岡山･広島･山口)",
                                      "九州Ａ(福岡･大分)",
                                      "北海道",
                                      "東北Ａ(青森･秋田･岩手)",
                                      "東北Ｂ(福島･宮城･山形)",
                                      "北陸(新潟･石川･富山･福井･長野)",
                                      "中国Ｂ(鳥取･島根)",
                                      "東海、近畿、四国",
                                      "九州Ｂ(佐賀･熊本)",
                                      "九州Ｃ(鹿児島･長崎･宮崎)",
                                      "沖縄(※那覇港揚げ渡し)"};

struct LengthClass {
    std::int16_t low, high;  // 0.1 m
    std::int32_t extra;      // yen per t
};

// clang-format off
// SKK (SM) pipes (kinds 0, 1, 3) and screw joints (kinds 5, 6): outer
// diameters, each a class of its own, 0.1 mm.
const std::int16_t kPipeDiameters[] = {
    2163, 2674, 3185, 3556, 4000, 4064, 4572, 5000, 5080, 5588, 6000,
    6096, 6500, 6604, 7000, 7500, 8000, 8500, 9000, 10000, 11000, 12000};
// Wall-thickness bands, 0.1 mm: the first 36 for kinds 0, 1, 3, all 41 for kinds 5, 6.
constexpr std::size_t kPipeBandCount = 36;
// Neighbouring bands leave no gap for whole tenths: 6.95 mm is cut to 69 and stays in the first
// band. The position of a band is the price column, so inserting one would move the prices after
// it. The first 36 end at {400, 409}.
const Range kJointBands[] = {
    { 60,  69}, { 70,  79}, { 80,  89}, { 90,  99}, {100, 109}, {110, 119}, {120, 126}, {127, 129},
    {130, 139}, {140, 149}, {150, 159}, {160, 169}, {170, 179}, {180, 189}, {190, 199}, {200, 209},
    {210, 219}, {220, 229}, {230, 239}, {240, 249}, {250, 259}, {260, 269}, {270, 279}, {280, 289},
    {290, 299}, {300, 309}, {310, 319}, {320, 329}, {330, 339}, {340, 349}, {350, 359}, {360, 369},
    {370, 379}, {380, 389}, {390, 399}, {400, 409}, {410, 419}, {420, 429}, {430, 439}, {440, 449},
    {450, 459}};
const LengthClass kPipeLengths[] = {
    {  1,   9, 18000}, { 10,  19, 14500}, { 20,  29, 11000}, { 30,  59,  4000}, { 60, 120,     0},
    {121, 180,  2000}, {181, 220,  3000}, {221, 300,  4000}, {301, 350,  4500}, {351, 400,  7000},
    {401, 450,  9000}, {451, 500, 10500}, {501, 600, 11500}, {601, 700, 13500}, {701, 800, 16000}};
// Extras for grade 400, 490, 520, 570 and for regions 0-11 (12-14 stay empty).
const std::int32_t kPipeGradeExtra[] = {0, 14000, -1, 32000};
const std::int32_t kPipeRegionExtra[] = {0, 0, 2000, 15500, 4500, 3000, 3000, 1000, 1000, 3000, 4500, 17000};

// SCW-CF (kind 4).
const Range kCastDiameters[] = {{3000, 3185}, {3500, 4572}, {4750, 4750}, {5000, 6096}};
const Range kCastBands[] = {{170, 199}, {200, 400}, {401, 500}};
const LengthClass kCastLengths[] = {{30, 59, 3000}, {60, 120, 0}, {121, 160, 5000}};
const std::int32_t kCastGradeExtra[] = {-1, 0, -1, 30000};
const std::int32_t kCastRegionExtra[] = {0, 0, 0, 7000, 0, 0, 0, 0, 0, 0, 0, 12000};
// clang-format on

template <int N>
void Fill(std::int32_t (&to)[N], const std::int32_t* from, int n) {
    for (int i = 0; i < n && i < N; ++i) to[i] = from[i];
}

template <int N, int M>
void FillLengths(std::int16_t (&range)[N][2], std::int32_t (&extra)[N], const LengthClass (&from)[M]) {
    // A list longer than the target array stops the build. A shorter one leaves the remaining
    // entries at -1, and the first of those ends the list for FindRange.
    static_assert(M <= N);
    for (int i = 0; i < M; ++i) {
        range[i][0] = from[i].low;
        range[i][1] = from[i].high;
        extra[i] = from[i].extra;
    }
}

// The first n classes of a list.
void FillRanges(std::int16_t (*to)[2], const Range* from, std::size_t n) {
    // Both arrays arrive as bare pointers, so nothing here checks n; the caller must keep it
    // within the source and the target.
    for (std::size_t i = 0; i < n; ++i) {
        to[i][0] = from[i][0];
        to[i][1] = from[i][1];
    }
}

// Single-value classes, one per pipe diameter.
template <int N>
void FillPipeDiameters(std::int16_t (&to)[N][2]) {
    static_assert(std::size(kPipeDiameters) <= N);
    // Equal bounds mean the size must match after cutting: 318.5 mm gives 3185 and is found, while
    // 319 mm gives 3190 and is not.
    for (std::size_t d = 0; d < std::size(kPipeDiameters); ++d) to[d][0] = to[d][1] = kPipeDiameters[d];
}

// The value times 10, cut toward zero, as a 16-bit class bound; false when it
// is no number or outside the 16-bit range.
bool Tenths(double value, short& out) {
    const double x = std::trunc(value * 10.0);
    // The range is tested before the cast because converting a double that does not fit a short is
    // undefined. The negated form also catches NaN, for which both comparisons are false.
    if (!(x >= -32768.0 && x <= 32767.0)) return false;
    out = short(x);
    return true;
}

// The first entry of a class list holding the value; -1 when none does.
template <int N>
int FindRange(const std::int16_t (&ranges)[N][2], short value) {
    for (int i = 0; i < N; ++i) {
        // The end test has to come before the match: a size of -0.1 is cut to -1 and would
        // otherwise fit an empty {-1, -1} entry.
        if (ranges[i][0] == -1 || ranges[i][1] == -1) break;
        if (ranges[i][0] <= value && value <= ranges[i][1]) return i;
    }
    return -1;
}

}  // namespace

CNVTankaKoukan14::CNVTankaKoukan14(BOOL write, const std::string& folder) : CNVTankaLeaf(write, folder) { Load(); }

CNVTankaKoukan14::~CNVTankaKoukan14() { Save(); }

void CNVTankaKoukan14::ClearAll() {
    // The 16-bit bounds take the same marker as the 32-bit cells. FindRange compares with a
    // literal -1, so m_nEmpty must be -1 for a cleared list to count as ended.
    const auto empty16 = std::int16_t(m_nEmpty);
    for (int k = 0; k < kKindCount; ++k) {
        for (auto& v : m_nGradeExtra[k]) v = m_nEmpty;
        for (auto& v : m_nRegionExtra[k]) v = m_nEmpty;
        for (auto& v : m_nRegionExtra2[k]) v = m_nEmpty;
        for (auto& r : m_sLenRange[k]) r[0] = r[1] = empty16;
        for (auto& v : m_nLenExtra[k]) v = m_nEmpty;
        for (auto& v : m_nLenExtra2[k]) v = m_nEmpty;
        for (auto& r : m_sDiaRange[k]) r[0] = r[1] = empty16;
        for (auto& r : m_sThkRange[k]) r[0] = r[1] = empty16;
        for (auto& row : m_nPrice[k])
            for (auto& v : row) v = m_nEmpty;
    }
}

void CNVTankaKoukan14::SetDefaults() {
    // Set before ClearAll, which writes this value. The clearing must in turn precede the fills,
    // since they cover just the leading entries of each array.
    m_nEmpty = -1;
    ClearAll();
    // SKK (SM): kinds 0, 1 and 3 carry the same classes and extras.
    for (int k : {0, 1, 3}) {
        // Kinds 1 and 3 need the same class order as kind 0, because CalcTanka finds the classes
        // in kind 0's lists and uses them as indexes into the prices of kinds 1 and 3.
        FillPipeDiameters(m_sDiaRange[k]);
        FillRanges(m_sThkRange[k], kJointBands, kPipeBandCount);
        FillLengths(m_sLenRange[k], m_nLenExtra[k], kPipeLengths);
        Fill(m_nGradeExtra[k], kPipeGradeExtra, kGradeCount);
        Fill(m_nRegionExtra[k], kPipeRegionExtra, int(std::size(kPipeRegionExtra)));
    }
    // SCW-CF.
    FillRanges(m_sDiaRange[4], kCastDiameters, std::size(kCastDiameters));
    FillRanges(m_sThkRange[4], kCastBands, std::size(kCastBands));
    FillLengths(m_sLenRange[4], m_nLenExtra[4], kCastLengths);
    Fill(m_nGradeExtra[4], kCastGradeExtra, kGradeCount);
    Fill(m_nRegionExtra[4], kCastRegionExtra, int(std::size(kCastRegionExtra)));
    // Screw joints: the diameters of kind 0 and its bands continued to 45.9 mm.
    for (int k : {5, 6}) {
        FillPipeDiameters(m_sDiaRange[k]);
        FillRanges(m_sThkRange[k], kJointBands, std::size(kJointBands));
    }
    // A row's kind and diameter index the table unchecked and must lie within it. With firstBand
    // 3, price[0] goes to column 3, the 9.0 to 9.9 mm band of the pipe kinds. Testing i < 41 first
    // keeps a full row, which has no closing 0, from being read past its end.
    for (const CNVKoukanPriceRow& row : KoukanBuiltInPrices()) {
        std::int32_t* cells = m_nPrice[int(row.kind)][int(row.diameter)];
        for (int i = 0; i < 41 && row.price[i] != 0 && row.firstBand + i < kThicknessCount; ++i)
            cells[row.firstBand + i] = row.price[i];
    }
}

int CNVTankaKoukan14::GetTanka(signed char kind, short grade, double diameter, double thickness, double length,
                               signed char region) {
    if (!TankaIndexIn(kind, kKindCount)) return m_nNoData;
    short l = 0;
    // Tested ahead of CalcTanka so that the caller can tell an unusable length from a missing
    // price; CalcTanka alone answers both with the no-data marker. With the built-in lists, 12.05
    // m is cut to 120 and fits {60, 120}, while 0.05 m becomes 0 and fits nothing.
    if (!Tenths(length, l) || FindLengthClass(kind, l) == m_cNoIndex) return kNoLengthClass;
    return CalcTanka(kind, grade, diameter, thickness, length, region);
}

int CNVTankaKoukan14::CalcTanka(signed char kind, short grade, double diameter, double thickness, double length,
                                signed char region) {
    if (!TankaIndexIn(kind, kKindCount)) return m_nNoData;
    if (kind == 1 || kind == 3) return m_nNoData;  // reached only through kind 0
    short d = 0, t = 0, l = 0;
    const bool haveD = Tenths(diameter, d);
    const bool haveT = Tenths(thickness, t);
    const bool haveL = Tenths(length, l);

    // Only the price grid changes with the grade; the classes and the region and length extras
    // below are still looked up under kind 0.
    signed char priceKind = kind;
    if (kind == 0 && grade == 490) priceKind = 1;
    if (kind == 0 && grade == 570) priceKind = 3;

    const int base = GetBaseTanka(priceKind, haveD ? FindDiameterClass(kind, d) : m_cNoIndex,
                                  haveT ? FindThicknessClass(kind, t) : m_cNoIndex);
    // Kind 0's grade prices are kinds 1 and 3 already.
    const int gradeExtra = kind == 0 ? 0 : GetGradeExtra(kind, grade);
    // With the built-in extras, kind 0 of grade 490 in region 3 at 5 m costs its kind 1 cell + 0 +
    // 15500 + 4000. Kind 4 of grade 570 in region 11 at 14 m costs its cell + 30000 + 12000 +
    // 5000.
    const int regionExtra = TankaIndexIn(region, kRegionCount) ? m_nRegionExtra[kind][region] : m_nNoData;
    const signed char lc = haveL ? FindLengthClass(kind, l) : m_cNoIndex;
    const int lengthExtra = lc == m_cNoIndex ? m_nNoData : m_nLenExtra[kind][lc];

    // Each part is tested before adding, because the marker is an ordinary int and would vanish
    // into a plausible sum.
    if (base == m_nNoData || gradeExtra == m_nNoData || regionExtra == m_nNoData || lengthExtra == m_nNoData)
        return m_nNoData;
    // Added in 64 bits, since cells and extras come from the record and four large ones could
    // overflow an int.
    const std::int64_t sum = std::int64_t(base) + gradeExtra + regionExtra + lengthExtra;
    if (sum < INT32_MIN || sum > INT32_MAX) return m_nNoData;
    return int(sum);
}

// Joint prices are per set, so no grade, region or length extra applies. Grade index 1 with 500 mm
// and 12.0 mm gives 5000 and 120, diameter class 7 and band 6 of the built-in lists, and so reads
// m_nPrice[5][7][6].
int CNVTankaKoukan14::GetJointTanka(int gradeIndex, double diameter, double thickness) {
    signed char kind;
    if (gradeIndex == 1)
        kind = 5;
    else if (gradeIndex == 3)
        kind = 6;
    else
        return m_nNoData;
    short d = 0, t = 0;
    if (!Tenths(diameter, d) || !Tenths(thickness, t)) return m_nNoData;
    return GetBaseTanka(kind, FindDiameterClass(kind, d), FindThicknessClass(kind, t));
}

int CNVTankaKoukan14::GetBaseTanka(signed char kind, signed char diameterClass, signed char thicknessClass) const {
    // CalcTanka and GetJointTanka pass on class results without testing them, so a size that fits
    // no class has to be caught here.
    if (!TankaIndexIn(kind, kKindCount) || !TankaIndexIn(diameterClass, kDiameterCount) ||
        !TankaIndexIn(thicknessClass, kThicknessCount))
        return m_nNoData;
    return m_nPrice[kind][diameterClass][thicknessClass];
}

signed char CNVTankaKoukan14::FindDiameterClass(signed char kind, short value) const {
    if (!TankaIndexIn(kind, kKindCount)) return m_cNoIndex;
    const int i = FindRange(m_sDiaRange[kind], value);
    // The cast loses nothing: the longest list has kThicknessCount entries, so an index is at most
    // 119. The two other class searches rely on the same limit.
    return i < 0 ? m_cNoIndex : static_cast<signed char>(i);
}

signed char CNVTankaKoukan14::FindThicknessClass(signed char kind, short value) const {
    if (!TankaIndexIn(kind, kKindCount)) return m_cNoIndex;
    const int i = FindRange(m_sThkRange[kind], value);
    return i < 0 ? m_cNoIndex : static_cast<signed char>(i);
}

signed char CNVTankaKoukan14::FindLengthClass(signed char kind, short value) const {
    if (!TankaIndexIn(kind, kKindCount)) return m_cNoIndex;
    const int i = FindRange(m_sLenRange[kind], value);
    return i < 0 ? m_cNoIndex : static_cast<signed char>(i);
}

int CNVTankaKoukan14::GetGradeExtra(signed char kind, short grade) const {
    if (!TankaIndexIn(kind, kKindCount)) return m_nNoData;
    for (int g = 0; g < kGradeCount; ++g)
        if (kGrades[g] == grade) return m_nGradeExtra[kind][g];
    return m_nNoData;
}

std::string CNVTankaKoukan14::GetRegionName(int region) {
    return TankaIndexIn(region, int(std::size(kRegionNames))) ? kRegionNames[region] : "";
}

// The order of these loops is the file format. The second region and length extras must stay in it
// although no lookup reads them, or the arrays behind them would move. m_nEmpty is left out
// because it is not part of the record.
void CNVTankaKoukan14::Layout(platform::RecordIO& io) {
    for (auto& k : m_nGradeExtra) io.I32(k, kGradeCount);
    for (auto& k : m_nRegionExtra) io.I32(k, kRegionCount);
    for (auto& k : m_nRegionExtra2) io.I32(k, kRegionCount);
    for (auto& k : m_sLenRange)
        for (auto& r : k) io.I16(r, 2);
    for (auto& k : m_nLenExtra) io.I32(k, kLengthCount);
    for (auto& k : m_nLenExtra2) io.I32(k, kLengthCount);
    for (auto& k : m_sDiaRange)
        for (auto& r : k) io.I16(r, 2);
    for (auto& k : m_sThkRange)
        for (auto& r : k) io.I16(r, 2);
    for (auto& k : m_nPrice)
        for (auto& row : k) io.I32(row, kThicknessCount);
}
