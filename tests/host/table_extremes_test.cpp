// Table files whose values do not fit the sums and conversions of a
// calculation: the pile is unpriced, and nothing overflows on the way (the
// sanitizer build stops at the first conversion or sum that would).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "common/examples.h"
#include "common/temp_dir.h"
#include "data/buga_bh14.h"
#include "data/tanka_hkou14.h"
#include "data/tanka_koukan14.h"
#include "engine/money_work.h"
#include "host/site_file.h"

using testing_support::TestHost;
using testing_support::WriteAll;

namespace {

// The cost of one pile of a sample site under an estimation kind, or a
// fatal failure.
void CostOf(const std::string& sample, int kind, int pile, int& cost) {
    Site site;
    ASSERT_TRUE(testing_support::LoadExample(MAVO_EXAMPLES, sample, site));
    site.conditions.m_nSekisanKind = kind;
    site.conditions.m_bOtherMethod = 1;
    CNVMoneyWork doc;
    doc.SetSekisanJouken(site.conditions);
    doc.SetPileArray(site.array);
    doc.CalculateAll();
    const CNVCostBreakdown* bd = doc.m_BreakdownArray.GetAtOrNull(pile);
    ASSERT_NE(bd, nullptr) << sample << " has no pile " << pile;
    cost = bd->m_nCostPerPile;
}

// A table's record with its built-in values changed, written to the path.
template <class Table>
void Put(const std::string& path, const std::function<void(Table&)>& change) {
    Table table(FALSE);
    change(table);
    WriteAll(path, table.RecordBytes());
}

TEST(TableExtremes, ValuesThatDoNotFitLeaveThePileUnpriced) {
    // Every steel-pipe price 2,000,000,000 yen per t: outer plus inner does not fit.
    auto pipePricesNearMax = [](const TestHost& h) {
        Put<CNVTankaKoukan14>(h.SetFolder("test") + "/" + CNVTankaKoukan14::kFileName, [](CNVTankaKoukan14& t) {
            std::fill_n(&t.m_nPrice[0][0][0], sizeof t.m_nPrice / sizeof(std::int32_t), 2000000000);
        });
    };
    struct Case {
        const char* what;
        const char* sample;
        int kind, pile;
        std::function<void(const TestHost&)> put;
    } cases[] = {
        // Kind 10 gives the pipe of 406.4 mm to the BH method.
        {"BH14.bgk of 0x7F bytes", "single_pipe", 10, 0,
         [](const TestHost& h) {
             WriteAll(h.DataFolder() + "/" + CNVBHBuga::kFileName,
                      std::vector<unsigned char>(CNVBHBuga::kRecordSize, 0x7F));
         }},
        {"BH14.bgk cleaning time inf", "single_pipe", 10, 0,
         [](const TestHost& h) {
             Put<CNVBHBuga>(h.DataFolder() + "/" + CNVBHBuga::kFileName,
                            [](CNVBHBuga& t) { t.m_dCleanTime = INFINITY; });
         }},
        {"BH14.bgk cleaning time 3e9", "single_pipe", 10, 0,
         [](const TestHost& h) {
             Put<CNVBHBuga>(h.DataFolder() + "/" + CNVBHBuga::kFileName, [](CNVBHBuga& t) { t.m_dCleanTime = 3e9; });
         }},
        {"HKou14.tnk price INT_MAX", "h_section", 8, 0,
         [](const TestHost& h) {
             Put<CNVTankaHKou14>(h.SetFolder("test") + "/" + CNVTankaHKou14::kFileName,
                                 [](CNVTankaHKou14& t) { std::fill_n(t.m_nPrice, 11, INT_MAX); });
         }},
        {"Koukan14.tnk outer and inner prices near INT_MAX", "double_pipe", 9, 0, pipePricesNearMax},
        {"Koukan14.tnk the same, simple estimate", "double_pipe", 0, 0, pipePricesNearMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestHost host;
        int cost = 0;
        ASSERT_NO_FATAL_FAILURE(CostOf(c.sample, c.kind, c.pile, cost));
        ASSERT_GT(cost, 0);  // priced with the built-in values
        c.put(host);
        ASSERT_NO_FATAL_FAILURE(CostOf(c.sample, c.kind, c.pile, cost));
        EXPECT_EQ(cost, -1);
    }
}

}  // namespace
