// Every grid of the unit-price and productivity editor pages: its page's
// template, its size and its column and row headers, as the tables of the
// pages give them. Where a header is a class or an item of a table, it is
// taken from the table. A grid that the table does not list, or a listed
// grid that no page shows, is named.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/temp_dir.h"
#include "frames_test_util.h"
#include "data/tanka_hkou14.h"
#include "data/tanka_jinken14.h"
#include "data/tanka_kikaison14.h"
#include "data/tanka_koukan14.h"
#include "data/tanka_sakkou14.h"
#include "editors/buga_ids.h"
#include "editors/tanka_ids.h"
#include "platform/gui/frame.h"
#include "platform/gui/grid_widget.h"
#include "platform/gui/recording_seams.h"

namespace {

// A grid's column or row headers, or none to check.
struct Headers {
    // A braced list of literals in a case comes here. So does an empty {}, as there is no default
    // constructor; it gives an empty list that is still checked.
    Headers(std::initializer_list<std::string> texts) : texts(texts) {}
    // Takes the lists that the functions below build. Neither constructor is explicit, so a case
    // can name Regions() directly as its headers.
    Headers(std::vector<std::string> texts) : texts(std::move(texts)) {}
    // Not the same as an empty list: None() skips the comparison, while {} demands that the grid
    // has no header at all on that side.
    static Headers None() {
        Headers h{};
        h.checked = false;
        return h;
    }
    // On unless None() clears it, so a list written out in a case cannot be passed over by
    // accident.
    bool checked = true;
    std::vector<std::string> texts;
};
// Headers that the page sets from its loaded table, or that this table
// leaves to the page's own tests.
const Headers kSetByPage = Headers::None();
// Equal in effect to kSetByPage; the two names only tell the reader why a case leaves its headers
// out.
const Headers kUnchecked = Headers::None();
// Negative, so that it cannot be taken for a real count. Zero is one: the heading grids of
// kussaku1 are checked to have 0 rows while their columns are kAny.
constexpr int kAny = -1;

// Calls text with 0 to count - 1 and keeps the results in that order. The result may be a
// std::string or a C string, as long as push_back can take it. Entry 0 is later compared with the
// header of column or row 1, because the grid keeps index 0 for the headers themselves.
template <class F>
std::vector<std::string> Texts(int count, F text) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) texts.push_back(text(i));
    return texts;
}
// Column headers of the kani grid. The case also states 5 columns, so kClassCount and the page
// have to agree on 5; a class added to the table alone makes the header count fail.
std::vector<std::string> DrillingClasses() {
    return Texts(CNVTankaSakkou14::kClassCount, CNVTankaSakkou14::GetClassName);
}
// Row headers of the kani grid, limited to kEditedSoilCount, which has to match the 9 rows of the
// case.
std::vector<std::string> DrillingSoils() {
    return Texts(CNVTankaSakkou14::kEditedSoilCount, CNVTankaSakkou14::GetSoilName);
}
// The row header is built from the grade's number and a suffix, so a grade of 400 would be
// expected as "400材". The page has to write it in just this form.
std::vector<std::string> Grades() {
    return Texts(CNVTankaHKou14::kGradeCount, [](int g) { return std::to_string(CNVTankaHKou14::GetGrade(g)) + "材"; });
}
// GetItem gives a pointer that is used at once, so the index has to stay below kItemCount. The
// order of the items is the order of the rows: item 0 is expected in row 1.
std::vector<std::string> LabourItems() {
    return Texts(CNVTankaJinken14::kItemCount, [](int i) { return std::string(CNVTankaJinken14::GetItem(i)->name); });
}
// The name, then one space and the spec if there is one. With name "A" and spec "B" the header is
// "A B"; with an empty spec it is "A" with no space after it. The test reads the first character
// of spec, so an item without one needs an empty string, not a null pointer.
std::vector<std::string> MachineItems() {
    return Texts(CNVTankaKikaiSon14::kItemCount, [](int i) {
        const auto* item = CNVTankaKikaiSon14::GetItem(i);
        return std::string(item->name) + (*item->spec ? std::string(" ") + item->spec : std::string());
    });
}
// The count is written out here and belongs with the 12 rows of the region grid's case; change
// both together.
std::vector<std::string> Regions() { return Texts(12, CNVTankaKoukan14::GetRegionName); }

// One expected grid. The cases are filled by position, so the order of the fields matters. The
// template id and the grid id together are the key, since pages use the same control numbers
// again, and a pair should stand in the table once.
struct GridCase {
    UINT templateId;
    int gridId;
    // Counts without the header row and header column: a crew grid of 4 by 1 has four column
    // headers and one row header.
    int cols, rows;  // kAny: not checked
    // Column headers from left to right, then row headers from top to bottom. Each list needs as
    // many texts as the grid has columns or rows, unless it is unchecked.
    Headers colHeaders, rowHeaders;
};

// clang-format off
const std::vector<GridCase>& Cases() {
    // Built on the first call, which comes while the test runs. The header constants above are
    // initialized by then, and the names from the tables are asked for only at that point.
    static const std::vector<GridCase> cases = {
    // The diameter and thickness classes come from the loaded table.
    {tanka_ids::koukan1::kTemplate, tanka_ids::koukan1::kGrid, 35, 120, kSetByPage, kSetByPage},
    {tanka_ids::koukan2::kTemplate, tanka_ids::koukan2::kLengthGrid, 1, 20, {"エ キ ス ト ラ"}, kSetByPage},
    {tanka_ids::koukan2::kTemplate, tanka_ids::koukan2::kRegionGrid, 1, 12, {"エ キ ス ト ラ"}, Regions()},
    // The stored size labels of the rows are the H-section page tests'.
    {tanka_ids::hkou::kTemplate, tanka_ids::hkou::kGrid, 5, 50, {"H      (mm)", "B      (mm)", "t1     (mm)", "t2     (mm)", "単価"}, kUnchecked},
    {tanka_ids::hkou::kTemplate, tanka_ids::hkou::kExtraGrid, 1, 4, {"規格エキストラ"}, Grades()},
    {tanka_ids::jinken::kTemplate, tanka_ids::jinken::kGrid, 1, 7, {"単価 (円/人)"}, LabourItems()},
    {tanka_ids::liner::kTemplate, tanka_ids::liner::kGrid, 7, 13, {"2.7  (mm)", "3.2  (mm)", "4.0  (mm)", "4.5  (mm)", "5.3  (mm)", "6.0  (mm)", "7.0  (mm)"}, {"φ1500", "φ2000", "φ2500", "φ3000", "φ3500", "φ4000", "φ4500", "φ5000", "φ5500", "φ6000", "φ6500", "φ7000", "φ7500"}},
    {tanka_ids::supply::kTemplate, tanka_ids::supply::kGrid, 15, 4, {"単位", "φ450", "φ500", "φ550", "φ600", "φ650", "φ700", "φ800", "φ900", "φ1000", "φ1100", "φ1200", "φ1300", "φ1400", "φ1500"}, {"ウイングビット", "トリコンビット", "ドリルカラー(1m)", "サブソケット"}},
    {tanka_ids::supply::kTemplate, tanka_ids::supply::kRodGrid, 1, 2, {"ボーリングロッド"}, {"φ101×3m", "φ150×3m"}},
    {tanka_ids::kani::kTemplate, tanka_ids::kani::kGrid, 5, 9, DrillingClasses(), DrillingSoils()},
    {tanka_ids::kikaison::kTemplate, tanka_ids::kikaison::kGrid, 3, 40, {"単位", "単価(円)", "備考"}, MachineItems()},
    {buga_ids::mboring::sekou1::kTemplate, buga_ids::mboring::sekou1::kCrew, 4, 1, {"世話役", "特殊作業員", "普通作業員", "溶接工"}, {"編 成 人 員"}},
    {buga_ids::mboring::sekou1::kTemplate, buga_ids::mboring::sekou1::kDrillDays, 5, 1, {"砂礫 礫質土 軟岩Ⅰ", "砂質土 粘性土", "玉石", "軟岩Ⅱ 中硬岩", "硬岩"}, {"日　　数"}},
    {buga_ids::mboring::sekou1::kTemplate, buga_ids::mboring::sekou1::kSetupDays, 4, 3, {"9.0m以下", "9.1～18.0m", "18.1～27.0m", "27.1～35.0m"}, {"鋼　 　管", "Ｈ 形 鋼", "鋼管＋Ｈ形鋼"}},
    {buga_ids::mboring::sekou2::kTemplate, buga_ids::mboring::sekou2::kPipeWeld, 4, 1, {"190.0 ～ 299.9", "300.0 ～ 399.9", "400.0 ～ 499.9", "500.0 ～ 510.0"}, {"日　数"}},
    {buga_ids::mboring::sekou2::kTemplate, buga_ids::mboring::sekou2::kHBeamWeld, 4, 1, {"150.0 ～ 175.0", "200.0 ～ 250.0", "300.0 ～ 350.0", "350.1 ～"}, {"日　数"}},
    {buga_ids::mboring::sekou2::kTemplate, buga_ids::mboring::sekou2::kThickness, 5, 1, {"～ 15.0", " 15.1 ～ 20.0", "20.1 ～ 25.0", "25.1 ～ 30.0", "30.1 ～"}, {"係　数"}},
    {buga_ids::mboring::nakazume::kTemplate, buga_ids::mboring::nakazume::kHBeamFill, 4, 2, {"9.0m以下", "9.1～18.0m", "18.1～27.0m", "27.1～35.0m"}, {"190～350mm未満", "350～510mm"}},
    {buga_ids::mboring::nakazume::kTemplate, buga_ids::mboring::nakazume::kPipeFill, 4, 2, {"9.0m以下", "9.1～18.0m", "18.1～27.0m", "27.1～35.0m"}, {"190～400mm未満", "400～510mm"}},
    {buga_ids::mboring::nakazume::kTemplate, buga_ids::mboring::nakazume::kMortarLoss, 3, 2, {"190.0～250.0mm", "250.1～425.0mm", "425.1～510.0mm"}, {"鋼管・二重鋼管", "鋼管＋H形鋼"}},
    {buga_ids::mboring::syoumou::kTemplate, buga_ids::mboring::syoumou::kBitWear, 5, 5, {"砂質土    粘性土", "砂礫     礫質土     軟岩Ⅰ", "軟岩Ⅱ     中硬岩", "硬岩", "玉石"}, {"190 ～ 220mm", "220.1 ～ 320mm", "320.1 ～ 425mm", "425.1 ～ 475mm", "475.1 ～ 510mm"}},
    {buga_ids::down::sekou1::kTemplate, buga_ids::down::sekou1::kCrew, 4, 2, {"世話役", "特殊作業員", "普通作業員", "溶接工"}, {"クレーン工法", "大口径ボーリングマシン工法"}},
    {buga_ids::down::sekou1::kTemplate, buga_ids::down::sekou1::kSoilFactor, 7, 1, {"砂質土", "礫質土   砂礫", "粘性土", "玉石", "軟岩Ⅰ 軟岩Ⅱ", "中硬岩", "硬岩"}, {"土質係数"}},
    {buga_ids::down::sekou1::kTemplate, buga_ids::down::sekou1::kThickness, 5, 3, {"0.1～14.9", "15.0～20.9", "21.0～26.9", "27.0～30.0", "30.1～"}, {"12以下", "12超え24以下", "24超え30以下"}},
    {buga_ids::down::sekou1::kTemplate, buga_ids::down::sekou1::kCranePipeDays, 7, 3, {"170.0  ～220.0", "220.1  ～270.0", "270.1  ～320.0", "320.1  ～360.0", "360.1  ～430.0", "430.1  ～510.0", "510.1  ～580.0"}, {"12以下", "12超え24以下", "24超え30以下"}},
    {buga_ids::down::sekou1::kTemplate, buga_ids::down::sekou1::kBoringPipeDays, 7, 3, {"170.0    ～220.0", "220.1　   ～270.0", "270.1   ～320.0", "320.1   ～360.0", "360.1  ～430.0", "430.1   ～510.0", "510.1   ～580.0"}, {"12以下", "12超え24以下", "24超え30以下"}},
    {buga_ids::down::sekou2::kTemplate, buga_ids::down::sekou2::kCraneHBeamDays, 7, 3, {"170.0  ～220.0", "220.1  ～320.0", "320.1  ～360.0", "360.1  ～430.0", "430.1  ～500.0", "500.1  ～570.0", "570.1  ～580.0"}, {"12以下", "12超え24以下", "24超え30以下"}},
    {buga_ids::down::sekou2::kTemplate, buga_ids::down::sekou2::kBoringHBeamDays, 7, 3, {"170.0    ～220.0", "220.1　   ～320.0", "320.1   ～360.0", "360.1  ～430.0", "430.1   ～500.0", "500.1   ～570.0", "570.1   ～580.0"}, {"12以下", "12超え24以下", "24超え30以下"}},
    {buga_ids::mdown::sekou1::kTemplate, buga_ids::mdown::sekou1::kCrew, 5, 1, {"世話役", "特殊作業員", "とび工", "普通作業員", "溶接工"}, {"編成人員"}},
    {buga_ids::mdown::sekou1::kTemplate, buga_ids::mdown::sekou1::kSoilFactor, 8, 1, {"砂質土", "礫質土   砂礫", "粘性土", "玉石", "軟岩Ⅰ", "軟岩Ⅱ", "中硬岩", "硬岩"}, {"土質係数"}},
    {buga_ids::mdown::sekou1::kTemplate, buga_ids::mdown::sekou1::kThickness, 7, 3, {" 0.1  ～12.9", "13.0 ～16.9", "17.0 ～20.9", "21.0 ～24.9", "25.0 ～29.9", "30.0 ～35.9", "36.0～"}, {"12以下", "12超え24以下", "24超え30以下"}},
    {buga_ids::mdown::sekou1::kTemplate, buga_ids::mdown::sekou1::kPipeDays, 6, 6, {"510.1  ～570.0", "570.1 ～640.0", "640.1 ～720.0", "720.1 ～800.0", "800.1 ～900.0", "900.1 ～1000.0"}, {"5以下", "5超え10以下", "10超え15以下", "15超え20以下", "20超え25以下", "25超え30以下"}},
    {buga_ids::mdown::sekou2::kTemplate, buga_ids::mdown::sekou2::kHSteelDays, 6, 6, {"510.1  ～570.0", "570.1 ～640.0", "640.1 ～720.0", "720.1 ～800.0", "800.1 ～900.0", "900.1 ～1000.0"}, {"5以下", "5超え10以下", "10超え15以下", "15超え20以下", "20超え25以下", "25超え30以下"}},
    {buga_ids::mdown::sekou2::kTemplate, buga_ids::mdown::sekou2::kLossRate, 1, 2, {"ロス率"}, {"モルタル", "コンクリート"}},
    // The heading grids over the crew grid are the page 428 tests'.
    {buga_ids::sinso::kussaku1::kTemplate, buga_ids::sinso::kussaku1::kMethodHeader, kAny, 0, kUnchecked, {}},
    {buga_ids::sinso::kussaku1::kTemplate, buga_ids::sinso::kussaku1::kDiameterHeader, kAny, 0, kUnchecked, {}},
    {buga_ids::sinso::kussaku1::kTemplate, buga_ids::sinso::kussaku1::kCrew, 4, 4, {"", "", "", ""}, {"世話役", "トンネル特殊工", "特殊作業員", "普通作業員"}},
    {buga_ids::sinso::kussaku1::kTemplate, buga_ids::sinso::kussaku1::kSoilCoef, 2, 1, {"砂質土･粘性土 礫質土・砂礫", "玉石・軟岩Ⅰ・軟岩Ⅱ  中硬岩・硬岩"}, {"土質係数"}},
    {buga_ids::sinso::kussaku1::kTemplate, buga_ids::sinso::kussaku1::kDaysA, 5, 4, {"1.5以上2.0以下", "2.0超え2.5以下", "2.5超え3.0以下", "3.0超え3.5以下", "3.5超え4.0以下"}, {"5以下", "5超え10以下", "10超え15以下", "15超え20以下"}},
    {buga_ids::sinso::kussaku2::kTemplate, buga_ids::sinso::kussaku2::kDaysB, 10, 8, {"2.5以上3.0以下", "3.0超え3.5以下", "3.5超え4.0以下", "4.0超え4.5以下", "4.5超え5.0以下", "5.0超え5.5以下", "5.5超え6.0以下", "6.0超え6.5以下", "6.5超え7.0以下", "7.0超え7.5以下"}, {"5以下", "5超え10以下", "10超え15以下", "15超え20以下", "20超え25以下", "25超え30以下", "30超え35以下", "35超え40以下"}},
    {buga_ids::sinso::kussaku2::kTemplate, buga_ids::sinso::kussaku2::kDaysC, 5, 8, {"1.5以上2.5以下", "2.5超え3.0以下", "3.0超え3.5以下", "3.5超え4.0以下", "4.0超え4.5以下"}, {"5以下", "5超え10以下", "10超え15以下", "15超え20以下", "20超え25以下", "25超え30以下", "30超え35以下", "35超え40以下"}},
    {buga_ids::sinso::kussaku3::kTemplate, buga_ids::sinso::kussaku3::kScaffoldArea, 1, 12, {"掛面積(㎡)"}, {"1.5以上 2.0以下", "2.0超え 2.5以下", "2.5超え 3.0以下", "3.0超え 3.5以下", "3.5超え 4.0以下", "4.0超え 4.5以下", "4.5超え 5.0以下", "5.0超え 5.5以下", "5.5超え 6.0以下", "6.0超え 6.5以下", "6.5超え 7.0以下", "7.0超え 7.5以下"}},
    {buga_ids::sinso::graut::kTemplate, buga_ids::sinso::graut::kGrid, 3, 4, {"規格", "単位", "数量"}, {"世話役", "特殊作業員", "普通作業員", "諸雑費率"}},
    {buga_ids::sinso::kumitate::kTemplate, buga_ids::sinso::kumitate::kGrid, 5, 6, {"規格", "単位", "公称径 1.5m以上2.5m未満", "公称径 2.5m以上3.0m未満", "公称径 3.0m以上4.5m以下"}, {"世話役", "とび工", "特殊作業員", "普通作業員", "ﾄﾗｯｸｸﾚｰﾝ運転", "諸雑費率"}},
    {buga_ids::bh::sekou1::kTemplate, buga_ids::bh::sekou1::kCrew, 5, 1, {"世話役", "特殊作業員", "特殊運転手", "普通作業員", "溶接工"}, {"編成人員"}},
    {buga_ids::bh::sekou1::kTemplate, buga_ids::bh::sekou1::kPrepTime, 2, 1, {"附属ウインチ", "補助トラッククレーン"}, {"準備時間"}},
    {buga_ids::bh::sekou1::kTemplate, buga_ids::bh::sekou1::kDrillTime, 7, 3, {"砂礫 礫質土", "砂質土", "粘性土", "玉石", "軟岩Ⅰ", "軟岩Ⅱ 中硬岩", "硬岩"}, {"22kW", "30kW", "削孔径"}},
    {buga_ids::bh::sekou1::kTemplate, buga_ids::bh::sekou1::kDrillFactor, 14, 1, {"450", "500", "550", "600", "650", "700", "800", "900", "1000", "1100", "1200", "1300", "1400", "1500"}, {"削孔補正係数"}},
    {buga_ids::bh::sekou1::kTemplate, buga_ids::bh::sekou1::kSetTime, 3, 2, {"場所打ち鉄筋 コンクリート", "H形鋼", "鋼管"}, {"付属ウインチ", "補助トラッククレーン"}},
    {buga_ids::bh::sekou2::kTemplate, buga_ids::bh::sekou2::kExchangeCount, 3, 1, {"0.01～3.99", "4.00～11.99", "12.00～30.00"}, {"交換回数"}},
    {buga_ids::bh::sekou2::kTemplate, buga_ids::bh::sekou2::kPipeJointTime, 2, 10, {"ネジ継手", "溶接"}, {"～ 200.0", "200.1～300.0", "300.1～400.0", "400.1～500.0", "500.1～600.0", "600.1～700.0", "700.1～800.0", "800.1～900.0", "900.1～1000.0", "1000.1～1450.0"}},
    {buga_ids::bh::sekou2::kTemplate, buga_ids::bh::sekou2::kHJointTime, 1, 10, {"継ぎ手時間"}, {"100×100", "125×125", "150×150", "175×175", "200×200", "250×250", "300×300", "350×350", "400×400", "上記以外"}},
    {buga_ids::bh::sekou2::kTemplate, buga_ids::bh::sekou2::kThicknessFactor, 6, 1, {"～ 12.0", "12.1～17.0", "17.1～22.0", "22.1～26.0", "26.1～30.0", "30.1 ～"}, {"補正係数"}},
    {buga_ids::bh::nakazume::kTemplate, buga_ids::bh::nakazume::kFillTime, 2, 2, {"450～650", "700～1500"}, {"コンクリート杭", "モルタル杭"}},
    {buga_ids::bh::nakazume::kTemplate, buga_ids::bh::nakazume::kSteelFactor, 3, 16, {"", "", ""}, {"中詰材種類", "削孔径(mm)", "450", "500", "550", "600", "650", "700", "800", "900", "1000", "1100", "1200", "1300", "1400", "1500"}},
    {buga_ids::bh::nakazume::kTemplate, buga_ids::bh::nakazume::kRCFactor, 1, 16, {""}, {"杭材種類", "削孔径(mm)", "450", "500", "550", "600", "650", "700", "800", "900", "1000", "1100", "1200", "1300", "1400", "1500"}},
    {buga_ids::bh::syoumou::kTemplate, buga_ids::bh::syoumou::kWear, 6, 29, {"単位", "土 質", "450～600", "650～900", "1000～1200", "1300～1500"}, {"ウイングビット", "ボーリングロッド", "ベントナイト", "ウイングビット", "ボーリングロッド", "ベントナイト", "ウイングビット", "ボーリングロッド", "ベントナイト", "トリコンビット", "ドリルカラー", "サブソケット", "ボーリングロッド", "ベントナイト", "トリコンビット", "ドリルカラー", "サブソケット", "ボーリングロッド", "ベントナイト", "トリコンビット", "ドリルカラー", "サブソケット", "ボーリングロッド", "ベントナイト", "トリコンビット", "ドリルカラー", "サブソケット", "ボーリングロッド", "ベントナイト"}},
    };
    // The table lives until the program ends, so CheckGrid can keep a pointer to one of its
    // entries.
    return cases;
}
// clang-format on

void ExpectHeaders(const char* what, const Headers& expected, const std::vector<std::string>& shown,
                   const std::string& where) {
    // This has to come before the count: an unchecked list is empty and would fail against any
    // grid that has headers.
    if (!expected.checked) return;
    // Stops the loop below from reading past the shorter list. The assertion leaves only this
    // function, so after a wrong number of column headers the caller still compares the row
    // headers.
    ASSERT_EQ(shown.size(), expected.texts.size()) << where << ": number of " << what;
    // Texts are compared exactly, spaces and full-width characters included, so the padding in a
    // header such as "H      (mm)" counts. The message gives i + 1, which is the column or row
    // number in the grid.
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], expected.texts[i]) << where << ": " << what << " " << i + 1;
}

// Check walks the pages of one frame and hands each grid to CheckGrid, which looks up its case and
// notes the grid in seen. The test body then uses seen for the opposite question, whether each
// case was met.
class EditorGrids : public ::testing::Test {
protected:
    // No line here calls it; it is a member so that it exists for the whole test, while the frames
    // open and their pages load.
    testing_support::TestHost host;
    platform::gui::RecordingSeams seams;
    // Collected over all frames, so it must not be cleared between them. Being a set, it holds a
    // grid once even if its page comes up again.
    std::set<std::pair<UINT, int>> seen;

    // Opens the frame and checks every grid of every page against its case.
    void Check(CNVEditorFrame& frame) {
        // Only queued here; it runs inside DoModal below. Capturing by reference is sound because
        // frame and the fixture outlive that call.
        seams.modal->Push(0, [&](CDialog&) {
            for (int i = 0; i < frame.PageCount(); ++i) {
                // Brings up each page in turn, so the grids are read with their own page shown and
                // not just those of the page the frame opens on.
                frame.ShowPage(i);
                CNVEditorPage* page = frame.GetPage(i);
                // Null when the slot has no page, when the page has no window, or when the window
                // is not a DialogFrame. The next line reports all three alike.
                auto* window = page ? dynamic_cast<platform::gui::DialogFrame*>(page->GetSafeHwnd()) : nullptr;
                // Leaves the script only. The remaining pages of this frame are then not read, so
                // their grids can also turn up at the end as not shown, while later frames are
                // still checked.
                ASSERT_TRUE(window) << "page " << i << " of frame " << frame.GetTemplateID();
                // Goes through all controls of the page and picks the grids by type, not by id.
                // That is how a grid unknown to the table is noticed; buttons and other controls
                // fail the cast and are passed over.
                for (const auto& [id, widget] : window->Controls())
                    if (auto* grid = dynamic_cast<platform::gui::GridWidget*>(widget.data()))
                        CheckGrid(page->GetTemplateID(), id, *grid);
            }
        });
        // The result is not looked at, as the script only reads the pages.
        frame.DoModal();
    }

    void CheckGrid(UINT templateId, int gridId, const platform::gui::GridWidget& grid) {
        const std::string where = "page " + std::to_string(templateId) + ", grid " + std::to_string(gridId);
        // Noted before anything is compared, so a grid with a wrong size or header is reported for
        // that and not also as never shown.
        seen.insert({templateId, gridId});
        // Stays null if no case has both ids. The search does not stop at a match, so of two cases
        // with the same pair the later one would be used.
        const GridCase* c = nullptr;
        for (const GridCase& each : Cases())
            if (each.templateId == templateId && each.gridId == gridId) c = &each;
        // Needed before c is used below. It ends the check of this grid alone; the loop in Check
        // goes on to the next one.
        ASSERT_TRUE(c) << where << " is not in the table";
        // Columns and rows are skipped separately, so kAny for one still leaves the other checked.
        if (c->cols != kAny) {
            EXPECT_EQ(grid.MaxCols(), c->cols) << where << ": columns";
        }
        if (c->rows != kAny) {
            EXPECT_EQ(grid.MaxRows(), c->rows) << where << ": rows";
        }
        // At takes the column first, then the row. Column headers stand in row 0 and row headers
        // in column 0. Both loops begin at 1, which leaves out the corner (0, 0); some pages put a
        // text there, such as the labour page's "職種".
        std::vector<std::string> cols, rows;
        for (long col = 1; col <= grid.MaxCols(); ++col) cols.push_back(grid.At(col, 0)->text.toStdString());
        // For the labour grid of 1 by 7 this reads (0, 1) to (0, 7), seven texts to set against
        // LabourItems(), after the single column header at (1, 0).
        for (long row = 1; row <= grid.MaxRows(); ++row) rows.push_back(grid.At(0, row)->text.toStdString());
        ExpectHeaders("column header", c->colHeaders, cols, where);
        ExpectHeaders("row header", c->rowHeaders, rows, where);
    }
};

// Checks in both directions: first each grid shown against the table, then each case against the
// grids shown. Neither half alone would notice both a grid added to a page and one taken away.
TEST_F(EditorGrids, EveryPageShowsItsGridsAsTheTableGivesThem) {
    // Has to finish for all frames before the loop below, because a page may belong to any of
    // them.
    editor_frames::ForEach([&](CNVEditorFrame& frame) { Check(frame); });
    // An expectation, not an assertion, so that one run names every case left over.
    for (const GridCase& c : Cases())
        EXPECT_TRUE(seen.count({c.templateId, c.gridId}))
            << "page " << c.templateId << ", grid " << c.gridId << ": no page showed it";
}

}  // namespace
