// The results of an estimate: the cost breakdown of a pile with its lines and
// their work-unit-price detail sheets, the display-order record and the
// working-time information of a pile, and the base of the sheet builders.
//
// No-value markers: -1 in an int (price, amount, cost, count), -1.0 in a
// double (quantity, length, time).
#pragma once

#include <memory>
#include <string>
#include <vector>

// One row of a table.
class CNVUtiwakeItem {
public:
    virtual ~CNVUtiwakeItem() = default;

    int m_nFlag = 0;  // 1 = part of the base of a percentage sundries line
    std::string m_strName;
    std::string m_strSpec;
    std::string m_strUnit;
    double m_dQuantity = -1.0;
    int m_nUnitPrice = -1;
    int m_nAmount = -1;
    std::string m_strRemark;
};

// A detail sheet of at most 20 rows, the total row included.
class CNVUtiwakeList {
public:
    static constexpr int kMaxRows = 20;

    virtual ~CNVUtiwakeList() = default;

    CNVUtiwakeItem m_Items[kMaxRows];
    int m_nTotal = -1;
    int m_nRowCount = 0;  // item rows before the total row
    std::string m_strCaption;
};

// One cost line and its detail sheet (row count 0 when it has none).
class CNVBreakdownLine : public CNVUtiwakeItem {
public:
    CNVUtiwakeList m_Detail;
};

// The cost lines of one pile under one method, in the order the method added
// them (the last line of a finished breakdown is its total line), with the
// totals, the steel price results and the method title. The breakdown owns
// its lines; a copy copies every line with its sheet.
class CNVCostBreakdown {
public:
    CNVCostBreakdown() = default;
    virtual ~CNVCostBreakdown() = default;
    CNVCostBreakdown(const CNVCostBreakdown& other) { *this = other; }
    CNVCostBreakdown& operator=(const CNVCostBreakdown& other);

    int GetSize() const { return static_cast<int>(m_Lines.size()); }
    CNVBreakdownLine* GetAt(int i) const { return m_Lines[static_cast<size_t>(i)].get(); }
    CNVBreakdownLine* GetAtOrNull(int i) const { return i >= 0 && i < GetSize() ? GetAt(i) : nullptr; }
    // Appends a line and takes it over.
    void Add(std::unique_ptr<CNVBreakdownLine> line) { m_Lines.push_back(std::move(line)); }
    // Deletes every line.
    void DeleteLines() { m_Lines.clear(); }
    // Back to a new breakdown: no lines, both costs and all results -1, texts empty.
    void Reset();

    int m_nCostPerPile = -1;                                 // yen, -1 when the pile is not priced
    int m_nCostPerWidth = -1;                                // yen per metre of pile row, -1 when not priced
    int m_nMaterialPrice[7] = {-1, -1, -1, -1, -1, -1, -1};  // steel price per tonne per material kind
    int m_nOuterResult[7] = {-1, -1, -1, -1, -1, -1, -1};    // price lookup result, outer pipe
    int m_nInnerResult[7] = {-1, -1, -1, -1, -1, -1, -1};    // the same, inner pipe
    std::string m_strOuterLabel;  // chosen outer material, or a method's out-of-range message
    std::string m_strInnerLabel;  // chosen inner material
    std::string m_strTitle;       // title of the method

private:
    std::vector<std::unique_ptr<CNVBreakdownLine>> m_Lines;
};

// Price lookup results kept per material kind, besides a price >= 0.
inline constexpr int kMaterialExcluded = -2;          // excluded by the material options
inline constexpr int kMaterialNotAllowed = -3;        // not allowed for the pile, or no class
inline constexpr int kMaterialAskMaker = -99999;      // price to be confirmed with the maker
inline constexpr int kMaterialStandardOnly = -99998;  // only the standard is listed

// The pile shown in one display row under sort modes 1-4 (cost per pile
// ascending, descending, cost per unit width ascending, descending).
class CNVPileOrder {
public:
    virtual ~CNVPileOrder() = default;
    int m_nIndex[4] = {};
};

// Working-time information of one pile for the information dialogs.
class CNVPileInfo {
public:
    virtual ~CNVPileInfo() = default;

    int m_nJointCount = -1;
    int m_nMachineClass = -1;                      // 0 22 kW, 1 30 kW
    double m_dDays[4] = {-1.0, -1.0, -1.0, -1.0};  // days per pile; mortar, concrete, stone volumes
    double m_dTotalTime = -1.0;                    // Tc (min)
    double m_dHoursPerDay = -1.0;
    double m_dSubTotal = -1.0;
    double m_dTime[7] = {-1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0};
    double m_dBlank = -1.0;  // shown as an empty cell
};

// Base of the detail-sheet builders: fills a sheet row by row and closes it
// with the total row "計".
class CNVUtiwake {
public:
    CNVUtiwake(int noPrice, double noQuantity) : m_nNoPrice(noPrice), m_dNoQuantity(noQuantity) {}
    virtual ~CNVUtiwake() = default;

    // Fills row m_nRows; the builder advances m_nRows after each row. FALSE,
    // and nothing changed, when the sheet has no room left for the row and
    // its total row.
    bool SetLine(int flag, const std::string& name, const std::string& spec, const std::string& unit, int unitPrice,
                 double quantity, int amount, const std::string& remark);
    // Closes the sheet with the total of its rows; a -1 amount makes the
    // total -1. The caption becomes "(" + m_strUnit + "当り)".
    void AddTotalLine(const std::string& unit, double quantity);

    CNVUtiwakeList m_List;
    int m_nRows = 0;
    std::string m_strUnit;
    int m_nNoPrice;
    double m_dNoQuantity;
};

// An array of owned records that the document keeps per pile row: a slot may
// be empty (null) between deleting the records and building new ones.
template <class T>
class CNVOwnedArray {
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    T* GetAtOrNull(int i) const { return i >= 0 && i < GetSize() ? m_items[static_cast<size_t>(i)].get() : nullptr; }
    // New slots are empty; slots cut off are deleted.
    void SetSize(int n) { m_items.resize(n > 0 ? static_cast<size_t>(n) : 0); }
    // Stores the record at slot i (0 to size - 1), deleting the one there.
    void SetAt(int i, std::unique_ptr<T> item) {
        if (i >= 0 && i < GetSize()) m_items[static_cast<size_t>(i)] = std::move(item);
    }
    // Deletes every record and leaves the slots empty; the size stays.
    void DeleteAll() {
        for (auto& p : m_items) p.reset();
    }

private:
    std::vector<std::unique_ptr<T>> m_items;
};

using CNVBreakdownArray = CNVOwnedArray<CNVCostBreakdown>;
using CNVPileOrderArray = CNVOwnedArray<CNVPileOrder>;
using CNVPileInfoArray = CNVOwnedArray<CNVPileInfo>;
