// The files of the host program that only the user changes: the site file
// is saved only over the file that was read, the initial set is completed
// without writing over anything, and every failure says what happened.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/temp_dir.h"
#include "data/tanka_kani14.h"
#include "host/site_file.h"
#include "host_run.h"
#include "ui/core/hikaku_controller.h"

using testing_support::ReadAll;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

const std::string kExample = std::string(MAVO_EXAMPLES) + "/single_pipe.json";

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

Json Example() {
    auto bytes = ReadAll(kExample);
    return Json::parse(std::string(bytes.begin(), bytes.end()));
}

// What another program does to the site file while it is open.
TEST(SiteSave, OnlyOverTheFileThatWasRead) {
    struct Case {
        const char* what;
        std::function<void(const TempDir&, const std::string& site)> meanwhile;
        bool saved;
    } cases[] = {
        {"nothing", [](const TempDir&, const std::string&) {}, true},
        {"another program saved it",
         [](const TempDir&, const std::string& site) {
             Json edited = Example();
             edited["m_strSokusenName"] = "B測線";
             ASSERT_TRUE(platform::WriteFileAtomic(site, edited.dump()));
         },
         false},
        {"edited in place, same size and time",
         [](const TempDir&, const std::string& site) {
             struct stat st {};
             ASSERT_EQ(::stat(site.c_str(), &st), 0);
             auto bytes = ReadAll(site);
             const std::string text(bytes.begin(), bytes.end());
             const auto at = text.find("A測線");
             ASSERT_NE(at, std::string::npos);
             bytes[at] = 'C';
             std::fstream(site, std::ios::in | std::ios::out | std::ios::binary)
                 .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
             const struct timespec times[2] = {st.st_atim, st.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, site.c_str(), times, 0), 0);
         },
         false},
        {"swapped for a link",
         [](const TempDir& dir, const std::string& site) {
             testing_support::WriteAll(dir.Sub("other.txt"), {'1', '5', ' ', 'b', 'y', 't', 'e', 's'});
             fs::remove(site);
             fs::create_symlink(dir.Sub("other.txt"), site);
         },
         false},
        {"removed", [](const TempDir&, const std::string& site) { fs::remove(site); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string site = dir.Sub("site.json");
        fs::copy_file(kExample, site);
        Site loaded;
        std::string error;
        ASSERT_TRUE(LoadSite(site, loaded, error)) << error;
        c.meanwhile(dir, site);
        const bool there = fs::exists(fs::symlink_status(site));
        const auto before = there ? ReadAll(site) : std::vector<unsigned char>{};
        EXPECT_EQ(SaveSite(site, loaded, error), c.saved);
        if (c.saved) continue;
        EXPECT_EQ(error, "cannot write the site file: the file changed since it was read");
        EXPECT_EQ(fs::exists(fs::symlink_status(site)), there);
        if (there) {
            EXPECT_EQ(ReadAll(site), before);
        }
        if (fs::exists(dir.Sub("other.txt"))) {
            EXPECT_EQ(fs::file_size(dir.Sub("other.txt")), 8u);
        }
    }
}

TEST(SiteFile, AtMostTheStatedNumberOfPiles) {
    for (std::size_t count : {kMaxSitePiles, kMaxSitePiles + 1}) {
        Json site = Example();
        Json pile = site["piles"][0];
        site["piles"] = Json::array();
        for (std::size_t i = 0; i < count; ++i) site["piles"].push_back(pile);
        Site parsed;
        std::string error;
        const bool fits = count <= kMaxSitePiles;
        EXPECT_EQ(ParseSite(site.dump(), parsed, error), fits) << count;
        EXPECT_EQ(error, fits ? "" : "piles: 10001 piles, more than the 10000 a site may hold");
    }
}

// Failures of a whole run: each says what happened on standard error, and
// the site file stays as it was.
TEST(HostProgram, FailuresSayWhatHappened) {
    struct Case {
        const char* what;
        std::function<std::string(const TempDir&, const std::string& site)> prepare;  // the script
        int status;
        std::string err;
    } cases[] = {
        {"more piles than a site may hold",
         [](const TempDir&, const std::string& site) {
             Json json = Example();
             for (std::size_t i = json["piles"].size(); i <= kMaxSitePiles; ++i)
                 json["piles"].push_back(json["piles"][0]);
             std::ofstream(site) << json.dump();
             return std::string();
         },
         2, ": piles: 10001 piles, more than the 10000 a site may hold\n"},
        {"out of memory",
         [](const TempDir&, const std::string& site) {
             Json json = Example();
             while (json["piles"].size() < kMaxSitePiles) json["piles"].push_back(json["piles"][0]);
             std::ofstream(site) << json.dump();
             return std::string("ulimit -v 400000\n");
         },
         1, "mavo-host: out of memory; nothing was saved\n"},
        {"a second hard link",
         [](const TempDir& dir, const std::string& site) {
             fs::create_hard_link(site, dir.Sub("second.json"));
             return std::string();
         },
         1, ": cannot write the site file: the file has a second hard link\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
#if defined(__SANITIZE_ADDRESS__)
        if (c.status == 1 && std::string(c.what) == "out of memory") continue;  // the sanitizer needs its room
#endif
        TempDir dir;
        const std::string site = dir.Sub("site.json");
        fs::copy_file(kExample, site);
        const std::string script = c.prepare(dir, site);
        const auto before = ReadAll(site);
        HostRun r = HostScript(script + HostCall("--report --save " + Quoted(site), dir), dir);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_EQ(ReadAll(site), before);
    }
}

// A link in the initial set leads to a file that is not ours, a file has
// the wrong size, a file is missing: a plain report creates the missing
// file, writes nothing else and names what it left alone.
TEST(HostProgram, TheInitialSetIsCompletedWithoutWritingOverAnything) {
    TempDir dir;
    ASSERT_EQ(Host("--report " + Quoted(kExample), dir).status, 0);
    const std::string initial = dir.Sub("app/Mavo/TANKA/初期単価");
    const std::string notOurs = dir.Sub("not-ours.bin");
    const std::vector<unsigned char> big(1 << 20, 0x5a);
    testing_support::WriteAll(notOurs, big);
    fs::remove(initial + "/Koukan14.tnk");
    fs::create_symlink(notOurs, initial + "/Koukan14.tnk");
    testing_support::WriteAll(initial + "/Liner14.tnk", std::vector<unsigned char>(100, 0));
    fs::remove(initial + "/KANI14.tnk");

    HostRun r = Host("--report " + Quoted(kExample), dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadAll(notOurs), big);
    EXPECT_TRUE(fs::is_symlink(initial + "/Koukan14.tnk"));
    EXPECT_EQ(fs::file_size(initial + "/Liner14.tnk"), 100u);
    EXPECT_EQ(fs::file_size(initial + "/KANI14.tnk"), 12u);
    EXPECT_NE(r.err.find(TankaNotWholeMessage({initial + "/Koukan14.tnk", initial + "/Liner14.tnk"})),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.out.find("単価: " + initial), std::string::npos) << r.out;
}

// A profile value that names no set (nothing there, a control character, a
// folder without table files, an empty set in the sets folder): the set
// preparation's message, and the report is priced with the initial set,
// whose welding price differs from the built-in one here, and names it.
TEST(HostProgram, MissingSetIsReportedAndTheInitialSetUsed) {
    TempDir dir;
    const std::string outside = dir.Sub("etc"), empty = dir.Sub("app/Mavo/TANKA/空");
    fs::create_directories(outside);
    testing_support::WriteAll(outside + "/passwd", {'x'});
    const std::string builtIn = Host("--report " + Quoted(kExample), dir).out;
    const std::string initial = dir.Sub("app/Mavo/TANKA/初期単価");
    {
        CNVTankaKani14 simple(TRUE, initial);
        simple.m_nWeldPrice *= 2;
    }
    const std::string priced = Host("--report " + Quoted(kExample), dir).out;
    ASSERT_NE(priced, builtIn);
    fs::create_directories(empty);
    fs::create_directories(dir.Sub("set"));
    const std::pair<std::string, std::string> cases[] = {
        {dir.Sub("nowhere"), dir.Sub("nowhere")},
        {dir.Sub("set") + std::string("\0x", 2), dir.Sub("set") + "?x"},
        {outside, outside},
        {empty, empty},
    };
    for (const auto& [value, shown] : cases) {
        SCOPED_TRACE(shown);
        std::ofstream(dir.Sub("profile.ini"), std::ios::binary) << "[Path]\nMavoPath=" << value << "\n";
        HostRun r = Host("--report " + Quoted(kExample), dir);
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.err.find(shown + "\nが見つかりません。"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("初期単価に設定します。"), std::string::npos);
        EXPECT_EQ(r.out, priced);
        EXPECT_NE(r.out.find("単価: " + initial), std::string::npos) << r.out;
    }
}

// Two first runs at once on one host folder: both find the initial set.
TEST(HostProgram, TwoFirstRunsAtOnce) {
    for (int pair = 0; pair < 20; ++pair) {
        TempDir dir;
        const std::string run = HostCall("--report " + Quoted(kExample), dir);
        HostRun r = HostScript(run + " >/dev/null 2>\"" + dir.Sub("a.err") + "\" & " + run + " >/dev/null 2>\"" +
                                   dir.Sub("b.err") + "\" & wait",
                               dir);
        ASSERT_EQ(r.status, 0);
        for (const char* err : {"a.err", "b.err"}) {
            auto bytes = ReadAll(dir.Sub(err));
            EXPECT_TRUE(bytes.empty()) << pair << ": " << std::string(bytes.begin(), bytes.end());
        }
        EXPECT_EQ(fs::file_size(dir.Sub("app/Mavo/TANKA/初期単価/Koukan14.tnk")), 124572u);
    }
}

// A profile that cannot be read whole is said to be ignored; the run goes on
// with the initial set and writes nothing into it.
TEST(HostProgram, AProfileThatCannotBeReadIsReported) {
    const std::pair<const char*, std::function<void(const std::string&)>> cases[] = {
        {"larger than 16 MiB",
         [](const std::string& p) { std::ofstream(p) << std::string((std::size_t(16) << 20) + 1, ';'); }},
        {"not a regular file", [](const std::string& p) { fs::create_directory(p); }},
        {"not a regular file", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a symbolic link that leads nowhere", [](const std::string& p) { fs::create_symlink(p + ".gone", p); }},
    };
    for (const auto& [problem, make] : cases) {
        SCOPED_TRACE(problem);
        TempDir dir;
        const std::string profile = dir.Sub("profile.ini");
        make(profile);
        const auto status = fs::symlink_status(profile).type();
        HostRun r = Host("--report " + Quoted(kExample), dir);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "mavo-host: " + profile + ": the profile is ignored and not written (" + problem + ")\n");
        EXPECT_EQ(fs::symlink_status(profile).type(), status);
        EXPECT_FALSE(fs::exists(profile + ".gone"));
    }
}

// "--app-dir ." names the unit-price set in the profile by its full path.
TEST(HostProgram, ARelativeAppFolderGivesFullPaths) {
    TempDir dir;
    fs::create_directory(dir.Sub("app"));
    HostRun r = HostScript("cd " + Quoted(dir.Sub("app")) +
                               " && \"$HOST\" --app-dir . --profile ../profile.ini --report " + Quoted(kExample),
                           dir);
    ASSERT_EQ(r.status, 0) << r.err;
    auto bytes = ReadAll(dir.Sub("profile.ini"));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "[Path]\nMavoPath=" + dir.Sub("app/Mavo/TANKA/初期単価") + "\n");
}

}  // namespace
