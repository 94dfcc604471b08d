// The rules that the cost lines of every method and the rows of every detail
// sheet share: the amount of a priced line and the labour line.
#pragma once

#include <functional>

#include "engine/breakdown.h"

// RoundDown(quantity x unit price) in whole yen; noPrice when the price is
// noPrice, the quantity noQuantity, or the amount does not fit an int.
int LineAmount(int unitPrice, double quantity, int noPrice, double noQuantity);

// What a labour line shows for a trade whose wage the table does not have.
enum class MissingWage {
    kNoPrice,  // the table's no-data wage is the no-price marker: the line has no amount
    kZero,     // a negative wage counts as 0 (the ministry's boring-machine method)
};

// The wage of labour item `item` (CNVTankaJinken14::ItemIndex) in the
// unit-price set in use, a missing one as `missing` says.
int LabourWage(int item, MissingWage missing, int noPrice);

// The line of labour item `item`: flag 1, the trade's name, no
// specification, unit "人", the wage as LabourWage gives it, the quantity,
// and the amount that `amount` gives for that wage and quantity.
CNVUtiwakeItem MakeLabourLine(int item, double quantity, MissingWage missing, int noPrice,
                              const std::function<int(int wage, double quantity)>& amount);
