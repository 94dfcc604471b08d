// Checks shared by the estimate tests: the lines of a breakdown, field by
// field.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/breakdown.h"

namespace boring_testing {

struct Expect {
    const char* name;
    const char* spec;
    const char* unit;
    int price;
    double quantity;
    int amount;
    const char* remark;
};

inline void ExpectLines(const CNVCostBreakdown& bd, std::initializer_list<Expect> lines) {
    ASSERT_EQ(bd.GetSize(), static_cast<int>(lines.size()));
    int i = 0;
    for (const Expect& e : lines) {
        const CNVBreakdownLine* l = bd.GetAt(i);
        SCOPED_TRACE("line " + std::to_string(i) + " " + e.name);
        EXPECT_EQ(l->m_strName, e.name);
        EXPECT_EQ(l->m_strSpec, e.spec);
        EXPECT_EQ(l->m_strUnit, e.unit);
        EXPECT_EQ(l->m_nUnitPrice, e.price);
        EXPECT_NEAR(l->m_dQuantity, e.quantity, 1e-9);
        EXPECT_EQ(l->m_nAmount, e.amount);
        EXPECT_EQ(l->m_strRemark, e.remark);
        ++i;
    }
}

// The name of every line, in order.
inline std::string Names(const CNVCostBreakdown& bd) {
    std::string s;
    for (int i = 0; i < bd.GetSize(); ++i) s += bd.GetAt(i)->m_strName + "|";
    return s;
}

// The nth line of that name, null when there is none.
inline const CNVBreakdownLine* Find(const CNVCostBreakdown& bd, const std::string& name, int nth = 0) {
    for (int i = 0; i < bd.GetSize(); ++i)
        if (bd.GetAt(i)->m_strName == name && nth-- == 0) return bd.GetAt(i);
    return nullptr;
}

}  // namespace boring_testing
