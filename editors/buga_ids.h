// Template and control ids of the productivity editors (frames and pages),
// shared by the templates and the page classes.
#pragma once

namespace buga_ids {

// The deep boring-machine method (frame 387).
namespace bh {
namespace frame {
inline constexpr unsigned kTemplate = 387;
inline constexpr int kSekou1Button = 1605;
inline constexpr int kSekou2Button = 1606;
inline constexpr int kNakazumeButton = 1607;
inline constexpr int kSyoumouButton = 1608;
}  // namespace frame
namespace sekou1 {
inline constexpr unsigned kTemplate = 378;
inline constexpr int kCrew = 1611;
inline constexpr int kPrepTime = 1618;
inline constexpr int kDrillFactor = 1619;
inline constexpr int kDrillTime = 1620;
inline constexpr int kSetTime = 1717;
}  // namespace sekou1
namespace sekou2 {
inline constexpr unsigned kTemplate = 380;
inline constexpr int kExchangeCount = 1611;
inline constexpr int kCleanTime = 1716;
inline constexpr int kPipeJointTime = 1717;
inline constexpr int kHJointTime = 1718;
inline constexpr int kThicknessFactor = 1719;
inline constexpr int kRCJointTime = 1720;
}  // namespace sekou2
namespace nakazume {
inline constexpr unsigned kTemplate = 382;
inline constexpr int kSteelFactor = 1613;
inline constexpr int kWorkFactor = 1616;
inline constexpr int kRCFactor = 1618;
inline constexpr int kSundriesRate = 1620;
inline constexpr int kExplainButton = 1681;
inline constexpr int kFillTime = 1717;
}  // namespace nakazume
namespace syoumou {
inline constexpr unsigned kTemplate = 384;
inline constexpr int kWear = 1611;
}  // namespace syoumou
namespace hosei {
inline constexpr unsigned kTemplate = 444;
}  // namespace hosei
}  // namespace bh

// The down-the-hole method (frame 441).
namespace down {
namespace frame {
inline constexpr unsigned kTemplate = 441;
inline constexpr int kSekou1Button = 1605;
inline constexpr int kSekou2Button = 1606;
}  // namespace frame
namespace sekou1 {
inline constexpr unsigned kTemplate = 366;
inline constexpr int kCrew = 1611;
inline constexpr int kSoilFactor = 1613;
inline constexpr int kBoringPipeDays = 1618;
inline constexpr int kThickness = 1621;
inline constexpr int kCranePipeDays = 1622;
}  // namespace sekou1
namespace sekou2 {
inline constexpr unsigned kTemplate = 369;
inline constexpr int kMiscRate = 1615;
inline constexpr int kMortarFillLossRate = 1616;
inline constexpr int kMortarLossRate = 1617;
inline constexpr int kBoringHBeamDays = 1619;
inline constexpr int kConcreteLossRate = 1620;
inline constexpr int kCraneHBeamDays = 1621;
}  // namespace sekou2
}  // namespace down

// The large-diameter boring machine (frame 333).
namespace mboring {
namespace frame {
inline constexpr unsigned kTemplate = 333;
inline constexpr int kSekou1Button = 1696;
inline constexpr int kSekou2Button = 1697;
inline constexpr int kNakazumeButton = 1698;
inline constexpr int kSyoumouButton = 1699;
}  // namespace frame
namespace sekou1 {
inline constexpr unsigned kTemplate = 320;
inline constexpr int kCrew = 1611;
inline constexpr int kSetupDays = 1613;
inline constexpr int kDrillDays = 1620;
}  // namespace sekou1
namespace sekou2 {
inline constexpr unsigned kTemplate = 321;
inline constexpr int kPipeWeld = 1611;
inline constexpr int kHBeamWeld = 1612;
inline constexpr int kThickness = 1620;
inline constexpr int kMiscRate = 1703;
}  // namespace sekou2
namespace nakazume {
inline constexpr unsigned kTemplate = 322;
inline constexpr int kHBeamFill = 1611;
inline constexpr int kPipeFill = 1612;
inline constexpr int kMortarLoss = 1613;
inline constexpr int kHBeamMortarLossRate = 1615;
inline constexpr int kMortarLossRate = 1616;
inline constexpr int kConcreteLoss = 1617;
}  // namespace nakazume
namespace syoumou {
inline constexpr unsigned kTemplate = 323;
inline constexpr int kBitWear = 1611;
}  // namespace syoumou
}  // namespace mboring

// The medium down-the-hole method (frame 386).
namespace mdown {
namespace frame {
inline constexpr unsigned kTemplate = 386;
inline constexpr int kSekou1Button = 1605;
inline constexpr int kSekou2Button = 1606;
}  // namespace frame
namespace sekou1 {
inline constexpr unsigned kTemplate = 374;
inline constexpr int kCrew = 1611;
inline constexpr int kSoilFactor = 1613;
inline constexpr int kPipeDays = 1618;
inline constexpr int kThickness = 1621;
}  // namespace sekou1
namespace sekou2 {
inline constexpr unsigned kTemplate = 376;
inline constexpr int kLossRate = 1613;
inline constexpr int kMiscRate = 1615;
inline constexpr int kHSteelDays = 1618;
}  // namespace sekou2
}  // namespace mdown

// The deep-foundation method (frame 426).
namespace sinso {
namespace frame {
inline constexpr unsigned kTemplate = 426;
inline constexpr int kKumitateButton = 1600;
inline constexpr int kKussaku1Button = 1605;
inline constexpr int kKussaku2Button = 1606;
inline constexpr int kKussaku3Button = 1607;
inline constexpr int kGrautButton = 1610;
}  // namespace frame
namespace kumitate {
inline constexpr unsigned kTemplate = 325;
inline constexpr int kGrid = 1611;
}  // namespace kumitate
namespace graut {
inline constexpr unsigned kTemplate = 332;
inline constexpr int kGrid = 1611;
inline constexpr int kNoteLabel = 1644;
}  // namespace graut
namespace kussaku1 {
inline constexpr unsigned kTemplate = 428;
inline constexpr int kCrew = 1611;
inline constexpr int kSoilCoef = 1613;
inline constexpr int kDaysA = 1618;
inline constexpr int kMethodHeader = 1620;
inline constexpr int kDiameterHeader = 1647;
}  // namespace kussaku1
namespace kussaku2 {
inline constexpr unsigned kTemplate = 429;
inline constexpr int kDaysB = 1611;
inline constexpr int kDaysC = 1618;
}  // namespace kussaku2
namespace kussaku3 {
inline constexpr unsigned kTemplate = 430;
inline constexpr int kMiscRate = 1614;
inline constexpr int kScaffoldArea = 1618;
}  // namespace kussaku3
}  // namespace sinso

// The screw-joint times (dialog 442).
namespace neji {
namespace page {
inline constexpr unsigned kTemplate = 442;
inline constexpr int kCaption = 1645;
inline constexpr int kGrid = 1704;
}  // namespace page
}  // namespace neji

}  // namespace buga_ids
