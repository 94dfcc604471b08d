#include "data/print_forms.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#include "data/module_path.h"
#include "platform/core/files.h"
#include "platform/core/module_file.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxFormBytes = 1 << 20;

bool Present(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

}  // namespace

std::string InstalledFormsFolder() {
    const std::string module = platform::ModuleFolder();
    return module.empty() ? std::string() : module + "/Mavo";
}

int CompleteDataFolderForms(const std::string& installed) {
    if (installed.empty() || !platform::FolderExists(installed)) return 0;
    const std::string data = CNVModulePath().m_strDataPath;
    std::error_code ec;
    if (platform::FolderExists(data) && fs::equivalent(fs::path(installed), fs::path(data), ec)) return 0;
    int copied = 0;
    for (fs::directory_iterator it(fs::path(installed), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& source = it->path();
        if (source.extension() != ".gfm" || !it->is_regular_file(ec)) continue;
        const fs::path target = fs::path(data) / source.filename();
        if (Present(target)) continue;
        std::vector<std::uint8_t> bytes;
        if (!platform::ReadFileBytes(source.string(), kMaxFormBytes, bytes)) continue;
        if (!platform::FolderExists(data) && !platform::MakeFolders(data)) return copied;
        if (platform::WriteFileAtomic(target.string(), bytes.data(), bytes.size())) ++copied;
    }
    return copied;
}
