// Template and control ids of the unit-price editor (frame 329 and its
// pages) and of the dialogs it opens, shared by the templates and the page
// classes.
#pragma once

namespace tanka_ids {

// The frame 329: the page buttons and the material selection.
namespace hensyu {
inline constexpr unsigned kTemplate = 329;
inline constexpr int kMaterialCombo = 1622;
inline constexpr int kMaterialStatic = 1645;
inline constexpr int kSetLabel = 1734;
inline constexpr int kKoukan1Button = 1611;
inline constexpr int kKoukan2Button = 1612;
inline constexpr int kHKouButton = 1609;
inline constexpr int kJinkenButton = 1610;
inline constexpr int kLinerButton = 1600;
inline constexpr int kSupplyButton = 1601;
inline constexpr int kDirectZButton = 1602;
inline constexpr int kKaniButton = 1603;
inline constexpr int kKikaiSonButton = 1604;
}  // namespace hensyu

// Page 309: simple estimation.
namespace kani {
inline constexpr unsigned kTemplate = 309;
inline constexpr int kGrid = 1611;
inline constexpr int kWeldEdit = 1615;
inline constexpr int kFillEdit = 1616;
inline constexpr int kUnitLabel = 1634;
}  // namespace kani

// Page 310: steel pipes 1.
namespace koukan1 {
inline constexpr unsigned kTemplate = 310;
inline constexpr int kGrid = 1611;
inline constexpr int kUnitStatic = 1712;
inline constexpr int kThicknessButton = 1637;
inline constexpr int kDiameterButton = 1621;
inline constexpr int kBulkButton = 1681;
inline constexpr int kResetButton = 1682;
}  // namespace koukan1

// Page 312: H-section steel.
namespace hkou {
inline constexpr unsigned kTemplate = 312;
inline constexpr int kGrid = 1611;
inline constexpr int kExtraGrid = 1620;
inline constexpr int kResetButton = 1724;
}  // namespace hkou

// Page 313: labour prices.
namespace jinken {
inline constexpr unsigned kTemplate = 313;
inline constexpr int kGrid = 1611;
}  // namespace jinken

// Page 314: liner plates.
namespace liner {
inline constexpr unsigned kTemplate = 314;
inline constexpr int kGrid = 1611;
}  // namespace liner

// Page 315: other materials and works, one edit per price.
namespace directz {
inline constexpr unsigned kTemplate = 315;
inline constexpr int kConcreteEdit = 1614;
inline constexpr int kMortarRCEdit = 1615;
inline constexpr int kMortarSteelEdit = 1616;
inline constexpr int kRebarWorkEdit = 1617;
inline constexpr int kRebarEdit = 1618;
inline constexpr int kConcreteWorkEdit = 1619;
inline constexpr int kScaffoldEdit = 1692;
inline constexpr int kStrutWorkEdit = 1693;
}  // namespace directz

// Page 316: consumables.
namespace supply {
inline constexpr unsigned kTemplate = 316;
inline constexpr int kGrid = 1611;
inline constexpr int kRodGrid = 1618;
inline constexpr int kBentoniteEdit = 1614;
}  // namespace supply

// Page 317: machine running costs.
namespace kikaison {
inline constexpr unsigned kTemplate = 317;
inline constexpr int kGrid = 1611;
}  // namespace kikaison

// Page 319: steel pipes 2.
namespace koukan2 {
inline constexpr unsigned kTemplate = 319;
inline constexpr int kLengthGrid = 1612;
inline constexpr int kRegionGrid = 1618;
inline constexpr int kLengthButton = 1621;
inline constexpr int kResetButton = 1723;
}  // namespace koukan2

// Dialog 431: the ranges of diameters or thicknesses.
namespace hani {
inline constexpr unsigned kTemplate = 431;
inline constexpr int kGrid = 1611;
inline constexpr int kUnit = 1645;
inline constexpr int kSortButton = 1621;
}  // namespace hani

// Dialog 453: a bulk change of the steel-pipe prices.
namespace ikkatsu {
inline constexpr unsigned kTemplate = 453;
inline constexpr int kAmountEdit = 1722;
inline constexpr int kNameEdit = 1723;
inline constexpr int kAmountLabel = 1728;
inline constexpr int kAmountUnit = 1730;
inline constexpr int kAmountNote1 = 1731;
inline constexpr int kAmountNote2 = 1732;
inline constexpr int kNameLabel = 1729;
}  // namespace ikkatsu

// Dialog 454: the choice of the unit-price set.
namespace kirikae {
inline constexpr unsigned kTemplate = 454;
inline constexpr int kList = 1726;
inline constexpr int kFolderEdit = 1679;
inline constexpr int kMissingLabel = 1727;
}  // namespace kirikae

}  // namespace tanka_ids
