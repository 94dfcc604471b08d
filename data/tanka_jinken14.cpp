/*
 * Looks up labour wages through one table of member pointers: kItems ties a trade's name, its
 * field and its built-in wage together. GetItem checks the index for ItemName and GetPrice, while
 * SetDefaults and Layout walk the table directly. The constructor calls Load and the destructor
 * calls Save.
 */
#include "data/tanka_jinken14.h"

#include <iterator>

namespace {

using Item = CNVTankaJinken14::Item;
using T = CNVTankaJinken14;

// The record: one int32 per item, in this order.
constexpr Item kItems[] = {
    {"世話役", &T::m_nForeman, 20100},
    {"特殊作業員", &T::m_nSpecialWorker, 17100},
    {"普通作業員", &T::m_nOrdinaryWorker, 14000},
    {"溶接工", &T::m_nWelder, 19100},
    {"とび工", &T::m_nSteeplejack, 17600},
    {"トンネル特殊工", &T::m_nTunnelWorker, 18100},
    {"特殊運転手", &T::m_nSpecialDriver, 17400},
};
static_assert(std::size(kItems) == CNVTankaJinken14::kItemCount);
// The names of the items are their rows here.
static_assert(kItems[T::kForeman].member == &T::m_nForeman &&
              kItems[T::kSpecialWorker].member == &T::m_nSpecialWorker &&
              kItems[T::kOrdinaryWorker].member == &T::m_nOrdinaryWorker &&
              kItems[T::kWelder].member == &T::m_nWelder && kItems[T::kSteeplejack].member == &T::m_nSteeplejack &&
              kItems[T::kTunnelWorker].member == &T::m_nTunnelWorker &&
              kItems[T::kSpecialDriver].member == &T::m_nSpecialDriver && T::kSpecialDriver + 1 == T::kItemCount);

}  // namespace

const CNVTankaJinken14::Item* CNVTankaJinken14::GetItem(int item) {
    return TankaIndexIn(item, kItemCount) ? &kItems[item] : nullptr;
}

const char* CNVTankaJinken14::ItemName(int item) {
    const Item* it = GetItem(item);
    return it ? it->name : "";
}

CNVTankaJinken14::CNVTankaJinken14(BOOL write, const std::string& folder) : CNVTankaLeaf(write, folder) { Load(); }

CNVTankaJinken14::~CNVTankaJinken14() { Save(); }

// GetPrice(3) finds the kWelder row and reads m_nWelder through its member pointer, 19100 while
// the default stands. The result is the current wage, not the row's built-in one.
int CNVTankaJinken14::GetPrice(int item) const {
    const Item* it = GetItem(item);
    return it ? this->*it->member : m_nNoData;
}

void CNVTankaJinken14::SetDefaults() {
    for (const Item& it : kItems) this->*it.member = it.price;
}

// Table order is file order: moving a row of kItems would assign the wages in saved files to other
// trades.
void CNVTankaJinken14::Layout(platform::RecordIO& io) {
    for (const Item& it : kItems) io.I32(this->*it.member);
}
