#include "platform/core/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace platform {

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string ParentFolder(const std::string& path) {
    auto p = path.find_last_of('/');
    if (p == std::string::npos) return {};
    if (p == 0) return "/";
    return path.substr(0, p);
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FolderExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakeFolders(const std::string& path) {
    if (path.empty()) return false;
    if (FolderExists(path)) return true;
    std::string parent = ParentFolder(path);
    if (!parent.empty() && parent != path && !MakeFolders(parent)) return false;
    if (::mkdir(path.c_str(), 0777) == 0) return true;
    return errno == EEXIST && FolderExists(path);
}

namespace {

std::uint64_t HashBytes(const std::uint8_t* data, std::size_t size) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 1099511628211ull;
    return h;
}

}  // namespace

bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out, ReadFailure* why,
                   FileIdentity* identity) {
    out.clear();
    if (identity) *identity = FileIdentity{};
    struct stat at {};
    const bool linkKnown = identity && ::lstat(path.c_str(), &at) == 0;
    auto fail = [&](ReadFailure reason) {
        if (why) *why = reason;
        return false;
    };
    if (path.empty()) return fail(ReadFailure::Missing);
    // Without O_NONBLOCK, opening a pipe waits for a writer for ever.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return fail(errno == ENOENT ? ReadFailure::Missing : ReadFailure::Error);
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    if (!known || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(known ? ReadFailure::NotRegular : ReadFailure::Error);
    }
    std::vector<std::uint8_t> buf;
    std::size_t got = 0;
    try {
        // Room for the whole file and one byte more, so that the end shows
        // at once; a file that grows (or claims no size) gets more room.
        const std::size_t size = std::size_t(std::max<off_t>(st.st_size, 0));
        buf.resize(std::min(maxBytes, size < maxBytes ? size + 1 : maxBytes));
        while (got < maxBytes) {
            if (got == buf.size()) buf.resize(std::min(maxBytes, std::max(got * 2, got + 4096)));
            ssize_t n = ::read(fd, buf.data() + got, buf.size() - got);
            if (n < 0) {
                if (errno == EINTR) continue;
                ::close(fd);
                return fail(ReadFailure::Error);
            }
            if (n == 0) break;
            got += std::size_t(n);
        }
    } catch (const std::bad_alloc&) {
        ::close(fd);
        return fail(ReadFailure::Error);
    }
    ::close(fd);
    buf.resize(got);
    if (identity && linkKnown) {
        identity->known = true;
        identity->link = S_ISLNK(at.st_mode);
        identity->pathDevice = at.st_dev;
        identity->pathInode = at.st_ino;
        identity->device = st.st_dev;
        identity->inode = st.st_ino;
        identity->size = std::uint64_t(st.st_size);
        identity->mtimeSec = st.st_mtim.tv_sec;
        identity->mtimeNsec = st.st_mtim.tv_nsec;
        identity->hash = HashBytes(buf.data(), buf.size());
    }
    out.swap(buf);
    if (why) *why = ReadFailure::None;
    return true;
}

bool StillTheFileRead(const std::string& path, const FileIdentity& identity) {
    if (!identity.known) return false;
    struct stat at {};
    if (::lstat(path.c_str(), &at) != 0 || S_ISLNK(at.st_mode) != identity.link ||
        std::uint64_t(at.st_dev) != identity.pathDevice || std::uint64_t(at.st_ino) != identity.pathInode)
        return false;
    std::vector<std::uint8_t> bytes;
    FileIdentity now;
    // One byte more than was read: a file that grew shows it.
    if (!ReadFileBytes(path, std::size_t(identity.size) + 1, bytes, nullptr, &now)) return false;
    return now.link == identity.link && now.pathDevice == identity.pathDevice && now.pathInode == identity.pathInode &&
           now.device == identity.device && now.inode == identity.inode && now.size == identity.size &&
           now.mtimeSec == identity.mtimeSec && now.mtimeNsec == identity.mtimeNsec && now.hash == identity.hash;
}

const char* WriteFailureText(WriteFailure why) {
    switch (why) {
    case WriteFailure::None: return "written";
    case WriteFailure::Changed: return "the file changed since it was read";
    case WriteFailure::DanglingLink: return "a symbolic link that leads nowhere";
    case WriteFailure::NotRegular: return "not a regular file";
    case WriteFailure::ReadOnlyFile: return "the file is read-only";
    case WriteFailure::HardLinks: return "the file has a second hard link";
    case WriteFailure::NoPermission: return "no permission to write in its folder";
    case WriteFailure::ReadOnlyFolder: return "the file system is read-only";
    case WriteFailure::DiskFull: return "the disk is full";
    case WriteFailure::Exists: return "something is there already";
    case WriteFailure::Error: break;
    }
    return "an input or output error";
}

namespace {

constexpr const char* kTempMark = ".mavo-tmp.";
constexpr std::size_t kNameMax = 255;    // bytes in one file name
constexpr std::size_t kRandomChars = 6;  // the XXXXXX of mkstemp

std::string FileNameOf(const std::string& path) {
    auto p = path.find_last_of('/');
    return p == std::string::npos ? path : path.substr(p + 1);
}

// The temporary names of one file all start with this: the mark, a hash of
// the file's name and the name itself, cut (at a character boundary) so
// that the whole temporary name fits the name limit.
std::string TempPrefix(const std::string& name) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    const std::size_t room = kNameMax - std::strlen(kTempMark) - 16 - 2 - kRandomChars;
    std::size_t keep = std::min(name.size(), room);
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
    return std::string(kTempMark) + hex + "." + name.substr(0, keep) + ".";
}

// The failure that an errno of a write or a folder change stands for.
WriteFailure FailureOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return WriteFailure::DiskFull;
    case EROFS: return WriteFailure::ReadOnlyFolder;
    case EACCES:
    case EPERM: return WriteFailure::NoPermission;
    case EEXIST: return WriteFailure::Exists;
    default: return WriteFailure::Error;
    }
}

// None when what is at target may be replaced: nothing, or a regular file
// with a single name that the user may write.
WriteFailure MayReplace(const std::string& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) return errno == ENOENT ? WriteFailure::None : WriteFailure::Error;
    if (!S_ISREG(st.st_mode)) return WriteFailure::NotRegular;
    if (st.st_nlink != 1) return WriteFailure::HardLinks;
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return errno == EROFS ? WriteFailure::ReadOnlyFolder : WriteFailure::ReadOnlyFile;
    return WriteFailure::None;
}

// The file that a write of path replaces: the path itself, or the file that
// its link leads to. FALSE for a dangling link or a path that cannot be
// looked at.
bool ResolveTarget(const std::string& path, std::string& target) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        target = path;
        return errno == ENOENT;
    }
    if (!S_ISLNK(st.st_mode)) {
        target = path;
        return true;
    }
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return false;
    target = real;
    std::free(real);
    return true;
}

// Removes the temporary files of one target that interrupted writes of this
// user left. A write holds a lock on its temporary file until it is renamed,
// so a file that can be locked belongs to no running write.
void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const int dfd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name.size() != prefix.size() + kRandomChars || name.compare(0, prefix.size(), prefix) != 0) continue;
        const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        int fd = ::openat(dfd, name.c_str(), O_RDONLY | flags);
        if (fd < 0 && errno == EACCES) fd = ::openat(dfd, name.c_str(), O_WRONLY | flags);  // a write-only file's
        if (fd < 0) continue;
        struct stat held {
        }, now{};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstatat(dfd, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
            now.st_dev == held.st_dev && now.st_ino == held.st_ino)
            ::unlinkat(dfd, name.c_str(), 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// Creates and locks a new temporary file from the prefix; -1 on failure.
int CreateTemporary(const std::string& folder, const std::string& prefix, std::string& tmp) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string tmpl = JoinPath(folder, prefix + std::string(kRandomChars, 'X'));
        int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
        if (fd < 0) return -1;
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        // Another write may have taken it for a stale one before it was
        // locked: then it is gone, and a new one is made.
        struct stat held {
        }, now{};
        if (::fstat(fd, &held) == 0 && ::lstat(tmpl.c_str(), &now) == 0 && now.st_dev == held.st_dev &&
            now.st_ino == held.st_ino) {
            tmp = tmpl;
            return fd;
        }
        ::close(fd);
    }
    return -1;
}

bool WriteAll(int fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

}  // namespace

namespace {

// Writes, chmods and flushes the bytes into a new locked temporary file of
// the folder; -1 on failure (why set, no temporary file left).
int WriteTemporary(const std::string& folder, const std::string& prefix, const void* data, std::size_t size,
                   mode_t mode, std::string& tmp, WriteFailure& why) {
    int fd = CreateTemporary(folder, prefix, tmp);
    if (fd < 0) {
        why = FailureOf(errno);
        return -1;
    }
    if (WriteAll(fd, data, size) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0) return fd;
    why = FailureOf(errno);
    ::unlink(tmp.c_str());
    ::close(fd);
    return -1;
}

void SyncFolder(const std::string& folder) {
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

mode_t NewFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool Failed(WriteFailure* why, WriteFailure reason) {
    if (why) *why = reason;
    return false;
}

}  // namespace

bool WriteFileAtomic(const std::string& path, const void* data, std::size_t size, WriteFailure* why,
                     const FileIdentity* expected) {
    if (path.empty() || path.back() == '/') return Failed(why, WriteFailure::NotRegular);
    if (expected && !StillTheFileRead(path, *expected)) return Failed(why, WriteFailure::Changed);
    std::string target;
    if (!ResolveTarget(path, target)) return Failed(why, WriteFailure::DanglingLink);
    if (WriteFailure may = MayReplace(target); may != WriteFailure::None) return Failed(why, may);
    const std::string parent = ParentFolder(target);
    const std::string folder = parent.empty() ? std::string(".") : parent;
    const std::string prefix = TempPrefix(FileNameOf(target));
    RemoveStaleTemporaries(folder, prefix);
    // Keep the permissions of the old file, or those an ordinary new file
    // would get.
    struct stat old {};
    mode_t mode = (::stat(target.c_str(), &old) == 0) ? (old.st_mode & 07777) : NewFileMode();
    std::string tmp;
    WriteFailure reason = WriteFailure::None;
    int fd = WriteTemporary(folder, prefix, data, size, mode, tmp, reason);
    if (fd < 0) return Failed(why, reason);
    // Checked again: the file may have changed while the new one was written.
    reason = MayReplace(target);
    if (reason == WriteFailure::None && expected && !StillTheFileRead(path, *expected)) reason = WriteFailure::Changed;
    if (reason == WriteFailure::None && ::rename(tmp.c_str(), target.c_str()) != 0) reason = FailureOf(errno);
    if (reason != WriteFailure::None) ::unlink(tmp.c_str());
    // The lock goes with the descriptor, so it is closed only now; the data
    // is on disk already (fsync).
    ::close(fd);
    if (reason != WriteFailure::None) return Failed(why, reason);
    SyncFolder(folder);
    if (why) *why = WriteFailure::None;
    return true;
}

bool WriteFileAtomic(const std::string& path, const std::string& data, WriteFailure* why,
                     const FileIdentity* expected) {
    return WriteFileAtomic(path, data.data(), data.size(), why, expected);
}

bool CreateFileWhole(const std::string& path, const void* data, std::size_t size, WriteFailure* why) {
    if (path.empty() || path.back() == '/') return Failed(why, WriteFailure::NotRegular);
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) return Failed(why, WriteFailure::Exists);
    const std::string parent = ParentFolder(path);
    const std::string folder = parent.empty() ? std::string(".") : parent;
    const std::string prefix = TempPrefix(FileNameOf(path));
    RemoveStaleTemporaries(folder, prefix);
    std::string tmp;
    WriteFailure reason = WriteFailure::None;
    int fd = WriteTemporary(folder, prefix, data, size, NewFileMode(), tmp, reason);
    if (fd < 0) return Failed(why, reason);
    // Neither link() nor a rename without replacing follows a link at the
    // new name or replaces anything; the rename serves file systems without
    // hard links.
    if (::link(tmp.c_str(), path.c_str()) != 0) {
        const int linkError = errno;
        if (linkError == EEXIST || ::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0)
            reason = FailureOf(linkError == EEXIST ? EEXIST : errno);
    }
    ::unlink(tmp.c_str());
    ::close(fd);
    if (reason != WriteFailure::None) return Failed(why, reason);
    SyncFolder(folder);
    if (why) *why = WriteFailure::None;
    return true;
}

}  // namespace platform
