/*
 * Exercises CNVMoneyWork, which takes a conditions record and the host's piles and turns them into
 * one breakdown per row. SetSekisanJouken spreads the record over the estimating methods and
 * GetSekisanJouken collects it again. CalculateAll then adds or removes twin rows for the second
 * pipe material, sends each pile to a method by estimate kind and size, and leaves sort orders
 * that GetSortedIndex reads through m_nSortMode. The piles stay the property of the host
 * throughout, although computed values are written into them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/money_work.h"
#include "engine/record_fields.h"

namespace {

// Builds a record whose array elements differ from one another, so a shifted or swapped index
// shows up in the comparison. Layer depths run from 1.5 to 15.0 and soil kinds from 1 to 10.
SekisanJouken Unusual() {
    SekisanJouken j;
    j.m_nSekisanKind = 9;
    j.m_strMemo = "法面 No.3";
    for (int i = 0; i < 10; ++i) {
        j.m_nSoilKind[i] = i + 1;
        j.m_dLayerDepth[i] = 1.5 * (i + 1);
    }
    j.m_dLayerBottom = 7.25;
    j.m_dSteelLength = 8.2;
    j.m_nRegion = 3;
    j.m_nKasetsuCost = 55000;
    j.m_nMachineMoving = 1;
    j.m_nFilling = 1;
    j.m_dRodLength = 1.5;
    j.m_nExcavatorAccess = 0;
    j.m_nLinerThickness = 6;
    j.m_dHoursPerDay = 6.5;
    // The tail holds values other than 0 and 1, so a copy that reduced these bytes to flags would
    // be noticed.
    unsigned char flags[12] = {0, 1, 0, 1, 0, 1, 0, 9, 0xAB, 0xCD, 0xEF, 0x7F};
    std::copy(flags, flags + 12, j.m_bMaterial);
    j.m_bOtherMethod = 0;
    j.m_bCraneOnSite = 0;
    j.m_bLiftLimits = 1;
    j.m_byJointCount1 = 3;
    j.m_nJointType = 1;
    // A negative count shows that the sign survives the round trip.
    j.m_byJointCount2 = -2;
    j.m_nMachineSelect = 2;
    return j;
}

TEST(MoneyWork, ConditionsRoundTripEveryField) {
    CNVMoneyWork doc;
    const SekisanJouken in = Unusual();
    doc.SetSekisanJouken(in);
    SekisanJouken out = doc.GetSekisanJouken();
    EXPECT_EQ(out.m_nSekisanKind, in.m_nSekisanKind);
    EXPECT_EQ(out.m_strMemo, in.m_strMemo);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(out.m_nSoilKind[i], in.m_nSoilKind[i]);
        EXPECT_EQ(out.m_dLayerDepth[i], in.m_dLayerDepth[i]);
    }
    EXPECT_EQ(out.m_dLayerBottom, in.m_dLayerBottom);
    EXPECT_EQ(out.m_dSteelLength, in.m_dSteelLength);
    EXPECT_EQ(out.m_nRegion, in.m_nRegion);
    EXPECT_EQ(out.m_nKasetsuCost, in.m_nKasetsuCost);
    EXPECT_EQ(out.m_nMachineMoving, in.m_nMachineMoving);
    EXPECT_EQ(out.m_nFilling, in.m_nFilling);
    EXPECT_EQ(out.m_dRodLength, in.m_dRodLength);
    EXPECT_EQ(out.m_nExcavatorAccess, in.m_nExcavatorAccess);
    EXPECT_EQ(out.m_nLinerThickness, in.m_nLinerThickness);
    EXPECT_EQ(out.m_dHoursPerDay, in.m_dHoursPerDay);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(out.m_bMaterial[i], in.m_bMaterial[i]) << i;
    EXPECT_EQ(out.m_bOtherMethod, in.m_bOtherMethod);
    EXPECT_EQ(out.m_bCraneOnSite, in.m_bCraneOnSite);
    EXPECT_EQ(out.m_bLiftLimits, in.m_bLiftLimits);
    EXPECT_EQ(out.m_byJointCount1, in.m_byJointCount1);
    EXPECT_EQ(out.m_nJointType, in.m_nJointType);
    EXPECT_EQ(out.m_byJointCount2, in.m_byJointCount2);
    EXPECT_EQ(out.m_nMachineSelect, in.m_nMachineSelect);

    // The conditions reach every method that uses them.
    EXPECT_EQ(doc.m_Boring.GetLayerDepth(9), 15.0);
    // Soil kinds were filled as index + 1, so index 4 must hold 5.
    EXPECT_EQ(doc.m_Sinso.GetSoilKind(4), 5);
    EXPECT_EQ(doc.m_BH.m_dLayerBottom, 7.25);
    EXPECT_EQ(doc.m_BH.m_dSteelLength, 8.2);
    EXPECT_EQ(doc.m_MDown.m_nFilling, 1);
    EXPECT_EQ(doc.m_Boring.m_dRodLength, 1.5);
    EXPECT_EQ(doc.m_Down.m_nJointType, 1);
    EXPECT_EQ(doc.m_Sinso.m_bLiftLimits, 1);
    EXPECT_EQ(doc.m_BH.m_bMaterial[5], 1);
    // The record has 9 in this byte and gives it back, yet the method keeps 0: the byte is not
    // passed on as a material option.
    EXPECT_EQ(doc.m_BH.m_bMaterial[7], 0);
}

// Gives every member of a record, element by element, a value of its type
// that a fresh record does not hold and no other member holds.
struct UnusualValues {
    // One counter serves all the overloads, so two members of the same type cannot receive the
    // same value while the byte types stay within range.
    int k = 0;
    // VisitJouken calls this with a reference to the member itself, so the record is changed in
    // place. The name is not needed here.
    template <class T>
    void operator()(const char*, T& member) {
        Set(member);
    }
    void Set(int& v) { v = 1000 + ++k; }
    void Set(double& v) { v = 0.25 + ++k; }
    // Starts at -3 for k = 1 and reaches -128 at k = 126; a longer field list would leave the
    // range of the type.
    void Set(signed char& v) { v = static_cast<signed char>(-2 - ++k); }
    // Runs from 0x81 up to 0xFF at k = 127. At 128 it would wrap to 0, a value a fresh record may
    // well hold.
    void Set(unsigned char& v) { v = static_cast<unsigned char>(0x80 + ++k); }
    void Set(std::string& v) { v = "法面 No." + std::to_string(++k); }
    // Goes through the elements one at a time, so every element draws its own number from the
    // counter.
    template <class T, std::size_t N>
    void Set(T (&a)[N]) {
        for (T& e : a) Set(e);
    }
};

// The members of a record as (name, value text), arrays element by element.
struct FlatFields {
    // Kept in visiting order, which lets two flattened records be compared index by index.
    std::vector<std::pair<std::string, std::string>> fields;
    template <class T>
    void operator()(const char* name, const T& member) {
        Add(name, member);
    }
    template <class T>
    void Add(const std::string& name, const T& v) {
        std::ostringstream text;
        // 17 significant digits keep two different doubles from printing as the same text.
        text.precision(17);
        // A one-byte member would print as a character, so it is widened to int first. The test
        // has to be constexpr because int(v) does not compile for a std::string.
        if constexpr (sizeof(T) == 1)
            text << int(v);
        else
            text << v;
        fields.emplace_back(name, text.str());
    }
    // Chosen over the plain overload for arrays, as it is the more specialised one. It produces
    // names such as "m_bMaterial[7]", the form the host-byte check below compares with.
    template <class T, std::size_t N>
    void Add(const std::string& name, const T (&a)[N]) {
        for (std::size_t i = 0; i < N; ++i) Add(name + "[" + std::to_string(i) + "]", a[i]);
    }
};

std::vector<std::pair<std::string, std::string>> Flat(const SekisanJouken& j) {
    FlatFields flat;
    VisitJouken(flat, j);
    return flat.fields;
}

// Every field of the field list goes into the methods and comes back from
// them: with the document's stored copy cleared, a field that
// SetSekisanJouken or GetSekisanJouken does not map comes back as a fresh
// record's. Only the host's bytes after the material options live in the
// stored copy alone.
TEST(MoneyWork, EveryConditionsFieldArrivesThroughTheMethods) {
    SekisanJouken in;
    UnusualValues unusual;
    VisitJouken(unusual, in);
    CNVMoneyWork doc;
    doc.SetSekisanJouken(in);
    // From here on, whatever comes back can only have been held by the methods.
    doc.m_Jouken = SekisanJouken{};
    const auto sent = Flat(in), back = Flat(doc.GetSekisanJouken()), fresh = Flat(SekisanJouken{});
    // The loop indexes both lists with the same i, so a difference in length has to stop the test
    // here.
    ASSERT_EQ(back.size(), sent.size());
    auto hostByte = [](const std::string& name) {
        for (int i = kMaterialOptionCount; i < int(std::size(SekisanJouken{}.m_bMaterial)); ++i)
            if (name == "m_bMaterial[" + std::to_string(i) + "]") return true;
        return false;
    };
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const std::string& name = sent[i].first;
        // Guards the test itself: if the sent value equalled the default, a lost field would look
        // as if it had arrived.
        ASSERT_NE(sent[i].second, fresh[i].second) << name << " has no unusual value";
        if (hostByte(name))
            EXPECT_EQ(back[i].second, fresh[i].second) << name << " is the host's, kept in the stored copy alone";
        else
            EXPECT_EQ(back[i].second, sent[i].second)
                << name << " did not arrive: map it in SetSekisanJouken and GetSekisanJouken";
    }
}

TEST(MoneyWork, ResetWorkDefaults) {
    CNVMoneyWork doc;
    // Each member gets a value other than its expected default first, so the checks cannot pass
    // without the reset.
    doc.m_nSekisanKind = 0;
    doc.m_nSortMode = 3;
    doc.SetMemo("x");
    doc.m_bOtherMethod = 0;
    doc.ResetWork();
    EXPECT_EQ(doc.m_nSekisanKind, 8);
    EXPECT_EQ(doc.m_nSortMode, 0);
    EXPECT_EQ(doc.GetMemo(), "");
    EXPECT_EQ(doc.m_bOtherMethod, 1);
}

// A host: owns its piles, hands their pointers over.
struct Host {
    // Holding the piles by unique_ptr keeps their addresses fixed when the vector grows; the array
    // below stores those raw pointers.
    std::vector<std::unique_ptr<CNVPileData>> piles;
    CNVPileDataArray array;
    CNVPileData* Add(double diameter, double length) {
        piles.push_back(std::make_unique<CNVPileData>());
        CNVPileData* p = piles.back().get();
        p->m_dOuterDiameter = diameter;
        p->m_dOuterThickness = 9.0;
        p->m_dLength = length;
        p->m_dHeadDepth = 0.0;
        p->m_dSpacing = 2.0;
        p->m_dGradeQty[0] = 1.0;
        array.push_back(p);
        return p;
    }
};

TEST(MoneyWork, TwinRowsComeAndGoWithoutTouchingHostPiles) {
    Host host;
    host.array.m_nPileKind = 0;
    // Same section, different lengths: not twins of each other.
    CNVPileData* a = host.Add(508.0, 18.0);
    CNVPileData* b = host.Add(508.0, 24.0);
    CNVPileData* c = host.Add(609.6, 20.0);
    CNVMoneyWork doc;
    // Kind 0 is the simple estimate, whose method object is m_Kani.
    doc.m_nSekisanKind = 0;
    doc.SetPileArray(host.array);

    doc.CalculateAll();  // both pipe materials on: every pile twinned
    // Three host piles plus three twins. A twin sits directly after its pile, so host pointers are
    // at rows 0, 2 and 4, and row 3 repeats the length of b.
    ASSERT_EQ(doc.m_PileArray.GetSize(), 6);
    EXPECT_EQ(doc.m_PileArray[0], a);
    EXPECT_EQ(doc.m_PileArray[2], b);
    EXPECT_EQ(doc.m_PileArray[4], c);
    EXPECT_TRUE(doc.IsTwinRow(1));
    EXPECT_FALSE(doc.IsTwinRow(2));
    EXPECT_EQ(doc.m_PileArray[3]->m_dLength, 24.0);
    EXPECT_EQ(doc.m_BreakdownArray.GetSize(), 6);
    EXPECT_EQ(doc.m_Kani.m_bMaterial[0], 1);
    EXPECT_EQ(doc.m_Kani.m_bMaterial[4], 1);

    doc.CalculateAll();  // already twinned: nothing added
    EXPECT_EQ(doc.m_PileArray.GetSize(), 6);

    // With the second pipe material off, the next run takes the twin rows out again and the host's
    // pointers close up in their old order.
    doc.SetMaterialOption(4, 0);
    doc.CalculateAll();
    ASSERT_EQ(doc.m_PileArray.GetSize(), 3);
    EXPECT_EQ(doc.m_PileArray[0], a);
    EXPECT_EQ(doc.m_PileArray[1], b);
    EXPECT_EQ(doc.m_PileArray[2], c);

    // Twin mode off from the start: the two host piles that look alike stay.
    doc.CalculateAll();
    EXPECT_EQ(doc.m_PileArray.GetSize(), 3);
    EXPECT_EQ(doc.m_OrderArray.GetSize(), 3);
}

// Both material options keep the document's defaults, yet the two piles stay two rows; with pile
// kind 0 they would become four.
TEST(MoneyWork, NoTwinRowsForHSectionOrConcretePiles) {
    for (int kind : {1, 4}) {
        Host host;
        host.array.m_nPileKind = kind;
        host.Add(508.0, 18.0);
        host.Add(508.0, 20.0);
        CNVMoneyWork doc;
        doc.m_nSekisanKind = 0;
        doc.SetPileArray(host.array);
        doc.CalculateAll();
        EXPECT_EQ(doc.m_PileArray.GetSize(), 2) << kind;
    }
}

TEST(MoneyWork, DestroyingTheDocumentLeavesHostPilesAlone) {
    Host host;
    CNVPileData* pile = host.Add(508.0, 18.0);
    pile->m_dHeadDepth = 0.5;
    pile->m_dUnitMassOuter = 110.8;
    pile->m_dVolumeOuter = 0.02;
    {
        // The inner scope destroys the document first, so the checks after it read a pile that has
        // outlived it.
        CNVMoneyWork doc;
        doc.m_nSekisanKind = 0;
        // A single layer down to 30 m covers the whole 18.5 m of drilling.
        doc.m_Kani.SetLayerDepth(0, 30.0);
        doc.m_Kani.SetSoilKind(0, 1);
        doc.SetPileArray(host.array);
        doc.CalculateAll();
        EXPECT_EQ(doc.m_PileArray.GetSize(), 2);
    }
    // Computed values written back into the host's own object: drilled from
    // the surface to the foot, 0.5 + 18 m; 110.8 kg/m and 0.02 m3/m over 18 m.
    EXPECT_DOUBLE_EQ(pile->m_dDrillLength, 18.5);
    EXPECT_DOUBLE_EQ(pile->m_dMassOuter, 110.8 * 0.001 * 18.0);
    EXPECT_DOUBLE_EQ(pile->m_dPileVolumeOuter, 0.02 * 18.0);
    pile->m_bPrint = 1;  // still a live object
}

// Sort fixture: costs per pile and per width set by hand.
void Fill(CNVMoneyWork& doc, const std::vector<std::pair<int, int>>& costs) {
    int n = static_cast<int>(costs.size());
    doc.m_BreakdownArray.SetSize(n);
    doc.m_OrderArray.SetSize(n);
    for (int i = 0; i < n; ++i) {
        auto bd = std::make_unique<CNVCostBreakdown>();
        bd->m_nCostPerPile = costs[static_cast<size_t>(i)].first;
        bd->m_nCostPerWidth = costs[static_cast<size_t>(i)].second;
        doc.m_BreakdownArray.SetAt(i, std::move(bd));
        auto order = std::make_unique<CNVPileOrder>();
        // Every sort column starts as the identity, with pile i in row i, and SortPiles then
        // permutes it.
        for (int& x : order->m_nIndex) x = i;
        doc.m_OrderArray.SetAt(i, std::move(order));
    }
    // Sorting waits until all costs are in place. Column k belongs to sort mode k + 1: 0 and 1 are
    // cost per pile rising and falling, 2 and 3 the same for cost per width.
    for (int k = 0; k < 4; ++k) doc.SortPiles(k);
}

TEST(MoneyWork, SortOrdersPutUnpricedLastAndKeepTies) {
    CNVMoneyWork doc;
    // pile: 0 cheap, 1 unpriced, 2 tie with 3, 4 dearest
    Fill(doc, {{1000, 900}, {-1, -1}, {3000, 500}, {3000, 500}, {5000, 100}});
    // GetSortedIndex looks at the current mode, so the mode is switched before the five rows are
    // read.
    auto column = [&doc](int mode) {
        std::vector<int> v;
        doc.m_nSortMode = mode;
        for (int r = 0; r < 5; ++r) v.push_back(doc.GetSortedIndex(r));
        return v;
    };
    EXPECT_EQ(column(0), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(column(1), (std::vector<int>{0, 2, 3, 4, 1}));
    EXPECT_EQ(column(2), (std::vector<int>{4, 2, 3, 0, 1}));
    EXPECT_EQ(column(3), (std::vector<int>{4, 2, 3, 0, 1}));
    EXPECT_EQ(column(4), (std::vector<int>{0, 2, 3, 4, 1}));

    // Falling cost per pile puts pile 4 with 5000 in row 0. Rows outside 0 to 4 give nullptr, and
    // so does a line index in a breakdown without lines.
    doc.m_nSortMode = 2;
    EXPECT_EQ(doc.GetSortedBreakdown(0)->m_nCostPerPile, 5000);
    EXPECT_EQ(doc.GetSortedBreakdown(5), nullptr);
    EXPECT_EQ(doc.GetSortedBreakdown(-1), nullptr);
    EXPECT_EQ(doc.GetSortedBreakdownLine(0, 0), nullptr);
}

TEST(MoneyWork, SortOrdersEqualNeighbourTranspositionOnManyTies) {
    std::vector<std::pair<int, int>> costs;
    // A fixed seed and unsigned arithmetic, which wraps in a defined way, give the same 60 rows on
    // every run.
    unsigned seed = 7;
    for (int i = 0; i < 60; ++i) {
        seed = seed * 1103515245u + 12345u;
        int pick = static_cast<int>((seed >> 16) % 5);
        // Five possible pairs over 60 rows force many ties. Pick 0 gives (-1, 1500) and pick 4
        // gives (4000, -1), so a row can be unpriced in one column and priced in the other.
        costs.push_back({pick == 0 ? -1 : pick * 1000, pick == 4 ? -1 : (5 - pick) * 300});
    }
    CNVMoneyWork doc;
    Fill(doc, costs);
    for (int k = 0; k < 4; ++k) {
        // Odd-even transposition with one pass per row.
        std::vector<int> idx(costs.size());
        for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
        auto value = [&](int i) {
            double v = k < 2 ? costs[static_cast<size_t>(i)].first : costs[static_cast<size_t>(i)].second;
            // Rising orders replace -1 by a huge number to push it to the end; in falling orders
            // -1 is already the smallest. The number does not fit a 32-bit int, hence the double.
            return (k % 2 == 0 && v == -1) ? 99999999999.0 : v;
        };
        const int n = static_cast<int>(idx.size());
        // As many passes as rows are enough to sort any starting order by neighbour swaps.
        for (int pass = 0; pass < n; ++pass)
            for (int j = pass % 2; j < n - 1; j += 2) {
                double l = value(idx[static_cast<size_t>(j)]), r = value(idx[static_cast<size_t>(j) + 1]);
                // The strict comparison never swaps equal neighbours, so ties stay in pile order.
                if (k % 2 == 0 ? l > r : l < r) std::swap(idx[static_cast<size_t>(j)], idx[static_cast<size_t>(j) + 1]);
            }
        doc.m_nSortMode = k + 1;
        for (int r = 0; r < n; ++r) EXPECT_EQ(doc.GetSortedIndex(r), idx[static_cast<size_t>(r)]) << k << " " << r;
    }
}

// Which method a pile goes to, by the title of its breakdown.
std::string TitleFor(int kind, int pileKind, double size, int otherMethod) {
    Host host;
    host.array.m_nPileKind = pileKind;
    host.Add(size, 10.0);
    CNVMoneyWork doc;
    doc.m_nSekisanKind = kind;
    doc.m_bOtherMethod = otherMethod;
    doc.SetPileArray(host.array);
    // Without the second pipe material there is no twin row, and breakdown 0 is the only one to
    // look at.
    doc.SetMaterialOption(4, 0);
    doc.CalculateAll();
    return doc.m_BreakdownArray.GetAtOrNull(0)->m_strTitle;
}

// With the other method allowed, kind 8 leaves boring for BH above 510 and up to 1450, kind 9
// leaves down for mdown above 580 and up to 900, and kind 10 leaves sinso for BH below 1200. A
// size of -1.0 fails the lower limits of kinds 8 and 9 but passes the upper limit of kind 10. Kind
// 5 has no method, so its title stays empty.
TEST(MoneyWork, MethodChoiceByKindAndEffectiveSize) {
    const std::string boring = CNVMoneyWork::GetBoringTitle(), bh = CNVMoneyWork::GetBHTitle(),
                      down = CNVMoneyWork::GetDownTitle(), mdown = CNVMoneyWork::GetMDownTitle(),
                      sinso = CNVMoneyWork::GetSinsoTitle();
    struct Case {
        int kind, pileKind;
        double size;
        int other;
        std::string title;
    } cases[] = {
        {8, 0, 510.0, 1, boring},
        {8, 0, 510.1, 1, bh},
        {8, 0, 1450.0, 1, bh},
        {8, 0, 1450.1, 1, boring},
        {8, 0, 800.0, 0, boring},
        {8, 0, -1.0, 1, boring},
        {9, 0, 580.0, 1, down},
        {9, 0, 580.1, 1, mdown},
        {9, 0, 900.0, 1, mdown},
        {9, 0, 900.1, 1, down},
        {9, 0, 700.0, 0, down},
        {9, 0, -1.0, 1, down},
        {10, 4, 1199.9, 1, bh},
        {10, 4, 1200.0, 1, sinso},
        {10, 4, -1.0, 1, bh},
        {10, 4, 800.0, 0, sinso},
        {0, 0, 508.0, 1, CNVMoneyWork::GetKaniTitle()},
        {5, 0, 508.0, 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TitleFor(c.kind, c.pileKind, c.size, c.other), c.title) << c.kind << " " << c.size;
}

TEST(MoneyWork, OtherKindLeavesEveryRowUnpricedAndLast) {
    Host host;
    host.Add(508.0, 10.0);
    host.Add(508.0, 12.0);
    CNVMoneyWork doc;
    doc.m_nSekisanKind = 3;
    doc.SetPileArray(host.array);
    // Keeps the row count at the host's two piles.
    doc.SetMaterialOption(4, 0);
    doc.CalculateAll();
    ASSERT_EQ(doc.m_BreakdownArray.GetSize(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(doc.m_BreakdownArray.GetAtOrNull(i)->GetSize(), 0);
        EXPECT_EQ(doc.m_BreakdownArray.GetAtOrNull(i)->m_nCostPerPile, -1);
    }
}

TEST(MoneyWork, FillingForcedToMortarForHSectionKinds) {
    for (int kind : {1, 2, 3}) {
        CNVMoneyWork doc;
        doc.m_PileArray.m_nPileKind = kind;
        // The adjustment overrides a value set before it, so the filling goes in first. Pile kinds
        // 1 and 2 fall back to 0, while kind 3 keeps the 1.
        doc.SetFillingMaterial(1);
        doc.AdjustConditionsForPileKind();
        EXPECT_EQ(doc.m_BH.m_nFilling, kind == 3 ? 1 : 0);
        EXPECT_EQ(doc.m_Down.m_nFilling, kind == 3 ? 1 : 0);
    }
}

// The layer table ends at 12 m; the record carries 99. Each kind computes
// the layer bottom of the methods it can use and leaves the others, the
// simple estimate's (the one handed back) included, as the record gave them.
TEST(MoneyWork, LayerBottomComputedForTheMethodsOfTheKindOnly) {
    // The field back is the value GetSekisanJouken returns; the others are the layer bottoms found
    // in the single methods. For kind 8, just boring and bh change to 12.
    struct Case {
        int kind;
        double back, kani, boring, down, mdown, sinso, bh;
    } cases[] = {
        {0, 12.0, 12.0, 99.0, 99.0, 99.0, 99.0, 99.0}, {8, 99.0, 99.0, 12.0, 99.0, 99.0, 99.0, 12.0},
        {9, 99.0, 99.0, 99.0, 12.0, 12.0, 99.0, 99.0}, {10, 99.0, 99.0, 99.0, 99.0, 99.0, 12.0, 12.0},
        {5, 99.0, 99.0, 99.0, 99.0, 99.0, 99.0, 99.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CNVMoneyWork doc;
        SekisanJouken j;
        j.m_nSekisanKind = c.kind;
        j.m_dLayerDepth[0] = 5.0;
        j.m_nSoilKind[0] = 1;
        j.m_dLayerDepth[1] = 12.0;
        j.m_nSoilKind[1] = 2;
        // Deliberately at odds with the layer table, so 12 means computed and 99 means left as
        // given.
        j.m_dLayerBottom = 99.0;
        doc.SetSekisanJouken(j);
        // No piles were handed over: the layer bottoms are worked out even for an empty pile
        // array.
        doc.CalculateAll();
        EXPECT_EQ(doc.GetSekisanJouken().m_dLayerBottom, c.back);
        EXPECT_EQ(doc.m_Kani.m_dLayerBottom, c.kani);
        EXPECT_EQ(doc.m_Boring.m_dLayerBottom, c.boring);
        EXPECT_EQ(doc.m_Down.m_dLayerBottom, c.down);
        EXPECT_EQ(doc.m_MDown.m_dLayerBottom, c.mdown);
        EXPECT_EQ(doc.m_Sinso.m_dLayerBottom, c.sinso);
        EXPECT_EQ(doc.m_BH.m_dLayerBottom, c.bh);
    }
}

}  // namespace
