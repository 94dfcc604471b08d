/*
 * Runs the cost estimate for a list of piles and keeps the results by row. Conditions are spread
 * over the method objects, the pile pointers are taken from the host, and CalculateAll then loads
 * each pile into the method that suits its size. Breakdowns, pile information and display orders
 * lie in three arrays with the same row numbers, and the sorted getters reach the breakdowns
 * through the order records. The method objects are reused from pile to pile, so their results are
 * copied out before the next pile is loaded.
 */
#include "engine/money_work.h"

#include <algorithm>

#include "engine/price_lookup.h"
#include "engine/table_scope.h"

CNVMoneyWork::CNVMoneyWork() { ResetWork(); }

CNVMoneyWork::~CNVMoneyWork() {
    DeleteOrders();
    DeleteBreakdowns();
    DeletePiles();
    DeleteInfos();
}

std::vector<CNVSekisan*> CNVMoneyWork::AllMethods() { return {&m_Boring, &m_Kani, &m_Sinso, &m_Down, &m_MDown, &m_BH}; }

// m_Sinso is left out, so the steel length, region and material options set through this list do
// not reach it.
std::vector<CNVSekisanKoukan*> CNVMoneyWork::SteelMethods() { return {&m_Kani, &m_Boring, &m_Down, &m_MDown, &m_BH}; }

// Cutting the arrays to size 0 deletes their records. The piles and the conditions held by the
// method objects stay as they are.
void CNVMoneyWork::ResetWork() {
    m_BreakdownArray.SetSize(0);
    m_OrderArray.SetSize(0);
    m_InfoArray.SetSize(0);
    m_nSekisanKind = kSekisanBoring;
    m_nSortMode = kSortHostOrder;
    m_strMemo.clear();
    m_bOtherMethod = 1;
}

void CNVMoneyWork::SetSekisanJouken(const SekisanJouken& j) {
    // The whole structure is kept as well as spread, because GetSekisanJouken later refreshes this
    // copy and hands it back.
    m_Jouken = j;
    for (int i = 0; i < 10; ++i) {
        for (CNVSekisan* m : AllMethods()) m->SetLayerDepth(i, j.m_dLayerDepth[i]);
        for (CNVSekisan* m : AllMethods()) m->SetSoilKind(i, j.m_nSoilKind[i]);
    }
    for (CNVSekisan* m : AllMethods()) m->m_dLayerBottom = j.m_dLayerBottom;
    m_nSekisanKind = j.m_nSekisanKind;
    SetMemo(j.m_strMemo);
    for (CNVSekisanKoukan* m : SteelMethods()) {
        m->m_dSteelLength = j.m_dSteelLength;
        m->m_nRegion = j.m_nRegion;
    }
    m_Kani.m_nKasetsuCost = j.m_nKasetsuCost;
    SetMachineMoving(j.m_nMachineMoving);
    SetFillingMaterial(j.m_nFilling);
    SetRodLength(j.m_dRodLength);
    m_Sinso.m_nExcavatorAccess = j.m_nExcavatorAccess;
    m_Sinso.m_nLinerThickness = j.m_nLinerThickness;
    m_BH.m_dHoursPerDay = j.m_dHoursPerDay;
    for (int i = 0; i < kMaterialOptionCount; ++i) SetMaterialOption(static_cast<signed char>(i), j.m_bMaterial[i]);
    m_bOtherMethod = j.m_bOtherMethod;
    m_Down.m_nCraneOnSite = j.m_bCraneOnSite;
    SetLiftLengthLimits(static_cast<unsigned char>(j.m_bLiftLimits));
    m_BH.m_byJointCount1 = j.m_byJointCount1;
    m_BH.m_byJointCount2 = j.m_byJointCount2;
    m_BH.m_nMachineSelect = j.m_nMachineSelect;
    SetJointType(j.m_nJointType);
}

// Reads each setting back from one method that holds it, for example the soil layers from m_Kani
// and the filling from m_Down. This works because the setters write the same value to every method
// of their group; a new setter must do so too. The filling may differ from the one set, since
// AdjustConditionsForPileKind can have changed it to 0.
SekisanJouken CNVMoneyWork::GetSekisanJouken() {
    SekisanJouken& j = m_Jouken;
    j.m_nSekisanKind = m_nSekisanKind;
    j.m_strMemo = m_strMemo;
    for (int i = 0; i < 10; ++i) {
        j.m_nSoilKind[i] = m_Kani.GetSoilKind(i);
        j.m_dLayerDepth[i] = m_Kani.GetLayerDepth(i);
    }
    j.m_dLayerBottom = m_Kani.m_dLayerBottom;
    j.m_dSteelLength = m_Kani.m_dSteelLength;
    j.m_nRegion = m_Kani.m_nRegion;
    j.m_nKasetsuCost = m_Kani.m_nKasetsuCost;
    j.m_nMachineMoving = m_Down.m_nMachineMoving;
    j.m_nFilling = m_Down.m_nFilling;
    j.m_dRodLength = m_Down.m_dRodLength;
    j.m_nExcavatorAccess = m_Sinso.m_nExcavatorAccess;
    j.m_nLinerThickness = m_Sinso.m_nLinerThickness;
    j.m_dHoursPerDay = m_BH.m_dHoursPerDay;
    for (int i = 0; i < kMaterialOptionCount; ++i) j.m_bMaterial[i] = m_Kani.m_bMaterial[i];
    j.m_bOtherMethod = static_cast<signed char>(m_bOtherMethod & 0xFF);
    j.m_bCraneOnSite = static_cast<signed char>(m_Down.m_nCraneOnSite & 0xFF);
    j.m_bLiftLimits = static_cast<signed char>(m_Kani.m_bLiftLimits);
    j.m_byJointCount1 = m_BH.m_byJointCount1;
    j.m_nJointType = m_BH.m_nJointType;
    j.m_byJointCount2 = m_BH.m_byJointCount2;
    j.m_nMachineSelect = m_BH.m_nMachineSelect;
    return j;
}

void CNVMoneyWork::SetPileArray(const CNVPileDataArray& host) {
    // The twins have to go before the new piles come in. If m_Twins stayed filled, CalculateAll
    // would take the twin rows as present and make none for the new piles.
    RemoveTwinRows();
    m_PileArray.m_strGenbaName = host.m_strGenbaName;
    m_PileArray.m_strSokusenName = host.m_strSokusenName;
    m_PileArray.m_strBikou = host.m_strBikou;
    m_PileArray.m_nSpare = host.m_nSpare;
    m_PileArray.m_nPileKind = host.m_nPileKind;
    // Pointers are copied, not piles, so the computed values that CopyBackPileValues writes land
    // in the host's own records, which must outlive their use here.
    m_PileArray.assign(host.begin(), host.end());
}

void CNVMoneyWork::SetLiftLengthLimits(unsigned char flag) {
    for (CNVSekisan* m : AllMethods()) m->m_bLiftLimits = flag;
}

void CNVMoneyWork::SetMaterialOption(signed char index, unsigned char flag) {
    for (CNVSekisanKoukan* m : SteelMethods()) m->SetMaterialOption(index, flag);
}

// The four methods that drill with a boring machine, each with its own
// members of the same names.
template <class F>
void CNVMoneyWork::ForDrillingMethods(F f) {
    f(m_Boring);
    f(m_Down);
    f(m_MDown);
    f(m_BH);
}

void CNVMoneyWork::SetMachineMoving(int moving) {
    ForDrillingMethods([moving](auto& m) { m.m_nMachineMoving = moving; });
}

void CNVMoneyWork::SetRodLength(double length) {
    ForDrillingMethods([length](auto& m) { m.m_dRodLength = length; });
}

void CNVMoneyWork::SetFillingMaterial(int filling) {
    ForDrillingMethods([filling](auto& m) { m.m_nFilling = filling; });
}

void CNVMoneyWork::SetJointType(int type) {
    // m_Kani has a joint type but is not one of the drilling methods, so it is set separately.
    m_Kani.m_nJointType = type;
    ForDrillingMethods([type](auto& m) { m.m_nJointType = type; });
}

void CNVMoneyWork::AdjustConditionsForPileKind() {
    int kind = GetPileKind();
    // Overwrites the stored filling code in the four drilling methods; the former choice is not
    // kept for a later change of pile kind.
    if (kind == kPileHSection || kind == kPilePipeWithH) SetFillingMaterial(0);
}

bool CNVMoneyWork::IsTwinRow(int i) const {
    const CNVPileData* p = m_PileArray.GetAtOrNull(i);
    // Compares addresses, not contents, because a twin starts as an exact copy of the pile before
    // it.
    return p && std::any_of(m_Twins.begin(), m_Twins.end(), [p](const auto& t) { return t.get() == p; });
}

// Both pipe materials are estimated, and the piles are pipes.
bool CNVMoneyWork::TwinModeWanted() const {
    int kind = GetPileKind();
    bool pipes = IsPipePileKind(kind);
    return pipes && m_Kani.m_bMaterial[0] == 1 && m_Kani.m_bMaterial[4] == 1;
}

void CNVMoneyWork::MakeTwinRows() {
    // The step of 2 jumps over the twin just inserted: A, B becomes A, A', B and then A, A', B,
    // B'. Originals thus stand in even rows and twins in odd rows, which CalculateAll relies on
    // when it switches the material options.
    for (size_t i = 0; i < m_PileArray.size(); i += 2) {
        auto twin = std::make_unique<CNVPileData>(*m_PileArray[i]);
        m_PileArray.insert(m_PileArray.begin() + static_cast<std::ptrdiff_t>(i) + 1, twin.get());
        // Moving the owner does not move the record, so the pointer already in the pile array
        // stays valid.
        m_Twins.push_back(std::move(twin));
    }
}

void CNVMoneyWork::RemoveTwinRows() {
    if (m_Twins.empty()) return;
    // The array entries are removed before m_Twins is cleared, since clearing frees the records
    // and would leave dangling pointers in the rows.
    std::erase_if(m_PileArray, [this](const CNVPileData* p) {
        return std::any_of(m_Twins.begin(), m_Twins.end(), [p](const auto& t) { return t.get() == p; });
    });
    m_Twins.clear();
}

void CNVMoneyWork::DeletePiles() {
    RemoveTwinRows();
    m_PileArray.clear();
}

void CNVMoneyWork::DeleteBreakdowns() {
    m_BreakdownArray.DeleteAll();
    // Each method also holds the breakdown of the last pile it worked on, so those lines are
    // deleted along with the stored copies.
    for (CNVSekisan* m : AllMethods()) m->DeleteLines();
}

void CNVMoneyWork::DeleteOrders() { m_OrderArray.DeleteAll(); }

void CNVMoneyWork::DeleteInfos() { m_InfoArray.DeleteAll(); }

bool CNVMoneyWork::ConditionsPossible() {
    auto known = [](int code) { return code == 0 || code == 1; };
    bool possible = known(m_Kani.m_nJointType);
    // Each call keeps the earlier result in the condition, so one code other than 0 or 1 in any of
    // the methods makes the whole answer false.
    ForDrillingMethods([&](auto& m) { possible = possible && known(m.m_nFilling) && known(m.m_nJointType); });
    return possible;
}

void CNVMoneyWork::LoadPile(CNVSekisan& method, const CNVPileData& pile) {
    method.TakePile(pile, GetPileKind(), ConditionsPossible());
}

void CNVMoneyWork::TakeResults(const CNVSekisan& method, const std::string& title, CNVPileData* pile,
                               CNVCostBreakdown* bd) {
    CopyBackPileValues(pile, method.m_Pile);
    CopyBreakdown(bd, method.m_Breakdown);
    // The title is set after the copy, because copying the breakdown replaces the title too.
    bd->m_strTitle = title;
}

void CNVMoneyWork::RunBH(CNVPileData* pile, CNVCostBreakdown* bd, CNVPileInfo* info) {
    // The caller may have prepared another method to learn the pile's size, so m_BH has to load
    // the pile itself.
    LoadPile(m_BH, *pile);
    m_BH.Calculate();
    TakeResults(m_BH, GetBHTitle(), pile, bd);
    SetPileInfoFromBH(info);
}

void CNVMoneyWork::RunBoring(CNVPileData* pile, CNVCostBreakdown* bd, CNVPileInfo* info) {
    // Cleared first so that a time Calculate does not set appears as missing and not as the
    // previous pile's figure. The pile itself must already be loaded into m_Boring by the caller.
    m_Boring.m_dDaysDrilling = -1.0;
    m_Boring.m_dDaysSetup = -1.0;
    m_Boring.m_dDaysFilling = -1.0;
    m_Boring.m_dDaysJoint = -1.0;
    m_Boring.Calculate();
    info->m_dTime[1] = m_Boring.m_dDaysDrilling;
    info->m_dTime[0] = m_Boring.m_dDaysSetup;
    info->m_dTime[4] = m_Boring.m_dDaysFilling;
    info->m_dTime[6] = m_Boring.m_dDaysJoint;
    TakeResults(m_Boring, GetBoringTitle(), pile, bd);
}

// Rebuilds all results from the current piles and conditions. Old records go first, then the twin
// rows are settled, then the arrays are sized, and only then are the piles worked through.
// Pointers obtained earlier from the sorted getters are invalid after this call.
void CNVMoneyWork::CalculateAll() {
    // No table file changes during a calculation: each is read once.
    TableScope tables;
    DeleteOrders();
    DeleteBreakdowns();

    bool twin = TwinModeWanted();
    // Twins left from the previous run are used again; making them a second time would double the
    // rows once more.
    if (twin && m_Twins.empty()) MakeTwinRows();
    if (!twin) RemoveTwinRows();
    // Counted after the twin rows are settled: 3 piles give 6 rows in twin mode, and the result
    // arrays need a slot for each.
    const int n = m_PileArray.GetSize();

    m_BreakdownArray.SetSize(n);
    m_OrderArray.SetSize(n);
    DeleteInfos();
    m_InfoArray.SetSize(n);

    // The layer bottom of the methods the kind can use; the one handed back
    // (the simple estimate's) is computed under the simple kind only.
    switch (m_nSekisanKind) {
    case kSekisanKani: m_Kani.ComputeLayerBottom(); break;
    case kSekisanBoring:
        m_Boring.ComputeLayerBottom();
        m_BH.ComputeLayerBottom();
        break;
    case kSekisanSinso:
        m_Sinso.ComputeLayerBottom();
        m_BH.ComputeLayerBottom();
        break;
    case kSekisanDown:
        m_Down.ComputeLayerBottom();
        m_MDown.ComputeLayerBottom();
        break;
    default: break;
    }
    // Has to run before the loop, because LoadPile passes on the answer of ConditionsPossible,
    // which reads the filling codes changed here.
    AdjustConditionsForPileKind();

    for (int m = 0; m < n; ++m) {
        CNVPileData* pile = m_PileArray[static_cast<size_t>(m)];
        auto bd = std::make_unique<CNVCostBreakdown>();
        auto order = std::make_unique<CNVPileOrder>();
        auto info = std::make_unique<CNVPileInfo>();
        if (twin) {
            // Even rows without SCW-CF, odd rows without the SKK(SM) kinds.
            SetMaterialOption(0, m % 2 == 0 ? 1 : 0);
            SetMaterialOption(4, m % 2 == 0 ? 0 : 1);
        }
        // A row without a pile still gets its records, with costs of -1, so SortPiles finds an
        // order record in every row.
        if (pile) {
            switch (m_nSekisanKind) {
            case kSekisanKani:
                LoadPile(m_Kani, *pile);
                m_Kani.Calculate();
                TakeResults(m_Kani, GetKaniTitle(), pile, bd.get());
                break;
            case kSekisanBoring: {
                LoadPile(m_Boring, *pile);
                m_Boring.PrepareCalculation();
                double d = m_Boring.m_dEffectiveSize;
                // The lower bound is excluded and the upper one included: 510 stays with m_Boring,
                // while 510.1 and 1450 go to m_BH.
                if (m_bOtherMethod != 0 && d > 510.0 && d <= 1450.0)
                    RunBH(pile, bd.get(), info.get());
                else
                    RunBoring(pile, bd.get(), info.get());
                break;
            }
            case kSekisanDown: {
                LoadPile(m_Down, *pile);
                m_Down.PrepareCalculation();
                double d = m_Down.m_dEffectiveSize;
                // Here 580 stays with m_Down, while 580.1 and 900 go to m_MDown, which has to load
                // the pile anew.
                if (m_bOtherMethod != 0 && d > 580.0 && d <= 900.0) {
                    LoadPile(m_MDown, *pile);
                    m_MDown.Calculate();
                    TakeResults(m_MDown, GetMDownTitle(), pile, bd.get());
                } else {
                    m_Down.Calculate();
                    TakeResults(m_Down, GetDownTitle(), pile, bd.get());
                }
                break;
            }
            case kSekisanSinso: {
                LoadPile(m_Sinso, *pile);
                m_Sinso.PrepareCalculation();
                double d = m_Sinso.m_dEffectiveSize;
                // A size of exactly 1200 stays with m_Sinso; 1199 goes to m_BH unless the other
                // method is switched off.
                if (m_bOtherMethod == 0 || d >= 1200.0) {
                    m_Sinso.Calculate();
                    TakeResults(m_Sinso, GetSinsoTitle(), pile, bd.get());
                } else {
                    RunBH(pile, bd.get(), info.get());
                }
                break;
            }
            default: break;
            }
        }
        m_BreakdownArray.SetAt(m, std::move(bd));
        m_InfoArray.SetAt(m, std::move(info));
        // All four columns start in host order, which is the starting point SortPiles reads and
        // the order it keeps for equal costs.
        for (int& index : order->m_nIndex) index = m;
        m_OrderArray.SetAt(m, std::move(order));
    }

    // Sorting waits until every row has its costs. Each mode has its own column, so the four sorts
    // do not affect each other.
    for (int mode = kSortPileCostAscending; mode <= kSortWidthCostDescending; ++mode) SortPiles(SortOrderColumn(mode));

    // The loop leaves one of the two options off. Both are switched on again because
    // TwinModeWanted reads them, and the next run would otherwise drop the twin rows.
    if (twin) {
        SetMaterialOption(0, 1);
        SetMaterialOption(4, 1);
    }
}

// Copies only these computed values, so the remaining fields of the pile keep what the host
// entered.
void CNVMoneyWork::CopyBackPileValues(CNVPileData* pile, const CNVPileData& computed) {
    pile->m_dDrillLength = computed.m_dDrillLength;
    pile->m_dDrillDiameter = computed.m_dDrillDiameter;
    pile->m_dMassOuter = computed.m_dMassOuter;
    pile->m_dMassInner = computed.m_dMassInner;
    pile->m_dMassH = computed.m_dMassH;
    pile->m_dPileVolumeOuter = computed.m_dPileVolumeOuter;
    pile->m_dPileVolumeInner = computed.m_dPileVolumeInner;
    pile->m_dPileVolumeH = computed.m_dPileVolumeH;
}

void CNVMoneyWork::CopyBreakdown(CNVCostBreakdown* to, const CNVCostBreakdown& from) { *to = from; }

void CNVMoneyWork::SetPileInfoFromBH(CNVPileInfo* info) {
    info->m_nJointCount = m_BH.m_nJointCount;
    info->m_nMachineClass = m_BH.m_nMachineClass;
    info->m_dDays[0] = m_BH.m_dPileDays;
    info->m_dDays[1] = m_BH.m_dMortarVolume;
    info->m_dDays[2] = m_BH.m_dConcreteVolume;
    info->m_dDays[3] = m_BH.m_dStoneVolume;
    info->m_dTotalTime = m_BH.m_dTotalTime;
    info->m_dHoursPerDay = m_BH.m_dHoursPerDay;
    info->m_dSubTotal = m_BH.m_dSubTotal;
    // The target has 7 slots, so the source array must not be longer.
    std::copy(std::begin(m_BH.m_dTime), std::end(m_BH.m_dTime), info->m_dTime);
    info->m_dBlank = m_BH.m_dBlank;
}

void CNVMoneyWork::SortPiles(int k) {
    if (k < 0 || k > SortOrderColumn(kSortWidthCostDescending)) return;
    const int mode = kSortPileCostAscending + k;
    const bool ascending = mode == kSortPileCostAscending || mode == kSortWidthCostAscending;
    const bool perPile = mode == kSortPileCostAscending || mode == kSortPileCostDescending;
    const int n = m_OrderArray.GetSize();
    struct Entry {
        double value;
        int index;
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<size_t>(n));
    for (int row = 0; row < n; ++row) {
        const CNVPileOrder* order = m_OrderArray.GetAtOrNull(row);
        if (!order) return;
        const CNVCostBreakdown* bd = m_BreakdownArray.GetAtOrNull(order->m_nIndex[k]);
        double v = bd ? (perPile ? bd->m_nCostPerPile : bd->m_nCostPerWidth) : m_Kani.m_nNoPrice;
        if (ascending && v == m_Kani.m_nNoPrice) v = 99999999999.0;
        entries.push_back({v, order->m_nIndex[k]});
    }
    // A stable sort: equal values keep the host's order, as an odd-even
    // transposition of neighbours would leave them, in far fewer steps.
    std::stable_sort(entries.begin(), entries.end(), [ascending](const Entry& a, const Entry& b) {
        return ascending ? a.value < b.value : a.value > b.value;
    });
    // Written back only after all rows have been read, since the entries were taken from this same
    // column.
    for (int row = 0; row < n; ++row)
        m_OrderArray.GetAtOrNull(row)->m_nIndex[k] = entries[static_cast<size_t>(row)].index;
}

int CNVMoneyWork::GetSortedIndex(int row) const { return SortedIndexAmong(row, m_BreakdownArray.GetSize()); }

int CNVMoneyWork::SortedIndexAmong(int row, int count) const {
    // `count` limits both the row asked for and the index found, so a caller with fewer rows than
    // the last calculation gets -1 and not an index beyond its own data.
    if (row < 0 || row >= count) return -1;
    if (!IsSortedMode(m_nSortMode)) return row;
    const CNVPileOrder* order = m_OrderArray.GetAtOrNull(row);
    // The record is missing after DeleteOrders until the next calculation.
    if (!order) return -1;
    int index = order->m_nIndex[SortOrderColumn(m_nSortMode)];
    return index >= 0 && index < count ? index : -1;
}

CNVCostBreakdown* CNVMoneyWork::GetSortedBreakdown(int row) const {
    // An index of -1 needs no check here, because GetAtOrNull answers it with null.
    return m_BreakdownArray.GetAtOrNull(GetSortedIndex(row));
}

// The line still belongs to the stored breakdown, so the pointer may be used only until the
// breakdowns are deleted or calculated again.
CNVBreakdownLine* CNVMoneyWork::GetSortedBreakdownLine(int row, int line) const {
    const CNVCostBreakdown* bd = GetSortedBreakdown(row);
    return bd ? bd->GetAtOrNull(line) : nullptr;
}
