// Site-joint days and screw-joint sets, computed from their arguments alone.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "common/temp_dir.h"
#include "engine/sekisan_boring.h"

namespace {

using testing_support::TestHost;

TEST(SiteJoints, CountsJointsBetweenSegments) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double length, segment, joints;
    } cases[] = {
        {24.0, 12.0, 1.0},  {25.0, 12.0, 2.0}, {12.0, 12.0, 0.0}, {5.0, 12.0, 0.0},
        {20.0, 10.0, 1.0},  {4.5, 1.5, 2.0},   {0.0, 12.0, 0.0},  {-3.0, 12.0, 0.0},
        {24.0, -1.0, -1.0}, {24.0, 0.0, -1.0}, {24.0, nan, -1.0}, {nan, 12.0, -1.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CNVSekisanBoring::SiteJoints(c.length, c.segment), c.joints) << c.length << " / " << c.segment;
}

// Days per pile with the built-in archives: welding days by diameter class
// times the wall-thickness factor, screw joints 30 minutes of 372.
TEST(JointTime, ByPileKindJointTypeAndSegment) {
    TestHost host;
    const double screw = 30.0 / 372.0;
    struct Case {
        int kind, jointType, H, B;
        double steel, outerDia, innerDia, outerT, innerT, length;
        int mode;
        double days;
    } cases[] = {
        // steel pipe 318.5 x 10: one joint at 20 m in 10 m segments
        {0, 0, -1, -1, 10.0, 318.5, -1.0, 10.0, -1.0, 20.0, 0, 0.12},
        {0, 0, -1, -1, 10.0, 318.5, -1.0, 16.0, -1.0, 20.0, 0, 0.12 * 1.6},
        {0, 1, -1, -1, 10.0, 318.5, -1.0, 10.0, -1.0, 25.0, 0, 2 * screw},
        // segment mode 1 counts 12 m segments whatever the steel length
        {0, 0, -1, -1, 5.0, 318.5, -1.0, 10.0, -1.0, 25.0, 1, 2 * 0.12},
        {0, 0, -1, -1, -1.0, 318.5, -1.0, 10.0, -1.0, 25.0, 1, 2 * 0.12},
        // H-section 300 x 300 (2H + 4B = 1800): welded even when screw joints are asked
        {1, 0, 300, 300, 12.0, -1.0, -1.0, -1.0, -1.0, 25.0, 0, 2 * 0.43},
        {1, 1, 300, 300, 12.0, -1.0, -1.0, -1.0, -1.0, 25.0, 0, 2 * 0.43},
        // pipe 508 x 12 with the H-section inside
        {2, 0, 300, 300, 12.0, 508.0, -1.0, 12.0, -1.0, 20.0, 0, 0.18 + 0.43},
        {2, 1, 300, 300, 12.0, 508.0, -1.0, 12.0, -1.0, 20.0, 0, screw + 0.43},
        // double pipe 508 x 22 around 400 x 9
        {3, 0, -1, -1, 12.0, 508.0, 400.0, 22.0, 9.0, 20.0, 0, 0.18 * 2.15 + 0.15},
        {3, 1, -1, -1, 12.0, 508.0, 400.0, 22.0, 9.0, 20.0, 0, 2 * screw},
        // no joints; a joint type of no known kind takes no known time;
        // reinforced concrete
        {0, 0, -1, -1, 12.0, 318.5, -1.0, 10.0, -1.0, 12.0, 0, 0.0},
        {0, 2, -1, -1, 12.0, 318.5, -1.0, 10.0, -1.0, 25.0, 0, -1.0},
        {1, -1, 300, 300, 12.0, -1.0, -1.0, -1.0, -1.0, 25.0, 0, -1.0},
        {4, 0, -1, -1, 12.0, 318.5, -1.0, 10.0, -1.0, 25.0, 0, 0.0},
    };
    for (const Case& c : cases) {
        double days = CNVSekisanBoring::CalcJointTime(c.kind, c.jointType, c.H, c.B, c.steel, c.outerDia, c.innerDia,
                                                      c.outerT, c.innerT, c.length, c.mode);
        EXPECT_NEAR(days, c.days, 1e-12) << "kind " << c.kind << " type " << c.jointType << " L " << c.length;
    }
}

// A blank, zero or negative standard steel length once made the joint
// counting loop forever: it now gives no count at once.
TEST(JointTime, UnusableSteelLengthGivesNoCount) {
    TestHost host;
    for (double steel : {-1.0, 0.0, -12.0, std::numeric_limits<double>::infinity()}) {
        for (int kind : {0, 1, 2, 3})
            EXPECT_EQ(CNVSekisanBoring::CalcJointTime(kind, 0, 300, 300, steel, 508.0, 400.0, 12.0, 9.0, 20.0, 0), -1.0)
                << "kind " << kind << " steel " << steel;
        const double qty[4] = {0, 1.0, 0, 0};
        CNVScrewPipeResult r = CNVSekisanBoring::CalcScrewPipe(3, steel, qty, 508.0, 400.0, 12.0, 9.0, 20.0, -1.0);
        ASSERT_EQ(r.m_nCount, 2);
        EXPECT_EQ(r.m_dJoints[0], -1.0);
        EXPECT_EQ(r.m_dJoints[1], -1.0);
        EXPECT_EQ(r.m_nAmount[0], -1);
        EXPECT_EQ(r.m_nAmount[1], -1);
    }
}

TEST(ScrewPipe, PipesLabelsAndJoints) {
    TestHost host;
    const double qty[4] = {0, 3.5, 2.0, 0};
    struct Case {
        int kind, count;
        const char* label0;
    } cases[] = {{0, 1, ""}, {1, 0, ""}, {2, 1, "外側鋼管用"}, {3, 2, "外側鋼管用"}, {4, 0, ""}};
    for (const Case& c : cases) {
        CNVScrewPipeResult r = CNVSekisanBoring::CalcScrewPipe(c.kind, 12.0, qty, 609.6, 400.0, 12.0, 9.0, 24.0, -1.0);
        ASSERT_EQ(r.m_nCount, c.count) << "kind " << c.kind;
        if (c.count == 0) continue;
        EXPECT_EQ(r.m_strLabel[0], c.label0);
        EXPECT_EQ(r.m_dJoints[0], 1.0);
        if (c.count == 2) {
            EXPECT_EQ(r.m_strLabel[1], "内側鋼管用");
            EXPECT_EQ(r.m_dJoints[1], 1.0);
        }
    }
}

// Set prices of the built-in steel-pipe table: grade 490 (kind 5) and 570
// (kind 6) by diameter and wall-thickness class.
TEST(ScrewPipe, SetsOfOneAndTwoPipes) {
    TestHost host;
    const double g490[4] = {0, 3.5, 2.0, 0}, g570[4] = {0, 0, 0, 1.0};
    CNVScrewPipeResult one = CNVSekisanBoring::CalcScrewPipe(0, 10.0, g490, 318.5, -1.0, 10.0, -1.0, 20.0, -1.0);
    ASSERT_EQ(one.m_nCount, 1);
    EXPECT_EQ(one.m_strSpec[0], "490材 径318.5×厚10.0");
    EXPECT_EQ(one.m_nPrice[0], 90000);
    EXPECT_EQ(one.m_dJoints[0], 1.0);
    EXPECT_EQ(one.m_nAmount[0], 90000);
    EXPECT_EQ(one.m_strLabel[0], "");

    CNVScrewPipeResult inside = CNVSekisanBoring::CalcScrewPipe(2, 10.0, g570, 318.5, -1.0, 10.0, -1.0, 25.0, -1.0);
    ASSERT_EQ(inside.m_nCount, 1);
    EXPECT_EQ(inside.m_strSpec[0], "570材 径318.5×厚10.0");
    EXPECT_EQ(inside.m_nAmount[0], 2 * 85000);
    EXPECT_EQ(inside.m_strLabel[0], "外側鋼管用");

    CNVScrewPipeResult two = CNVSekisanBoring::CalcScrewPipe(3, 12.0, g490, 609.6, 400.0, 12.0, 9.0, 25.0, -1.0);
    ASSERT_EQ(two.m_nCount, 2);
    EXPECT_EQ(two.m_strSpec[0], "490材 径609.6×厚12.0");
    EXPECT_EQ(two.m_strSpec[1], "490材 径400.0×厚9.0");
    EXPECT_EQ(two.m_nPrice[0], 155000);
    EXPECT_EQ(two.m_nPrice[1], 115000);
    EXPECT_EQ(two.m_nAmount[0], 310000);
    EXPECT_EQ(two.m_nAmount[1], 230000);

    // No joint: the set keeps its price, the amount is 0.
    CNVScrewPipeResult none = CNVSekisanBoring::CalcScrewPipe(0, 12.0, g490, 609.6, -1.0, 12.0, -1.0, 12.0, -1.0);
    EXPECT_EQ(none.m_nPrice[0], 155000);
    EXPECT_EQ(none.m_nAmount[0], 0);
}

TEST(ScrewPipe, GradesWithoutSetPricesAndMissingSizes) {
    TestHost host;
    // Sets are priced for grades 490 and 570 only; the first grade with a
    // quantity counts, even when a later one has a price.
    for (const auto& qty : {std::array<double, 4>{1.0, 0, 0, 1.0}, std::array<double, 4>{0, 0, 1.0, 0},
                            std::array<double, 4>{0, 0, 0, 0}}) {
        CNVScrewPipeResult r =
            CNVSekisanBoring::CalcScrewPipe(3, 12.0, qty.data(), 609.6, 400.0, 12.0, 9.0, 24.0, -1.0);
        for (int p = 0; p < 2; ++p) {
            EXPECT_EQ(r.m_nPrice[p], -1);
            EXPECT_EQ(r.m_nAmount[p], -1);
            EXPECT_EQ(r.m_strSpec[p], "");
        }
    }
    const double qty[4] = {0, 1.0, 0, 0};
    CNVScrewPipeResult r = CNVSekisanBoring::CalcScrewPipe(0, 12.0, qty, 609.6, -1.0, 0.0, -1.0, 24.0, -1.0);
    EXPECT_EQ(r.m_nPrice[0], -1);
    EXPECT_EQ(r.m_strSpec[0], "");
}

}  // namespace
