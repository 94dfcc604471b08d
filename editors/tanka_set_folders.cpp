#include "editors/tanka_set_folders.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QChar>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/files.h"
#include "platform/core/utf8.h"

namespace fs = std::filesystem;

namespace tanka_sets {

const char* const kSetFiles[9] = {"DirectZ14.TNK", "HKou14.tnk",  "Jinken14.TNK", "KANI14.tnk",  "KikaiSon14.TNK",
                                  "Koukan14.tnk",  "Liner14.tnk", "Sakkou14.tnk", "Supply14.tnk"};

namespace {

// The temporary folders of copies in progress.
constexpr const char* kCopyPrefix = ".tanka-copy-";

// Renames without replacing anything at the target.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: claim the name with an empty folder
    // first (which fails when it exists), then rename over that empty folder.
    if (::mkdir(to.c_str(), 0700) != 0) return false;
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    ::rmdir(to.c_str());
    return false;
}

// Characters a list or a title bar shows as "/" or "\\": a name holding one
// reads as a path of folders.
bool LooksLikeSeparator(char32_t c) {
    return c == U'\uFF0F' || c == U'\uFF3C' || c == U'\u2215' || c == U'\u2044' || c == U'\u29F8';
}

void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool IsSetFolderName(const std::string& name) {
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    return true;
}

SetNameFault CheckSetName(const std::string& name) {
    if (name.empty()) return SetNameFault::Empty;
    std::vector<char32_t> chars;
    if (!IsSetFolderName(name) || !platform::DecodeUtf8(name, chars)) return SetNameFault::BadCharacter;
    for (char32_t c : chars) {
        if (LooksLikeSeparator(c)) return SetNameFault::BadCharacter;
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph: return SetNameFault::BadCharacter;
        default: break;
        }
    }
    if (name[0] == '.') return SetNameFault::LeadingDot;
    auto blank = [](char32_t c) { return QChar::category(c) == QChar::Separator_Space; };
    if (blank(chars.front()) || blank(chars.back())) return SetNameFault::BlankEnd;
    if (platform::Utf16Length(name) > std::size_t(kSetNameLength)) return SetNameFault::TooLong;
    return SetNameFault::None;
}

bool IsSafeSetName(const std::string& name) { return CheckSetName(name) == SetNameFault::None; }

bool IsCompleteSet(const std::string& folder) {
    for (const char* f : kSetFiles)
        if (!platform::FileExists(platform::JoinPath(folder, f))) return false;
    return true;
}

std::vector<std::string> ListSetFolders(const std::string& setsFolder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(setsFolder, ec), end; !ec && it != end; it.increment(ec)) {
        // A link is not a set, even to a folder: its files live elsewhere.
        std::error_code typeEc;
        if (!fs::is_directory(it->symlink_status(typeEc))) continue;
        std::string name = it->path().filename().string();
        if (name.rfind(kCopyPrefix, 0) == 0) continue;
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool CopySetFolder(const std::string& source, const std::string& target) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(target, ec)) || !fs::is_directory(source, ec)) return false;
    const std::string parent = fs::path(target).parent_path().string();
    std::string temp = platform::JoinPath(parent, std::string(kCopyPrefix) + "XXXXXX");
    if (!::mkdtemp(temp.data())) return false;
    bool ok = true;
    for (fs::directory_iterator it(source, ec), end; ok && !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        // Plain files only: sub-folders are not part of a set, and a link
        // could bring in a file from elsewhere.
        if (!fs::is_regular_file(it->symlink_status(typeEc))) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ok = in.is_open() && !in.bad() &&
             platform::WriteFileAtomic(platform::JoinPath(temp, it->path().filename().string()), bytes);
    }
    ok = ok && !ec;
    if (ok) SyncFolder(temp);
    if (ok && RenameNoReplace(temp, target)) {
        SyncFolder(parent);
        return true;
    }
    fs::remove_all(temp, ec);
    return false;
}

bool RenameSetFolder(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(from, ec))) return false;
    if (!RenameNoReplace(from, to)) return false;
    SyncFolder(fs::path(to).parent_path().string());
    return true;
}

}  // namespace tanka_sets
