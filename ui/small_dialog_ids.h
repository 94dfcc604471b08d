// Template and control ids of the small dialogs of the main window (print
// targets, sort order, version, calculating), shared by the templates and
// the dialog classes.
#pragma once

namespace small_ids {

// Print targets 345, by steel grade 336 and a range of rows 337.
namespace insatu_taisyou {
inline constexpr unsigned kTemplate = 345;
inline constexpr unsigned kKyoudoBetuTemplate = 336;
inline constexpr unsigned kRenzokuGyouTemplate = 337;
inline constexpr int kAllOnRadio = 1605;  // first of the group
inline constexpr int kAllOffRadio = 1606;
inline constexpr int kByGradeRadio = 1607;
inline constexpr int kRowsRadio = 1608;  // last of the group
inline constexpr int kGrade400Check = 1631;
inline constexpr int kGrade490Check = 1625;
inline constexpr int kGrade520Check = 1626;
inline constexpr int kGrade570Check = 1627;
inline constexpr int kFirstRowEdit = 1614;
inline constexpr int kLastRowEdit = 1615;
}  // namespace insatu_taisyou

// Sort order 344: the five orders in a radio group.
namespace narabekae {
inline constexpr unsigned kTemplate = 344;
inline constexpr int kFirstRadio = 1605;
}  // namespace narabekae

// Version 342.
namespace version {
inline constexpr unsigned kTemplate = 342;
}  // namespace version

// Calculating 334.
namespace keisan_tyu {
inline constexpr unsigned kTemplate = 334;
}  // namespace keisan_tyu

}  // namespace small_ids
