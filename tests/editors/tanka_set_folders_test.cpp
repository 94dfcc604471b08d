// The unit-price sets on disk: a copy that fails leaves nothing behind, a
// rename never replaces a folder (not even an empty one), and user names
// cannot leave the sets folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/temp_dir.h"
#include "data/tanka_set.h"
#include "editors/tanka_set_folders.h"

namespace fs = std::filesystem;
using testing_support::ReadAll;
using testing_support::TempDir;

// Names that could leave the sets folder are refused everywhere; names with
// a blank at either end only as new names (an old set of such a name can
// still be deleted).
TEST(TankaSetFolders, UnsafeNamesAndNamesWithBlankEndsAreRefused) {
    for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "x..", "a\tb"}) {
        EXPECT_FALSE(tanka_sets::IsSafeSetName(bad)) << bad;
        EXPECT_FALSE(tanka_sets::IsSetFolderName(bad)) << bad;
    }
    for (const char* blankEnds : {"abc ", " abc", " ", "abc\xE3\x80\x80",
                                  "\xE3\x80\x80"
                                  "abc",
                                  "\xE3\x80\x80"}) {
        EXPECT_FALSE(tanka_sets::IsSafeSetName(blankEnds)) << "[" << blankEnds << "]";
        EXPECT_TRUE(tanka_sets::IsSetFolderName(blankEnds)) << "[" << blankEnds << "]";
    }
    for (const char* good : {"初期単価", "新しいフォルダ(2)", "set 2", "参考歩掛.v1", "単価　二", "a"})
        EXPECT_TRUE(tanka_sets::IsSafeSetName(good)) << good;
}

TEST(TankaSetFolders, ACopyThatFailsLeavesNothingBehind) {
    TempDir sets;
    const std::string source = sets.Sub("A");
    fs::create_directories(source);
    ASSERT_TRUE(WriteTankaSet(source));
    fs::create_directories(source + "/sub");  // sub-folders are not copied
    testing_support::RunWithPermissions(sets.Path(), [&] {
        ASSERT_TRUE(tanka_sets::CopySetFolder(source, sets.Sub("B")));
        EXPECT_TRUE(tanka_sets::IsCompleteSet(sets.Sub("B")));
        EXPECT_FALSE(fs::exists(sets.Sub("B") + "/sub"));
        EXPECT_EQ(ReadAll(sets.Sub("B") + "/Koukan14.tnk"), ReadAll(source + "/Koukan14.tnk"));
        // An existing target is never replaced.
        EXPECT_FALSE(tanka_sets::CopySetFolder(source, sets.Sub("B")));
        // A file that cannot be read: no target, no temporary folder.
        fs::permissions(source + "/Liner14.tnk", fs::perms::none);
        EXPECT_FALSE(tanka_sets::CopySetFolder(source, sets.Sub("C")));
        EXPECT_FALSE(fs::exists(sets.Sub("C")));
        EXPECT_EQ(tanka_sets::ListSetFolders(sets.Path()), (std::vector<std::string>{"A", "B"}));
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(sets.Path())) ++entries;
        EXPECT_EQ(entries, 2u);
    });
}

TEST(TankaSetFolders, RenameNeverReplacesAFolder) {
    TempDir sets;
    fs::create_directories(sets.Sub("A"));
    ASSERT_TRUE(WriteTankaSet(sets.Sub("A")));
    fs::create_directories(sets.Sub("empty"));
    EXPECT_FALSE(tanka_sets::RenameSetFolder(sets.Sub("A"), sets.Sub("empty")));
    EXPECT_TRUE(tanka_sets::IsCompleteSet(sets.Sub("A")));
    EXPECT_FALSE(tanka_sets::RenameSetFolder(sets.Sub("missing"), sets.Sub("X")));
    EXPECT_TRUE(tanka_sets::RenameSetFolder(sets.Sub("A"), sets.Sub("X")));
    EXPECT_TRUE(tanka_sets::IsCompleteSet(sets.Sub("X")));
    EXPECT_FALSE(fs::exists(sets.Sub("A")));
}
