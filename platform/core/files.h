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

// Reads at most maxBytes bytes of a file. FALSE when it cannot be opened or
// read; out then holds nothing.
bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out);

// Replaces the file's content with the given bytes: writes a temporary file in
// the same folder, flushes it to disk and renames it over the old file, so that
// a failed or interrupted write leaves the old file whole. FALSE on any failure
// (the temporary file is removed and the old file is untouched).
bool WriteFileAtomic(const std::string& path, const void* data, std::size_t size);
bool WriteFileAtomic(const std::string& path, const std::string& data);

}  // namespace platform
