/*
 * Opens the table it needs through ReadTable, asks it one question and turns the table's own
 * no-data value into -1, so a negative result means there is no usable figure.
 */
#include "engine/price_lookup.h"

#include "data/tanka_hkou14.h"
#include "data/tanka_kani14.h"
#include "data/tanka_koukan14.h"
#include "data/tanka_sakkou14.h"
#include "engine/table_scope.h"

namespace price_lookup {

namespace {

// A table's no-data value as the engine's.
int Price(int value, int noData) { return value == noData ? -1 : value; }

}  // namespace

int SteelPipePerTonne(signed char kind, short grade, double diameter, double thickness, double length,
                      signed char region) {
    ReadTable<CNVTankaKoukan14> t;
    int price = t->GetTanka(kind, grade, diameter, thickness, length, region);
    // The no-length-class code is passed on before the no-data test, so a caller can tell it from
    // a price that is simply absent.
    return price == CNVTankaKoukan14::kNoLengthClass ? price : Price(price, t->GetNoData());
}

int HSteelPerTonne(int grade, int h, int b, double t1, double t2) {
    ReadTable<CNVTankaHKou14> t;
    return Price(t->GetTanka(grade, h, b, t1, t2), t->GetNoData());
}

double DrillClassDiameter(double size) {
    ReadTable<CNVTankaSakkou14> t;
    int d = t->GetDiameterClass(size);
    // The class lookup has its own none value, m_nNoClass, so the no-data value of the prices is
    // not tested here.
    return d == t->m_nNoClass ? -1.0 : static_cast<double>(d);
}

int DrillPrice(double size, int soilSlot) {
    ReadTable<CNVTankaSakkou14> t;
    return Price(t->GetDrillPrice(size, soilSlot), t->GetNoData());
}

int KaniWeldPrice() {
    ReadTable<CNVTankaKani14> t;
    return Price(t->m_nWeldPrice, t->GetNoData());
}

int KaniFillPrice() {
    ReadTable<CNVTankaKani14> t;
    return Price(t->m_nFillPrice, t->GetNoData());
}

}  // namespace price_lookup
