/*
 * Gives labour lines and priced lines one common rule for amounts and missing wages, with the
 * caller supplying the no-price marker.
 */
#include "engine/line_rules.h"

#include "data/tanka_jinken14.h"
#include "engine/table_scope.h"
#include "platform/core/rounding.h"

int LineAmount(int unitPrice, double quantity, int noPrice, double noQuantity) {
    if (unitPrice == noPrice || quantity == noQuantity) return noPrice;
    // 2.35 × 1,001 is 2,352.35 and becomes 2,352.
    return IntOr(RoundDown(quantity * static_cast<double>(unitPrice), 1.0), noPrice);
}

int LabourWage(int item, MissingWage missing, int noPrice) {
    ReadTable<CNVTankaJinken14> table;
    int wage = table->GetPrice(item);
    switch (missing) {
    case MissingWage::kZero: return wage < 0 ? 0 : wage;
    case MissingWage::kNoPrice: break;
    }
    return wage == table->m_nNoData ? noPrice : wage;
}

CNVUtiwakeItem MakeLabourLine(int item, double quantity, MissingWage missing, int noPrice,
                              const std::function<int(int wage, double quantity)>& amount) {
    CNVUtiwakeItem line;
    line.m_nFlag = 1;
    line.m_strName = CNVTankaJinken14::ItemName(item);
    line.m_strUnit = "人";
    line.m_nUnitPrice = LabourWage(item, missing, noPrice);
    line.m_dQuantity = quantity;
    // The callback gets the wage after LabourWage has mapped it, so it sees the caller's marker
    // and not the table's.
    line.m_nAmount = amount(line.m_nUnitPrice, quantity);
    return line;
}
