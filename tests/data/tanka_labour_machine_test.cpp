/*
 * Checks two flat lists of prices, labour wages and machine rates, both stored as consecutive
 * 32-bit integers. Newly built files fix the built-in values and sizes, while files filled with
 * 1000, 1001 and so on show that an item reads its own offset. The rest covers item texts, indexes
 * outside the tables, and the difference between tables opened for writing and for reading only.
 */
#include <gtest/gtest.h>

#include "data/tanka_jinken14.h"
#include "data/tanka_kikaison14.h"
#include "tanka_support.h"

using namespace testing_support;
using namespace tanka_test;

namespace {

// Writes the table's file with `size` bytes whose first `count` int32 fields
// hold 1000, 1001, ... in order.
template <class Table>
void WriteNumberedFile(TestHost& host, std::size_t size, int count) {
    // Bytes behind the numbered fields stay zero. Distinct values make two swapped items visible,
    // which equal prices would hide.
    std::vector<unsigned char> bytes(size, 0);
    for (int i = 0; i < count; ++i) PutI32At(bytes, 4 * std::size_t(i), 1000 + i);
    WriteAll(host.SetFolder("test") + "/" + Table::kFileName, bytes);
}

TEST(Jinken14, NewFileHoldsTheSevenWagesInPageOrder) {
    TestHost host;
    auto bytes = DefaultFile<CNVTankaJinken14>(host);
    // Seven wages of 4 bytes each.
    ASSERT_EQ(bytes.size(), 28u);
    const std::int32_t wages[] = {20100, 17100, 14000, 19100, 17600, 18100, 17400};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(I32At(bytes, 4 * std::size_t(i)), wages[i]) << "item " << i;
    CNVTankaJinken14 t(FALSE);
    EXPECT_EQ(t.m_nTunnelWorker, 18100);
    EXPECT_EQ(t.m_nSpecialDriver, 17400);
}

TEST(Jinken14, ItemTableNamesEachTradeAndReadsItsOwnOffset) {
    TestHost host;
    WriteNumberedFile<CNVTankaJinken14>(host, 28, 7);
    CNVTankaJinken14 t(FALSE);
    const char* const trades[] = {"世話役", "特殊作業員",     "普通作業員", "溶接工",
                                  "とび工", "トンネル特殊工", "特殊運転手"};
    ASSERT_EQ(CNVTankaJinken14::kItemCount, 7);
    for (int i = 0; i < 7; ++i) {
        const auto* item = CNVTankaJinken14::GetItem(i);
        ASSERT_NE(item, nullptr);
        EXPECT_STREQ(item->name, trades[i]);
        // Item i must come from byte 4 x i: item 5 reads byte 20 and gives 1005.
        EXPECT_EQ(t.GetPrice(i), 1000 + i) << "item " << i;
    }
    EXPECT_EQ(t.m_nForeman, 1000);
    EXPECT_EQ(t.m_nSpecialDriver, 1006);
    EXPECT_EQ(CNVTankaJinken14::GetItem(7), nullptr);
    EXPECT_EQ(CNVTankaJinken14::GetItem(-1), nullptr);
    EXPECT_EQ(t.GetPrice(7), -1);
    EXPECT_EQ(t.GetPrice(-1), -1);
}

TEST(KikaiSon14, NewFileHasPricesThenTwentyFourZeroBytes) {
    TestHost host;
    auto bytes = DefaultFile<CNVTankaKikaiSon14>(host);
    // 40 prices take 160 bytes, and six reserved ints fill the remaining 24.
    ASSERT_EQ(bytes.size(), 184u);
    // Items with equal neighbours in name or price, told apart by offset.
    EXPECT_EQ(I32At(bytes, 4 * 3), 2030);
    EXPECT_EQ(I32At(bytes, 4 * 6), 14464);
    EXPECT_EQ(I32At(bytes, 4 * 7), 43264);
    EXPECT_EQ(I32At(bytes, 4 * 16), 29592);
    EXPECT_EQ(I32At(bytes, 4 * 36), 61530);
    EXPECT_EQ(I32At(bytes, 4 * 37), 77573);
    EXPECT_EQ(I32At(bytes, 4 * 39), 24800);
    for (std::size_t at = 160; at < 184; ++at) EXPECT_EQ(bytes[at], 0) << at;
}

TEST(KikaiSon14, SetterLandsAtItsOffsetOnlyWhenWritable) {
    TestHost host;
    std::string path = host.SetFolder("test") + "/KikaiSon14.TNK";
    {
        // The scope closes the writable table before the file is read back.
        CNVTankaKikaiSon14 t(TRUE);
        EXPECT_EQ(t.GetPrice(7), 43264);
        t.SetPrice(7, 50000);
        EXPECT_EQ(t.GetPrice(7), 50000);
    }
    EXPECT_EQ(I32At(ReadAll(path), 28), 50000);
    {
        CNVTankaKikaiSon14 t(FALSE);
        // A table opened with FALSE may be asked to set a price, but the file keeps the 50000
        // written before.
        t.SetPrice(7, 60000);
    }
    EXPECT_EQ(I32At(ReadAll(path), 28), 50000);
}

TEST(KikaiSon14, ItemNumbersOutsideTheTable) {
    TestHost host;
    CNVTankaKikaiSon14 t(TRUE);
    EXPECT_EQ(t.GetPrice(-1), -1);
    EXPECT_EQ(t.GetPrice(40), -1);
    // Index 40 would land on the first reserved int, directly behind item 39, so the loop below
    // would notice a missing upper bound.
    t.SetPrice(40, 1);  // no item: nothing changes,
    t.SetPrice(-1, 1);  // not even the reserved tail
    for (int r : t.m_nReserved) EXPECT_EQ(r, 0);
    EXPECT_EQ(t.GetPrice(39), 24800);
}

TEST(KikaiSon14, PricesOnlyFileKeepsTheReservedTail) {
    TestHost host;
    // This file ends after the prices, 24 bytes short of the full size. It must still be read as
    // it is: item 0 gives 1000 rather than a built-in price, and the reserved fields come out as
    // zero.
    WriteNumberedFile<CNVTankaKikaiSon14>(host, 160, 40);
    CNVTankaKikaiSon14 t(FALSE);
    EXPECT_EQ(t.GetPrice(0), 1000);
    EXPECT_EQ(t.GetPrice(39), 1039);
    for (int r : t.m_nReserved) EXPECT_EQ(r, 0);
}

TEST(KikaiSon14, ItemTextsOfThePage) {
    const auto* item = CNVTankaKikaiSon14::GetItem(37);
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(item->name, "ラフテレーンクレーン運転（掘削用）");
    EXPECT_STREQ(item->spec, "排出ｶﾞｽ対策型 油圧伸縮ジブ型 25t吊");
    EXPECT_STREQ(CNVTankaKikaiSon14::GetItem(3)->unit, "時間");
    // An item without a specification has an empty text, not a null pointer; EXPECT_STREQ tells
    // the two apart.
    EXPECT_STREQ(CNVTankaKikaiSon14::GetItem(13)->spec, "");
    EXPECT_STREQ(CNVTankaKikaiSon14::GetItem(38)->remark, "大口径ﾎﾞｰﾘﾝｸﾞ協会　ＢＨ工");
    EXPECT_EQ(CNVTankaKikaiSon14::GetItem(40), nullptr);
    EXPECT_EQ(CNVTankaKikaiSon14::GetItem(-1), nullptr);
}

}  // namespace
