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

// Names that could leave the sets folder are refused everywhere; the other
// faults only in new names (an old set of such a name can still be deleted).
TEST(TankaSetFolders, UnsafeNamesAndNamesWithBlankEndsAreRefused) {
    using F = tanka_sets::SetNameFault;
    for (const char* bad : {".", "..", "../x", "a/b", "a\\b", "x..", "a\tb"}) {
        EXPECT_EQ(tanka_sets::CheckSetName(bad), F::BadCharacter) << bad;
        EXPECT_FALSE(tanka_sets::IsSetFolderName(bad)) << bad;
    }
    EXPECT_EQ(tanka_sets::CheckSetName(""), F::Empty);
    const std::pair<const char*, F> newNameFaults[] = {
        {".tanka-copy-x", F::LeadingDot},
        {".hidden", F::LeadingDot},
        {"\xFFxyz", F::BadCharacter},             // not UTF-8
        {"a\xC0\xAF", F::BadCharacter},           // "/" in an overlong form
        {"a\xED\xA0\x80", F::BadCharacter},       // a surrogate
        {"a\xF4\x90\x80\x80", F::BadCharacter},   // above U+10FFFF
        {"abc\xE3\x81", F::BadCharacter},         // cut short
        {"abc\xE2\x80\xAEgpj", F::BadCharacter},  // U+202E, shown right to left
        {"a\xE2\x80\x8Bz", F::BadCharacter},      // zero-width space
        {"\xEF\xBB\xBFxyz", F::BadCharacter},     // byte-order mark
        {"a\xC2\x85z", F::BadCharacter},          // a C1 control
        {"a\xE2\x80\xA8z", F::BadCharacter},      // line separator
        {"a\xEF\xBC\x8Fz", F::BadCharacter},      // full-width solidus
        {"a\xEF\xBC\xBCz", F::BadCharacter},      // full-width reverse solidus
        {"a\xE2\x88\x95z", F::BadCharacter},      // division slash
        {"a\xE2\x81\x84z", F::BadCharacter},      // fraction slash
        {"a\xE2\xA7\xB8z", F::BadCharacter},      // big solidus
        {"abc ", F::BlankEnd},
        {" abc", F::BlankEnd},
        {" ", F::BlankEnd},
        {"abc\xE3\x80\x80", F::BlankEnd},  // full-width space
        {"\xE3\x80\x80xyz", F::BlankEnd},
        {"abc\xC2\xA0", F::BlankEnd},  // no-break space
        {"\xC2\xA0xyz", F::BlankEnd},
        {"abc\xE2\x80\x83", F::BlankEnd},  // em space
        {"\xE2\x80\xAFxyz", F::BlankEnd},  // narrow no-break space
    };
    for (const auto& [name, fault] : newNameFaults) {
        EXPECT_EQ(tanka_sets::CheckSetName(name), fault) << "[" << name << "]";
        EXPECT_FALSE(tanka_sets::IsSafeSetName(name)) << "[" << name << "]";
    }
    for (const char* oldName : {"abc ", ".hidden", "abc\xC2\xA0"})
        EXPECT_TRUE(tanka_sets::IsSetFolderName(oldName)) << "[" << oldName << "]";
    for (const char* good : {"初期単価", "新しいフォルダ(2)", "set 2", "参考歩掛.v1", "単価　二", "a\xC2\xA0z", "a"})
        EXPECT_TRUE(tanka_sets::IsSafeSetName(good)) << good;
    // At most kSetNameLength UTF-16 units (a character beyond U+FFFF counts
    // two), and every name of that length is a folder name the file system
    // takes.
    auto repeated = [](const std::string& s, int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += s;
        return text;
    };
    const std::string longest = repeated("単", tanka_sets::kSetNameLength);
    const std::string faces = repeated("\xF0\x9F\x98\x80", tanka_sets::kSetNameLength / 2);  // U+1F600
    EXPECT_TRUE(tanka_sets::IsSafeSetName(longest));
    EXPECT_TRUE(tanka_sets::IsSafeSetName(faces + "a"));
    EXPECT_EQ(tanka_sets::CheckSetName(longest + "a"), F::TooLong);
    EXPECT_EQ(tanka_sets::CheckSetName(faces + "\xF0\x9F\x98\x80"), F::TooLong);
    TempDir sets;
    EXPECT_TRUE(fs::create_directory(sets.Sub(longest)));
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
