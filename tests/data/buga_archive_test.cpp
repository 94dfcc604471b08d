/*
 * Tests the two archive-backed tables, CNVMBoringBuga and CNVMNejiBuga, both through their
 * accessors and through the bytes they leave on disk. An archive is a length-prefixed signature, a
 * 32-bit version and then a packed run of doubles. LoadSave(0) loads and falls back to defaults
 * for what the file does not supply, and LoadSave(1) saves. Tests that touch the disk create a
 * TestHost first, since its data folder is where the files are found; lookup tests start from
 * SetDefaults instead.
 */
#include "platform/core/archive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/temp_dir.h"
#include "data/buga_mboring14.h"
#include "data/buga_mneji14.h"
#include "platform/core/record_io.h"

using namespace testing_support;

namespace {

std::string BoringPath(const TestHost& host) { return host.DataFolder() + "/MBORING14.BUK"; }
std::string NejiPath(const TestHost& host) { return host.DataFolder() + "/MNEJITUGITE14.BUK"; }

// Every value of the boring table in file order, through its archive.
std::vector<double> BoringValues(CNVMBoringBuga& t) {
    platform::ArchiveWriter w;
    t.Serialize(w);
    std::vector<double> v;
    const auto& b = w.Bytes();
    // The doubles start at 28: one length byte, 23 signature characters and four version bytes.
    // This holds for whatever file was loaded, because Serialize writes the table's own signature.
    // The bound keeps an incomplete last double from being read.
    for (std::size_t off = 28; off + 8 <= b.size(); off += 8) v.push_back(platform::GetF64(b.data() + off));
    return v;
}

// A boring archive with the given signature and version and the values 1, 2, 3, ...
std::vector<unsigned char> BoringArchive(const std::string& signature, int version, int values) {
    platform::ArchiveWriter w;
    w.WriteString(signature);
    w.WriteInt32(version);
    // Counting up from 1 makes a value tell its own position, so a shifted read shows at once.
    for (int i = 0; i < values; ++i) w.WriteDouble(i + 1.0);
    return {w.Bytes().begin(), w.Bytes().end()};
}

TEST(BoringArchive, FreshFolderGivesDefaultsAndSavesTheWrittenLayout) {
    TestHost host;
    CNVMBoringBuga t;
    EXPECT_EQ(t.GetCrew(0), 0.0);  // nothing before loading
    // A missing file is no failure: the load succeeds and leaves the defaults in place.
    EXPECT_TRUE(t.LoadSave(0));
    EXPECT_EQ(t.GetCrew(3), 0.75);
    EXPECT_EQ(t.GetSetupDays(2, 3), 2.17);
    EXPECT_EQ(t.GetBitWearRate(4, 0), 7.0);
    ASSERT_TRUE(t.LoadSave(1));

    std::vector<unsigned char> b = ReadAll(BoringPath(host));
    // 28 header bytes plus 85 doubles of 8 bytes make 708. The size is asserted because the reads
    // below rely on it.
    ASSERT_EQ(b.size(), 708u);
    ASSERT_EQ(CNVMBoringBuga::kFileSize, 708);
    EXPECT_EQ(b[0], 23);
    EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 24), "TARKO MOR3 BORINGBUGA14");
    EXPECT_EQ(platform::GetI32(b.data() + 24), 300);
    struct Spot {
        std::size_t offset;
        double value;
    };
    // An offset is 28 + 8 * index, so 700 is index 84, the last value. The doubles are not aligned
    // to 8 bytes, which is why they are read through GetF64. The first entry names Spot so that
    // the type of the whole list can be deduced.
    for (Spot s : {Spot{28, 1.0},
                   {60, 0.15},
                   {100, 0.60},
                   {196, 0.08},
                   {228, 0.08},
                   {260, 1.0},
                   {300, 23.0},
                   {308, 0.09},
                   {372, 0.10},
                   {436, 0.6},
                   {484, 0.1},
                   {492, 0.3},
                   {500, 0.02},
                   {508, 14.0},
                   {700, 80.0}}) {
        EXPECT_EQ(platform::GetF64(b.data() + s.offset), s.value) << s.offset;
    }
}

TEST(BoringArchive, SaveAndLoadRoundTripEveryValue) {
    TestHost host;
    CNVMBoringBuga t;
    t.LoadSave(0);
    for (int i = 0; i < 4; ++i) t.SetCrew(i, 10 + i);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c) t.SetBitWearRate(r, c, 0.1 * (r * 5 + c) + 1.0 / 3.0);
    t.SetConcreteLoss(0.125);
    // The closest double above 23.0 differs in the last bit alone; the exact comparison below
    // needs that bit to survive.
    t.SetMiscRate(std::nextafter(23.0, 24.0));
    ASSERT_TRUE(t.LoadSave(1));

    CNVMBoringBuga u;
    u.LoadSave(0);
    EXPECT_EQ(BoringValues(u), BoringValues(t));
    EXPECT_EQ(u.GetConcreteLoss(), 0.125);
    EXPECT_EQ(u.m_strSignature, "TARKO MOR3 BORINGBUGA14");
    EXPECT_EQ(u.m_nVersion, 300);
}

TEST(BoringArchive, SignatureAndVersionAreReadByLengthAndNotChecked) {
    TestHost host;
    // A 300-character signature takes the 0xFF prefix and a 16-bit length.
    const std::string longSig(300, 'S');
    // 300 is 0x012C, stored low byte first after 0xFF. The header is therefore 3 + 300 + 4 bytes
    // long, and the doubles can be found only by following the stored length.
    std::vector<unsigned char> bytes = BoringArchive(longSig, 7, CNVMBoringBuga::kValueCount);
    ASSERT_EQ(bytes[0], 0xFF);
    WriteAll(BoringPath(host), bytes);
    CNVMBoringBuga t;
    EXPECT_TRUE(t.LoadSave(0));
    EXPECT_EQ(t.m_strSignature, longSig);
    EXPECT_EQ(t.m_nVersion, 7);
    EXPECT_EQ(t.GetCrew(0), 1.0);
    // The 85th and last value: the reader stayed in step behind the long signature.
    EXPECT_EQ(t.GetBitWearRate(4, 4), 85.0);

    // Saving writes the table's own signature and version again.
    ASSERT_TRUE(t.LoadSave(1));
    std::vector<unsigned char> b = ReadAll(BoringPath(host));
    ASSERT_EQ(b.size(), 708u);
    EXPECT_EQ(platform::GetI32(b.data() + 24), 300);
    // The header went back to its usual size while the loaded values were kept.
    EXPECT_EQ(platform::GetF64(b.data() + 700), 85.0);
}

TEST(BoringArchive, DamagedFilesLoadWithoutHarm) {
    TestHost host;
    CNVMBoringBuga defaults;
    defaults.LoadSave(0);
    const std::vector<double> def = BoringValues(defaults);

    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        // From this index on, the table must hold its defaults.
        std::size_t valuesRead;  // leading values taken from the file
    };
    std::vector<unsigned char> full = BoringArchive("TARKO MOR3 BORINGBUGA14", 300, CNVMBoringBuga::kValueCount);
    // 71 bytes: the header, five whole doubles and three bytes of the sixth, which must not be
    // used.
    std::vector<unsigned char> cut(full.begin(), full.begin() + 28 + 5 * 8 + 3);
    // Ends after two of the four version bytes, so no value can be reached.
    std::vector<unsigned char> noVersion(full.begin(), full.begin() + 26);
    std::vector<unsigned char> longPrefix = {0xFF, 0x00, 0x10, 'T', 'A', 0x2C, 0x01, 0, 0};  // claims 4096 bytes
    // After 0xFF and 0xFFFF comes a 32-bit length, here 0x7FFFFFFF, with three bytes behind it.
    // The load has to cope with a length that large without relying on it.
    std::vector<unsigned char> hugePrefix = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3};
    for (const Case& c : {Case{"empty", {}, 0}, Case{"cut", cut, 5}, Case{"no version", noVersion, 0},
                          Case{"long prefix", longPrefix, 0}, Case{"huge prefix", hugePrefix, 0}}) {
        SCOPED_TRACE(c.name);
        WriteAll(BoringPath(host), c.bytes);
        CNVMBoringBuga t;
        // Damage is not reported either: the result is true for all five files, so a caller cannot
        // tell defaults from loaded values by it.
        EXPECT_TRUE(t.LoadSave(0));
        std::vector<double> v = BoringValues(t);
        // For "cut", indexes 0 to 4 hold 1 to 5 and index 5 onward holds the defaults.
        for (std::size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i], i < c.valuesRead ? i + 1.0 : def[i]) << i;
    }
}

TEST(BoringArchive, SaveFailsWhenTheFileCannotBeWritten) {
    TestHost host;
    // With the folder gone, loading still succeeds on defaults, but saving has nowhere to write
    // and does not create the folder again.
    std::filesystem::remove_all(host.DataFolder());
    CNVMBoringBuga t;
    t.LoadSave(0);
    EXPECT_FALSE(t.LoadSave(1));
    EXPECT_FALSE(std::filesystem::exists(BoringPath(host)));
    // The failed save leaves the values in memory alone.
    EXPECT_EQ(t.GetCrew(1), 2.0);
}

TEST(BoringArchive, CopyPartCopiesOnePageOrAll) {
    TestHost host;
    CNVMBoringBuga source;
    source.LoadSave(0);
    source.SetCrew(0, 9.0);
    source.SetMiscRate(9.0);
    source.SetConcreteLoss(9.0);
    source.SetBitWearRate(2, 2, 9.0);

    CNVMBoringBuga t;
    t.LoadSave(0);
    const std::vector<double> before = BoringValues(t);
    // Pages run from 1 to 4 and 0 means all; other numbers copy nothing.
    t.CopyPart(source, 5);
    t.CopyPart(source, -1);
    EXPECT_EQ(BoringValues(t), before);

    t.CopyPart(source, 2);
    // The misc rate belongs to page 2, while the crew and the concrete loss lie on other pages and
    // keep their defaults.
    EXPECT_EQ(t.GetMiscRate(), 9.0);
    EXPECT_EQ(t.GetCrew(0), 1.0);
    EXPECT_EQ(t.GetConcreteLoss(), 0.02);

    CNVMBoringBuga all, parts;
    all.CopyPart(source, 0);
    // Starting from an unloaded table proves that the four pages together cover the whole table: a
    // value belonging to no page would not arrive.
    for (int p = 1; p <= 4; ++p) parts.CopyPart(source, p);
    EXPECT_EQ(BoringValues(all), BoringValues(source));
    EXPECT_EQ(BoringValues(parts), BoringValues(source));
}

TEST(BoringArchive, AccessorsIgnoreIndexesOutOfRange) {
    CNVMBoringBuga t;
    t.SetDefaults();
    const std::vector<double> before = BoringValues(t);
    t.SetCrew(4, 5.0);
    t.SetCrew(-1, 5.0);
    t.SetSetupDays(3, 0, 5.0);
    // Column 4 of row 0 would fall on row 1, column 0 if the index were merely flattened, so both
    // indexes need their own check. Comparing the entire table afterwards reveals such a stray
    // write.
    t.SetSetupDays(0, 4, 5.0);
    t.SetMortarLoss(1, 3, 5.0);
    t.SetBitWearRate(5, 0, 5.0);
    EXPECT_EQ(BoringValues(t), before);
    // Getters answer 0.0 outside the range, which by itself cannot be told from a stored zero.
    EXPECT_EQ(t.GetCrew(4), 0.0);
    EXPECT_EQ(t.GetDrillDays(5), 0.0);
    EXPECT_EQ(t.GetSetupDays(-1, 0), 0.0);
    EXPECT_EQ(t.GetHBeamFillDays(0, 4), 0.0);
    EXPECT_EQ(t.GetThicknessFactor(5), 0.0);
    EXPECT_EQ(t.GetThicknessFactor(4), 2.86);
}

TEST(BoringArchive, LookupsAtClassBounds) {
    CNVMBoringBuga t;
    t.SetDefaults();
    // Upper bounds belong to their class: 9.0 is class 0 and 9.01 class 1. Zero and negative
    // lengths also count as class 0, whereas NaN and lengths over 35 give -1.
    EXPECT_EQ(CNVMBoringBuga::LengthClass(0.0), 0);
    EXPECT_EQ(CNVMBoringBuga::LengthClass(-3.0), 0);
    EXPECT_EQ(CNVMBoringBuga::LengthClass(9.0), 0);
    EXPECT_EQ(CNVMBoringBuga::LengthClass(9.01), 1);
    EXPECT_EQ(CNVMBoringBuga::LengthClass(35.0), 3);
    EXPECT_EQ(CNVMBoringBuga::LengthClass(35.01), -1);
    EXPECT_EQ(CNVMBoringBuga::LengthClass(NAN), -1);

    // Type 3 has a result although the setup table ends at row 2, so the first argument is not
    // simply a row index.
    EXPECT_DOUBLE_EQ(t.LookupSetupDays(3, 10.0), 1.52);
    EXPECT_EQ(t.LookupSetupDays(1, 27.0), 0.90);
    EXPECT_EQ(t.LookupSetupDays(0, 35.01), 0.0);
    EXPECT_EQ(t.LookupSetupDays(4, 10.0), 0.0);
    EXPECT_EQ(t.LookupSetupDays(5, 10.0), 0.0);
    EXPECT_EQ(t.LookupSetupDays(-1, 10.0), 0.0);

    // The size splits at 350 for type 1, and 350.0 already belongs to the upper class. An unknown
    // type, or a length or size out of range, yields 0.0 days.
    EXPECT_EQ(t.LookupFillDays(1, 20.0, 350.0), 0.47);
    EXPECT_EQ(t.LookupFillDays(1, 20.0, 349.9), 0.21);
    EXPECT_EQ(t.LookupFillDays(0, 20.0, 350.0), 0.23);
    EXPECT_EQ(t.LookupFillDays(3, 20.0, 400.0), 0.42);
    EXPECT_EQ(t.LookupFillDays(2, 5.0, 510.0), 0.14);
    EXPECT_EQ(t.LookupFillDays(2, 5.0, 510.1), 0.0);
    EXPECT_EQ(t.LookupFillDays(0, 5.0, 189.9), 0.0);
    EXPECT_EQ(t.LookupFillDays(4, 5.0, 300.0), 0.0);
    EXPECT_EQ(t.LookupFillDays(-1, 5.0, 300.0), 0.0);
    EXPECT_EQ(t.LookupFillDays(0, 36.0, 300.0), 0.0);

    EXPECT_EQ(t.LookupPipeWeldDays(600.0), 0.18);
    EXPECT_EQ(t.LookupPipeWeldDays(170.0), 0.08);
    EXPECT_EQ(t.LookupPipeWeldDays(300.0), 0.12);
    // The lower limit 170 is included. There is no upper limit among the finite sizes tried, yet
    // infinity is refused like NaN.
    EXPECT_EQ(t.LookupPipeWeldDays(169.9), 0.0);
    EXPECT_EQ(t.LookupPipeWeldDays(NAN), 0.0);
    EXPECT_EQ(t.LookupPipeWeldDays(INFINITY), 0.0);

    EXPECT_EQ(t.LookupHBeamWeldDays(175, 175), 0.08);
    EXPECT_EQ(t.LookupHBeamWeldDays(250, 250), 0.20);
    EXPECT_EQ(t.LookupHBeamWeldDays(350, 350), 0.43);
    EXPECT_EQ(t.LookupHBeamWeldDays(0, 350), 0.0);
    // Even the sum of the two sides, 4000000000, exceeds a 32-bit int; the result is still that of
    // the largest class.
    EXPECT_EQ(t.LookupHBeamWeldDays(2000000000, 2000000000), 0.43);  // no overflow

    EXPECT_EQ(t.LookupThicknessFactor(0.0), 0.0);
    EXPECT_EQ(t.LookupThicknessFactor(15.0), 1.0);
    EXPECT_EQ(t.LookupThicknessFactor(15.1), 1.6);
    EXPECT_EQ(t.LookupThicknessFactor(30.1), 2.86);
    EXPECT_EQ(t.LookupThicknessFactor(NAN), 0.0);

    // A value found nowhere else in these checks shows which cell is read: type 2 at 300.0 reaches
    // cell [1][1], type 0 does not.
    t.SetMortarLoss(1, 1, 0.45);
    EXPECT_EQ(t.LookupMortarLoss(2, 300.0), 0.45);
    EXPECT_EQ(t.LookupMortarLoss(0, 300.0), 0.5);
    EXPECT_EQ(t.LookupMortarLoss(1, 600.0), 0.1);
    EXPECT_EQ(t.LookupMortarLoss(3, 250.0), 0.6);
    EXPECT_EQ(t.LookupMortarLoss(3, 510.0), 0.2);
    EXPECT_EQ(t.LookupMortarLoss(0, 510.1), 0.0);
    EXPECT_EQ(t.LookupMortarLoss(4, 300.0), 0.0);

    EXPECT_EQ(t.LookupBitWearRate(190.0, 4), 24.0);
    EXPECT_EQ(t.LookupBitWearRate(220.1, 1), 35.0);
    EXPECT_EQ(t.LookupBitWearRate(475.0, 0), 9.0);
    EXPECT_EQ(t.LookupBitWearRate(510.0, 0), 7.0);
    // Wear is 0.0 above 510 and for a column outside 0 to 4.
    EXPECT_EQ(t.LookupBitWearRate(510.1, 0), 0.0);
    EXPECT_EQ(t.LookupBitWearRate(300.0, 5), 0.0);
    EXPECT_EQ(t.LookupBitWearRate(300.0, -1), 0.0);
}

TEST(NejiArchive, FreshFolderSavesFortyTwoBytes) {
    TestHost host;
    CNVMNejiBuga t;
    EXPECT_EQ(t.GetTime(0), 0.0);
    EXPECT_TRUE(t.LoadSave(0));
    ASSERT_TRUE(t.LoadSave(1));
    std::vector<unsigned char> b = ReadAll(NejiPath(host));
    // 1 + 21 + 4 + 2 * 8 bytes: length, signature, version and two times.
    ASSERT_EQ(b.size(), 42u);
    EXPECT_EQ(b[0], 21);
    EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 22), "TARKO MOR3 NEJIBUGA14");
    EXPECT_EQ(platform::GetI32(b.data() + 22), 300);
    EXPECT_EQ(platform::GetF64(b.data() + 26), 30.0);
    EXPECT_EQ(platform::GetF64(b.data() + 34), 30.0);
}

TEST(NejiArchive, ChangedTimesSurviveAndDamagedFilesKeepDefaults) {
    TestHost host;
    CNVMNejiBuga t;
    t.LoadSave(0);
    t.SetTime(0, 25.0);
    t.SetTime(1, 40.0);
    // The table has two times, so index 2 is ignored here and reads as 0.0 below.
    t.SetTime(2, 99.0);
    ASSERT_TRUE(t.LoadSave(1));
    std::vector<unsigned char> saved = ReadAll(NejiPath(host));
    CNVMNejiBuga u;
    u.LoadSave(0);
    EXPECT_EQ(u.GetTime(0), 25.0);
    EXPECT_EQ(u.GetTime(1), 40.0);
    EXPECT_EQ(u.GetTime(2), 0.0);

    // Cut inside the second time: the first is kept, the second is the default.
    WriteAll(NejiPath(host), std::vector<unsigned char>(saved.begin(), saved.begin() + 40));
    // The second time occupies bytes 34 to 41, of which six remain. This object still held 40.0,
    // so getting 30.0 shows that loading restores the defaults before it reads.
    u.LoadSave(0);
    EXPECT_EQ(u.GetTime(0), 25.0);
    EXPECT_EQ(u.GetTime(1), 30.0);
    // A signature longer than the file: nothing of it is taken.
    saved[0] = 200;
    // The prefix claims 200 characters, but 41 bytes follow it.
    WriteAll(NejiPath(host), saved);
    u.LoadSave(0);
    EXPECT_EQ(u.GetTime(0), 30.0);
    EXPECT_EQ(u.GetTime(1), 30.0);
}

TEST(NejiArchive, JointTimeByDiameter) {
    CNVMNejiBuga t;
    t.SetDefaults();
    // Both defaults are 30.0; changing one makes the two diameter classes distinguishable.
    t.SetTime(1, 45.0);
    // Days are the joint time divided by 372, about 0.081 here. Diameters from 170 to 450 use the
    // first time and larger finite ones the second.
    EXPECT_DOUBLE_EQ(t.GetJointDays(318.5), 30.0 / 372.0);
    EXPECT_EQ(t.GetJointTime(170.0), 30.0);
    EXPECT_EQ(t.GetJointTime(450.0), 30.0);
    EXPECT_EQ(t.GetJointTime(450.1), 45.0);
    EXPECT_EQ(t.GetJointTime(169.9), 0.0);
    EXPECT_EQ(t.GetJointDays(169.9), 0.0);
    EXPECT_EQ(t.GetJointTime(NAN), 0.0);
    EXPECT_EQ(t.GetJointTime(INFINITY), 0.0);
}

}  // namespace
