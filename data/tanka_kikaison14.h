// Running and hire prices of the forty machine items (yen per day or hour of
// the item), with the texts under which the machine-cost page lists them.
#pragma once

#include <cstdint>
#include <string>

#include "data/tanka_common.h"

class CNVTankaKikaiSon14 : public CNVTankaLeaf<CNVTankaKikaiSon14> {
public:
    static constexpr int kRecordSize = 184;
    static constexpr const char* kFileName = "KikaiSon14.TNK";
    static constexpr int kItemCount = 40;

    // One machine item as the machine-cost page shows it: row header (name and
    // specification), unit, built-in price and the method that uses it.
    struct Item {
        const char* name;
        const char* spec;  // "" when the item has none
        const char* unit;
        std::int32_t price;
        const char* remark;
    };
    // The item 0 to kItemCount - 1; nullptr for any other number.
    static const Item* GetItem(int item);

    explicit CNVTankaKikaiSon14(BOOL write, const std::string& folder = TankaFolder());
    ~CNVTankaKikaiSon14() override;

    // The price of item 0 to kItemCount - 1 (the no-data marker for another number).
    int GetPrice(int item) const;
    // Stores the price of item 0 to kItemCount - 1; another number changes nothing.
    void SetPrice(int item, int price);

    std::int32_t m_nMachine[kItemCount];  // 0: price of each item
    std::int32_t m_nReserved[6];          // 160: 0, read by nothing
    static_assert(sizeof m_nMachine + sizeof m_nReserved == kRecordSize);

protected:
    void SetDefaults() override;
    void Layout(platform::RecordIO& io) override;
};
