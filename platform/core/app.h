// The host application as the module sees it: the folder of its executable,
// its profile (string values by section and key) and its display name.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// A profile store: string values by section and key.
class Profile {
public:
    virtual ~Profile() = default;
    virtual std::string GetString(const std::string& section, const std::string& key, const std::string& def) const = 0;
    // FALSE when the value could not be stored.
    virtual bool WriteString(const std::string& section, const std::string& key, const std::string& value) = 0;
};

// A profile held in memory only (the default until a host sets its own).
class MemoryProfile : public Profile {
public:
    std::string GetString(const std::string& section, const std::string& key, const std::string& def) const override;
    bool WriteString(const std::string& section, const std::string& key, const std::string& value) override;

private:
    struct Entry {
        std::string section, key, value;
    };
    std::vector<Entry> m_entries;
};

// A profile kept in an INI file (UTF-8). Writing one value keeps every other
// section, key, comment and line of the file, and replaces the file atomically.
// Section and key names compare without regard to ASCII letter case. Values
// are read with the blanks at their ends removed and one pair of enclosing
// double quotes taken off; a value that would lose something that way is
// written in double quotes, so every value reads back as written. A profile
// larger than 16 MiB, or one that is not a regular file or cannot be read,
// gives the defaults and is never written (WriteString is then FALSE).
class IniProfile : public Profile {
public:
    explicit IniProfile(std::string path);
    const std::string& Path() const { return m_path; }
    // Why the profile cannot be read whole ("larger than 16 MiB", "not a
    // regular file", "a symbolic link that leads nowhere", "cannot be
    // read"); "" when it can, or when there is no file yet.
    std::string Problem() const;
    std::string GetString(const std::string& section, const std::string& key, const std::string& def) const override;
    bool WriteString(const std::string& section, const std::string& key, const std::string& value) override;

private:
    std::string m_path;
};

// The host executable's folder: the folder of the running executable unless
// a host or a test sets another one. A relative folder is taken from the
// current folder and kept as a full path, so that every path built from it
// (the data folder, the unit-price set named in the profile) is one.
std::string AppFolder();
void SetAppFolder(const std::string& folder);

// The host's profile; a memory profile until SetAppProfile is called.
Profile& AppProfile();
void SetAppProfile(std::shared_ptr<Profile> profile);

// The host's display name (the caption of message boxes).
std::string AppName();
void SetAppName(const std::string& name);

}  // namespace platform
