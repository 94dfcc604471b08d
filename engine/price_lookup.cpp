#include "engine/price_lookup.h"

#include "data/tanka_hkou14.h"
#include "data/tanka_kani14.h"
#include "data/tanka_koukan14.h"
#include "data/tanka_sakkou14.h"

namespace price_lookup {

namespace {
// A table's no-data value as the engine's.
int Price(int value, int noData) { return value == noData ? -1 : value; }
}  // namespace

int SteelPipePerTonne(signed char kind, short grade, double diameter, double thickness, double length,
                      signed char region) {
    CNVTankaKoukan14 table(FALSE);
    int price = table.GetTanka(kind, grade, diameter, thickness, length, region);
    return price == CNVTankaKoukan14::kNoLengthClass ? price : Price(price, table.GetNoData());
}

int HSteelPerTonne(int grade, int h, int b, double t1, double t2) {
    CNVTankaHKou14 table(FALSE);
    return Price(table.GetTanka(grade, h, b, t1, t2), table.GetNoData());
}

double DrillClassDiameter(double size) {
    CNVTankaSakkou14 table(FALSE);
    int d = table.GetDiameterClass(size);
    return d == table.m_nNoClass ? -1.0 : static_cast<double>(d);
}

int DrillPrice(double size, int soilSlot) {
    CNVTankaSakkou14 table(FALSE);
    return Price(table.GetDrillPrice(size, soilSlot), table.GetNoData());
}

int KaniWeldPrice() {
    CNVTankaKani14 table(FALSE);
    return Price(table.m_nWeldPrice, table.GetNoData());
}

int KaniFillPrice() {
    CNVTankaKani14 table(FALSE);
    return Price(table.m_nFillPrice, table.GetNoData());
}

}  // namespace price_lookup
