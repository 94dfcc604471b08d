// The data folder's print forms completed from the installed copy: missing
// forms copied, the user's forms never replaced, nothing without a copy.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/temp_dir.h"
#include "data/print_forms.h"

using testing_support::ReadAll;
using testing_support::TempDir;
using testing_support::TestHost;
using testing_support::WriteAll;

namespace {

std::vector<unsigned char> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(PrintForms, TheInstalledCopyLiesBesideTheModule) {
    // The test program is linked with the module's code and lies in the
    // build's program folder, beside the forms of the build.
    EXPECT_EQ(std::filesystem::path(InstalledFormsFolder()),
              std::filesystem::canonical(std::filesystem::path(MAVO_DATA_DIR)));
}

TEST(PrintForms, MissingFormsAreCopiedAndTheUsersAreKept) {
    TempDir installed;
    WriteAll(installed.Sub("Head.gfm"), Bytes("height 8\ntext 0 0 10 5 \"head\"\n"));
    WriteAll(installed.Sub("Data.gfm"), Bytes("installed data"));
    WriteAll(installed.Sub("notes.txt"), Bytes("not a form"));
    TestHost host("");
    WriteAll(host.DataFolder() + "/Data.gfm", Bytes("the user's own"));

    EXPECT_EQ(CompleteDataFolderForms(installed.Path()), 1);
    EXPECT_EQ(ReadAll(host.DataFolder() + "/Head.gfm"), ReadAll(installed.Sub("Head.gfm")));
    EXPECT_EQ(ReadAll(host.DataFolder() + "/Data.gfm"), Bytes("the user's own"));
    EXPECT_FALSE(std::filesystem::exists(host.DataFolder() + "/notes.txt"));
    EXPECT_EQ(CompleteDataFolderForms(installed.Path()), 0);  // complete now

    // A data folder not there yet is made.
    std::filesystem::remove_all(host.DataFolder());
    EXPECT_EQ(CompleteDataFolderForms(installed.Path()), 2);
    EXPECT_EQ(ReadAll(host.DataFolder() + "/Data.gfm"), Bytes("installed data"));
}

TEST(PrintForms, WithoutAnInstalledCopyTheDataFolderStaysAsItIs) {
    TestHost host("");
    WriteAll(host.DataFolder() + "/Data.gfm", Bytes("mine"));
    TempDir gone;
    for (const std::string& installed : {std::string(), gone.Sub("nothing-here")}) {
        EXPECT_EQ(CompleteDataFolderForms(installed), 0);
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(host.DataFolder()))
            names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"Data.gfm"});
    }
    // The installed copy that is the data folder itself is complete.
    EXPECT_EQ(CompleteDataFolderForms(host.DataFolder()), 0);
}

}  // namespace
