#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "data/tanka_jinken14.h"
#include "data/tanka_koukan14.h"
#include "data/tanka_set.h"
#include "tanka_support.h"

using namespace testing_support;
using namespace tanka_test;

namespace {

TEST(TankaSet, NewSetHoldsNineFullFiles) {
    TestHost host;
    std::string folder = host.SetFolder("初期単価");
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(WriteTankaSet(folder));
    const std::pair<const char*, std::uintmax_t> files[] = {
        {"Jinken14.TNK", 28},  {"KikaiSon14.TNK", 184},  {"KANI14.tnk", 12},
        {"Sakkou14.tnk", 228}, {"DirectZ14.TNK", 48},    {"HKou14.tnk", 1416},
        {"Liner14.tnk", 364},  {"Koukan14.tnk", 124572}, {"Supply14.tnk", 116}};
    std::size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        (void)entry;
        ++n;
    }
    EXPECT_EQ(n, 9u);  // nothing else, no temporary files left behind
    for (const auto& [name, size] : files) EXPECT_EQ(std::filesystem::file_size(folder + "/" + name), size) << name;
    // Written into the given folder, not into the set named by the profile.
    EXPECT_FALSE(std::filesystem::exists(host.SetFolder("test") + "/Jinken14.TNK"));
    EXPECT_EQ(I32At(ReadAll(folder + "/Jinken14.TNK"), 0), 20100);
    EXPECT_EQ(CNVTankaKoukan14(FALSE, folder).GetJointTanka(1, 609.6, 12.0), 155000);
}

TEST(TankaSet, ExistingPricesAreKeptAndShortFilesCompleted) {
    TestHost host;
    std::string folder = host.SetFolder("test");
    {
        CNVTankaJinken14 t(TRUE);
        t.m_nWelder = 21000;
    }
    WriteAll(folder + "/KikaiSon14.TNK", std::vector<unsigned char>(160, 0));
    ASSERT_TRUE(WriteTankaSet(folder));
    EXPECT_EQ(CNVTankaJinken14(FALSE).m_nWelder, 21000);
    auto machines = ReadAll(folder + "/KikaiSon14.TNK");
    ASSERT_EQ(machines.size(), 184u);
    EXPECT_EQ(I32At(machines, 28), 0);  // as the short file held it
}

// A set is whole only when each of its nine files is a regular file of its
// record size; writing the set completes what can be completed.
TEST(TankaSet, WholeOnlyWithNineFullFiles) {
    TestHost host;
    const std::string folder = host.SetFolder("test");
    ASSERT_TRUE(WriteTankaSet(folder));
    EXPECT_TRUE(IsWholeTankaSet(folder));
    const std::string liner = folder + "/Liner14.tnk";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"missing", [&] { std::filesystem::remove(liner); }},
        {"short", [&] { WriteAll(liner, std::vector<unsigned char>(100, 0)); }},
        {"long", [&] { WriteAll(liner, std::vector<unsigned char>(365, 0)); }},
        {"empty", [&] { WriteAll(liner, {}); }},
    };
    for (const auto& [what, spoil] : cases) {
        spoil();
        EXPECT_FALSE(IsWholeTankaSet(folder)) << what;
        EXPECT_TRUE(WriteTankaSet(folder)) << what;
        EXPECT_TRUE(IsWholeTankaSet(folder)) << what;
        EXPECT_EQ(std::filesystem::file_size(liner), 364u) << what;
    }
    // A pipe in place of a file: not whole, and not replaced.
    std::filesystem::remove(liner);
    ASSERT_EQ(::mkfifo(liner.c_str(), 0600), 0);
    EXPECT_FALSE(IsWholeTankaSet(folder));
    EXPECT_TRUE(FinishesWithin(5, [&] { EXPECT_FALSE(WriteTankaSet(folder)); }));
    EXPECT_TRUE(std::filesystem::is_fifo(liner));
    EXPECT_FALSE(IsWholeTankaSet(""));
}

TEST(TankaSet, NoFolderNoSet) {
    TestHost host;
    EXPECT_FALSE(WriteTankaSet(""));
    EXPECT_FALSE(WriteTankaSet(host.SetFolder("missing")));
    EXPECT_FALSE(std::filesystem::exists(host.SetFolder("missing")));
}

}  // namespace
