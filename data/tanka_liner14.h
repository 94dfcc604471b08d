// Liner-plate prices per metre by shaft-diameter class (upper bounds 1500,
// 2000, ..., 7500 mm) and plate thickness (2.7, 3.2, 4.0, 4.5, 5.3, 6.0,
// 7.0 mm).
#pragma once

#include <cstdint>
#include <string>

#include "data/tanka_common.h"

class CNVTankaLiner14 : public CNVTankaLeaf<CNVTankaLiner14> {
public:
    static constexpr int kRecordSize = 364;
    static constexpr const char* kFileName = "Liner14.tnk";
    static constexpr int kClassCount = 13;
    static constexpr int kThicknessCount = 7;

    explicit CNVTankaLiner14(BOOL write, const std::string& folder = TankaFolder());
    ~CNVTankaLiner14() override;

    // The price of a shaft diameter with thickness number 1-7 (the plate
    // thickness index plus one); the no-data marker otherwise.
    int GetTanka(double diameter, int number) const;
    // The class 0-12 of a shaft diameter (0 and below fall into class 0); the
    // no-index marker above 7500 mm.
    int GetDiameterIndex(double diameter) const;
    // The upper bound of the diameter's class; m_dNoClass for a diameter of 0
    // or below or above 7500 mm.
    double GetDiameterClass(double diameter) const;
    // The index (0 to kThicknessCount - 1) of a plate thickness given exactly; the
    // no-index marker otherwise.
    int GetThicknessIndex(double thickness) const;

    std::int32_t m_nPrice[kClassCount][kThicknessCount];  // 0: "(円/m)", [class][thickness]
    static_assert(sizeof m_nPrice == kRecordSize);

    double m_dNoClass = -1.0;  // working member: GetDiameterClass out of range

protected:
    void SetDefaults() override;
    void Layout(platform::RecordIO& io) override;
};
