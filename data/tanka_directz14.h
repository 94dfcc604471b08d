// Material and work prices of the filling and deep-foundation cost lines,
// with the two factors of the deep-foundation concrete and grout work.
#pragma once

#include <cstdint>
#include <string>

#include "data/tanka_common.h"

class CNVTankaDirectZ14 : public CNVTankaLeaf<CNVTankaDirectZ14> {
public:
    static constexpr int kRecordSize = 48;
    static constexpr const char* kFileName = "DirectZ14.TNK";

    explicit CNVTankaDirectZ14(BOOL write, const std::string& folder = TankaFolder());
    ~CNVTankaDirectZ14() override;

    std::int32_t m_nConcrete;      // 0: "コンクリート", yen per m^3
    std::int32_t m_nMortarSteel;   // 4: "モルタル" for steel piles, yen per m^3
    std::int32_t m_nMortarRC;      // 8: "モルタル" for reinforced-concrete piles, yen per m^3
    std::int32_t m_nRebar;         // 12: "鉄筋" (SD295A D16), yen per t
    std::int32_t m_nConcreteWork;  // 16: "コンクリート工", yen per m^3
    std::int32_t m_nScaffold;      // 20: "杭内足場工", yen per erected m^2
    std::int32_t m_nStrutWork;     // 24: "切梁・腹起し設置工", yen per t
    std::int32_t m_nRebarWork;     // 28: "鉄筋工" (labour included), yen per t
    double m_dConcreteFactor;      // 32: factor of the deep-foundation concrete work
    double m_dGroutFactor;         // 40: factor of the deep-foundation grout work
    static_assert(sizeof m_nConcrete + sizeof m_nMortarSteel + sizeof m_nMortarRC + sizeof m_nRebar +
                      sizeof m_nConcreteWork + sizeof m_nScaffold + sizeof m_nStrutWork + sizeof m_nRebarWork +
                      sizeof m_dConcreteFactor + sizeof m_dGroutFactor ==
                  kRecordSize);

protected:
    void SetDefaults() override;
    void Layout(platform::RecordIO& io) override;
};
