#include "engine/price_lookup.h"

#include "data/tanka_hkou14.h"
#include "data/tanka_kani14.h"
#include "data/tanka_koukan14.h"
#include "data/tanka_sakkou14.h"

namespace price_lookup {

struct PriceTableScope::Tables {
    std::unique_ptr<CNVTankaKoukan14> koukan;
    std::unique_ptr<CNVTankaHKou14> hkou;
    std::unique_ptr<CNVTankaSakkou14> sakkou;
    std::unique_ptr<CNVTankaKani14> kani;
};

namespace {

thread_local PriceTableScope::Tables* t_scope = nullptr;

// Runs f on the scope's table (opened on first use), or on a table opened for
// this lookup alone.
template <class T, class F>
auto WithTable(std::unique_ptr<T> PriceTableScope::Tables::*slot, F f) {
    if (t_scope) {
        std::unique_ptr<T>& table = t_scope->*slot;
        if (!table) table = std::make_unique<T>(FALSE);
        return f(*table);
    }
    T table(FALSE);
    return f(table);
}

// A table's no-data value as the engine's.
int Price(int value, int noData) { return value == noData ? -1 : value; }

}  // namespace

PriceTableScope::PriceTableScope() {
    if (t_scope) return;
    m_tables = std::make_unique<Tables>();
    t_scope = m_tables.get();
}

PriceTableScope::~PriceTableScope() {
    if (m_tables) t_scope = nullptr;
}

int SteelPipePerTonne(signed char kind, short grade, double diameter, double thickness, double length,
                      signed char region) {
    return WithTable(&PriceTableScope::Tables::koukan, [&](CNVTankaKoukan14& t) {
        int price = t.GetTanka(kind, grade, diameter, thickness, length, region);
        return price == CNVTankaKoukan14::kNoLengthClass ? price : Price(price, t.GetNoData());
    });
}

int HSteelPerTonne(int grade, int h, int b, double t1, double t2) {
    return WithTable(&PriceTableScope::Tables::hkou,
                     [&](CNVTankaHKou14& t) { return Price(t.GetTanka(grade, h, b, t1, t2), t.GetNoData()); });
}

double DrillClassDiameter(double size) {
    return WithTable(&PriceTableScope::Tables::sakkou, [&](CNVTankaSakkou14& t) {
        int d = t.GetDiameterClass(size);
        return d == t.m_nNoClass ? -1.0 : static_cast<double>(d);
    });
}

int DrillPrice(double size, int soilSlot) {
    return WithTable(&PriceTableScope::Tables::sakkou,
                     [&](CNVTankaSakkou14& t) { return Price(t.GetDrillPrice(size, soilSlot), t.GetNoData()); });
}

int KaniWeldPrice() {
    return WithTable(&PriceTableScope::Tables::kani,
                     [](CNVTankaKani14& t) { return Price(t.m_nWeldPrice, t.GetNoData()); });
}

int KaniFillPrice() {
    return WithTable(&PriceTableScope::Tables::kani,
                     [](CNVTankaKani14& t) { return Price(t.m_nFillPrice, t.GetNoData()); });
}

}  // namespace price_lookup
