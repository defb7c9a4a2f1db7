#pragma once

#include <cstddef>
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

    // A preference file holds a theme and a few dozen help flags; one larger than this is no store of
    // ours and is not read.
    static constexpr std::size_t MAX_FILE_BYTES = 64 * 1024;
    // The file's text in `text` when it is a regular file of at most MAX_FILE_BYTES, opened without
    // blocking (a FIFO or device in its place is not waited on); false otherwise or when it is missing,
    // and the store then starts from the defaults.
    static bool readFile(const std::string& path, std::string& text);
    // Whether `path` is missing or a file that readFile reads.
    static bool usableFile(const std::string& path);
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
// written at once through a temporary file and a rename, so a crash never leaves half a file. A file
// that readFile refuses is not read: the store starts from the defaults and the next change replaces it.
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
