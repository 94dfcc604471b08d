// Template and control ids of the breakdown dialog and of the dialogs it
// opens, shared by the templates and the dialog classes.
#pragma once

// The breakdown dialog 327.
namespace utiwake {
inline constexpr unsigned kTemplateId = 327;
inline constexpr int kGridId = 1620;
inline constexpr int kTotalId = 1645;
inline constexpr int kTitleId = 1651;
inline constexpr int kWorkUnitPriceId = 1621;
inline constexpr int kInfoId = 1637;
inline constexpr int kSteelPriceId = 1638;
inline constexpr int kPrintId = 1653;
inline constexpr int kWordId = 1654;
inline constexpr int kCopyId = 1643;
}  // namespace utiwake

// The work unit-price dialog 328.
namespace sagyou_tanka {
inline constexpr unsigned kTemplateId = 328;
inline constexpr int kGridId = 1620;
inline constexpr int kRemarkId = 1633;
inline constexpr int kSpecId = 1635;
inline constexpr int kNameId = 1632;
inline constexpr int kTotalId = 1645;
inline constexpr int kCaptionId = 1651;
inline constexpr int kPrintId = 1654;
inline constexpr int kWordId = 1655;
inline constexpr int kCopyId = 1637;
}  // namespace sagyou_tanka

// The steel-pipe prices dialog 412.
namespace zaisitu_tanka {
inline constexpr unsigned kTemplateId = 412;
inline constexpr int kGridId = 1662;
}  // namespace zaisitu_tanka

// The working-days dialog 443.
namespace sekou_nissu {
inline constexpr unsigned kTemplateId = 443;
inline constexpr int kJointId = 1710;
inline constexpr int kTotalId = 1706;
inline constexpr int kDrillId = 1707;
inline constexpr int kFillId = 1709;
inline constexpr int kPrepId = 1708;
}  // namespace sekou_nissu

// The working-times dialog 346.
namespace jikan_jouhou {
inline constexpr unsigned kTemplateId = 346;
// Value statics of Tc, T1-T7 and T.
inline constexpr int kValueIds[9] = {1645, 1651, 1646, 1632, 1635, 1633, 1648, 1650, 1652};
inline constexpr int kT7LabelId = 1688;
inline constexpr int kT7UnitId = 1689;
}  // namespace jikan_jouhou
