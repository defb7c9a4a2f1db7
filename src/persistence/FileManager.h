#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "persistence/DataDirectoryLock.h"
#include "persistence/FileText.h"
#include "persistence/FolderLock.h"

namespace backlot {

class FileSystem;

// The only code that touches the file system. Every path it is given is relative to the data
// directory, with '/' between folder and file names; a path that is empty, absolute, or holds an
// empty, "." or ".." component, a backslash, a control character or an over-long name is refused, so
// no name can reach outside the data directory. Every change on disk goes through a FileSystem; a save
// holds the data directory's lock while it writes, so that one process at a time changes the saves.
// Safe to use from several threads.
class FileManager {
public:
    // Suffix of the file a write goes to before it is renamed over the real one.
    static constexpr std::string_view TEMP_SUFFIX = ".tmp";
    // Decompressed save files larger than this are refused rather than exhausting memory.
    static constexpr std::size_t MAX_DECOMPRESSED_BYTES = std::size_t{1} << 30;
    // Nor is a file read whole that is larger than this on disk (the longest games save a few tens of
    // MB); readText refuses it with EFBIG.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{256} << 20;
    // Nor may a file inflate to more than this many times its compressed size (saves reach about 5)
    // beyond a floor that no small file reaches: a few bytes that would inflate to far more are not
    // a save but a decompression bomb.
    static constexpr std::size_t MAX_COMPRESSION_RATIO = 100;
    static constexpr std::size_t MIN_DECOMPRESSED_LIMIT = std::size_t{4} << 20;
    // The most a file of `compressed` bytes may inflate to.
    static constexpr std::size_t decompressedLimit(std::size_t compressed) {
        if (compressed > MAX_DECOMPRESSED_BYTES / MAX_COMPRESSION_RATIO) return MAX_DECOMPRESSED_BYTES;
        return std::max(MIN_DECOMPRESSED_LIMIT, compressed * MAX_COMPRESSION_RATIO);
    }
    // How long a save waits for another process to finish with the data directory.
    static constexpr std::chrono::milliseconds LOCK_WAIT{5000};
    // The reason given when another process keeps the data directory's lock.
    static constexpr std::string_view IN_USE_MESSAGE = "Another Backlot process is using the data folder ";

    explicit FileManager(std::string dataPath = defaultDataPath());
    FileManager(const FileManager&) = delete;
    FileManager& operator=(const FileManager&) = delete;

    // $XDG_DATA_HOME/backlot, else ~/.local/share/backlot, else ./backlot-data. Nothing is created.
    static std::string defaultDataPath();
    const std::string& dataPath() const { return root; }

    // Whether `name` can be one folder or file name inside the data directory.
    static bool isValidName(std::string_view name);
    // Whether `path` is one or more valid names joined with '/'.
    static bool isValidPath(std::string_view path);

    // Whether the file is a regular file; a symlink is none, as the game reads no file through one.
    bool exists(const std::string& filename) const;
    // Why the folder (the data directory itself when `path` is empty) cannot be listed, as
    // "Cannot read DIR: reason"; empty when it can, or when it does not exist.
    std::string readError(const std::string& path = {}) const;
    bool directoryExists(const std::string& path) const;
    // Creates the folder and any missing parents; true when it exists afterwards.
    bool createDirectory(const std::string& path) const;
    // Removes the folder when it is empty; true when it is gone afterwards. The last error stays.
    bool removeEmptyDirectory(const std::string& path) const;
    // False when the folder does not exist or another process keeps the data directory's lock; else
    // deletes it with everything in it.
    bool deleteDirectory(const std::string& path) const;
    // The names of the folders directly in the data directory whose names begin with `prefix`, with
    // the prefix removed, in sorted order.
    std::vector<std::string> getDirectories(std::string_view prefix) const;
    // Every regular file at any depth in the folder, as paths relative to the data directory; unfinished
    // writes (TEMP_SUFFIX) and symlinks are not part of it.
    std::vector<std::string> directoryFiles(const std::string& path) const;
    // The sum of the sizes of directoryFiles(path).
    std::uint64_t getSaveSize(const std::string& path) const;

    // The file's lines as they are (LF or CR LF line ends, blank lines kept), gzip-decompressed first
    // when `compression` is on; an empty list when the file is missing or unreadable.
    std::vector<std::string> loadFile(const std::string& filename, bool compression) const;
    // The same text whole in `text`, for a reader that splits it itself; false (and `text` empty, errno
    // saying why) when the file is missing or unreadable, larger than MAX_FILE_BYTES or `maxBytes` on
    // disk or than `maxBytes` decompressed (EFBIG), or there is no memory for it (ENOMEM).
    bool readText(const std::string& filename, bool compression, std::string& text,
                  std::size_t maxBytes = MAX_DECOMPRESSED_BYTES) const;
    // At most the first `maxBytes` of the file's text (of the decompressed text when `compression` is
    // on), for a file of which only a short head can be valid: the rest is neither read nor inflated.
    // False (and `text` empty) when the file is missing or unreadable.
    bool readHead(const std::string& filename, bool compression, std::size_t maxBytes, std::string& text) const;
    // The text without a leading UTF-8 byte-order mark.
    static std::string_view withoutByteOrderMark(std::string_view text) {
        return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
    }
    // Calls `fn` with every line of `text` (a view into it) without its LF or CR LF end, as loadFile
    // splits them; a final line end starts no further line, and a leading UTF-8 byte-order mark is skipped.
    template <typename Fn>
    static void forEachLine(std::string_view text, Fn&& fn) {
        text = withoutByteOrderMark(text);
        while (!text.empty()) {
            const std::size_t end = std::min(text.find('\n'), text.size());
            std::string_view line = text.substr(0, end);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            fn(line);
            text.remove_prefix(std::min(end + 1, text.size()));
        }
    }
    // Replaces the file with the lines, each followed by a line feed (gzip-compressed when
    // `compression` is on). The text goes to a temporary file in the same folder, is flushed to disk
    // and then renamed over the old file, so an interrupted write leaves the old file whole.
    bool saveFile(const std::string& filename, const std::vector<std::string>& lines, bool compression) const;
    // The files of one save folder (not the data directory itself), each given as its whole text (line
    // feeds included) under a name the game writes there (SaveFolderFiles), written as one save
    // (FolderCommit): afterwards the folder holds exactly these of the game's files, all new, or after a
    // failure (false, reason in lastError()) all of its old ones; the player's own files stay. An unfinished
    // save found in the folder first is finished or undone.
    bool saveFiles(const std::vector<std::pair<std::string, FileText>>& files, bool compression) const;
    // Finishes or undoes a save that was cut short in the folder, waiting up to `wait` for the data
    // directory's lock when there is one to repair. True when the folder is missing or holds no
    // unfinished save afterwards, or when the folder cannot be changed and holds an uncommitted save,
    // whose old files are whole and read as they stand; else false, reason in lastError().
    bool recoverFolder(const std::string& path, std::chrono::milliseconds wait = LOCK_WAIT) const;
    // The folder held for reading (shared with other readers) until the lock goes: a save waits for it,
    // so every file read meanwhile belongs to one save. Busy when a save kept the folder past the lock
    // wait (the reason recorded); Unavailable when the folder cannot be opened, which its reads report.
    FolderLock lockForReading(const std::string& path) const;
    // Why the last failed saveFiles, createDirectory, deleteDirectory or recoverFolder failed, in words.
    std::string lastError() const;

    // Keeps the data directory's lock until this FileManager is gone (the window does, for its whole
    // life); false when another process still holds it after `wait`.
    bool claimDataDirectory(std::chrono::milliseconds wait = std::chrono::milliseconds(0));
    // Whether another process holds the data directory's lock now.
    bool dataDirectoryInUse() const { return lock.heldElsewhere(); }
    // Where the changes on disk go; the real file system unless a test puts another in its place.
    void setFileSystem(FileSystem& fileSystem) { files = &fileSystem; }
    // How long saveFiles waits for the data directory's lock.
    void setLockWait(std::chrono::milliseconds wait) { lockWait = wait; }

    // The filtered lines of a shipped data file given as bytes, gzip-decompressed first when
    // `compression` is on.
    static std::vector<std::string> loadTextAsset(std::string_view bytes, bool compression);
    // The filtered line reader: every line trimmed; blank lines, lines beginning with '#' and lines of
    // commas only are dropped.
    static std::vector<std::string> filterLines(std::string_view text);
    // The same lines as views into `text`.
    static std::vector<std::string_view> filterLineViews(std::string_view text);

private:
    std::string fullPath(std::string_view relative) const;
    // Records the reason of a failure; gives false.
    bool fail(std::string reason) const;
    // Runs `change` alone in the process and among the processes: false (the reason recorded) when
    // another process keeps the data directory's lock past `wait`, or when it cannot be locked at all.
    bool exclusively(std::chrono::milliseconds wait, const std::function<bool()>& change) const;
    // The lock on one folder of the data directory; when it is not held the reason is recorded.
    FolderLock lockFolder(const std::string& path, FolderLock::Mode mode, std::chrono::milliseconds wait) const;

    std::string root;
    FileSystem* files;
    std::chrono::milliseconds lockWait = LOCK_WAIT;
    mutable DataDirectoryLock lock;
    // One save or repair at a time within the process; the lock keeps other processes out.
    mutable std::mutex folderMutex;
    mutable std::mutex errorMutex;
    mutable std::string error;
};

}  // namespace backlot
