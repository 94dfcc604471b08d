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

// Reads at most maxBytes bytes of a regular file (a longer file gives its
// first maxBytes); the buffer is sized from the file, not from the bound.
// Special files are refused without waiting on them. FALSE when the file
// cannot be opened or read; out then holds nothing and why (when given)
// tells the reason.
bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out,
                   ReadFailure* why = nullptr);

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
bool WriteFileAtomic(const std::string& path, const void* data, std::size_t size);
bool WriteFileAtomic(const std::string& path, const std::string& data);

}  // namespace platform
