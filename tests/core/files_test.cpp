#include <gtest/gtest.h>

#include <filesystem>

#include "common/temp_dir.h"
#include "platform/core/app.h"
#include "platform/core/archive.h"
#include "platform/core/files.h"
#include "platform/core/record_io.h"

using testing_support::ReadAll;
using testing_support::TempDir;

namespace {

TEST(AtomicWrite, ReplacesWholeFileAndLeavesNoTemporary) {
    TempDir dir;
    std::string path = dir.Sub("t.bin");
    ASSERT_TRUE(platform::WriteFileAtomic(path, std::string("old content, long")));
    ASSERT_TRUE(platform::WriteFileAtomic(path, std::string("new")));
    auto bytes = ReadAll(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "new");
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.Path())) (void)e, ++files;
    EXPECT_EQ(files, 1);
}

TEST(AtomicWrite, FailureLeavesOldFileIntact) {
    TempDir dir;
    std::string folder = dir.Sub("sets");
    std::filesystem::create_directories(folder);
    std::string path = folder + "/t.bin";
    ASSERT_TRUE(platform::WriteFileAtomic(path, std::string("keep me")));
    testing_support::RunWithPermissions(folder, [&] {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_FALSE(platform::WriteFileAtomic(path, std::string("lost")));
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        auto bytes = ReadAll(path);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "keep me");
    });
}

TEST(AtomicWrite, FailedRenameRemovesTheTemporary) {
    TempDir dir;
    std::string target = dir.Sub("busy");
    std::filesystem::create_directories(target + "/inside");
    EXPECT_FALSE(platform::WriteFileAtomic(target, std::string("x")));
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.Path())) (void)e, ++files;
    EXPECT_EQ(files, 1);
    EXPECT_TRUE(std::filesystem::is_directory(target + "/inside"));
}

TEST(AtomicWrite, MissingFolderOrFolderPathFails) {
    TempDir dir;
    EXPECT_FALSE(platform::WriteFileAtomic(dir.Sub("no/such/file"), std::string("x")));
    EXPECT_FALSE(platform::WriteFileAtomic(dir.Path(), std::string("x")));  // a folder, not a file
    EXPECT_FALSE(platform::WriteFileAtomic("", std::string("x")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path()));
}

TEST(ReadFile, BoundedAndMissing) {
    TempDir dir;
    std::vector<std::uint8_t> out;
    EXPECT_FALSE(platform::ReadFileBytes(dir.Sub("none"), 10, out));
    EXPECT_FALSE(platform::ReadFileBytes(dir.Path(), 10, out));
    platform::WriteFileAtomic(dir.Sub("f"), std::string("0123456789abc"));
    ASSERT_TRUE(platform::ReadFileBytes(dir.Sub("f"), 10, out));
    EXPECT_EQ(out.size(), 10u);
}

TEST(RecordIO, LittleEndianByOffsetAndWholeFieldsOnly) {
    struct Rec {
        std::int32_t a = 0x01020304;
        double d = 1.5;
        std::int16_t s = -2;
        void Layout(platform::RecordIO& io) {
            io.I32(a);
            io.F64(d);
            io.Pad(2);
            io.I16(s);
        }
    } rec;
    auto m = platform::RecordIO::Measure();
    rec.Layout(m);
    EXPECT_EQ(m.Offset(), 16u);
    std::vector<std::uint8_t> bytes;
    auto st = platform::RecordIO::Store(bytes, 16);
    rec.Layout(st);
    ASSERT_EQ(bytes.size(), 16u);
    EXPECT_EQ(bytes[0], 0x04);
    EXPECT_EQ(bytes[3], 0x01);
    EXPECT_EQ(platform::GetF64(&bytes[4]), 1.5);
    EXPECT_EQ(bytes[14], 0xFE);
    EXPECT_EQ(bytes[15], 0xFF);
    // A short buffer that cuts the double keeps the double's old value.
    Rec other;
    other.a = 0;
    other.d = 9.0;
    bytes[0] = 7;
    auto ld = platform::RecordIO::Load(bytes.data(), 10);
    other.Layout(ld);
    EXPECT_EQ(other.a, 0x01020307);
    EXPECT_EQ(other.d, 9.0);
}

TEST(Archive, StringPrefixesRoundTripAndBoundedReads) {
    platform::ArchiveWriter w;
    w.WriteString("TARKO");
    w.WriteString(std::string(300, 'x'));
    w.WriteInt32(300);
    w.WriteDouble(0.25);
    const auto& b = w.Bytes();
    EXPECT_EQ(b[0], 5);
    EXPECT_EQ(b[6], 0xFF);
    EXPECT_EQ(b[7], 300 & 0xFF);
    platform::ArchiveReader r(b);
    std::string s;
    std::int32_t v = 0;
    double d = 0;
    ASSERT_TRUE(r.ReadString(s));
    EXPECT_EQ(s, "TARKO");
    ASSERT_TRUE(r.ReadString(s));
    EXPECT_EQ(s.size(), 300u);
    ASSERT_TRUE(r.ReadInt32(v));
    ASSERT_TRUE(r.ReadDouble(d));
    EXPECT_EQ(v, 300);
    EXPECT_EQ(d, 0.25);
    EXPECT_FALSE(r.ReadDouble(d));

    // A prefix longer than what remains consumes nothing.
    std::vector<std::uint8_t> bad = {0xFF, 0x10, 0x00, 'a', 'b'};
    platform::ArchiveReader rb(bad);
    s = "unchanged";
    EXPECT_FALSE(rb.ReadString(s));
    EXPECT_EQ(s, "unchanged");
    EXPECT_EQ(rb.Remaining(), bad.size());

    // A wide string (0xFFFE tag) comes back as UTF-8.
    std::vector<std::uint8_t> wide = {0xFF, 0xFE, 0xFF, 0x02, 0x6D, 0x67, 0x41, 0x00};
    platform::ArchiveReader rw(wide);
    ASSERT_TRUE(rw.ReadString(s));
    EXPECT_EQ(s, "杭A");
}

TEST(IniProfile, WritingOneValueKeepsEverythingElse) {
    TempDir dir;
    std::string path = dir.Sub("host.ini");
    platform::WriteFileAtomic(path, std::string("; comment\n[Window]\nLeft=10\n\n[Path]\nOther=x\n"));
    platform::IniProfile p(path);
    EXPECT_EQ(p.GetString("Path", "MavoPath", "def"), "def");
    ASSERT_TRUE(p.WriteString("Path", "MavoPath", "/data/TANKA/初期単価"));
    ASSERT_TRUE(p.WriteString("path", "mavopath", "/data/TANKA/二"));
    ASSERT_TRUE(p.WriteString("New", "K", "v"));
    EXPECT_EQ(p.GetString("Path", "MavoPath", ""), "/data/TANKA/二");
    EXPECT_EQ(p.GetString("Window", "Left", ""), "10");
    EXPECT_EQ(p.GetString("Path", "Other", ""), "x");
    EXPECT_EQ(p.GetString("New", "K", ""), "v");
    auto bytes = ReadAll(path);
    std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("; comment"), std::string::npos);
    EXPECT_EQ(text.find("MavoPath"), text.rfind("MavoPath"));  // one entry only
    EXPECT_FALSE(p.WriteString("Path", "MavoPath", "two\nlines"));
}

TEST(IniProfile, MissingFileAndFolderAreCreated) {
    TempDir dir;
    platform::IniProfile p(dir.Sub("cfg/sub/host.ini"));
    EXPECT_EQ(p.GetString("Path", "MavoPath", ""), "");
    ASSERT_TRUE(p.WriteString("Path", "MavoPath", "/x"));
    EXPECT_EQ(platform::IniProfile(dir.Sub("cfg/sub/host.ini")).GetString("Path", "MavoPath", ""), "/x");
}

TEST(AppFolder, DefaultsToExecutableFolderAndIsSettable) {
    std::string exe = platform::AppFolder();
    EXPECT_TRUE(std::filesystem::exists(exe + "/core_tests"));
    platform::SetAppFolder("/somewhere/app/");
    EXPECT_EQ(platform::AppFolder(), "/somewhere/app");
}

}  // namespace
