#pragma once

#include <map>
#include <optional>
#include <string>

namespace backlot {

// The device's persistent key-value store: the colour theme ("Theme") and the help texts already
// shown (one key per help screen).
class Preferences {
public:
    virtual ~Preferences() = default;
    virtual std::optional<std::string> getString(const std::string& key) const = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    bool hasKey(const std::string& key) const { return getString(key).has_value(); }
    void setInt(const std::string& key, int value) { setString(key, std::to_string(value)); }
};

// Kept in memory only: tests and throw-away games.
class MemoryPreferences : public Preferences {
public:
    std::optional<std::string> getString(const std::string& key) const override;
    void setString(const std::string& key, const std::string& value) override;

protected:
    std::map<std::string, std::string> values;
};

// Kept in one "key=value" text file (the simulator's store, in the data directory). Every change is
// written at once through a temporary file and a rename, so a crash never leaves half a file.
class FilePreferences : public MemoryPreferences {
public:
    explicit FilePreferences(std::string path);
    void setString(const std::string& key, const std::string& value) override;
    // False when the file could not be written; the value is still kept in memory.
    bool lastWriteOk() const { return writeOk; }

private:
    bool write() const;
    std::string path;
    bool writeOk = true;
};

}  // namespace backlot
