// Cost-line helpers shared by the two down-the-hole-hammer estimates.
#pragma once

#include <string>

#include "engine/sekisan.h"

namespace dth_lines {

// The price of a machine item (0 to CNVTankaKikaiSon14::kItemCount - 1) of the
// unit-price set in use; the method's no-price marker when the table has none.
int MachinePrice(const CNVSekisan& m, int item);

// factor × days rounded to 0.01; the no-quantity marker when either is the
// productivity table's no-value (-1.0).
double DayQuantity(const CNVSekisan& m, double factor, double days);

// Adds the labour line of MakeLabourLine (a missing wage is no price);
// returns the amount.
int AddLabourLine(CNVSekisan& m, int item, double quantity);

// Adds a line whose amount is RoundDown(quantity × price) (the no-price
// marker when either is missing); returns the amount.
int AddPriced(CNVSekisan& m, int flag, const std::string& name, const std::string& spec, const std::string& unit,
              int price, double quantity, const std::string& remark);

// The welder line "溶接工" over the site joints of the pile at the standard
// steel length: none without a joint; a length that allows no count gives
// the line without a quantity, so the pile stays unpriced. Returns the count.
int AddWelderLine(CNVSekisanKoukan& m, double crew, double days);

// The screw-joint set lines "杭材費（ねじ継手）" with the given flag, one per
// pipe with joints; a pipe whose joints cannot be counted shows unpriced.
// Returns the sum of the amounts, the no-price marker when one has none.
int AddScrewPipeLines(CNVSekisanKoukan& m, int flag);

// The table's days with the welding of joints at 12 m segments replaced by
// screw joints at the standard steel length; -1.0 when the screw joints
// cannot be counted.
double ScrewJointDays(const CNVSekisanKoukan& m, double days);

// The filling volumes (m3, rounded to 0.01) from the effective size, the
// pile length and the drill diameter; -1.0 when the loss rate is missing
// (`rateMissing`) or, for pile kinds 2 and 3, the inner member's volume is
// not given, or (mortar) the filling code is neither 0 nor 1. Mortar: the
// pile's fill with loss under mortar filling (0), the annulus around the pile
// with loss under concrete filling. Concrete: the pile circle with loss.
double MortarVolume(const CNVSekisan& m, int filling, double lossRate, bool rateMissing);
double ConcreteVolume(const CNVSekisan& m, double lossRate, bool rateMissing);
// The filling line "中詰材料" of a volume (-1.0 none) at the steel-pile
// mortar or concrete price.
void AddFillLine(CNVSekisan& m, int flag, bool concrete, double volume);

// "排出ガス対策型、" + the count one digit wide + "台".
std::string CountRemark(int count);

// The sundries line "諸雑費" (flag 0) on the amounts of the lines flagged 1
// so far; rate as a fraction, or the no-quantity marker.
void AddSundriesLine(CNVSekisan& m, double rate);

}  // namespace dth_lines
