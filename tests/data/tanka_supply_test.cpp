/*
 * Checks the supply price table, first as bytes in a new file and then by diameter and by name.
 * Fourteen diameters share one index, but only the wing bits have a price for each of them; the
 * tricone bits, collars and sockets are priced for the first four. A diameter must match an entry
 * exactly, otherwise the price is -1 and the name is empty.
 */
#include <gtest/gtest.h>

#include "data/tanka_supply14.h"
#include "tanka_support.h"

using namespace testing_support;
using namespace tanka_test;

namespace {

TEST(Supply14, NewFileLayout) {
    TestHost host;
    auto bytes = DefaultFile<CNVTankaSupply14>(host);
    ASSERT_EQ(bytes.size(), 116u);
    EXPECT_EQ(I32At(bytes, 0), 435000);
    EXPECT_EQ(I32At(bytes, 4 * 4), 727500);
    // The last wing bit, index 13 at byte 13 x 4 = 52; the tricone prices start right after it.
    EXPECT_EQ(I32At(bytes, 52), 1250000);
    EXPECT_EQ(I32At(bytes, 56), 1150000);  // tricone bit 450
    EXPECT_EQ(I32At(bytes, 72), 1240000);  // collar 450
    EXPECT_EQ(I32At(bytes, 88), 215000);   // socket 450
    // The fourth socket, 88 + 3 x 4 = 100.
    EXPECT_EQ(I32At(bytes, 100), 260000);  // socket 600
    EXPECT_EQ(I32At(bytes, 104), 120000);  // rod φ101
    EXPECT_EQ(I32At(bytes, 108), 260000);  // rod φ150
    EXPECT_EQ(I32At(bytes, 112), 665);     // bentonite
}

TEST(Supply14, PricesByDiameter) {
    TestHost host;
    CNVTankaSupply14 t(FALSE);
    EXPECT_EQ(t.GetWingBitTanka(450.0), 435000);
    EXPECT_EQ(t.GetWingBitTanka(1500.0), 1250000);
    EXPECT_EQ(t.GetWingBitTanka(475.0), -1);
    EXPECT_EQ(t.GetTriconeBitTanka(600.0), 2100000);
    // 650 is a listed diameter at index 4, just past the four tricone prices.
    EXPECT_EQ(t.GetTriconeBitTanka(650.0), -1);
    EXPECT_EQ(t.GetCollarTanka(500.0), 1340000);
    EXPECT_EQ(t.GetCollarTanka(1500.0), -1);
    EXPECT_EQ(t.GetSocketTanka(600.0), 260000);
    EXPECT_EQ(t.GetSocketTanka(550.0), 215000);
    // The diameter is not cut to 450 before the search.
    EXPECT_EQ(t.GetSupplyIndex(450.5), -1);
    EXPECT_EQ(t.GetSupplyIndex(800.0), 6);
}

TEST(Supply14, Names) {
    TestHost host;
    CNVTankaSupply14 t(FALSE);
    EXPECT_EQ(t.GetCollarName(550.0), "φ550×1m");
    EXPECT_EQ(t.GetCollarName(555.0), "");
    EXPECT_EQ(t.GetTriconeBitName(700.0), "φ700");  // no price, still a name
    EXPECT_EQ(t.GetWingBitName(1000.0), "φ1000");
    EXPECT_EQ(t.GetSocketName(451.0), "");
    EXPECT_EQ(CNVTankaSupply14::GetDiameterName(13), "φ1500");
    // The indexes end at 13, so 14 is the first one without a name.
    EXPECT_EQ(CNVTankaSupply14::GetDiameterName(14), "");
    EXPECT_EQ(CNVTankaSupply14::GetCollarNameByIndex2(0), "φ450×1m");
    EXPECT_EQ(CNVTankaSupply14::GetCollarNameByIndex(-1), "");
    EXPECT_EQ(CNVTankaSupply14::GetRodName(0), "φ101×3m");
    EXPECT_EQ(CNVTankaSupply14::GetRodName(1), "φ150×3m");
    EXPECT_EQ(CNVTankaSupply14::GetRodName(2), "");
    EXPECT_EQ(CNVTankaSupply14::GetBentoniteName(), "25kg/袋");
}

}  // namespace
