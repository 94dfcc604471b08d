/*
 * Moves a table's record between its fields, a byte buffer and its file. The derived class's
 * Layout drives both directions, so reading, copying and writing share one field order. Failed
 * writes collect in a per-thread list until TakeFailedWrites empties it.
 */
#include "data/data_file.h"

#include "data/module_path.h"
#include "platform/core/app.h"
#include "platform/core/files.h"

std::vector<std::uint8_t> CNVDataFile::RecordBytes() {
    std::vector<std::uint8_t> bytes;
    auto io = platform::RecordIO::Store(bytes, std::size_t(m_nSize));
    Layout(io);
    // Forces the exact record size, zero-filling whatever Layout did not cover.
    bytes.resize(std::size_t(m_nSize), 0);
    return bytes;
}

BOOL CNVDataFile::Read() {
    if (m_nSize <= 0) return FALSE;
    std::vector<std::uint8_t> bytes;
    if (!platform::ReadFileBytes(m_strPath, std::size_t(m_nSize), bytes)) return FALSE;
    auto io = platform::RecordIO::Load(bytes.data(), bytes.size());
    Layout(io);
    return TRUE;
}

void CNVDataFile::CopyRecord(const CNVDataFile& source) {
    m_strPath = source.m_strPath;
    m_nSize = source.m_nSize;
    // Also resets fields that Layout does not carry, so a derived class must compute its results
    // after this call.
    SetDefaults();
    // Storing reads the source's fields and changes none of them.
    std::vector<std::uint8_t> bytes = const_cast<CNVDataFile&>(source).RecordBytes();
    auto io = platform::RecordIO::Load(bytes.data(), bytes.size());
    Layout(io);
}

namespace {
thread_local std::vector<std::string> t_failedWrites;
}  // namespace

// The swap leaves the list empty, so a failure is handed out once.
std::vector<std::string> TakeFailedWrites() {
    std::vector<std::string> failed;
    failed.swap(t_failedWrites);
    return failed;
}

BOOL CNVDataFile::Write() {
    // A read-only table stops here and is not noted as a failure, though its destructor calls Save
    // too.
    if (!m_bWrite || m_nSize <= 0) return FALSE;
    std::vector<std::uint8_t> bytes = RecordBytes();
    if (!m_strPath.empty() && platform::WriteFileAtomic(m_strPath, bytes.data(), bytes.size())) return TRUE;
    t_failedWrites.push_back(m_strPath.empty() ? "(単価フォルダ未設定)" : m_strPath);
    return FALSE;
}

std::string CNVBugaFile::MakeBugaPath(const std::string& name) { return CNVModulePath().MakeDataPath(name); }

std::string CNVTankaFile::TankaFolder() {
    return platform::AppProfile().GetString(kProfileSectionPath, kProfileKeyMavoPath, "");
}

std::string CNVTankaFile::MakeTankaPath(const std::string& name) {
    std::string folder = TankaFolder();
    if (folder.empty()) return {};
    return platform::JoinPath(folder, name);
}
