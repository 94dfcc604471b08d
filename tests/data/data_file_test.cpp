/*
 * Checks the base classes behind the table files, using two small tables made for the purpose,
 * along with the data folder path and the startup steps. A table fixes its path when constructed,
 * fills in defaults, reads what the file offers over them, and writes the record back on
 * destruction if it was opened writable. The cases run through missing, short, long, unreadable
 * and unwritable files. Failed writes gather in a shared list that TakeFailedWrites returns and
 * empties, so the tests that inspect it clear it first.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "common/temp_dir.h"
#include "data/data_file.h"
#include "data/module_path.h"
#include "data/startup.h"

using namespace testing_support;

namespace {

// A small unit-price table of the leaf pattern: three ints and a double.
class CNVTankaSample : public CNVTankaFile {
public:
    // Three ints of 4 bytes and a double of 8, packed without padding. The size of the C++ object
    // would not do, as it also counts alignment and base class data.
    static constexpr int kRecordSize = 20;
    // The path must be set before Load. Loading belongs in this constructor and not in the base,
    // where a virtual call would not yet reach this class's SetDefaults and Layout.
    explicit CNVTankaSample(BOOL write) : CNVTankaFile(write) {
        m_strPath = MakeTankaPath("Sample14.TNK");
        Load();
    }
    // Saving has to happen here, because Layout of this class can no longer be reached once the
    // base destructor runs.
    ~CNVTankaSample() override { Save(); }
    BOOL Load() {
        m_nSize = kRecordSize;
        // Defaults go in before the read, so whatever the file does not supply keeps a sensible
        // value.
        SetDefaults();
        return Read();
    }
    BOOL Save() { return Write(); }

    std::int32_t m_nPrice[3];
    double m_dRate;

protected:
    void SetDefaults() override {
        m_nPrice[0] = 100;
        m_nPrice[1] = 200;
        m_nPrice[2] = 300;
        m_dRate = 0.5;
    }
    // The field order here is the file format; reading and writing both follow it.
    void Layout(platform::RecordIO& io) override {
        io.I32(m_nPrice, 3);
        io.F64(m_dRate);
    }
};

class CNVBugaSample : public CNVBugaFile {
public:
    explicit CNVBugaSample(BOOL write) : CNVBugaFile(write) {
        m_strPath = MakeBugaPath("Sample14.bgk");
        m_nSize = 8;
        Read();
    }
    ~CNVBugaSample() override { Write(); }
    // This default is set before the constructor body runs, so the Read there can still replace
    // it.
    double m_dValue = 1.25;

protected:
    void Layout(platform::RecordIO& io) override { io.F64(m_dValue); }
};

TEST(ModulePath, DataFolderIsBesideTheHostExecutable) {
    platform::SetAppFolder("/opt/app");
    CNVModulePath p;
    EXPECT_EQ(p.m_strDataPath, "/opt/app/Mavo");
    EXPECT_EQ(p.MakeDataPath("BH14.bgk"), "/opt/app/Mavo/BH14.bgk");
    EXPECT_EQ(p.MakeDataPath(""), "/opt/app/Mavo/");
}

TEST(TableFile, MissingOrEmptyFileGivesDefaultsAndWritableCreatesIt) {
    TestHost host;
    std::string path = host.SetFolder("test") + "/Sample14.TNK";
    {
        CNVTankaSample t(FALSE);
        EXPECT_EQ(t.GetPath(), path);
        EXPECT_EQ(t.m_nPrice[1], 200);
        EXPECT_EQ(t.GetNoData(), -1);
        EXPECT_EQ(t.GetNoIndex(), -1);
    }
    // The read-only table above has been destroyed by now and must not have created the file.
    EXPECT_FALSE(std::filesystem::exists(path));
    WriteAll(path, {});
    {
        CNVTankaSample t(TRUE);
        EXPECT_EQ(t.m_dRate, 0.5);
    }
    auto bytes = ReadAll(path);
    ASSERT_EQ(bytes.size(), 20u);
    EXPECT_EQ(bytes[4], 200);  // second price at offset 4, little-endian
}

// Only 2 of the 4 bytes of the third price are present. Taking them over would give 9 + 9 * 256 =
// 2313, so the expected 300 shows that a cut field is dropped whole.
TEST(TableFile, ShortFileKeepsDefaultsOfCutFields) {
    TestHost host;
    std::string path = host.SetFolder("test") + "/Sample14.TNK";
    // 10 bytes: the first two prices whole, the third cut in the middle.
    WriteAll(path, {1, 0, 0, 0, 2, 0, 0, 0, 9, 9});
    CNVTankaSample t(FALSE);
    EXPECT_EQ(t.m_nPrice[0], 1);
    EXPECT_EQ(t.m_nPrice[1], 2);
    EXPECT_EQ(t.m_nPrice[2], 300);
    EXPECT_EQ(t.m_dRate, 0.5);
}

TEST(TableFile, LongFileIsCutToTheRecordOnSave) {
    TestHost host;
    std::string path = host.SetFolder("test") + "/Sample14.TNK";
    // Twice the record size: the first 20 bytes are read, and the save must drop the rest instead
    // of overwriting only the front.
    std::vector<unsigned char> bytes(40, 0);
    bytes[0] = 7;
    WriteAll(path, bytes);
    {
        CNVTankaSample t(TRUE);
        EXPECT_EQ(t.m_nPrice[0], 7);
    }
    EXPECT_EQ(ReadAll(path).size(), 20u);
}

TEST(TableFile, ReadOnlyNeverWritesAndWritableRewritesUnchanged) {
    TestHost host;
    std::string path = host.SetFolder("test") + "/Sample14.TNK";
    {
        CNVTankaSample t(TRUE);
        t.m_nPrice[0] = 5;
    }
    auto before = ReadAll(path);
    {
        CNVTankaSample t(FALSE);
        EXPECT_EQ(t.m_nPrice[0], 5);
        // The change stays in memory; neither the explicit Save nor the destructor may carry it to
        // the file.
        t.m_nPrice[0] = 6;
        EXPECT_FALSE(t.Save());
    }
    EXPECT_EQ(ReadAll(path), before);
    { CNVTankaSample t(TRUE); }
    EXPECT_EQ(ReadAll(path), before);
}

TEST(TableFile, UnreadableFileKeepsDefaultsAndUnwritableSaveFails) {
    TestHost host;
    std::string folder = host.SetFolder("test");
    std::string path = folder + "/Sample14.TNK";
    {
        CNVTankaSample t(TRUE);
        t.m_nPrice[0] = 5;
    }
    RunWithPermissions(folder, [&] {
        std::filesystem::permissions(path, std::filesystem::perms::none);
        {
            // Opened read-only on purpose, so that the defaults shown here are not written over
            // the stored price of 5.
            CNVTankaSample t(FALSE);
            EXPECT_EQ(t.m_nPrice[0], 100);
        }
        std::filesystem::permissions(path, std::filesystem::perms::owner_read);
        // Without write permission on the folder no file can be created or renamed in it, so the
        // save cannot go around the protected file either.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        {
            CNVTankaSample t(TRUE);
            t.m_nPrice[0] = 9;
            EXPECT_FALSE(t.Save());
        }
        // The folder is made writable again, since its entries could not be deleted otherwise.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        CNVTankaSample t(FALSE);
        EXPECT_EQ(t.m_nPrice[0], 5);  // the old file is whole
    });
}

// A table whose file is a pipe keeps its defaults at once, and a file the
// user may not write is not replaced although its folder is writable; both
// saves fail and are listed as failed writes.
TEST(TableFile, PipesAndReadOnlyFilesKeepDefaultsAndAreNotReplaced) {
    TestHost host;
    const std::string folder = host.SetFolder("test");
    const std::string tanka = folder + "/Sample14.TNK", buga = host.DataFolder() + "/Sample14.bgk";
    for (const std::string& path : {tanka, buga}) ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // Opening a pipe for reading normally blocks until a writer appears, so the time limit turns a
    // hang into a failed check.
    EXPECT_TRUE(FinishesWithin(5, [&] {
        TakeFailedWrites();
        {
            CNVTankaSample t(TRUE);
            EXPECT_EQ(t.m_nPrice[0], 100);
            CNVBugaSample b(TRUE);
            EXPECT_EQ(b.m_dValue, 1.25);
            EXPECT_FALSE(t.Save());
        }
        // The explicit Save fails first. The objects are then destroyed in reverse order, b before
        // t, which gives tanka, buga, tanka.
        EXPECT_EQ(TakeFailedWrites(), (std::vector<std::string>{tanka, buga, tanka}));
    }));
    for (const std::string& path : {tanka, buga}) EXPECT_TRUE(std::filesystem::is_fifo(path));

    // The pipe has to go, or the next table could not store its price of 5.
    std::filesystem::remove(tanka);
    {
        CNVTankaSample t(TRUE);
        t.m_nPrice[0] = 5;
    }
    RunWithPermissions(folder, [&] {
        // The folder stays writable, so replacing the file by a rename would succeed. The table
        // must respect the file's own permission instead.
        std::filesystem::permissions(tanka, std::filesystem::perms::owner_read);
        TakeFailedWrites();
        {
            CNVTankaSample t(TRUE);
            t.m_nPrice[0] = 9;
        }
        EXPECT_EQ(TakeFailedWrites(), std::vector<std::string>{tanka});
        EXPECT_EQ(CNVTankaSample(FALSE).m_nPrice[0], 5);
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++entries;
        // A single entry means that the failed save left no temporary file behind.
        EXPECT_EQ(entries, 1u);
    });
}

TEST(TableFile, SaveIntoMissingFolderFails) {
    TestHost host;
    // The profile must be changed before the table is built, because the path is taken from it in
    // the constructor.
    host.Profile().WriteString("Path", "MavoPath", host.SetFolder("gone"));  // never created
    TakeFailedWrites();
    {
        CNVTankaSample t(TRUE);
        EXPECT_FALSE(t.Save());
    }  // the destructor's save fails as well
    // One entry comes from the explicit Save and one from the destructor.
    EXPECT_EQ(TakeFailedWrites(), (std::vector<std::string>(2, host.SetFolder("gone") + "/Sample14.TNK")));
    EXPECT_TRUE(TakeFailedWrites().empty());
    CNVTankaSample readOnly(FALSE);
    // Save returns false here too, so the return value alone does not tell a refused write from a
    // failed one; the list does.
    EXPECT_FALSE(readOnly.Save());
    EXPECT_TRUE(TakeFailedWrites().empty());  // not writable is no failure
}

TEST(TableFile, EmptyProfileValueReadsAndWritesNothing) {
    TestHost host("");
    CNVTankaSample t(TRUE);
    EXPECT_EQ(t.GetPath(), "");
    EXPECT_FALSE(t.Save());
    EXPECT_FALSE(std::filesystem::exists("/Sample14.TNK"));
}

// The same file name exists once per set. Values 11 and 22 are stored in turn, and switching back
// must find each unchanged, so no path or content may be kept between constructions.
TEST(TableFile, ProfileSwitchBetweenConstructionsReadsTheNewSet) {
    TestHost host("a");
    {
        CNVTankaSample t(TRUE);
        t.m_nPrice[0] = 11;
    }
    host.UseSet("b");
    {
        CNVTankaSample t(TRUE);
        t.m_nPrice[0] = 22;
    }
    host.UseSet("a");
    EXPECT_EQ(CNVTankaSample(FALSE).m_nPrice[0], 11);
    host.UseSet("b");
    EXPECT_EQ(CNVTankaSample(FALSE).m_nPrice[0], 22);
}

TEST(TableFile, ProductivityTablesLiveInTheDataFolder) {
    TestHost host;
    {
        CNVBugaSample t(TRUE);
        t.m_dValue = 2.5;
    }
    EXPECT_EQ(ReadAll(host.DataFolder() + "/Sample14.bgk").size(), 8u);
    CNVBugaSample t(FALSE);
    EXPECT_EQ(t.m_dValue, 2.5);
    EXPECT_EQ(t.m_cNoIndex, -1);
    EXPECT_EQ(t.m_dNoValue, -1.0);
}

// A second startup call must not repeat the step, and a step registered after startup runs during
// registration, which brings the count to 2. The steps refer to the local counter, so they must
// have run before the test returns.
TEST(Startup, RunsRegisteredStepsOnce) {
    int runs = 0;
    MavoRegisterStartupStep([&] { ++runs; });
    EXPECT_TRUE(MavoModuleStartup());
    EXPECT_TRUE(MavoModuleStartup());
    EXPECT_EQ(runs, 1);
    MavoRegisterStartupStep([&] { ++runs; });  // late: runs at once
    EXPECT_EQ(runs, 2);
}

}  // namespace
