/*
 * Completes unit-price sets in folders of different states and checks the result on disk.
 * WriteTankaSet goes through the nine table files: a missing one is created, while whatever
 * already stands at a name is left alone. What keeps the set from being whole is listed in
 * TankaSetGaps, under notWhole for entries that are not proper files and under notCreated for
 * files that could not be made. IsWholeTankaSet must agree with what WriteTankaSet returned. The
 * folder itself has to exist beforehand, because completing a set does not create it.
 */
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
    // The extension is .TNK for some tables and .tnk for others, and the size check looks each
    // file up by this exact spelling.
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

TEST(TankaSet, ExistingFilesAreKeptAsTheyAre) {
    TestHost host;
    std::string folder = host.SetFolder("test");
    {
        // The changed value reaches the file when t goes out of scope, so the braces must close
        // before the set is completed.
        CNVTankaJinken14 t(TRUE);
        t.m_nWelder = 21000;
    }
    // 160 bytes is short of the 184-byte record, so the file counts as not whole even though it
    // exists.
    WriteAll(folder + "/KikaiSon14.TNK", std::vector<unsigned char>(160, 0));
    TankaSetGaps gaps;
    EXPECT_FALSE(WriteTankaSet(folder, &gaps));
    EXPECT_EQ(gaps.notWhole, std::vector<std::string>{folder + "/KikaiSon14.TNK"});
    EXPECT_TRUE(gaps.notCreated.empty());
    EXPECT_EQ(CNVTankaJinken14(FALSE).m_nWelder, 21000);
    EXPECT_EQ(ReadAll(folder + "/KikaiSon14.TNK"), std::vector<unsigned char>(160, 0));
    // One bad file does not stop the rest: the call returned false, yet the missing tables were
    // still created.
    EXPECT_TRUE(std::filesystem::exists(folder + "/Koukan14.tnk"));
}

// A set is whole only when each of its nine files is a regular file of its
// record size. Completing it creates a missing file and nothing else: what
// is at a file's name stays as it is (a file of the wrong size, a pipe, a
// link and the file it leads to) and is reported.
TEST(TankaSet, CompletingCreatesOnlyMissingFiles) {
    namespace fs = std::filesystem;
    TestHost host;
    const std::string folder = host.SetFolder("test");
    const std::string liner = folder + "/Liner14.tnk";
    const std::string elsewhere = host.DataFolder() + "/not-ours.dat";
    const std::vector<unsigned char> notOurs(5000, 7);
    // The flag whole is the expected answer of both WriteTankaSet and IsWholeTankaSet after the
    // repair. The sizes lie around the 364-byte record: 0 and 100 are under it, 365 is one byte
    // over.
    struct Case {
        const char* what;
        std::function<void()> spoil;
        bool whole;  // afterwards
    } cases[] = {
        {"missing", [&] { fs::remove(liner); }, true},
        {"short", [&] { WriteAll(liner, std::vector<unsigned char>(100, 0)); }, false},
        {"long", [&] { WriteAll(liner, std::vector<unsigned char>(365, 0)); }, false},
        {"empty", [&] { WriteAll(liner, {}); }, false},
        {"pipe", [&] { ASSERT_EQ(::mkfifo(liner.c_str(), 0600), 0); }, false},
        {"link to a file that is not ours", [&] { fs::create_symlink(elsewhere, liner); }, false},
        {"dangling link", [&] { fs::create_symlink(host.DataFolder() + "/nothing.dat", liner); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is rebuilt for every case, since the repair leaves a bad entry where it is
        // and the next case would inherit it.
        fs::remove_all(folder);
        fs::create_directories(folder);
        ASSERT_TRUE(WriteTankaSet(folder));
        EXPECT_TRUE(IsWholeTankaSet(folder));
        WriteAll(elsewhere, notOurs);
        // The name is freed first, because neither mkfifo nor create_symlink replaces an existing
        // entry.
        fs::remove(liner);
        c.spoil();
        // symlink_status describes the link itself, where status would follow it to its target.
        fs::file_status before = fs::symlink_status(liner);
        // Only a regular file is read: opening a pipe that has no writer would block the test.
        const std::vector<unsigned char> bytes =
            fs::is_regular_file(before) ? ReadAll(liner) : std::vector<unsigned char>{};
        TankaSetGaps gaps;
        EXPECT_EQ(bool(WriteTankaSet(folder, &gaps)), c.whole);
        EXPECT_EQ(bool(IsWholeTankaSet(folder)), c.whole);
        EXPECT_EQ(gaps.notWhole, c.whole ? std::vector<std::string>{} : std::vector<std::string>{liner});
        EXPECT_TRUE(gaps.notCreated.empty());
        EXPECT_EQ(ReadAll(elsewhere), notOurs);
        // Writing through the dangling link would have created its target.
        EXPECT_FALSE(fs::exists(host.DataFolder() + "/nothing.dat"));
        if (c.whole) {
            EXPECT_EQ(fs::file_size(liner), 364u);
        } else {
            // Comparing the type shows a pipe or link that was replaced by a regular file.
            EXPECT_EQ(fs::symlink_status(liner).type(), before.type());
            if (fs::is_regular_file(before)) {
                EXPECT_EQ(ReadAll(liner), bytes);
            }
        }
    }
    EXPECT_FALSE(IsWholeTankaSet(""));
}

// A file that cannot be created is reported as such.
TEST(TankaSet, FilesThatCannotBeCreatedAreReported) {
    TestHost host;
    const std::string folder = host.SetFolder("test");
    RunWithPermissions(folder, [&] {
        // Read and execute without write: names in the folder can still be looked up, but no file
        // can be added to it.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        TankaSetGaps gaps;
        EXPECT_FALSE(WriteTankaSet(folder, &gaps));
        EXPECT_EQ(gaps.notCreated.size(), 9u);
        EXPECT_TRUE(gaps.notWhole.empty());
        // The write permission is given back, as entries of a folder cannot be removed without it.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    });
}

TEST(TankaSet, NoFolderNoSet) {
    TestHost host;
    EXPECT_FALSE(WriteTankaSet(""));
    EXPECT_FALSE(WriteTankaSet(host.SetFolder("missing")));
    EXPECT_FALSE(std::filesystem::exists(host.SetFolder("missing")));
}

}  // namespace
