// Welding and filling prices of the simple estimate.
#pragma once

#include <cstdint>
#include <string>

#include "data/tanka_common.h"

class CNVTankaKani14 : public CNVTankaLeaf<CNVTankaKani14> {
public:
    static constexpr int kRecordSize = 12;
    static constexpr const char* kFileName = "KANI14.tnk";

    explicit CNVTankaKani14(BOOL write, const std::string& folder = TankaFolder());
    ~CNVTankaKani14() override;

    std::int32_t m_nKaniReserved;  // 0: kept in the file, read and edited by nothing
    std::int32_t m_nWeldPrice;     // 4: "溶接単価", yen per m
    std::int32_t m_nFillPrice;     // 8: "充填単価", yen per m^3
    static_assert(sizeof m_nKaniReserved + sizeof m_nWeldPrice + sizeof m_nFillPrice == kRecordSize);

protected:
    void SetDefaults() override;
    void Layout(platform::RecordIO& io) override;
};
