/*
 * Asks the dynamic loader which file holds the address of ModuleFolder itself, then resolves links
 * so that the folder is the real file's.
 */
#include "platform/core/module_file.h"

#include <dlfcn.h>

#include <filesystem>

namespace platform {

std::string ModuleFolder() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<const void*>(&ModuleFolder), &info) == 0 || !info.dli_fname || !*info.dli_fname)
        return {};
    std::error_code ec;
    std::filesystem::path file = std::filesystem::canonical(std::filesystem::path(info.dli_fname), ec);
    if (ec) return {};
    return file.parent_path().string();
}

}  // namespace platform
