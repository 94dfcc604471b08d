// Daily wages of the labour trades (yen per person-day), kItemCount of them, in
// the order of the labour page's rows; other code calls them labour items 0 to
// kItemCount - 1, or by their names (ItemIndex).
#pragma once

#include <cstdint>
#include <string>

#include "data/tanka_common.h"

class CNVTankaJinken14 : public CNVTankaLeaf<CNVTankaJinken14> {
public:
    static constexpr int kItemCount = 7;
    static constexpr int kRecordSize = 4 * kItemCount;
    static constexpr const char* kFileName = "Jinken14.TNK";

    // One labour item in record and page order: the trade (the page's row
    // header and the cost lines' name), its member and its built-in wage.
    struct Item {
        const char* name;
        std::int32_t CNVTankaJinken14::*member;
        std::int32_t price;
    };
    // The items by name, in record and page order.
    enum ItemIndex : int {
        kForeman,
        kSpecialWorker,
        kOrdinaryWorker,
        kWelder,
        kSteeplejack,
        kTunnelWorker,
        kSpecialDriver,
    };
    // The item 0 to kItemCount - 1; nullptr for any other number.
    static const Item* GetItem(int item);
    // The trade of item 0 to kItemCount - 1 ("" for any other number).
    static const char* ItemName(int item);

    // Opens the file of the set folder in use (or of the given set folder).
    explicit CNVTankaJinken14(BOOL write, const std::string& folder = TankaFolder());
    ~CNVTankaJinken14() override;

    // The wage of item 0 to kItemCount - 1 (the no-data marker for another number).
    int GetPrice(int item) const;

    std::int32_t m_nForeman;         // 0 "世話役"
    std::int32_t m_nSpecialWorker;   // 4 "特殊作業員"
    std::int32_t m_nOrdinaryWorker;  // 8 "普通作業員"
    std::int32_t m_nWelder;          // 12 "溶接工"
    std::int32_t m_nSteeplejack;     // 16 "とび工"
    std::int32_t m_nTunnelWorker;    // 20 "トンネル特殊工"
    std::int32_t m_nSpecialDriver;   // 24 "特殊運転手"

protected:
    void SetDefaults() override;
    void Layout(platform::RecordIO& io) override;
};
