// The calculation document of one call of the module: the piles, the
// estimation conditions (spread over the document and its six method
// objects) and the results per pile row: cost breakdown, display-order
// record and working-time information.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/breakdown.h"
#include "engine/pile_data.h"
#include "engine/sekisan_bh.h"
#include "engine/sekisan_boring.h"
#include "engine/sekisan_down.h"
#include "engine/sekisan_kani.h"
#include "engine/sekisan_mdown.h"
#include "engine/sekisan_sinso.h"

class CNVHikakuDlg;

// The display orders of m_nSortMode: the host's order, or one of the four
// sorted orders, each a column of the rows' CNVPileOrder records.
inline constexpr int kSortHostOrder = 0;
inline constexpr int kSortPileCostAscending = 1;
inline constexpr int kSortPileCostDescending = 2;
inline constexpr int kSortWidthCostAscending = 3;  // cost per unit width
inline constexpr int kSortWidthCostDescending = 4;

// One of the five display orders.
constexpr bool IsSortMode(int mode) { return mode >= kSortHostOrder && mode <= kSortWidthCostDescending; }
// One of the four sorted orders.
constexpr bool IsSortedMode(int mode) { return mode >= kSortPileCostAscending && mode <= kSortWidthCostDescending; }
// The CNVPileOrder column of a sorted order.
constexpr int SortOrderColumn(int mode) { return mode - kSortPileCostAscending; }

class CNVMoneyWork {
public:
    CNVMoneyWork();
    virtual ~CNVMoneyWork();
    CNVMoneyWork(const CNVMoneyWork&) = delete;
    CNVMoneyWork& operator=(const CNVMoneyWork&) = delete;

    // Empties the result arrays and sets kind 8, display order 0, an empty
    // memo and the beyond-range switch on.
    void ResetWork();
    void SetSekisanJouken(const SekisanJouken& jouken);
    SekisanJouken GetSekisanJouken();
    // Takes the host's piles: the site texts, the pile kind and the host's
    // pile objects themselves (the document never deletes them).
    void SetPileArray(const CNVPileDataArray& host);

    // Conditions written into every method object that uses them.
    void SetLiftLengthLimits(unsigned char flag);
    void SetMaterialOption(signed char index, unsigned char flag);
    void SetMachineMoving(int moving);
    void SetRodLength(double length);
    void SetFillingMaterial(int filling);
    void SetJointType(int type);
    // Mortar filling for H-section piles and pipes with an H-section inside.
    void AdjustConditionsForPileKind();

    // Estimates every pile row with the method the conditions choose and
    // fills the four sort orders.
    void CalculateAll();
    void SetPileInfoFromBH(CNVPileInfo* info);
    // The computed values of a method's pile copy into the row's pile.
    void CopyBackPileValues(CNVPileData* pile, const CNVPileData& computed);
    void CopyBreakdown(CNVCostBreakdown* to, const CNVCostBreakdown& from);
    // Column k (0-3) of the order records: cost per pile ascending,
    // descending, cost per unit width ascending, descending; unpriced piles
    // last, ties in the host's order.
    void SortPiles(int order);

    // Removes and deletes the twin rows the document made and empties the
    // pile array; the host's piles are left to the host.
    void DeletePiles();
    // Delete every record of their array and leave its slots empty.
    void DeleteBreakdowns();
    void DeleteOrders();
    void DeleteInfos();

    std::string GetMemo() const { return m_strMemo; }
    std::string GetGenbaName() const { return m_PileArray.m_strGenbaName; }
    std::string GetSokusenName() const { return m_PileArray.m_strSokusenName; }
    std::string GetBikou() const { return m_PileArray.m_strBikou; }
    void SetMemo(const std::string& memo) { m_strMemo = memo; }
    int GetPileKind() const { return m_PileArray.m_nPileKind; }
    // True when row i of the pile array is a twin row that the document made.
    bool IsTwinRow(int i) const;

    // The breakdown shown in display row `row` under m_nSortMode; null when
    // there is none.
    CNVCostBreakdown* GetSortedBreakdown(int row) const;
    CNVBreakdownLine* GetSortedBreakdownLine(int row, int line) const;
    // The pile index shown in display row `row` under m_nSortMode, -1 none.
    int GetSortedIndex(int row) const;
    // The same among `count` records: the row itself in the host's order,
    // the row's order record entry in a sorted order; -1 none.
    int SortedIndexAmong(int row, int count) const;

    static std::string GetKaniTitle() { return "簡易積算"; }
    static std::string GetBoringTitle() { return "国土交通省 大口径ボーリングマシン工 H20(概算)"; }
    static std::string GetDownTitle() { return "国土交通省 ダウンザホールハンマ工 H20(概算)"; }
    static std::string GetBHTitle() { return "大口径ボーリング協会 BH工 H20(概算)"; }
    static std::string GetMDownTitle() { return "日本建設機械化協会 ダウンザホールハンマ工 H20(概算)"; }
    static std::string GetSinsoTitle() { return "国土交通省 深礎工 H20(概算)"; }

    CNVHikakuDlg* m_pHikakuDlg = nullptr;
    std::vector<std::string> m_arrPrintText;
    std::string m_strTankaFolder;
    CNVPileDataArray m_PileArray;
    CNVBreakdownArray m_BreakdownArray;
    CNVPileOrderArray m_OrderArray;
    CNVSekisanKani m_Kani;
    CNVSekisanBoring m_Boring;
    CNVSekisanDown m_Down;
    CNVSekisanBH m_BH;
    CNVSekisanMDown m_MDown;
    CNVSekisanSinso m_Sinso;
    CNVPileInfoArray m_InfoArray;
    SekisanJouken m_Jouken;
    int m_nSekisanKind = kSekisanBoring;
    int m_nSortMode = kSortHostOrder;
    std::string m_strMemo;
    int m_bOtherMethod = 1;

private:
    // The six method objects, and the five steel-pile ones.
    std::vector<CNVSekisan*> AllMethods();
    std::vector<CNVSekisanKoukan*> SteelMethods();
    template <class F>
    void ForDrillingMethods(F f);
    bool TwinModeWanted() const;
    void MakeTwinRows();
    void RemoveTwinRows();
    // Gives the method the pile to estimate, with what the method needs to
    // refuse impossible values (CNVSekisan::TakePile).
    void LoadPile(CNVSekisan& method, const CNVPileData& pile);
    // The filling and site-joint codes of the methods are ones the methods
    // know (0 or 1).
    bool ConditionsPossible();
    // Takes over the results of the method that ran.
    void TakeResults(const CNVSekisan& method, const std::string& title, CNVPileData* pile, CNVCostBreakdown* bd);
    void RunBH(CNVPileData* pile, CNVCostBreakdown* bd, CNVPileInfo* info);
    void RunBoring(CNVPileData* pile, CNVCostBreakdown* bd, CNVPileInfo* info);

    // The twin rows that the document inserted into m_PileArray.
    std::vector<std::unique_ptr<CNVPileData>> m_Twins;
};
