// Row rules shared by the detail sheets of the deep-foundation and BH
// estimates: table markers into the sheet's markers, amounts in whole yen and
// the base of a percentage sundries row.
#pragma once

#include <string>

#include "engine/breakdown.h"

namespace sheet_rows {

// Machine item 0-39 of the machine table; noPrice when the table has no
// price.
int MachinePrice(int item, int noPrice);
// Adds the labour row of MakeLabourLine (a missing wage is no price).
void AddLabourRow(CNVUtiwake& sheet, int entry, double quantity);

// A table price: the sheet's no-price marker when it is the table's no-data
// value, else the price.
int Price(const CNVUtiwake& sheet, int tablePrice, int tableNoData);
// A table quantity rounded to step: the sheet's no-quantity marker when it is
// the table's no-value (or not a finite number).
double Quantity(const CNVUtiwake& sheet, double tableValue, double tableNoValue, double step);
// RoundDown(quantity x price) in yen; the no-price marker when either is
// missing or the amount does not fit.
int Amount(const CNVUtiwake& sheet, int price, double quantity);
// Adds a row with its amount and advances the row count.
void AddRow(CNVUtiwake& sheet, int flag, const std::string& name, const std::string& spec, const std::string& unit,
            int price, double quantity, const std::string& remark);
// The sum of the amounts of the rows flagged 1; the no-price marker when one
// of them has no amount.
int SundriesBase(const CNVUtiwake& sheet);
// RoundDown(base x rate / perUnit) in yen (perUnit 100 for a rate in
// percent); the no-price marker when the base or the rate is missing or the
// amount does not fit.
int SundriesAmount(const CNVUtiwake& sheet, int base, double rate, double perUnit = 1.0);

// Adds the sundries row "諸雑費" (quantity 1.0 "式", no unit price): its
// amount is rate / perUnit of the rows flagged 1.
void AddSundriesRow(CNVUtiwake& sheet, double rate, double perUnit, const std::string& remark);

}  // namespace sheet_rows
