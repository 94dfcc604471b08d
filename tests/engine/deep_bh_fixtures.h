// Shared helpers of the deep-foundation and BH tests: soil layers, piles and
// line checks against figures worked out by hand from the built-in tables.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "common/line_names.h"
#include "engine/breakdown.h"
#include "engine/sekisan.h"

namespace deepbh_test {

struct Layer {
    double bottom;  // m
    int code;       // general soil code
};

// Gives the method the layer table and its layer bottom.
inline void SetLayers(CNVSekisan& method, std::initializer_list<Layer> layers) {
    for (int i = 0; i < 10; ++i) {
        method.SetLayerDepth(i, -1.0);
        method.SetSoilKind(i, 0);
    }
    int i = 0;
    for (const Layer& l : layers) {
        method.SetLayerDepth(i, l.bottom);
        method.SetSoilKind(i, l.code);
        ++i;
    }
    method.ComputeLayerBottom();
}

// A pile as the host gives it, with a host marker that differs from the
// module's -1.0.
inline CNVPileData HostPile() {
    CNVPileData p;
    p.m_dNull = -9999.0;
    p.m_nNull = -9999;
    for (double* v : {&p.m_dOuterDiameter, &p.m_dInnerDiameter, &p.m_dOuterThickness, &p.m_dInnerThickness, &p.m_dT1,
                      &p.m_dT2, &p.m_dVolumeOuter, &p.m_dVolumeH, &p.m_dVolumeInner, &p.m_dRebarMass,
                      &p.m_dUnitMassOuter, &p.m_dUnitMassH, &p.m_dUnitMassInner})
        *v = p.m_dNull;
    p.m_nH = p.m_nNull;
    p.m_nB = p.m_nNull;
    p.m_dHeadDepth = 0.0;
    return p;
}

// The n-th line (0 the first) of a breakdown with this name, or null.
inline const CNVBreakdownLine* FindLine(const CNVCostBreakdown& bd, const std::string& name, int n = 0) {
    for (int i = 0; i < bd.GetSize(); ++i)
        if (bd.GetAt(i)->m_strName == name && n-- == 0) return bd.GetAt(i);
    return nullptr;
}

struct Row {
    const char* name;
    const char* spec;
    const char* unit;
    double quantity;
    int price;
    int amount;
    const char* remark;
};

inline void ExpectRow(const CNVUtiwakeItem& item, const Row& row) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(item.m_strName, row.name);
    EXPECT_EQ(item.m_strSpec, row.spec);
    EXPECT_EQ(item.m_strUnit, row.unit);
    EXPECT_DOUBLE_EQ(item.m_dQuantity, row.quantity);
    EXPECT_EQ(item.m_nUnitPrice, row.price);
    EXPECT_EQ(item.m_nAmount, row.amount);
    EXPECT_EQ(item.m_strRemark, row.remark);
}

// Every line of a breakdown, in order, the total line "計" included; when
// the number of lines differs, the names of both lists show where.
inline void ExpectLines(const CNVCostBreakdown& bd, std::initializer_list<Row> rows) {
    ASSERT_EQ(bd.GetSize(), static_cast<int>(rows.size())) << testing_support::LineNamesBoth(bd, rows);
    int i = 0;
    for (const Row& r : rows) ExpectRow(*bd.GetAt(i++), r);
}

// Every row of a detail sheet, the total row included.
inline void ExpectSheet(const CNVUtiwakeList& sheet, const char* caption, std::initializer_list<Row> rows) {
    EXPECT_EQ(sheet.m_strCaption, caption);
    ASSERT_EQ(sheet.m_nRowCount + 1, static_cast<int>(rows.size()));
    int i = 0;
    for (const Row& r : rows) ExpectRow(sheet.m_Items[i++], r);
    EXPECT_EQ(sheet.m_nTotal, sheet.m_Items[sheet.m_nRowCount].m_nAmount);
}

}  // namespace deepbh_test
