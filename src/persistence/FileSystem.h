#pragma once

#include <string>
#include <string_view>

namespace backlot {

// The steps by which the game changes files on disk, each given a full path. Saves make every change
// through one of these, so that a test can make any step fail, or stop the game at it, in turn. A step
// gives false on failure with errno telling why.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Creates or truncates the file, writes `data` into it and flushes it to disk.
    virtual bool writeFile(const std::string& path, std::string_view data) = 0;
    // Puts `from` in the place of `to` in one step.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    // True when the file is gone afterwards, also when there was none.
    virtual bool remove(const std::string& path) = 0;
    // Makes the creations, renames and removals in the folder survive a power loss.
    virtual bool syncDirectory(const std::string& path) = 0;

    // The real file system; it keeps no state, so every FileManager shares it.
    static FileSystem& posix();
};

}  // namespace backlot
