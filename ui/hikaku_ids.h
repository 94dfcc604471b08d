// Template, control and command ids of the main window 304 and its menu
// 305, shared by the templates and the dialog class.
#pragma once

namespace hikaku {

inline constexpr unsigned kTemplateId = 304;
inline constexpr unsigned kMenuId = 305;
inline constexpr int kGridId = 1611;
inline constexpr int kKindTextId = 1632;
inline constexpr int kTankaLabelId = 1733;
inline constexpr int kViewAllId = 1608;
inline constexpr int kViewTargetsId = 1609;
inline constexpr int kPrintButtonId = 1637;
inline constexpr int kWordButtonId = 1711;
inline constexpr int kCopyButtonId = 1652;
inline constexpr int kUtiwakeButtonId = 1621;
inline constexpr int kJoukenButtonId = 1639;
inline constexpr int kNarabekaeButtonId = 1641;
inline constexpr int kInsatuTaisyouButtonId = 1643;
inline constexpr unsigned kCmdExit = 32999;
inline constexpr unsigned kCmdPrint = 33000;
inline constexpr unsigned kCmdJouken = 33001;
inline constexpr unsigned kCmdTankaHensyu = 33003;
inline constexpr unsigned kCmdSortFirst = 33006;  // sort modes 0-4: 33006-33010
inline constexpr unsigned kCmdSortLast = 33010;
inline constexpr unsigned kCmdPrintByStrength = 33015;
inline constexpr unsigned kCmdPrintByRows = 33016;
inline constexpr unsigned kCmdPrintAllOn = 33017;
inline constexpr unsigned kCmdPrintAllOff = 33019;
inline constexpr unsigned kCmdAbout = 33025;
inline constexpr unsigned kCmdBoringBuga = 33028;
inline constexpr unsigned kCmdDownBuga = 33033;
inline constexpr unsigned kCmdMDownBuga = 33049;
inline constexpr unsigned kCmdBHBuga2 = 33054;
inline constexpr unsigned kCmdSinsoBuga = 33058;
inline constexpr unsigned kCmdBHBuga = 33059;
inline constexpr unsigned kCmdNejiJikan = 33060;
inline constexpr unsigned kCmdTankaKirikae = 33061;
inline constexpr unsigned kCmdHelpContents = 57670;

}  // namespace hikaku
