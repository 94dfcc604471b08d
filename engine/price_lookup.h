// The unit-price lookups of the method base and the simple estimate. A
// lookup opens its table read-only for the value; a table's no-data value
// comes back as -1.
//
// While a PriceTableScope lives, each table is opened once and serves every
// lookup of the scope: the document holds one for a whole calculation, in
// which no table file can change.
#pragma once

#include <memory>

namespace price_lookup {

class PriceTableScope {
public:
    PriceTableScope();
    ~PriceTableScope();
    PriceTableScope(const PriceTableScope&) = delete;
    PriceTableScope& operator=(const PriceTableScope&) = delete;

    struct Tables;

private:
    std::unique_ptr<Tables> m_tables;  // null inside an enclosing scope
};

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
