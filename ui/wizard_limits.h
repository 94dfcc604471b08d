// The limits of the conditions wizard's edits, lists and radio groups, shared
// by the page templates and the host's site reader (a site may hold only
// what the wizard could store).
#pragma once

namespace wizard {

struct Limits {
    double min, max;
};

// Page 438: the temporary-works cost (yen per pile) and the standard steel
// length (m).
inline constexpr Limits kKasetsuCost{0.0, 999999999.0};
inline constexpr Limits kSteelLength{1.0, 99.99};
// Page 438's region list: 0 "(未設定)", 1-12 the regions.
inline constexpr int kLastRegion = 12;
// Page 439: rod standard length (m), daily hours of the boring machine (h),
// the two joint counts; the BH machine radios 0-2.
inline constexpr Limits kRodLength{0.1, 99.9};
inline constexpr Limits kHoursPerDay{0.1, 24.0};
inline constexpr Limits kJointCount{0.0, 99.0};
inline constexpr int kLastMachineSelect = 2;
// Page 440's liner-plate list: 0 "(未設定)", 1-7 the thicknesses.
inline constexpr int kLastLinerThickness = 7;
// Page 301: a layer's bottom depth (m); a row's minimum is the depth of the
// row above plus kLayerStep.
inline constexpr Limits kLayerDepth{0.01, 999.99};
inline constexpr double kLayerStep = 0.01;
// Page 301's soil list: the general soil codes 0-10.
inline constexpr int kLastSoilCode = 10;
// Page 338: the memo's length in characters.
inline constexpr int kMemoLength = 255;

}  // namespace wizard
