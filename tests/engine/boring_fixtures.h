// Shared by the estimate tests: the site and piles of the worked cases, and
// checks of a breakdown's lines, field by field.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "common/line_names.h"
#include "common/temp_dir.h"
#include "engine/sekisan.h"

namespace boring_testing {

// A method of its own, on a host with an empty data folder and an empty
// unit-price set folder (the built-in tables).
template <class Method>
class EstimateTest : public testing::Test {
protected:
    void Run() {
        m.ComputeLayerBottom();
        m.Calculate();
    }
    const CNVCostBreakdown& bd() const { return m.m_Breakdown; }

    testing_support::TestHost host;
    Method m;
};

// 0-5 m clay over a second soil down to 30 m; 10 m steel segments, region
// 1 (関東); a 20 m pile with its head at the surface, 2 m apart, grade 400.
inline void WorkedSite(CNVSekisanKoukan& m, int secondSoil) {
    m.SetLayerDepth(0, 5.0);
    m.SetSoilKind(0, 1);
    m.SetLayerDepth(1, 30.0);
    m.SetSoilKind(1, secondSoil);
    m.m_dSteelLength = 10.0;
    m.m_nRegion = 1;
    CNVPileData& p = m.m_Pile;
    p.m_dLength = 20.0;
    p.m_dHeadDepth = 0.0;
    p.m_dSpacing = 2.0;
    p.m_dGradeQty[0] = 1.0;
}

// An H-section pile H x H x t1 x t2 of the given unit mass (kg/m).
inline void HSectionPile(CNVSekisan& m, int h, double t1, double t2, double unitMass) {
    m.m_nPileKind = 1;
    CNVPileData& p = m.m_Pile;
    p.m_nH = p.m_nB = h;
    p.m_dT1 = t1;
    p.m_dT2 = t2;
    p.m_dUnitMassH = unitMass;
}

// A single steel pipe (pile kind 0) that may be of SKK(SM).
inline void PipePile(CNVSekisan& m, double diameter, double thickness, double unitMass) {
    m.m_nPileKind = 0;
    CNVPileData& p = m.m_Pile;
    p.m_dOuterDiameter = diameter;
    p.m_dOuterThickness = thickness;
    p.m_dUnitMassOuter = unitMass;
    p.m_nOuterMaterial[0] = 1;
}

struct Expect {
    const char* name;
    const char* spec;
    const char* unit;
    int price;
    double quantity;
    int amount;
    const char* remark;
};

// The name of every line, in order.
inline std::string Names(const CNVCostBreakdown& bd) { return testing_support::LineNames(bd); }

// Checks every line, field by field; when the number of lines differs, the
// names of both lists show where.
inline void ExpectLines(const CNVCostBreakdown& bd, std::initializer_list<Expect> lines) {
    ASSERT_EQ(bd.GetSize(), static_cast<int>(lines.size())) << testing_support::LineNamesBoth(bd, lines);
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

// The nth line of that name, null when there is none.
inline const CNVBreakdownLine* Find(const CNVCostBreakdown& bd, const std::string& name, int nth = 0) {
    for (int i = 0; i < bd.GetSize(); ++i)
        if (bd.GetAt(i)->m_strName == name && nth-- == 0) return bd.GetAt(i);
    return nullptr;
}

}  // namespace boring_testing
