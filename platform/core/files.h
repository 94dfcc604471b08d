// File and folder operations used by the tables and the unit-price sets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Joins a folder and a name with one "/" (the name unchanged).
std::string JoinPath(const std::string& folder, const std::string& name);
// Everything before the last "/" ("" when there is none).
std::string ParentFolder(const std::string& path);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// Creates the folder and its missing parents; TRUE when it exists afterwards.
bool MakeFolders(const std::string& path);

// Why a read failed.
enum class ReadFailure {
    None,        // read
    Missing,     // nothing at the path
    NotRegular,  // a folder, a pipe, a device or another special file
    Error,       // no permission, an input error, out of memory
};

// Which file a path named when it was read: the path itself (a symbolic
// link or the file) and the file it led to, with its size, modification time
// and a hash of the bytes read. A file saved over, replaced, edited in place
// or swapped for a link no longer has the identity it had.
struct FileIdentity {
    bool known = false;
    bool link = false;  // the path was a symbolic link
    std::uint64_t pathDevice = 0, pathInode = 0;
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t mtimeSec = 0, mtimeNsec = 0;
    std::uint64_t hash = 0;
};

// Reads at most maxBytes bytes of a regular file (a longer file gives its
// first maxBytes); the buffer is sized from the file, not from the bound.
// Special files are refused without waiting on them. FALSE when the file
// cannot be opened or read; out then holds nothing and why (when given)
// tells the reason. identity (when given) receives the identity of the file
// read.
bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out,
                   ReadFailure* why = nullptr, FileIdentity* identity = nullptr);

// TRUE when the path still names the file that was read with the identity:
// the same link or file at the path, leading to the same file with the same
// size, modification time and bytes. FALSE for an unknown identity.
bool StillTheFileRead(const std::string& path, const FileIdentity& identity);

// Why a write failed.
enum class WriteFailure {
    None,
    Changed,         // the file is no longer the one that was read
    DanglingLink,    // a symbolic link that leads nowhere
    NotRegular,      // a folder, a pipe or another special file
    ReadOnlyFile,    // the user may not write the file
    HardLinks,       // the file has further hard links
    NoPermission,    // the folder may not be written
    ReadOnlyFolder,  // the file system is mounted read-only
    DiskFull,        // no space or quota left
    Exists,          // something is at the path already (new files only)
    Error,           // another error
};
// What a failed write tells the user, in English ("the disk is full").
const char* WriteFailureText(WriteFailure why);

// Replaces the content of the file that the path names with the given bytes:
// writes a temporary file in the same folder, flushes it to disk and renames
// it over the old file, so that a failed or interrupted write leaves the old
// file whole. A symbolic link is followed: the file it leads to is replaced
// and the link stays. FALSE, with the old file untouched and no temporary
// file left, on any failure, and without writing anything when the path is
// a dangling link or leads to something that is not a regular file, to a
// file that the user may not write, or to a file with further hard links
// (replacing it would split the names silently, writing it in place could
// leave it half written). Temporary names are ".mavo-tmp.", a hash of the
// file name, ".", the file name (shortened to fit the name limit), "." and
// six random characters; one left by an interrupted write of the same file
// is removed by the next write of it.
// why (when given) tells the reason of a failure; with expected, the write
// also fails (Changed) when the path is no longer the file read with that
// identity, checked again just before the new file takes its place.
bool WriteFileAtomic(const std::string& path, const void* data, std::size_t size, WriteFailure* why = nullptr,
                     const FileIdentity* expected = nullptr);
bool WriteFileAtomic(const std::string& path, const std::string& data, WriteFailure* why = nullptr,
                     const FileIdentity* expected = nullptr);

// Creates a new file with the given bytes, whole or not at all: the bytes go
// to a temporary file that is flushed and then linked under the path, which
// fails (Exists) when anything is at the path, a symbolic link included,
// so that nothing is ever written through a link or over a file that another
// process created in the meantime.
bool CreateFileWhole(const std::string& path, const void* data, std::size_t size, WriteFailure* why = nullptr);

}  // namespace platform
