// Test helpers: a temporary folder that removes itself, a host folder with
// its data folder, and a profile naming a unit-price set.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/core/app.h"

namespace testing_support {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        auto base = std::filesystem::temp_directory_path();
        for (;;) {
            m_path = base / ("mavo-test-" + std::to_string(rd()) + std::to_string(rd()));
            std::error_code ec;
            if (std::filesystem::create_directory(m_path, ec)) break;
        }
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string Path() const { return m_path.string(); }
    std::string Sub(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

inline std::vector<unsigned char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A host of its own for one test: host folder <tmp>/app with the data folder
// <tmp>/app/Mavo, and a memory profile whose unit-price set is
// <tmp>/app/Mavo/TANKA/<set> (created). Restores nothing on purpose: every
// test that needs a host makes its own.
class TestHost {
public:
    explicit TestHost(const std::string& set = "test") {
        std::filesystem::create_directories(DataFolder());
        platform::SetAppFolder(AppFolder());
        m_profile = std::make_shared<platform::MemoryProfile>();
        platform::SetAppProfile(m_profile);
        if (!set.empty()) UseSet(set);
    }
    std::string AppFolder() const { return m_dir.Sub("app"); }
    std::string DataFolder() const { return AppFolder() + "/Mavo"; }
    std::string SetFolder(const std::string& set) const { return DataFolder() + "/TANKA/" + set; }
    // Creates the set folder and names it in the profile.
    std::string UseSet(const std::string& set) {
        std::filesystem::create_directories(SetFolder(set));
        m_profile->WriteString("Path", "MavoPath", SetFolder(set));
        return SetFolder(set);
    }
    platform::MemoryProfile& Profile() { return *m_profile; }
    // The two help files, empty: the context help of the data folder and the
    // compiled help of the host's folder.
    void AddHelpFiles() const {
        std::ofstream(DataFolder() + "/T_Norvek.hlp").put('\0');
        std::ofstream(AppFolder() + "/MAVOHELP.chm").put('\0');
    }

private:
    TempDir m_dir;
    std::shared_ptr<platform::MemoryProfile> m_profile;
};

// Runs a check that needs file permissions to be honoured. Root ignores
// them, so under root the folder is handed to an unprivileged user and the
// check runs in a child process as that user.
template <typename Fn>
void RunWithPermissions(const std::string& folder, Fn fn) {
    if (::geteuid() != 0) {
        fn();
        return;
    }
    const uid_t nobody = 65534;
    for (auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (::lchown(e.path().c_str(), nobody, nobody) != 0) GTEST_SKIP() << "cannot hand the folder over";
    if (::chown(folder.c_str(), nobody, nobody) != 0) GTEST_SKIP() << "cannot hand the folder over";
    // The user must be able to reach the folder through its parents.
    for (auto p = std::filesystem::path(folder).parent_path(); p.has_relative_path(); p = p.parent_path()) {
        std::error_code ec;
        std::filesystem::permissions(p, std::filesystem::perms::others_exec, std::filesystem::perm_options::add, ec);
    }
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(3);
        fn();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the check failed as an unprivileged user";
}

// Runs a check that could wait for ever in a child process that is killed
// after the given seconds; TRUE when it ended in time with no failed check.
template <typename Fn>
bool FinishesWithin(unsigned seconds, Fn fn) {
    pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        ::alarm(seconds);
        fn();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testing_support
