// Daily wages of the seven labour trades (yen per person-day), in the order of
// the labour page's rows; other code calls them labour items 0 to 6.
#pragma once

#include <cstdint>
#include <string>

#include "data/tanka_common.h"

class CNVTankaJinken14 : public CNVTankaLeaf<CNVTankaJinken14> {
public:
    static constexpr int kRecordSize = 28;
    static constexpr const char* kFileName = "Jinken14.TNK";

    // Opens the file of the set folder in use (or of the given set folder).
    explicit CNVTankaJinken14(BOOL write, const std::string& folder = TankaFolder());
    ~CNVTankaJinken14() override;

    std::int32_t m_nForeman;         // 0 "世話役"
    std::int32_t m_nSpecialWorker;   // 4 "特殊作業員"
    std::int32_t m_nOrdinaryWorker;  // 8 "普通作業員"
    std::int32_t m_nWelder;          // 12 "溶接工"
    std::int32_t m_nSteeplejack;     // 16 "とび工"
    std::int32_t m_nTunnelWorker;    // 20 "トンネル特殊工"
    std::int32_t m_nSpecialDriver;   // 24 "特殊運転手"
    static_assert(sizeof m_nForeman + sizeof m_nSpecialWorker + sizeof m_nOrdinaryWorker + sizeof m_nWelder +
                      sizeof m_nSteeplejack + sizeof m_nTunnelWorker + sizeof m_nSpecialDriver ==
                  kRecordSize);

protected:
    void SetDefaults() override;
    void Layout(platform::RecordIO& io) override;
};
