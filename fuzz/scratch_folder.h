// A host folder of the fuzzer's own under the temporary folder, with its data
// folder and a unit-price set named in a memory profile. Each run removes the
// files it wrote; the folders go when the fuzzer ends, and those of fuzzers
// that ended with a crash go when the next one starts.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <signal.h>
#include <unistd.h>

#include "platform/core/app.h"
#include "platform/core/files.h"

namespace fuzz {

class ScratchFolder {
public:
    // The one folder of the process (made at the first call).
    static ScratchFolder& Get() {
        static ScratchFolder* folder = new ScratchFolder();  // removed at exit, never destroyed
        return *folder;
    }

    std::string DataFolder() const { return m_host + "/Mavo"; }
    std::string SetFolder() const { return m_host + "/Mavo/TANKA/fuzz"; }

    // Writes the bytes to the path; Clean() removes it again.
    void Put(const std::string& path, const std::uint8_t* data, std::size_t size) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (f == nullptr) std::abort();
        if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
        if (std::fclose(f) != 0) std::abort();
        m_written.push_back(path);
    }
    // Removes what the run wrote.
    void Clean() {
        for (const std::string& path : m_written) ::unlink(path.c_str());
        m_written.clear();
    }

private:
    static constexpr const char* kPrefix = "mavo-fuzz-";

    // Folders "mavo-fuzz-<pid>-..." of processes that are gone.
    static void RemoveStale(const std::filesystem::path& temp) {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(temp, ec)) {
            const std::string name = e.path().filename().string();
            if (name.rfind(kPrefix, 0) != 0) continue;
            const long pid = std::strtol(name.c_str() + std::char_traits<char>::length(kPrefix), nullptr, 10);
            if (pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH) std::filesystem::remove_all(e.path(), ec);
        }
    }

    ScratchFolder() {
        const std::filesystem::path temp = std::filesystem::temp_directory_path();
        RemoveStale(temp);
        std::string base = (temp / (kPrefix + std::to_string(::getpid()) + "-XXXXXX")).string();
        if (::mkdtemp(base.data()) == nullptr) std::abort();
        m_host = base;
        platform::SetAppFolder(m_host);
        if (!platform::MakeFolders(SetFolder())) std::abort();
        auto profile = std::make_shared<platform::MemoryProfile>();
        profile->WriteString("Path", "MavoPath", SetFolder());
        platform::SetAppProfile(profile);
        static std::string removeAtExit;
        removeAtExit = m_host;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(removeAtExit, ec);
        });
    }

    std::string m_host;
    std::vector<std::string> m_written;
};

}  // namespace fuzz
