// The unit-price lookups of the method base and the simple estimate. A
// lookup opens its table read-only for the value (through ReadTable, so that
// inside a TableScope each table is opened once); a table's no-data value
// comes back as -1.
#pragma once

namespace price_lookup {

// Steel-pipe price per tonne of a material kind (-3 no length class, -1 none).
int SteelPipePerTonne(signed char kind, short grade, double diameter, double thickness, double length,
                      signed char region);
// H-section price per tonne.
int HSteelPerTonne(int grade, int h, int b, double t1, double t2);
// The drilling table's class diameter of a drilling diameter (mm), -1.0 none.
double DrillClassDiameter(double size);
// Drilling price per metre for a drilling diameter and a soil slot 0-10.
int DrillPrice(double size, int soilSlot);
// Welding (yen per m) and filling (yen per m3) prices of the simple estimate.
int KaniWeldPrice();
int KaniFillPrice();

}  // namespace price_lookup
