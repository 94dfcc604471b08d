/*
 * Turns table values into rows of a detail sheet. A table's missing-value marker is first
 * exchanged for the sheet's own, Amount then multiplies price by quantity, and the row enters
 * through SetLine, whose success alone advances m_nRows. The sundries row is worked out from the
 * rows already entered, so it has to be added after them.
 */
#include "engine/sheet_rows.h"

#include <cmath>

#include "engine/line_rules.h"
#include "data/tanka_kikaison14.h"
#include "engine/table_scope.h"
#include "platform/core/rounding.h"

namespace sheet_rows {

int MachinePrice(int item, int noPrice) {
    ReadTable<CNVTankaKikaiSon14> table;
    int price = table->GetPrice(item);
    return price == table->m_nNoData ? noPrice : price;
}

void AddLabourRow(CNVUtiwake& sheet, int entry, double quantity) {
    const CNVUtiwakeItem row = MakeLabourLine(entry, quantity, MissingWage::kNoPrice, sheet.m_nNoPrice,
                                              [&sheet](int wage, double q) { return Amount(sheet, wage, q); });
    if (sheet.SetLine(row.m_nFlag, row.m_strName, row.m_strSpec, row.m_strUnit, row.m_nUnitPrice, row.m_dQuantity,
                      row.m_nAmount, row.m_strRemark))
        ++sheet.m_nRows;
}

int Price(const CNVUtiwake& sheet, int tablePrice, int tableNoData) {
    return tablePrice == tableNoData ? sheet.m_nNoPrice : tablePrice;
}

double Quantity(const CNVUtiwake& sheet, double tableValue, double tableNoValue, double step) {
    // The marker is tested before rounding, because a rounded marker might no longer compare
    // equal.
    if (tableValue == tableNoValue || !std::isfinite(tableValue)) return sheet.m_dNoQuantity;
    return f8_45(tableValue, step);
}

int Amount(const CNVUtiwake& sheet, int price, double quantity) {
    return LineAmount(price, quantity, sheet.m_nNoPrice, sheet.m_dNoQuantity);
}

void AddRow(CNVUtiwake& sheet, int flag, const std::string& name, const std::string& spec, const std::string& unit,
            int price, double quantity, const std::string& remark) {
    if (sheet.SetLine(flag, name, spec, unit, price, quantity, Amount(sheet, price, quantity), remark)) ++sheet.m_nRows;
}

int SundriesBase(const CNVUtiwake& sheet) {
    // Summed in long long so that adding up int amounts cannot overflow before IntOr narrows the
    // total.
    long long sum = 0;
    for (int i = 0; i < sheet.m_nRows && i < CNVUtiwakeList::kMaxRows; ++i) {
        const CNVUtiwakeItem& row = sheet.m_List.m_Items[i];
        if (row.m_nFlag != 1) continue;
        // One unpriced row leaves the whole base unknown, rather than giving a base that is too
        // low.
        if (row.m_nAmount == sheet.m_nNoPrice) return sheet.m_nNoPrice;
        sum += row.m_nAmount;
    }
    return IntOr(sum, sheet.m_nNoPrice);
}

int SundriesAmount(const CNVUtiwake& sheet, int base, double rate, double perUnit) {
    if (base == sheet.m_nNoPrice || rate == sheet.m_dNoQuantity) return sheet.m_nNoPrice;
    // A base of 123,456 at rate 5 with perUnit 100 gives 6,172.8, cut to 6,172 yen.
    return IntOr(RoundDown(static_cast<double>(base) * (rate / perUnit), 1.0), sheet.m_nNoPrice);
}

void AddSundriesRow(CNVUtiwake& sheet, double rate, double perUnit, const std::string& remark) {
    int amount = SundriesAmount(sheet, SundriesBase(sheet), rate, perUnit);
    // The amount is passed in directly, since Amount would answer no price for a row without a
    // unit price. Flag 0 keeps this row out of the sundries base.
    if (sheet.SetLine(0, "諸雑費", "", "式", sheet.m_nNoPrice, 1.0, amount, remark)) ++sheet.m_nRows;
}

}  // namespace sheet_rows
