// Template and control ids of the conditions wizard's pages, shared by the
// templates and the page classes.
#pragma once

namespace wizard {

// Templates.
inline constexpr unsigned kDosituPage = 301;
inline constexpr unsigned kGenbaPage = 338;
inline constexpr unsigned kSetteiPage = 360;
inline constexpr unsigned kKoukanPage = 438;
inline constexpr unsigned kBashoPage = 439;
inline constexpr unsigned kSinsoPage = 440;
inline constexpr unsigned kUntenJikanDlg = 452;

// Site page 338.
inline constexpr int kMemoEdit = 1615;
inline constexpr int kGenbaText = 1628;
inline constexpr int kSokusenText = 1629;
inline constexpr int kBikouText = 1630;

// Soil-layer page 301.
inline constexpr int kLayerGrid = 1611;
// Ids repeat between pages: 1660 is also kOtherMethodCheck on page 438 and kMachineRange30 on page
// 439. An id is therefore only meaningful together with its own page.
inline constexpr int kLiftLimitsCheck = 1660;
inline constexpr int kRefDepthText = 1693;

// Steel-pile estimation kind page 438.
inline constexpr int kKindKaniRadio = 1609;
inline constexpr int kKindBoringRadio = 1610;
// The three kind radios are not consecutive, as 1611 is left out, so a choice cannot be computed
// as an offset from 1609.
inline constexpr int kKindDownRadio = 1612;
inline constexpr int kSteelLengthEdit = 1614;
inline constexpr int kKasetsuEdit = 1617;
inline constexpr int kRegionCombo = 1622;
inline constexpr int kCraneCheck = 1625;
inline constexpr int kDownGroup = 1645;
inline constexpr int kDownRangeText = 1646;
inline constexpr int kBoringRangeText = 1651;
inline constexpr int kOtherMethodCheck = 1660;
inline constexpr int kKasetsuLabel = 1713;
inline constexpr int kKasetsuUnit = 1714;

// Steel-pipe settings page 360.
inline constexpr int kMaterialGrid = 1662;
inline constexpr int kMaterialNameGrid = 1663;
inline constexpr int kScrewRadio = 1694;
inline constexpr int kWeldRadio = 1695;
inline constexpr int kJointLabel = 1705;

// Reinforced-concrete page 440 (1622 and 1660 as on page 438).
inline constexpr int kExcavatorCheck = 1631;
inline constexpr int kLinerCombo = 1622;

// Method-conditions page 439.
inline constexpr int kWinchRadio = 1605;
inline constexpr int kCraneRadio = 1607;
inline constexpr int kMortarRadio = 1609;
inline constexpr int kConcreteRadio = 1610;
inline constexpr int kRodLengthEdit = 1614;
inline constexpr int kHoursEdit = 1615;
// Both joint edits share the range 0 to 99 of kJointCount in wizard_limits.h.
inline constexpr int kJoint1Edit = 1616;
inline constexpr int kJoint2Edit = 1617;
inline constexpr int kFillingGroup = 1651;
inline constexpr int kJoint1Label = 1655;
inline constexpr int kJoint1Unit = 1656;
inline constexpr int kJoint2Label = 1658;
inline constexpr int kJoint2Unit = 1659;
// The range texts run 30 then 22, while the radios below run 22 then 30, so one offset cannot
// serve both.
inline constexpr int kMachineRange30 = 1660;
inline constexpr int kMachineRange22 = 1661;
inline constexpr int kNoteButton = 1681;
// Three consecutive ids, matching the choices 0 to 2 that kLastMachineSelect allows.
inline constexpr int kMachineAutoRadio = 1719;
inline constexpr int kMachine22Radio = 1720;
inline constexpr int kMachine30Radio = 1721;

}  // namespace wizard
