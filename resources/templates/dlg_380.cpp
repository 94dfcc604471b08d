// Page 380 of the BH productivity editor: hole cleaning, bit exchanges,
// joint times and wall-thickness factors.
#include "editors/buga_ids.h"
#include "resources/templates/buga_templates.h"

using namespace buga_templates;
using namespace buga_ids::bh;
using platform::gui::EditSettings;

// Lays out a child page in three groups: cleaning time, bit exchanges and joint times. The joint
// group nests a row of two columns, so that the pipe and H-section tables stand side by side with
// the remaining fields below them.
MAVO_DIALOG_TEMPLATE(sekou2::kTemplate) {
    b.Child();
    LabelledEdit(b.Group("孔内洗浄時間"), "基準孔内洗浄時間(&F)", sekou2::kCleanTime, EditSettings::Real(1, 0.1, 999.9),
                 "(min/本)");
    auto& bits = b.Group("ビットの交換回数");
    LabelUnit(bits, "交換回数表(&G)", "(回)");
    // Zero is a valid count here, unlike the times and factors whose lower limit is above zero.
    StoreGrid(bits.Grid(sekou2::kExchangeCount, 3, 1), {"0.01～3.99", "4.00～11.99", "12.00～30.00"}, {"交換回数"},
              CellType::Whole(0, 9), 12.0, 12.0);
    auto& joints = b.Group("継ぎ手時間");
    auto& both = joints.Row();
    auto& pipe = both.Column();
    LabelUnit(pipe, "鋼管(&H)", "(min/1箇所)");
    // Columns are the joint types and rows the diameters: a welded 450 mm pipe is column 2, row 4.
    StoreGrid(pipe.Grid(sekou2::kPipeJointTime, 2, 10), {"ネジ継手", "溶接"},
              {"～ 200.0", "200.1～300.0", "300.1～400.0", "400.1～500.0", "500.1～600.0", "600.1～700.0",
               "700.1～800.0", "800.1～900.0", "900.1～1000.0", "1000.1～1450.0"},
              CellType::NumberType(0, 0, 9999), 14.0);
    auto& h = both.Column();
    LabelUnit(h, "H形鋼(&I)", "(min/1箇所)");
    // Rows are nominal sizes, with the last row taking every size not listed.
    StoreGrid(
        h.Grid(sekou2::kHJointTime, 1, 10), {"継ぎ手時間"},
        {"100×100", "125×125", "150×150", "175×175", "200×200", "250×250", "300×300", "350×350", "400×400", "上記以外"},
        CellType::NumberType(0, 0, 9999), 12.0, 10.0);
    joints.Text("鋼管の肉厚補正係数(&J)");
    // Added to the group and not to the row above, so it lies below both tables. A wall of 20 mm
    // belongs in column 3.
    StoreGrid(joints.Grid(sekou2::kThicknessFactor, 6, 1),
              {"～ 12.0", "12.1～17.0", "17.1～22.0", "22.1～26.0", "26.1～30.0", "30.1 ～"}, {"補正係数"},
              CellType::NumberType(2, 0.01, 99.99), 10.0, 10.0);
    LabelledEdit(joints, "鉄筋コンクリートの継ぎ手時間 (&K)", sekou2::kRCJointTime, EditSettings::Real(0, 1, 9999),
                 "(min/1箇所)");
}
