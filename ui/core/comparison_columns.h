// The columns of the comparison table, once: the header, width and cell type
// stored with the dialog's grid, and what the table shows per pile kind (the
// header and width written over the stored ones, the kinds that hide the
// column). The dialog template (resources/templates/dlg_304.cpp) stores the
// first part; ComparisonColumnsFor reads the second. Plain data beside the
// pile kinds, without Qt: the templates link this display-free core, which
// needs nothing of them.
#pragma once

#include <array>
#include <initializer_list>

#include "data/pile_kinds.h"

// The pile kinds of a list as bits (bit k for kind k).
constexpr unsigned PileKindSet(std::initializer_list<int> kinds) {
    unsigned set = 0;
    for (int k : kinds) set |= 1u << k;
    return set;
}
inline constexpr unsigned kNoPileKinds = 0;

// The header (and width) a pile kind shows in place of the stored ones.
struct ComparisonKindHeader {
    int kind;
    const char* header;  // nullptr: an unused entry
    double width = 0.0;  // characters; 0 keeps the stored width
};

enum class ComparisonCellType { Number, Text };

struct ComparisonColumnSpec {
    const char* header;  // stored with the dialog
    double width;        // stored with the dialog (characters)
    ComparisonCellType cell;
    std::array<ComparisonKindHeader, 5> perKind;
    unsigned hiddenFor;  // PileKindSet of the kinds that hide the column
};

// The width of column 0, the row numbers (characters).
inline constexpr double kComparisonRowNumberWidth = 4.0;

// Data columns 1-16 (index 0 = column 1).
// clang-format off
inline constexpr std::array<ComparisonColumnSpec, 16> kComparisonColumnTable = {{
    {"印刷", 4.5, ComparisonCellType::Number, {}, kNoPileKinds},
    {"外径×肉厚 寸法 (mm)", 13.0, ComparisonCellType::Text,
     {{{kPileSinglePipe, "外径×肉厚 (mm)"}, {kPilePipeWithH, "外径×肉厚 (mm)"}, {kPileDoublePipe, "外径×肉厚 (mm)"},
       {kPileHSection, "Ｈ×Ｂ×t1×t2 (mm)", 15.0}}},
     PileKindSet({kPileRcShaft})},
    {"強度", 6.5, ComparisonCellType::Text, {}, PileKindSet({kPileRcShaft})},
    {"外側鋼管", 20.0, ComparisonCellType::Text,
     {{{kPileSinglePipe, "材質と製法   単鋼管"}, {kPilePipeWithH, "材質と製法   外側鋼管"},
       {kPileDoublePipe, "材質と製法   外側鋼管"}}},
     PileKindSet({kPileHSection, kPileRcShaft})},
    {"杭間隔 (m)", 6.0, ComparisonCellType::Number, {}, kNoPileKinds},
    {"杭長 (m)", 7.0, ComparisonCellType::Number, {}, kNoPileKinds},
    {"概算工費 (千円/本)", 9.5, ComparisonCellType::Number, {}, kNoPileKinds},
    {"概算工費 (千円/ｍ)", 9.5, ComparisonCellType::Number, {}, kNoPileKinds},
    {"掘削長 (m)", 7.0, ComparisonCellType::Number,
     {{{kPileSinglePipe, "削孔長 (m)"}, {kPileHSection, "削孔長 (m)"}, {kPilePipeWithH, "削孔長 (m)"},
       {kPileDoublePipe, "削孔長 (m)"}, {kPileRcShaft, "掘削長 (m)"}}},
     kNoPileKinds},
    {"削孔径 (mm)", 7.0, ComparisonCellType::Number,
     {{{kPileSinglePipe, "削孔径 (mm)"}, {kPileHSection, "削孔径 (mm)"}, {kPilePipeWithH, "削孔径 (mm)"},
       {kPileDoublePipe, "削孔径 (mm)"}, {kPileRcShaft, "公称径 (mm)"}}},
     kNoPileKinds},
    {"単位質量 (kg/m)", 8.0, ComparisonCellType::Number, {}, PileKindSet({kPileRcShaft})},
    {"質量 (t/本)", 7.0, ComparisonCellType::Number, {}, PileKindSet({kPileRcShaft})},
    {"Ｈ×Ｂ×t1×t2     寸法 (mm)", 16.0, ComparisonCellType::Text,
     {{{kPilePipeWithH, "Ｈ×Ｂ×t1×t2 (mm)"}, {kPileDoublePipe, "外径×肉厚 (mm)", 9.5}}},
     PileKindSet({kPileSinglePipe, kPileHSection, kPileRcShaft})},
    {"内側鋼管", 20.0, ComparisonCellType::Text, {{{kPileDoublePipe, "材質と製法   内側鋼管", 22.0}}},
     PileKindSet({kPileSinglePipe, kPileHSection, kPilePipeWithH, kPileRcShaft})},
    {"単位質量 (kg/m)", 8.0, ComparisonCellType::Number, {}, PileKindSet({kPileSinglePipe, kPileHSection, kPileRcShaft})},
    {"質量 (t/本)", 7.0, ComparisonCellType::Number, {}, PileKindSet({kPileSinglePipe, kPileHSection, kPileRcShaft})},
}};
// clang-format on
