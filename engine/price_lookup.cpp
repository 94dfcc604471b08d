#include "engine/price_lookup.h"

// Placeholders until the unit-price tables are in: nothing is priced.
namespace price_lookup {

int SteelPipePerTonne(signed char, short, double, double, double, signed char) { return -1; }
int HSteelPerTonne(int, int, int, double, double) { return -1; }
double DrillClassDiameter(double) { return -1.0; }
int DrillPrice(double, int) { return -1; }
int KaniWeldPrice() { return -1; }
int KaniFillPrice() { return -1; }

}  // namespace price_lookup
