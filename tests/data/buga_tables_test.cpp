// Every productivity table writes its built-in values into an empty data
// folder at exactly its file size, and reads them back unchanged.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/case_name.h"
#include "common/temp_dir.h"
#include "data/buga_bh14.h"
#include "data/buga_down14.h"
#include "data/buga_mboring14.h"
#include "data/buga_mdown14.h"
#include "data/buga_mneji14.h"
#include "data/buga_sgraut14.h"
#include "data/buga_skumitate14.h"
#include "data/buga_skussaku14.h"

using namespace testing_support;

namespace {

struct TableCase {
    const char* file;
    std::size_t size;
    std::function<bool()> writeDefaults;  // false when the write failed
};

// Save is called openly because its result is needed, and a destructor could not return one.
template <typename Table>
bool WriteRecord() {
    Table t(TRUE);
    return t.Save() != FALSE;
}

// These tables use one method for both directions, 0 to load and 1 to save. The result of the load
// is dropped, since on the first run there is no file yet; only the save decides.
template <typename Table>
bool WriteArchive() {
    Table t;
    t.LoadSave(0);
    return t.LoadSave(1) != FALSE;
}

// The sizes are exact byte counts of the written records. A new table needs a row here to get both
// parameterized checks.
const TableCase kTables[] = {
    {"MBORING14.BUK", 708, WriteArchive<CNVMBoringBuga>},    {"MNEJITUGITE14.BUK", 42, WriteArchive<CNVMNejiBuga>},
    {"Down14.bgk", 944, WriteRecord<CNVDownBuga>},           {"MDown14.bgk", 880, WriteRecord<CNVMDownBuga>},
    {"SKussaku14.bgk", 1376, WriteRecord<CNVSKussakuBuga>},  {"SGraut14.bgk", 40, WriteRecord<CNVSGrautBuga>},
    {"SKumitate14.bgk", 144, WriteRecord<CNVSKumitateBuga>}, {"BH14.bgk", 1896, WriteRecord<CNVBHBuga>},
};

class ProductivityTable : public testing::TestWithParam<TableCase> {};

// The first call starts from an empty folder and stores the defaults. The second loads that file,
// so a field read and written differently would show up as a changed byte.
TEST_P(ProductivityTable, DefaultsFillTheFileAndReadBackUnchanged) {
    const TableCase& c = GetParam();
    TestHost host;
    const std::string path = host.DataFolder() + "/" + c.file;
    ASSERT_TRUE(c.writeDefaults());
    const std::vector<unsigned char> first = ReadAll(path);
    EXPECT_EQ(first.size(), c.size);
    // Loading the file and writing it again changes no byte.
    ASSERT_TRUE(c.writeDefaults());
    EXPECT_EQ(ReadAll(path), first);
}

TEST_P(ProductivityTable, WriteFailsWithoutADataFolder) {
    TestHost host;
    // The folder is removed only after the host has set it up, so the path stays valid in form but
    // leads nowhere.
    std::filesystem::remove_all(host.DataFolder());
    EXPECT_FALSE(GetParam().writeDefaults());
}

INSTANTIATE_TEST_SUITE_P(All, ProductivityTable, testing::ValuesIn(kTables),
                         [](const testing::TestParamInfo<TableCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // dot in the file name has to go.
                             return testing_support::CaseName(info.param.file);
                         });

// The variables cover the read-only flag as well as the query constructors. The inner block
// destroys them before the folder is searched, because a destructor is where an unwanted write
// would happen.
TEST(ProductivityTables, ReadOnlyTablesNeverWrite) {
    TestHost host;
    {
        CNVDownBuga a(FALSE), b(0, 1);
        CNVMDownBuga c(FALSE), d(CNVMDownBuga::Mode::Pipe);
        CNVSKussakuBuga e(FALSE), f(0.57, 12.0, 0, 1500.0, -1), g(CNVSKussakuBuga::SoilGroup{1});
        CNVSGrautBuga h(FALSE);
        CNVSKumitateBuga i(FALSE);
        CNVBHBuga j(FALSE);
    }
    for (const auto& entry : std::filesystem::directory_iterator(host.DataFolder()))
        EXPECT_FALSE(entry.is_regular_file()) << entry.path();
}

}  // namespace
