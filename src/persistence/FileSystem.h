#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "persistence/FileText.h"

namespace backlot {

// The steps by which the game changes files on disk, each given a full path. Saves make every change
// through one of these, so that a test can make any step fail, or stop the game at it, in turn. A step
// gives false on failure with errno telling why.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Creates or truncates the file, writes `data` into it and flushes it to disk.
    virtual bool writeFile(const std::string& path, const FileText& data) = 0;
    // writeFile for each (path, data) in turn; false at the first that fails, its index in `failed`.
    // The real file system writes them side by side, so that their flushes to disk overlap.
    virtual bool writeFiles(const std::vector<std::pair<std::string, FileText>>& files, std::size_t& failed);
    // Puts `from` in the place of `to` in one step.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    // True when the file is gone afterwards, also when there was none.
    virtual bool remove(const std::string& path) = 0;
    // Makes the creations, renames and removals in the folder survive a power loss.
    virtual bool syncDirectory(const std::string& path) = 0;

    // The real file system; it keeps no state, so every FileManager shares it.
    static FileSystem& posix();

    // Opens the file with `flags` (open(2)'s) for the game's own reading or writing: a symlink is not
    // followed, and a FIFO or device is not waited on. Gives -1 with errno set (EINVAL for a file that
    // is not a regular one), and nothing left open, unless it is a regular file; the descriptor given
    // back blocks again as usual.
    static int openRegular(const std::string& path, int flags, unsigned mode = 0);
};

}  // namespace backlot
