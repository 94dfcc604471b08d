#include "platform/core/app.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <system_error>

#include "platform/core/files.h"

namespace platform {

namespace {

bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

constexpr const char* kBlanks = " \t\r\n\v\f";

std::string Trim(const std::string& s) {
    auto b = s.find_first_not_of(kBlanks);
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(kBlanks);
    return s.substr(b, e - b + 1);
}

bool IsQuoted(const std::string& s) { return s.size() >= 2 && s.front() == '"' && s.back() == '"'; }

// A value as it is stored: in double quotes when it has blanks at either end
// or is quoted itself, so that it reads back whole (reading removes one pair
// of quotes, as the profile functions of the desktop do).
std::string StoredValue(const std::string& value) {
    if (IsQuoted(value) || Trim(value) != value) return '"' + value + '"';
    return value;
}

// The largest profile that is read; a larger one is neither read nor written.
constexpr std::size_t kMaxProfileBytes = std::size_t(16) << 20;

// The lines of the profile; no lines when there is no file. FALSE when there
// is one but it cannot be read whole (too large, not a regular file, not
// readable).
bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::vector<std::uint8_t> bytes;
    ReadFailure why = ReadFailure::None;
    if (!ReadFileBytes(path, kMaxProfileBytes + 1, bytes, &why)) return why == ReadFailure::Missing;
    if (bytes.size() > kMaxProfileBytes) return false;
    std::string text(bytes.begin(), bytes.end());
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return true;
}

// Section header name of a line, or false when the line is not one.
bool SectionOf(const std::string& line, std::string& name) {
    std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
    name = Trim(t.substr(1, t.size() - 2));
    return true;
}

// Key and value of a "key=value" line.
bool KeyOf(const std::string& line, std::string& key, std::string& value) {
    std::string t = Trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '#') return false;
    auto eq = t.find('=');
    if (eq == std::string::npos) return false;
    key = Trim(t.substr(0, eq));
    value = Trim(t.substr(eq + 1));
    if (IsQuoted(value)) value = value.substr(1, value.size() - 2);
    return true;
}

struct AppState {
    std::mutex mutex;
    std::string folder;
    bool folderSet = false;
    std::shared_ptr<Profile> profile = std::make_shared<MemoryProfile>();
    std::string name = "MAVO";
};

AppState& State() {
    static AppState state;
    return state;
}

}  // namespace

std::string MemoryProfile::GetString(const std::string& section, const std::string& key, const std::string& def) const {
    for (const auto& e : m_entries)
        if (SameName(e.section, section) && SameName(e.key, key)) return e.value;
    return def;
}

bool MemoryProfile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    for (auto& e : m_entries)
        if (SameName(e.section, section) && SameName(e.key, key)) {
            e.value = value;
            return true;
        }
    m_entries.push_back({section, key, value});
    return true;
}

IniProfile::IniProfile(std::string path) : m_path(std::move(path)) {}

std::string IniProfile::Problem() const {
    struct stat st {};
    if (::lstat(m_path.c_str(), &st) != 0) return {};
    if (S_ISLNK(st.st_mode) && ::stat(m_path.c_str(), &st) != 0) return "a symbolic link that leads nowhere";
    std::vector<std::uint8_t> bytes;
    ReadFailure why = ReadFailure::None;
    if (!ReadFileBytes(m_path, kMaxProfileBytes + 1, bytes, &why))
        return why == ReadFailure::NotRegular ? "not a regular file" : "cannot be read";
    if (bytes.size() > kMaxProfileBytes) return "larger than 16 MiB";
    return {};
}

std::string IniProfile::GetString(const std::string& section, const std::string& key, const std::string& def) const {
    std::vector<std::string> lines;
    if (!ReadLines(m_path, lines)) return def;
    std::string current, k, v;
    bool inSection = false;
    for (const auto& line : lines) {
        if (SectionOf(line, current)) {
            inSection = SameName(current, section);
        } else if (inSection && KeyOf(line, k, v) && SameName(k, key)) {
            return v;
        }
    }
    return def;
}

bool IniProfile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    // Only what reads back as written: one line, names without blanks at
    // their ends, a key that is not a comment.
    if (value.find_first_of("\r\n") != std::string::npos || key.find_first_of("=\r\n[]") != std::string::npos ||
        section.find_first_of("\r\n[]") != std::string::npos || key.empty() || Trim(key) != key ||
        Trim(section) != section || key[0] == ';' || key[0] == '#')
        return false;
    // A profile that cannot be read whole is never written back: the rest of
    // the host's settings would be lost.
    std::vector<std::string> lines;
    if (!ReadLines(m_path, lines)) return false;
    const std::string entry = key + "=" + StoredValue(value);
    std::string current, k, v;
    bool inSection = false;
    std::ptrdiff_t sectionEnd = -1;  // index after the last line of the section
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (SectionOf(lines[i], current)) {
            inSection = SameName(current, section);
            if (inSection) sectionEnd = std::ptrdiff_t(i) + 1;
        } else if (inSection) {
            if (KeyOf(lines[i], k, v) && SameName(k, key)) {
                lines[i] = entry;
                sectionEnd = -2;
                break;
            }
            if (!Trim(lines[i]).empty()) sectionEnd = std::ptrdiff_t(i) + 1;
        }
    }
    if (sectionEnd == -1) {
        if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back("");
        lines.push_back("[" + section + "]");
        lines.push_back(entry);
    } else if (sectionEnd >= 0) {
        lines.insert(lines.begin() + sectionEnd, entry);
    }
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    std::string parent = ParentFolder(m_path);
    if (!parent.empty()) MakeFolders(parent);
    return WriteFileAtomic(m_path, text);
}

std::string AppFolder() {
    AppState& s = State();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.folderSet) return s.folder;
    }
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    return ParentFolder(std::string(buf, std::size_t(n)));
}

void SetAppFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(folder, ec);
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.folder = ec ? folder : full.lexically_normal().string();
    while (s.folder.size() > 1 && s.folder.back() == '/') s.folder.pop_back();
    s.folderSet = true;
}

Profile& AppProfile() {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return *s.profile;
}

void SetAppProfile(std::shared_ptr<Profile> profile) {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.profile = profile ? std::move(profile) : std::make_shared<MemoryProfile>();
}

std::string AppName() {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.name;
}

void SetAppName(const std::string& name) {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.name = name;
}

}  // namespace platform
