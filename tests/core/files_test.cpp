/*
 * Runs the platform's file, profile and serialisation functions against real files and byte
 * buffers. The tests that touch the disk build a situation in a TempDir of their own, make a call,
 * and then check both its result and what the folder holds afterwards, so that a stray temporary
 * file or a changed neighbour shows up as well. Checks that depend on permissions, could block or
 * need a mount run in a child process where necessary, and their outcome returns as an exit
 * status. The serialisation tests stay in memory and pin exact byte positions. The application
 * folder is state of the whole process, so the order of reading and setting it matters.
 */
#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <signal.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <utime.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "common/temp_dir.h"
#include "platform/core/app.h"
#include "platform/core/archive.h"
#include "platform/core/files.h"
#include "platform/core/record_io.h"

using testing_support::ReadAll;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

// A file that is missing or cannot be opened gives an empty string, the same as an empty file, so
// a test that must tell these apart has to check for existence too.
std::string Text(const std::string& path) {
    auto b = ReadAll(path);
    return std::string(b.begin(), b.end());
}

// Works on the text of the path alone, so it also serves for a file or folder that has not been
// made yet.
std::string ParentOf(const std::string& path) { return fs::path(path).parent_path().string(); }

// The names in a folder, sorted.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    // One level only. Names starting with a dot are listed too, which is how a forgotten temporary
    // file is noticed, and a symbolic link appears under its own name even when it leads nowhere.
    for (auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // The iterator promises no order; without the sort the comparisons with fixed lists would
    // depend on the file system.
    std::sort(names.begin(), names.end());
    return names;
}

// The second content is shorter than the first, 3 bytes against 17, so writing over the old bytes
// without cutting the file would leave a visible tail.
TEST(AtomicWrite, ReplacesWholeFileAndLeavesNoTemporary) {
    TempDir dir;
    std::string path = dir.Sub("t.bin");
    ASSERT_TRUE(platform::WriteFileAtomic(path, std::string("old content, long")));
    ASSERT_TRUE(platform::WriteFileAtomic(path, std::string("new")));
    auto bytes = ReadAll(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "new");
    int files = 0;
    // The cast to void only keeps the unused loop variable from raising a warning; the count is
    // what matters.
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
        // The file itself stays writable. Without write permission on the folder no entry can be
        // created or renamed in it, so the folder alone makes the write fail.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_FALSE(platform::WriteFileAtomic(path, std::string("lost")));
        // Given back before the test ends: TempDir's destructor adds permissions to its top folder
        // only, and an ordinary user could not empty a subfolder that is still locked.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        auto bytes = ReadAll(path);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "keep me");
    });
}

TEST(AtomicWrite, FailedRenameRemovesTheTemporary) {
    TempDir dir;
    std::string target = dir.Sub("busy");
    // A file cannot be renamed over a folder, and the entry inside shows at the end that the
    // folder was not emptied to make room.
    std::filesystem::create_directories(target + "/inside");
    EXPECT_FALSE(platform::WriteFileAtomic(target, std::string("x")));
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.Path())) (void)e, ++files;
    // The one entry is "busy" itself. The count does not descend into it, so a second entry could
    // only be something the failed write left behind.
    EXPECT_EQ(files, 1);
    EXPECT_TRUE(std::filesystem::is_directory(target + "/inside"));
}

TEST(AtomicWrite, MissingFolderOrFolderPathFails) {
    TempDir dir;
    // Missing parent folders are not created by a plain write, unlike a write through IniProfile,
    // which makes them.
    EXPECT_FALSE(platform::WriteFileAtomic(dir.Sub("no/such/file"), std::string("x")));
    EXPECT_FALSE(platform::WriteFileAtomic(dir.Path(), std::string("x")));  // a folder, not a file
    EXPECT_FALSE(platform::WriteFileAtomic("", std::string("x")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path()));
}

TEST(ReadFile, BoundedAndMissing) {
    TempDir dir;
    std::vector<std::uint8_t> out;
    platform::ReadFailure why = platform::ReadFailure::None;
    EXPECT_FALSE(platform::ReadFileBytes(dir.Sub("none"), 10, out, &why));
    EXPECT_EQ(why, platform::ReadFailure::Missing);
    EXPECT_FALSE(platform::ReadFileBytes(dir.Path(), 10, out, &why));
    EXPECT_EQ(why, platform::ReadFailure::NotRegular);
    platform::WriteFileAtomic(dir.Sub("f"), std::string("0123456789abc"));
    // The file holds 13 bytes and the bound is 10: the call succeeds with the first 10. Reaching
    // the bound is no failure, so a caller that must recognise a longer file has to ask for at
    // least one byte more than it accepts.
    ASSERT_TRUE(platform::ReadFileBytes(dir.Sub("f"), 10, out, &why));
    // The variable still held NotRegular from the call before, so this also shows that a success
    // resets the cause.
    EXPECT_EQ(why, platform::ReadFailure::None);
    EXPECT_EQ(out.size(), 10u);
    // The bound is a limit, not the size of the buffer.
    ASSERT_TRUE(platform::ReadFileBytes(dir.Sub("f"), std::size_t(64) << 20, out));
    EXPECT_EQ(std::string(out.begin(), out.end()), "0123456789abc");
    // Reserving the full bound of 64 MiB would pass the content check above; only the capacity
    // gives it away for a file of 13 bytes.
    EXPECT_LT(out.capacity(), 4096u);
    platform::WriteFileAtomic(dir.Sub("empty"), std::string());
    ASSERT_TRUE(platform::ReadFileBytes(dir.Sub("empty"), 10, out));
    EXPECT_TRUE(out.empty());
    // A file whose size is not known beforehand is read to its end.
    ASSERT_TRUE(platform::ReadFileBytes("/proc/self/status", 1 << 20, out));
    // Files under /proc report a size of 0, so a reader that trusted the reported size would come
    // back empty here.
    EXPECT_NE(std::string(out.begin(), out.end()).find("Pid:"), std::string::npos);
}

// A pipe, a folder or a device is never waited on and never replaced:
// reading says what it is, writing and the profile fail and leave it as it is.
TEST(SpecialFiles, AreRefusedAtOnce) {
    TempDir dir;
    const std::string fifo = dir.Sub("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(dir.Sub("folder"));
    // Opening a pipe for reading normally blocks until a writer appears, and /dev/zero has no end.
    // In the child a hang is ended by the alarm after 5 seconds and becomes a failed check instead
    // of a test run that stands still.
    EXPECT_TRUE(testing_support::FinishesWithin(5, [&] {
        for (const std::string& path : {fifo, dir.Sub("folder"), std::string("/dev/null"), std::string("/dev/zero")}) {
            std::vector<std::uint8_t> out;
            platform::ReadFailure why = platform::ReadFailure::None;
            EXPECT_FALSE(platform::ReadFileBytes(path, 100, out, &why)) << path;
            EXPECT_EQ(why, platform::ReadFailure::NotRegular) << path;
        }
        // The devices are left out here: the writing half touches only entries of the test's own
        // folder.
        for (const std::string& path : {fifo, dir.Sub("folder")}) {
            EXPECT_FALSE(platform::WriteFileAtomic(path, std::string("x"))) << path;
            platform::IniProfile profile(path);
            EXPECT_EQ(profile.GetString("Path", "MavoPath", "def"), "def") << path;
            EXPECT_FALSE(profile.WriteString("Path", "MavoPath", "/x")) << path;
        }
    }));
    // Checked in the parent. The child shares no memory with it, but what it did to the disk is
    // visible here.
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_empty(dir.Sub("folder")));
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"fifo", "folder"}));
}

// A write through a symbolic link replaces the file the link leads to and
// keeps the link; where that is not possible nothing is written.
TEST(AtomicWrite, ThroughLinks) {
    TempDir dir;
    fs::create_directories(dir.Sub("real"));
    fs::create_directories(dir.Sub("links"));
    const std::string file = dir.Sub("real/site.json");
    ASSERT_TRUE(platform::WriteFileAtomic(file, std::string("old")));
    // A relative target counts from the folder of the link, so this one resolves to
    // links/../real/site.json whatever the current folder is.
    fs::create_symlink("../real/site.json", dir.Sub("links/one"));
    fs::create_symlink("one", dir.Sub("links/two"));  // a link to a link
    for (const char* link : {"one", "two"}) {
        ASSERT_TRUE(platform::WriteFileAtomic(dir.Sub("links/") + link, std::string("new ") + link)) << link;
        EXPECT_EQ(Text(file), std::string("new ") + link);
        EXPECT_TRUE(fs::is_symlink(dir.Sub("links/") + link));
    }
    // Both folders are listed, because a temporary file could be left beside the link as well as
    // beside the file it leads to.
    EXPECT_EQ(Names(dir.Sub("real")), std::vector<std::string>{"site.json"});
    EXPECT_EQ(Names(dir.Sub("links")), (std::vector<std::string>{"one", "two"}));

    // A dangling link: nothing is made, neither at the link nor where it points.
    fs::create_symlink("../real/gone.json", dir.Sub("links/dangling"));
    EXPECT_FALSE(platform::WriteFileAtomic(dir.Sub("links/dangling"), std::string("x")));
    EXPECT_TRUE(fs::is_symlink(dir.Sub("links/dangling")));
    EXPECT_FALSE(fs::exists(dir.Sub("real/gone.json")));

    // A file with a second name: replacing it would leave the other name on
    // the old content, so it is refused and both names stay as they were.
    fs::create_hard_link(file, dir.Sub("real/other-name"));
    EXPECT_FALSE(platform::WriteFileAtomic(file, std::string("split")));
    // The same refusal through a link: what counts is the number of names of the file reached, not
    // of the link.
    EXPECT_FALSE(platform::WriteFileAtomic(dir.Sub("links/one"), std::string("split")));
    // The content is the one from the last pass of the loop above, which wrote through "two".
    EXPECT_EQ(Text(file), "new two");
    EXPECT_EQ(fs::hard_link_count(file), 2u);
    EXPECT_EQ(Names(dir.Sub("real")), (std::vector<std::string>{"other-name", "site.json"}));
}

// A file the user may not write is not replaced, although its folder is
// writable: FALSE, the file as it was, no temporary file.
TEST(AtomicWrite, ReadOnlyFileInAWritableFolder) {
    TempDir dir;
    const std::string folder = dir.Sub("sets");
    fs::create_directories(folder);
    const std::string path = folder + "/Jinken14.TNK";
    ASSERT_TRUE(platform::WriteFileAtomic(path, std::string("keep me")));
    fs::create_symlink("Jinken14.TNK", folder + "/link");
    testing_support::RunWithPermissions(folder, [&] {
        // Under root the folder and its files were handed to the unprivileged user first, so the
        // child owns this file and may change its mode.
        fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        EXPECT_FALSE(platform::WriteFileAtomic(path, std::string("lost")));
        // The link has no write protection of its own; the refusal has to come from the file at
        // its end.
        EXPECT_FALSE(platform::WriteFileAtomic(folder + "/link", std::string("lost")));
        EXPECT_EQ(Text(path), "keep me");
        EXPECT_EQ(Names(folder), (std::vector<std::string>{"Jinken14.TNK", "link"}));
        // Writable again: the write goes through, keeping the permissions.
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
        EXPECT_TRUE(platform::WriteFileAtomic(path, std::string("new")));
        EXPECT_EQ(Text(path), "new");
        // The mode was 0444 and gained the owner's write bit, so 0644 is expected. A replacement
        // that started with default permissions would pass or fail by the umask of the machine.
        EXPECT_EQ(fs::status(path).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    });
}

// Names up to the limit of 255 bytes can be written: the temporary name is
// cut to fit (at a character boundary), and two long names that share the
// cut part keep their own temporary files.
TEST(AtomicWrite, LongFileNames) {
    TempDir dir;
    // The character takes 3 bytes in UTF-8, so the loop stops at 85 characters, exactly 255 bytes.
    // A cut at a fixed byte count could fall inside one of them.
    std::string kanji;
    while (kanji.size() + 3 <= 255) kanji += "単";
    // The first two names differ in their last byte only, so any shortened form of them is the
    // same, and something besides the cut name has to keep their temporary files apart.
    const std::string names[] = {std::string(255, 'a'), std::string(254, 'a') + "b", kanji, "x"};
    for (const std::string& name : names) {
        // Each name is written twice because creating a file and replacing an existing one are
        // different cases.
        ASSERT_TRUE(platform::WriteFileAtomic(dir.Sub(name), "content of " + name)) << name.size();
        ASSERT_TRUE(platform::WriteFileAtomic(dir.Sub(name), "again " + name)) << name.size();
    }
    // Read only after all the writes, so that a later name that disturbed an earlier file would be
    // noticed.
    for (const std::string& name : names) EXPECT_EQ(Text(dir.Sub(name)), "again " + name);
    EXPECT_EQ(Names(dir.Path()).size(), 4u);
}

// An interrupted write leaves a temporary file of the recognisable pattern;
// the next write of the same file removes it, unless a write is still busy
// with it (it holds a lock on it). Temporary files of other files stay.
TEST(AtomicWrite, LeftoversOfAnInterruptedWriteGoWithTheNextWrite) {
    TempDir dir;
    const std::string path = dir.Sub("site.json");
    ASSERT_TRUE(platform::WriteFileAtomic(path, std::string("old")));
    // Looks afresh at the folder on each call. Searching with rfind from position 0 matches the
    // prefix at the start of a name and nowhere else.
    auto temporaries = [&] {
        std::vector<std::string> found;
        for (const auto& name : Names(dir.Path()))
            if (name.rfind(".mavo-tmp.", 0) == 0) found.push_back(name);
        return found;
    };
    // A writer killed while its temporary file is there.
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // With 16 MiB a write takes long enough to be caught halfway. The child never leaves its
        // loop, so it cannot run on into the rest of the tests; the parent has to kill it.
        const std::string big(std::size_t(16) << 20, 'x');
        for (;;) platform::WriteFileAtomic(path, big);
    }
    // The number of tries is limited, so a writer that never shows a temporary file leads to the
    // failed count below and not to an endless loop. With a pause of 200 microseconds each, the
    // tries last at least 4 seconds.
    for (int i = 0; i < 20000 && temporaries().empty(); ++i) {
        ::kill(pid, SIGSTOP);
        // The writer is let run on only while nothing is found. If a temporary file is there at
        // this second look, the child stays stopped until the kill, and the file stays with it.
        if (temporaries().empty()) {
            ::kill(pid, SIGCONT);
            ::usleep(200);
        }
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    const auto left = temporaries();
    ASSERT_EQ(left.size(), 1u);
    // The temporary name carries the name of its target between dots. This is what lets a write
    // tell its own leftovers from those of other files.
    EXPECT_NE(left[0].find(".site.json."), std::string::npos) << left[0];

    ASSERT_TRUE(platform::WriteFileAtomic(dir.Sub("other.json"), std::string("other")));
    EXPECT_EQ(temporaries(), left);  // another file's write leaves it
    {
        // A write still busy with it.
        int fd = ::open(dir.Sub(left[0]).c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        // A lock taken with flock belongs to the opened file and not to the process, so it holds
        // off the write below although both happen in this process. A lock taken with fcntl would
        // not.
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        ASSERT_TRUE(platform::WriteFileAtomic(path, std::string("busy")));
        EXPECT_EQ(temporaries(), left);
        ::close(fd);
    }
    // Closing the descriptor has released the lock, so the same leftover that was spared a moment
    // ago is now free to go.
    ASSERT_TRUE(platform::WriteFileAtomic(path, std::string("new")));
    EXPECT_TRUE(temporaries().empty());
    EXPECT_EQ(Text(path), "new");
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"other.json", "site.json"}));
}

TEST(RecordIO, LittleEndianByOffsetAndWholeFieldsOnly) {
    // Layout is the only description of the record. The RecordIO passed in decides whether the
    // same calls measure, store or load, so the offsets of writing and reading cannot drift apart.
    // A new field or a changed order changes the file format.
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
    // The fields follow one another without alignment: the integer at 0 to 3, the double at 4 to
    // 11, two bytes of padding at 12 and 13, the short at 14 and 15.
    EXPECT_EQ(m.Offset(), 16u);
    std::vector<std::uint8_t> bytes;
    // The buffer is empty before this; Store brings it to the given 16 bytes.
    auto st = platform::RecordIO::Store(bytes, 16);
    rec.Layout(st);
    ASSERT_EQ(bytes.size(), 16u);
    // 0x01020304 is stored with its lowest byte first, so 04 comes at offset 0 and 01 at offset 3.
    EXPECT_EQ(bytes[0], 0x04);
    EXPECT_EQ(bytes[3], 0x01);
    EXPECT_EQ(platform::GetF64(&bytes[4]), 1.5);
    // As 16 bits -2 is 0xFFFE, which gives FE and then FF.
    EXPECT_EQ(bytes[14], 0xFE);
    EXPECT_EQ(bytes[15], 0xFF);
    // A short buffer that cuts the double keeps the double's old value.
    Rec other;
    // Both fields get values that differ from the stored ones, so it shows which of them the load
    // really set.
    other.a = 0;
    other.d = 9.0;
    bytes[0] = 7;
    // Only 10 bytes are offered. The integer ends at 4 and is read, with its low byte now 7; the
    // double would need the bytes up to 12 and is skipped whole rather than filled in part.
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
    // A short string has a single length byte. "TARKO" takes the bytes 0 to 5, so the second
    // string starts at 6.
    EXPECT_EQ(b[0], 5);
    // A length of 300 does not fit in one byte: 0xFF announces a 16-bit length that follows, low
    // byte first. 300 is 0x012C, so the next byte is 0x2C.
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
    // Everything written has been consumed, so one more read has to fail instead of running past
    // the end.
    EXPECT_FALSE(r.ReadDouble(d));

    // A prefix longer than what remains consumes nothing.
    std::vector<std::uint8_t> bad = {0xFF, 0x10, 0x00, 'a', 'b'};
    // The prefix announces 0x0010, that is 16 characters, while only 2 bytes follow.
    platform::ArchiveReader rb(bad);
    s = "unchanged";
    EXPECT_FALSE(rb.ReadString(s));
    EXPECT_EQ(s, "unchanged");
    // All 5 bytes are still there, the prefix included: the failed read put its position back, and
    // the caller may try to read something else.
    EXPECT_EQ(rb.Remaining(), bad.size());

    // A wide string (0xFFFE tag) comes back as UTF-8.
    std::vector<std::uint8_t> wide = {0xFF, 0xFE, 0xFF, 0x02, 0x6D, 0x67, 0x41, 0x00};
    // After the tag comes a length of 2, counted in 16-bit units and not in bytes. The units are
    // 0x676D and 0x0041, low byte first.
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
    // Section and key match without regard to case, so this replaces the entry written just before
    // and does not add a second one.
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
    // A line break inside a value would make its rest a line of its own in the file, so the write
    // is refused.
    EXPECT_FALSE(p.WriteString("Path", "MavoPath", "two\nlines"));
}

TEST(IniProfile, MissingFileAndFolderAreCreated) {
    TempDir dir;
    platform::IniProfile p(dir.Sub("cfg/sub/host.ini"));
    EXPECT_EQ(p.GetString("Path", "MavoPath", ""), "");
    ASSERT_TRUE(p.WriteString("Path", "MavoPath", "/x"));
    // A second profile object reads the value, which proves that it reached the disk and was not
    // merely remembered by the first.
    EXPECT_EQ(platform::IniProfile(dir.Sub("cfg/sub/host.ini")).GetString("Path", "MavoPath", ""), "/x");
}

// Every value that can be stored reads back exactly as written, also with
// blanks at its ends or in quotes; names that would not read back are refused.
TEST(IniProfile, ValuesReadBackAsWritten) {
    TempDir dir;
    platform::IniProfile p(dir.Sub("host.ini"));
    // Reading strips outer blanks and one pair of enclosing quotes, so values such as "abc " or
    // one that is itself in quotes come back unchanged only if the writer protects them. The empty
    // value must read as empty and not as the default.
    for (const std::string value : {"abc ", " abc", "  ", "\t x \t", "", "\"q\"", "\"", "\" q \"", "a\"b\"", "\"\"",
                                    "x=y", "; no comment", "/data/TANKA/初期単価", "全角　", "  \"  "}) {
        ASSERT_TRUE(p.WriteString("Path", "MavoPath", value)) << "[" << value << "]";
        EXPECT_EQ(p.GetString("Path", "MavoPath", "def"), value) << "[" << value << "]";
        EXPECT_EQ(platform::IniProfile(dir.Sub("host.ini")).GetString("path", "mavopath", "def"), value);
    }
    // Blanks at the ends of a name would be trimmed, a leading ";" or "#" would make the line a
    // comment, "=" would end the key early and "]" the section.
    const std::pair<std::string, std::string> refused[] = {{"Path", " K"}, {"Path", "K "}, {"Path", ""},
                                                           {"Path", ";K"}, {"Path", "#K"}, {"Path", "a=b"},
                                                           {" Path", "K"}, {"Path ", "K"}, {"a]", "K"}};
    for (const auto& [section, key] : refused) {
        EXPECT_FALSE(p.WriteString(section, key, "v")) << "[" << section << "] [" << key << "]";
    }
    // Still the last value of the first loop: none of the refused writes touched the existing
    // entry.
    EXPECT_EQ(p.GetString("Path", "MavoPath", "def"), "  \"  ");
}

// Files that other programs wrote read as before: blanks around the "="
// and at the ends go, one pair of enclosing quotes goes.
TEST(IniProfile, OtherProgramsFilesStayReadable) {
    TempDir dir;
    const std::string path = dir.Sub("host.ini");
    platform::WriteFileAtomic(path,
                              std::string("[Path]\n  Plain =  value with  inner  blanks \t\nQuoted = \" padded \"\n"
                                          "Half=\"open\nSingle='kept'\n"));
    platform::IniProfile p(path);
    // Only the blanks at the ends go; the double blanks between the words belong to the value.
    EXPECT_EQ(p.GetString("Path", "Plain", ""), "value with  inner  blanks");
    EXPECT_EQ(p.GetString("Path", "Quoted", ""), " padded ");
    // A quote without its partner is part of the value, and so are the single quotes below.
    EXPECT_EQ(p.GetString("Path", "Half", ""), "\"open");
    EXPECT_EQ(p.GetString("Path", "Single", ""), "'kept'");
}

// A profile that cannot be read whole (too large, not readable) gives the
// defaults and is never written back: the host's other settings stay.
TEST(IniProfile, AProfileThatCannotBeReadWholeIsNeverWritten) {
    TempDir dir;
    const std::size_t limit = std::size_t(16) << 20;
    // The limit is inclusive: a file of exactly 16 MiB is read and written, one byte more is
    // refused.
    for (std::size_t size : {limit, limit + 1}) {
        const std::string path = dir.Sub("host" + std::to_string(size) + ".ini");
        // The entry stands at the very start, so a reader that settled for the first 16 MiB would
        // find "/old". Getting the default instead shows that a cut file is not used at all.
        std::string text = "[Path]\nMavoPath=/old\n;";
        // Fills up to the wanted size, the last byte being the line break.
        text += std::string(size - text.size() - 1, 'x') + "\n";
        ASSERT_TRUE(platform::WriteFileAtomic(path, text));
        platform::IniProfile p(path);
        const bool whole = size <= limit;
        EXPECT_EQ(p.GetString("Path", "MavoPath", "def"), whole ? "/old" : "def") << size;
        EXPECT_EQ(p.WriteString("Path", "MavoPath", "/new"), whole) << size;
        // "/old" and "/new" have the same length, so the size must hold in both cases, rewritten
        // or not.
        EXPECT_EQ(fs::file_size(path), size) << size;
        // The first 20 characters are the section line with its break, 7, then "MavoPath=", 9, and
        // the value, 4.
        EXPECT_EQ(Text(path).substr(0, 20), whole ? "[Path]\nMavoPath=/new" : "[Path]\nMavoPath=/old") << size;
    }
    const std::string path = dir.Sub("locked.ini");
    ASSERT_TRUE(platform::WriteFileAtomic(path, std::string("[Window]\nLeft=10\n")));
    testing_support::RunWithPermissions(dir.Path(), [&] {
        // Writable but not readable: a profile that only checked whether it may write would
        // replace the settings it could not see.
        fs::permissions(path, fs::perms::owner_write);
        platform::IniProfile p(path);
        EXPECT_EQ(p.GetString("Window", "Left", "def"), "def");
        EXPECT_FALSE(p.WriteString("Path", "MavoPath", "/new"));
        // Needs to come before the comparison, since Text gives an empty string for a file it may
        // not read.
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(Text(path), "[Window]\nLeft=10\n");
    });
}

TEST(AppFolder, DefaultsToExecutableFolderAndIsSettable) {
    // Has to be read before the first SetAppFolder, which replaces the default for the whole
    // process.
    std::string exe = platform::AppFolder();
    // The test program lies in the default folder under this name; renaming the program breaks the
    // check.
    EXPECT_TRUE(std::filesystem::exists(exe + "/core_tests"));
    platform::SetAppFolder("/somewhere/app/");
    EXPECT_EQ(platform::AppFolder(), "/somewhere/app");
    // A relative folder is kept as a full path.
    const std::string here = fs::current_path().string();
    for (const char* relative : {".", "./", "app", "app/../other/"}) {
        platform::SetAppFolder(relative);
        const std::string want = (fs::current_path() / relative).lexically_normal().string();
        // Normalising keeps a trailing slash: "app/../other/" becomes "<current>/other/", and "."
        // ends in a slash too. The expected value drops it, except when the whole path is the root
        // "/".
        EXPECT_EQ(platform::AppFolder(), want.size() > 1 && want.back() == '/' ? want.substr(0, want.size() - 1) : want)
            << relative;
        EXPECT_EQ(platform::AppFolder().rfind(here, 0), 0u) << relative;
    }
}

TEST(IniProfile, TellsWhyItCannotBeRead) {
    TempDir dir;
    const std::string big = dir.Sub("big.ini"), fifo = dir.Sub("fifo.ini"), dangling = dir.Sub("dangling.ini");
    // One byte above the limit of 16 MiB, the smallest size that counts as too large.
    ASSERT_TRUE(platform::WriteFileAtomic(big, std::string((std::size_t(16) << 20) + 1, ';')));
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(dir.Sub("nowhere.ini"), dangling);
    fs::create_directory(dir.Sub("folder.ini"));
    ASSERT_TRUE(platform::WriteFileAtomic(dir.Sub("good.ini"), std::string("[Path]\n")));
    const std::pair<std::string, std::string> cases[] = {
        {big, "larger than 16 MiB"},
        {fifo, "not a regular file"},
        {dir.Sub("folder.ini"), "not a regular file"},
        {dangling, "a symbolic link that leads nowhere"},
        {dir.Sub("good.ini"), ""},
        {dir.Sub("missing.ini"), ""},  // made when a value is written
    };
    // An empty text means that there is no obstacle. A missing file is none, but a dangling link
    // is, because a write through it is refused.
    for (const auto& [path, problem] : cases) EXPECT_EQ(platform::IniProfile(path).Problem(), problem) << path;
}

// Every refused write says why, and leaves what was there as it was.
TEST(AtomicWrite, FailuresTellTheirCause) {
    using platform::WriteFailure;
    TempDir dir;
    const std::string old = "old content\n";
    struct Case {
        const char* what;
        // Called with the final path after any first read, so it can create the obstacle or change
        // the file behind the reader's back. A failed ASSERT inside it ends only this function,
        // not the test.
        std::function<void(const std::string& path)> make;  // what is at the path
        WriteFailure why;
        bool readFirst;  // the write expects the file read before make
    } cases[] = {
        {"second hard link",
         [&](const std::string& p) {
             ASSERT_TRUE(platform::WriteFileAtomic(p, old));
             fs::create_hard_link(p, p + ".second");
         },
         WriteFailure::HardLinks, false},
        {"dangling link", [&](const std::string& p) { fs::create_symlink(p + ".nowhere", p); },
         WriteFailure::DanglingLink, false},
        {"folder", [&](const std::string& p) { fs::create_directory(p); }, WriteFailure::NotRegular, false},
        {"read-only file",
         [&](const std::string& p) {
             ASSERT_TRUE(platform::WriteFileAtomic(p, old));
             fs::permissions(p, fs::perms::owner_read);
         },
         WriteFailure::ReadOnlyFile, false},
        {"folder that may not be written",
         [&](const std::string& p) {
             fs::create_directories(ParentOf(p));
             // Runs after the folder was made, because nothing could be created in it afterwards.
             // The case uses a subfolder so that the case's own folder stays writable.
             fs::permissions(ParentOf(p), fs::perms::owner_read | fs::perms::owner_exec);
         },
         WriteFailure::NoPermission, false},
        {"saved over by another program",
         [&](const std::string& p) { ASSERT_TRUE(platform::WriteFileAtomic(p, std::string("new content\n"))); },
         WriteFailure::Changed, true},
        {"edited in place, same size and time",
         [&](const std::string& p) {
             struct stat st {};
             ASSERT_EQ(::stat(p.c_str(), &st), 0);
             // Also 12 bytes, like the old content, and written into the same file, so neither the
             // size nor the file's inode number gives the change away.
             testing_support::WriteAll(p, {'O', 'L', 'D', ' ', 'c', 'o', 'n', 't', 'e', 'n', 't', '\n'});
             // utimensat takes the access time first and the modification time second. Putting
             // both back leaves a comparison by modification time with nothing to find.
             const struct timespec times[2] = {st.st_atim, st.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
         },
         WriteFailure::Changed, true},
        {"swapped for a link",
         [&](const std::string& p) {
             // The link leads to a real file, so the write cannot fail for a dangling link; the
             // swap itself has to be noticed.
             testing_support::WriteAll(p + ".other", {'x'});
             fs::remove(p);
             fs::create_symlink(p + ".other", p);
         },
         WriteFailure::Changed, true},
        {"removed", [&](const std::string& p) { fs::remove(p); }, WriteFailure::Changed, true},
    };
    // Root may write read-only files and locked folders, so as root these cases would prove
    // nothing; the whole table therefore runs as an ordinary user.
    testing_support::RunWithPermissions(dir.Path(), [&] {
        int n = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const std::string folder = dir.Sub("case" + std::to_string(n++));
            fs::create_directory(folder);
            std::string path = folder + "/file.txt";
            platform::FileIdentity read;
            if (c.readFirst) {
                ASSERT_TRUE(platform::WriteFileAtomic(path, old));
                std::vector<std::uint8_t> bytes;
                // Records which file was read and in what state; the write below is to go through
                // only if this still holds.
                ASSERT_TRUE(platform::ReadFileBytes(path, 100, bytes, nullptr, &read));
            }
            // Moves the target into a subfolder that does not exist yet; make creates and locks
            // it.
            if (c.why == WriteFailure::NoPermission) path = folder + "/locked/file.txt";
            c.make(path);
            // Does not follow links, so a link counts as a link, and a path with nothing there
            // gives the type not_found rather than an error.
            const fs::file_status before = fs::symlink_status(path);
            const auto bytes = fs::is_regular_file(before) ? ReadAll(path) : std::vector<unsigned char>{};
            WriteFailure why = WriteFailure::None;
            // Without an identity the write makes no demand on the earlier state of the file, so
            // the cases with readFirst false must fail for their own reason.
            EXPECT_FALSE(platform::WriteFileAtomic(path, std::string("saved\n"), &why, c.readFirst ? &read : nullptr));
            EXPECT_EQ(why, c.why) << platform::WriteFailureText(why);
            // For the removed file this means not_found before and after: a save does not bring
            // back a file that somebody deleted.
            EXPECT_EQ(fs::symlink_status(path).type(), before.type());
            if (fs::is_regular_file(before)) {
                EXPECT_EQ(ReadAll(path), bytes);
            }
            // Exists only in the case with the swapped link, where the file behind the link must
            // not have been written through it.
            if (fs::exists(path + ".other")) {
                EXPECT_EQ(ReadAll(path + ".other"), std::vector<unsigned char>{'x'});
            }
            // Unlocks the folder of this case, so that the temporary folder can be removed at the
            // end by a user who is not root.
            fs::permissions(ParentOf(path), fs::perms::owner_all);
        }
    });
    // The file as it was read is saved, through a link as well.
    const std::string path = dir.Sub("same.txt"), link = dir.Sub("link.txt");
    ASSERT_TRUE(platform::WriteFileAtomic(path, old));
    fs::create_symlink("same.txt", link);
    platform::FileIdentity read;
    std::vector<std::uint8_t> bytes;
    // Read through the link, so the identity must be that of the file behind it; otherwise the
    // save through the same link would be taken for a change.
    ASSERT_TRUE(platform::ReadFileBytes(link, 100, bytes, nullptr, &read));
    // Starts with a failure value, so the check for None proves that a success sets it.
    platform::WriteFailure why = platform::WriteFailure::Error;
    EXPECT_TRUE(platform::WriteFileAtomic(link, std::string("saved\n"), &why, &read));
    EXPECT_EQ(why, platform::WriteFailure::None);
    EXPECT_EQ(Text(path), "saved\n");
    EXPECT_TRUE(fs::is_symlink(link));
    // A file written since is not the one read any more.
    EXPECT_FALSE(platform::WriteFileAtomic(link, std::string("again\n"), &why, &read));
    // The save just made was itself a change. Whoever saves twice has to take a new identity in
    // between.
    EXPECT_EQ(why, platform::WriteFailure::Changed);
}

// A full disk and a read-only file system, on a small file system of a mount
// namespace of its own (skipped where one cannot be made).
TEST(AtomicWrite, FullDiskAndReadOnlyFileSystem) {
    TempDir dir;
    const std::string mnt = dir.Sub("mnt");
    fs::create_directory(mnt);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // An ordinary user gains the right to mount only inside a user namespace of its own, while
        // root needs just the mount namespace. Making the mounts private keeps the small file
        // system invisible outside this child. If any step is not allowed, the exit status 77 says
        // so.
        if ((::geteuid() != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) ||
            (::geteuid() == 0 && ::unshare(CLONE_NEWNS) != 0) ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=64k") != 0)
            ::_exit(77);
        using platform::WriteFailure;
        WriteFailure why = WriteFailure::None;
        const std::string file = mnt + "/site.json";
        // The results are collected in one flag, since the child reports by its exit status alone.
        // After the first failure the remaining steps are skipped.
        bool ok = platform::WriteFileAtomic(file, std::string("small\n"));
        // 1 MiB cannot fit into a file system of 64 KiB.
        ok = ok && !platform::WriteFileAtomic(file, std::string(1 << 20, 'x'), &why) && why == WriteFailure::DiskFull;
        // The old content survives the full disk, so the new bytes cannot have gone into the file
        // itself.
        ok = ok && Text(file) == "small\n";
        // Remounting keeps the contents and only forbids writing, so the next write meets an
        // existing file on a file system that refuses changes.
        ok = ok && ::mount(nullptr, mnt.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        ok = ok && !platform::WriteFileAtomic(file, std::string("x"), &why) && why == WriteFailure::ReadOnlyFolder;
        ok = ok && std::string(platform::WriteFailureText(WriteFailure::DiskFull)) == "the disk is full";
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Tells a machine that cannot run the test from a real failure, which ends with status 1.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount namespace here";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A new file is made whole or not at all, and never in place of anything.
TEST(CreateFileWhole, OnlyWhereNothingIs) {
    using platform::WriteFailure;
    TempDir dir;
    const std::string made = dir.Sub("made.tnk");
    WriteFailure why = WriteFailure::Error;
    ASSERT_TRUE(platform::CreateFileWhole(made, "abc", 3, &why));
    EXPECT_EQ(why, WriteFailure::None);
    EXPECT_EQ(Text(made), "abc");
    const std::string target = dir.Sub("target.dat");
    testing_support::WriteAll(target, {'t'});
    fs::create_symlink(target, dir.Sub("link.tnk"));
    fs::create_symlink(dir.Sub("nowhere.dat"), dir.Sub("dangling.tnk"));
    // Taken in three ways: by a file, by a link to a file, and by a link that leads nowhere. A
    // plain test for existence follows links and would call the last one free.
    for (const char* name : {"made.tnk", "link.tnk", "dangling.tnk"}) {
        EXPECT_FALSE(platform::CreateFileWhole(dir.Sub(name), "xyz", 3, &why)) << name;
        EXPECT_EQ(why, WriteFailure::Exists) << name;
    }
    EXPECT_EQ(Text(made), "abc");
    EXPECT_EQ(Text(target), "t");
    // Creating through the dangling link would have made this file.
    EXPECT_FALSE(fs::exists(dir.Sub("nowhere.dat")));
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"dangling.tnk", "link.tnk", "made.tnk", "target.dat"}));
}

}  // namespace
