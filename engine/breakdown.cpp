/*
 * Copies cost breakdowns and fills cost sheets row by row up to a closing total.
 */
#include "engine/breakdown.h"

#include <algorithm>

#include "platform/core/rounding.h"

// The lines are held by unique_ptr, so each is cloned and the copies share nothing. The
// self-assignment check matters because clear() would otherwise destroy the source. A member added
// to the class must be copied here too.
CNVCostBreakdown& CNVCostBreakdown::operator=(const CNVCostBreakdown& other) {
    if (this == &other) return *this;
    m_Lines.clear();
    for (const auto& line : other.m_Lines) m_Lines.push_back(std::make_unique<CNVBreakdownLine>(*line));
    m_nCostPerPile = other.m_nCostPerPile;
    m_nCostPerWidth = other.m_nCostPerWidth;
    std::copy(std::begin(other.m_nMaterialPrice), std::end(other.m_nMaterialPrice), m_nMaterialPrice);
    std::copy(std::begin(other.m_nOuterResult), std::end(other.m_nOuterResult), m_nOuterResult);
    std::copy(std::begin(other.m_nInnerResult), std::end(other.m_nInnerResult), m_nInnerResult);
    m_strOuterLabel = other.m_strOuterLabel;
    m_strInnerLabel = other.m_strInnerLabel;
    m_strTitle = other.m_strTitle;
    return *this;
}

void CNVCostBreakdown::Reset() { *this = CNVCostBreakdown(); }

// Writes at m_nRows but does not advance it; that is left to the caller.
bool CNVUtiwake::SetLine(int flag, const std::string& name, const std::string& spec, const std::string& unit,
                         int unitPrice, double quantity, int amount, const std::string& remark) {
    // The last row of the sheet is kept for the total row.
    if (m_nRows < 0 || m_nRows >= CNVUtiwakeList::kMaxRows - 1) return false;
    CNVUtiwakeItem& row = m_List.m_Items[m_nRows];
    row.m_nFlag = flag;
    row.m_strName = name;
    row.m_strSpec = spec;
    row.m_strUnit = unit;
    row.m_nUnitPrice = unitPrice;
    row.m_dQuantity = quantity;
    row.m_nAmount = amount;
    row.m_strRemark = remark;
    return true;
}

// Sums the rows before m_nRows and puts the total behind them. Calling it twice without resetting
// m_nRows would count the first total as an ordinary row.
void CNVUtiwake::AddTotalLine(const std::string& unit, double quantity) {
    // Rows that were refused were never filled.
    int rows = std::clamp(m_nRows, 0, CNVUtiwakeList::kMaxRows - 1);
    if (rows == 0) {
        m_List.m_nTotal = m_nNoPrice;
        m_List.m_nRowCount = 0;
    } else {
        long long sum = 0;
        for (int i = 0; i < rows; ++i) {
            int amount = m_List.m_Items[i].m_nAmount;
            // One unpriced row makes the whole total unpriced: with -1 as the mark, 1200, -1 and
            // 300 give -1, not 1499.
            if (amount == m_nNoPrice) {
                sum = m_nNoPrice;
                break;
            }
            sum += amount;
        }
        int total = IntOr(sum, m_nNoPrice);
        CNVUtiwakeItem& row = m_List.m_Items[rows];
        row.m_nFlag = 0;
        row.m_strName = "計";
        row.m_strSpec.clear();
        row.m_strUnit = unit;
        row.m_nUnitPrice = m_nNoPrice;
        row.m_dQuantity = quantity;
        row.m_nAmount = total;
        row.m_strRemark.clear();
        m_List.m_nTotal = total;
        // The row count leaves out the total while m_nRows includes it: five rows give 5 and 6.
        m_List.m_nRowCount = rows;
        m_nRows = rows + 1;
    }
    m_List.m_strCaption = "(" + m_strUnit + "当り)";
}
