/*
 * Reads and writes the text files under one data directory, plain or gzip-compressed, by paths
 * relative to its root. Reads check the path, bound the size, load the bytes and inflate them if
 * asked; readText leaves its reason in errno. Saving a set of files, recovering a folder and
 * deleting one run through exclusively, which takes a mutex and then the data directory lock; the
 * first two also lock the folder itself before FolderCommit touches it. These record a message
 * through fail, which lastError returns.
 */
#include "persistence/FileManager.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "persistence/FileSystem.h"
#include "persistence/FolderCommit.h"
#include "persistence/Parser.h"
#include "persistence/SaveFolderFiles.h"

namespace backlot {

namespace fs = std::filesystem;

namespace {

// Counted in bytes, not characters: a name of 100 three-byte UTF-8 characters has 300 bytes and is
// refused.
constexpr std::size_t MAX_NAME_BYTES = 255;
// Step by which buffers grow. Inflated output can pass its limit by up to this much before the
// check stops it.
constexpr std::size_t CHUNK = 1 << 16;

// Each line gets a newline, the last one too, so an empty list gives an empty text. The size is
// summed first so that the text is allocated once.
std::string joinLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const auto& line : lines) size += line.size() + 1;
    std::string text;
    text.reserve(size);
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

// Feeds the pieces to one deflate stream, so the result is a single gzip member however many
// pieces there are, and they need not be joined in memory first.
bool gzipCompress(const FileText& input, std::string& output) {
    z_stream zs{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    output.clear();
    int rc = Z_OK;
    const std::vector<std::string_view>& pieces = input.pieces();
    std::size_t piece = 0;
    std::size_t consumed = 0;  // of the piece
    // At least one round, so that an empty text still makes a whole gzip member.
    do {
        const std::string_view rest = piece < pieces.size() ? pieces[piece].substr(consumed) : std::string_view();
        // zlib counts input in a 32-bit uInt, so a large piece goes in by parts: 2.5 GiB takes
        // three rounds of 1, 1 and 0.5 GiB.
        const std::size_t take = std::min<std::size_t>(rest.size(), 1u << 30);
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(rest.data()));
        zs.avail_in = static_cast<uInt>(take);
        consumed += take;
        if (piece < pieces.size() && consumed == pieces[piece].size()) {
            ++piece;
            consumed = 0;
        }
        // The stream may be finished only once the last byte of the last piece has been handed
        // over; finishing earlier would cut the text short.
        const int flush = piece == pieces.size() ? Z_FINISH : Z_NO_FLUSH;
        // A full output buffer means deflate may have more to give, so it is called again with
        // fresh room before the next input is set.
        do {
            const std::size_t old = output.size();
            output.resize(old + CHUNK);
            zs.next_out = reinterpret_cast<Bytef*>(output.data() + old);
            zs.avail_out = static_cast<uInt>(CHUNK);
            rc = deflate(&zs, flush);
            // Drops the unused tail: if deflate leaves 64536 of the 65536 bytes free, the output
            // grows by 1000.
            output.resize(old + CHUNK - zs.avail_out);
        } while (zs.avail_out == 0 && rc == Z_OK);
    } while (piece < pieces.size() && rc == Z_OK);
    deflateEnd(&zs);
    // Only Z_STREAM_END shows that the gzip trailer was written; other codes mean an incomplete
    // member.
    return rc == Z_STREAM_END;
}

// Accepts one or more concatenated gzip members; false on damaged, truncated or oversized input (more
// than FileManager::decompressedLimit of the input's size, or than `most`). With `head` set the output
// stops at `head` bytes instead, and whatever follows is not inflated.
bool gzipDecompress(std::string_view input, std::string& output, std::size_t head = 0,
                    std::size_t most = FileManager::MAX_DECOMPRESSED_BYTES) {
    output.clear();
    if (input.empty()) return false;
    // The bound grows with the compressed size, so a small file cannot inflate to fill memory;
    // `most` can only tighten it.
    const std::size_t limit = std::min(FileManager::decompressedLimit(input.size()), most);
    z_stream zs{};
    // Adding 32 lets zlib detect a gzip or a zlib header by itself.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;
    bool ok = false;
    std::size_t consumed = 0;
    for (;;) {
        // Refilled only when zlib has used up the previous part, since next_in would otherwise
        // skip unread input.
        if (zs.avail_in == 0 && consumed < input.size()) {
            const std::size_t take = std::min<std::size_t>(input.size() - consumed, 1u << 30);
            zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data() + consumed));
            zs.avail_in = static_cast<uInt>(take);
            consumed += take;
        }
        const std::size_t old = output.size();
        // Tested before more is inflated, so once enough output exists, input that stops in the
        // middle of a member still counts as a success. readHead relies on this, as it passes in
        // only the start of a file.
        if (head > 0 && old >= head) {
            output.resize(head);
            ok = true;
            break;
        }
        if (old > limit) break;
        output.resize(old + CHUNK);
        zs.next_out = reinterpret_cast<Bytef*>(output.data() + old);
        zs.avail_out = static_cast<uInt>(CHUNK);
        const int rc = inflate(&zs, Z_NO_FLUSH);
        output.resize(old + CHUNK - zs.avail_out);
        // The end of a member is the end of the data only if no input is left, either inside zlib
        // or not yet handed over. Otherwise the stream is reset and the next member's output is
        // appended to the same text.
        if (rc == Z_STREAM_END) {
            if (zs.avail_in == 0 && consumed == input.size()) {
                ok = output.size() <= limit;
                break;
            }
            if (inflateReset(&zs) != Z_OK) break;
        } else if (rc != Z_OK) {
            break;  // damaged data, or input ended inside a member (Z_BUF_ERROR)
        }
    }
    inflateEnd(&zs);
    // A failure never leaves partly inflated text for the caller to mistake for the file.
    if (!ok) output.clear();
    return ok;
}

// The whole file, or its first `maxBytes` when it is longer.
bool readWholeFile(const std::string& path, std::string& data, std::size_t maxBytes = SIZE_MAX) {
    const int fd = FileSystem::openRegular(path, O_RDONLY);
    if (fd < 0) return false;
    // Read straight into a buffer of the file's size, growing it only if the file grew meanwhile.
    struct stat info {};
    std::size_t size = ::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    try {
        // One byte more than the file's size gives the read that meets the end somewhere to go: a
        // 5000-byte file gets 5001 bytes, one read fills 5000 and the next returns 0 without
        // growing the buffer. `maxBytes` must be at least 1, as 0 would wrap around;
        // readBoundedFile adds one and readHead refuses 0.
        data.resize(std::min(size, maxBytes - 1) + 1);
    } catch (const std::bad_alloc&) {
        ::close(fd);
        data.clear();
        errno = ENOMEM;
        return false;
    }
    std::size_t filled = 0;
    bool ok = true;
    // Kept apart because the close below may change errno before the caller sees it.
    int reason = 0;
    for (;;) {
        // Stopping at the bound is a success, so the caller cannot tell a cut file from one of
        // exactly that length unless it asks for one byte more than it accepts.
        if (filled == maxBytes) break;
        if (filled == data.size()) {
            try {
                data.resize(std::min(data.size() + CHUNK, maxBytes));
            } catch (const std::bad_alloc&) {
                ok = false;
                reason = ENOMEM;
                break;
            }
        }
        const ssize_t n = ::read(fd, data.data() + filled, data.size() - filled);
        if (n == 0) break;
        if (n < 0) {
            // A signal arrived before any data was read; nothing is lost by trying again.
            if (errno == EINTR) continue;
            ok = false;
            reason = errno;
            break;
        }
        filled += static_cast<std::size_t>(n);
    }
    ::close(fd);
    data.resize(ok ? filled : 0);
    if (!ok) errno = reason;
    return ok;
}

// The file whole when it is at most `maxBytes` long; false with EFBIG when it is longer (the extra
// byte read tells), with no more than that read.
bool readBoundedFile(const std::string& path, std::string& data, std::size_t maxBytes) {
    struct stat info {};
    // Refuses a long file before any of it is read. The read below still checks, since the file
    // may grow after this call.
    if (::stat(path.c_str(), &info) == 0 && info.st_size > 0 && static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        errno = EFBIG;
        return false;
    }
    // With a bound of 1000 this asks for 1001 bytes: 1000 or fewer coming back fit, 1001 means the
    // file is too long.
    if (!readWholeFile(path, data, maxBytes + 1)) return false;
    if (data.size() <= maxBytes) return true;
    data.clear();
    data.shrink_to_fit();
    errno = EFBIG;
    return false;
}

}  // namespace

namespace {

// The size test keeps a lone "/" as it is, while "/data//" becomes "/data".
std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The text as it goes on disk.
bool packed(std::string_view text, bool compression, std::string& out) {
    if (!compression) {
        out.assign(text);
        return true;
    }
    return gzipCompress(text, out);
}

}  // namespace

// The lock is built from the trimmed root, so `root` has to be declared before `lock` in the
// class: members are initialised in order of declaration.
FileManager::FileManager(std::string dataPath)
    : root(withoutTrailingSlashes(std::move(dataPath))), files(&FileSystem::posix()), lock(root) {}

// Only absolute values count. With XDG_DATA_HOME unset, empty or relative, HOME is tried the same
// way, and the last resort is a folder relative to the working directory.
std::string FileManager::defaultDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/backlot";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/share/backlot";
    return "backlot-data";
}

bool FileManager::isValidName(std::string_view name) {
    if (name.empty() || name.size() > MAX_NAME_BYTES || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, bytes of UTF-8 characters are negative and would compare as below
        // 0x20; the cast keeps such names valid.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':';
    });
}

bool FileManager::isValidPath(std::string_view path) {
    for (;;) {
        const std::size_t slash = path.find('/');
        // Checks one component at a time. A leading, trailing or doubled slash gives an empty
        // component and "..", a refused one, so "a/b" passes while "/a", "a//b" and "a/../b" fail.
        // This keeps a path from climbing above the root.
        if (!isValidName(path.substr(0, slash))) return false;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

// Joins without checking, so a path given by a caller must pass isValidPath before it comes here.
std::string FileManager::fullPath(std::string_view relative) const {
    std::string path = root;
    path += '/';
    path += relative;
    return path;
}

// symlink_status does not follow a link in the last component, so a link to a file does not count
// as one. directoryExists, in contrast, follows links to folders.
bool FileManager::exists(const std::string& filename) const {
    std::error_code ec;
    return isValidPath(filename) && fs::is_regular_file(fs::symlink_status(fullPath(filename), ec));
}

// Tries to open the folder, or the root for an empty path, and returns a message only if that
// fails. An invalid path gives no message either, so an empty result does not prove that the
// folder exists.
std::string FileManager::readError(const std::string& path) const {
    if (!path.empty() && !isValidPath(path)) return {};
    const std::string full = path.empty() ? root : fullPath(path);
    DIR* folder = ::opendir(full.c_str());
    if (folder != nullptr) {
        ::closedir(folder);
        return {};
    }
    // A folder that is not there yet is no read error.
    if (errno == ENOENT) return {};
    return "Cannot read " + full + ": " + std::strerror(errno);
}

bool FileManager::directoryExists(const std::string& path) const {
    std::error_code ec;
    return isValidPath(path) && fs::is_directory(fullPath(path), ec);
}

bool FileManager::createDirectory(const std::string& path) const {
    if (!isValidPath(path)) return fail("Invalid folder name " + path);
    std::error_code ec;
    fs::create_directories(fullPath(path), ec);
    std::error_code typeError;
    // What counts is whether the folder is there now, so one that already existed is a success.
    if (fs::is_directory(fullPath(path), typeError)) return true;
    return fail("Cannot create the folder " + fullPath(path) + ": " + ec.message());
}

bool FileManager::removeEmptyDirectory(const std::string& path) const {
    // rmdir refuses a folder with anything in it, so no file can be lost here. A folder that is
    // already gone counts as removed.
    return isValidPath(path) && (::rmdir(fullPath(path).c_str()) == 0 || errno == ENOENT);
}

bool FileManager::deleteDirectory(const std::string& path) const {
    // A missing folder returns false without recording a message, so lastError may still hold an
    // older one.
    if (!directoryExists(path)) return false;
    return exclusively(lockWait, [&] {
        std::error_code ec;
        fs::remove_all(fullPath(path), ec);
        return !ec || fail("Cannot delete " + fullPath(path) + ": " + ec.message());
    });
}

std::vector<std::string> FileManager::getDirectories(std::string_view prefix) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_directory(typeError)) continue;
        const std::string folder = it->path().filename().string();
        if (!folder.starts_with(prefix)) continue;
        // The prefix is cut off: with prefix "save_", the folder "save_one" is listed as "one". A
        // folder named just "save_" leaves an empty name, which isValidName drops.
        std::string name = folder.substr(prefix.size());
        if (isValidName(name)) names.push_back(std::move(name));
    }
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> FileManager::directoryFiles(const std::string& path) const {
    std::vector<std::string> files;
    if (!directoryExists(path)) return files;
    const fs::path folder = fullPath(path);
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // Looks at the entry itself, so symbolic links are left out.
        if (!fs::is_regular_file(it->symlink_status(typeError))) continue;
        const std::string relative = it->path().lexically_relative(folder).generic_string();
        if (relative.ends_with(TEMP_SUFFIX)) continue;
        // Paths are relative to the root again, so they can be passed on to calls such as
        // readText: file "b/c" in folder "a" gives "a/b/c".
        files.push_back(path + "/" + relative);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Adds up sizes on disk, so compressed files count at their compressed size. A file that vanishes
// after the listing adds nothing.
std::uint64_t FileManager::getSaveSize(const std::string& path) const {
    std::uint64_t total = 0;
    for (const auto& file : directoryFiles(path)) {
        std::error_code ec;
        const auto size = fs::file_size(fullPath(file), ec);
        if (!ec) total += size;
    }
    return total;
}

std::vector<std::string> FileManager::loadFile(const std::string& filename, bool compression) const {
    std::vector<std::string> lines;
    std::string text;
    // An unreadable file and an empty one both give an empty list; readText tells them apart.
    if (!readText(filename, compression, text)) return lines;
    forEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

bool FileManager::readText(const std::string& filename, bool compression, std::string& text,
                           std::size_t maxBytes) const {
    text.clear();
    if (!exists(filename)) {
        errno = ENOENT;
        return false;
    }
    // The caller's bound applies to the bytes on disk as well as to the inflated text below.
    if (!readBoundedFile(fullPath(filename), text, std::min(maxBytes, MAX_FILE_BYTES))) return false;
    if (compression) {
        std::string packed;
        // Swapping hands over the compressed bytes without a copy and leaves `text` empty for the
        // output.
        packed.swap(text);
        try {
            if (gzipDecompress(packed, text, 0, maxBytes)) return true;
        } catch (const std::bad_alloc&) {
            text.clear();
        }
        errno = EFBIG;  // damaged, or inflating past the bound
        return false;
    }
    return true;
}

bool FileManager::readHead(const std::string& filename, bool compression, std::size_t maxBytes,
                           std::string& text) const {
    text.clear();
    if (maxBytes == 0 || !exists(filename)) return false;
    if (!compression) return readWholeFile(fullPath(filename), text, maxBytes);
    // Deflate never makes data much larger (a few bytes per 16 KB block), so this much compressed
    // text holds the first `maxBytes` of any file.
    std::string packed;
    // For the first 4096 bytes this reads at most 4096 + 16 + 1024 = 5136 compressed bytes.
    if (!readWholeFile(fullPath(filename), packed, maxBytes + maxBytes / 256 + 1024)) return false;
    try {
        return gzipDecompress(packed, text, maxBytes);
    } catch (const std::bad_alloc&) {
        text.clear();
        return false;
    }
}

// Writes the whole text to a temporary beside the target and then renames it, so a failure while
// writing leaves the previous file as it was. False after a failed directory sync is different:
// the new file is then already in place.
bool FileManager::saveFile(const std::string& filename, const std::vector<std::string>& lines,
                           bool compression) const {
    std::string data;
    if (!isValidPath(filename) || !packed(joinLines(lines), compression, data)) return false;
    const std::string target = fullPath(filename);
    const std::string temp = target + std::string(TEMP_SUFFIX);
    if (files->writeFile(temp, data) && files->rename(temp, target))
        return files->syncDirectory(fs::path(target).parent_path().string());
    files->remove(temp);
    return false;
}

bool FileManager::saveFiles(const std::vector<std::pair<std::string, FileText>>& list, bool compression) const {
    if (list.empty()) return fail("No files to save");
    // The first file sets the folder for the whole list. The loop refuses a name without a slash,
    // for which this would be the name itself.
    const std::string folder = list.front().first.substr(0, list.front().first.rfind('/'));
    std::vector<std::string> texts;
    std::vector<std::pair<std::string, FileText>> contents;
    // Growing this vector would move its strings, and a FileText hands out string_views, so
    // entries already in `contents` could be left pointing at old storage.
    texts.reserve(list.size());
    for (const auto& [filename, text] : list) {
        // Every file directly in the one folder, each once, each one the game writes into a save folder.
        const std::size_t slash = filename.rfind('/');
        // Without a slash, npos + 1 wraps to 0 and the name is the whole text; the check below
        // then refuses it.
        const std::string name = filename.substr(slash + 1);
        const bool again = std::any_of(contents.begin(), contents.end(), [&](const auto& c) { return c.first == name; });
        if (!isValidPath(filename) || slash == std::string::npos || filename.substr(0, slash) != folder || again)
            return fail("Invalid file name " + filename);
        if (!SaveFolderFiles::isOwn(name)) return fail("Not a file of a save (SaveFolderFiles): " + filename);
        // A plain save writes the texts as they are given; only a compressed one makes new ones.
        if (!compression) {
            contents.emplace_back(name, text);
            continue;
        }
        texts.emplace_back();
        if (!gzipCompress(text, texts.back())) return fail("Cannot compress " + filename);
        contents.emplace_back(name, texts.back());
    }
    // All texts are checked and compressed before a lock is taken, so a bad list changes nothing
    // on disk and other writers wait less.
    return exclusively(lockWait, [&] {
        const FolderLock writing = lockFolder(folder, FolderLock::Mode::Exclusive, lockWait);
        // lockFolder has already recorded the reason.
        if (!writing.held()) return false;
        std::string reason;
        // Whatever an earlier save left unfinished is settled first, and the new files are written
        // only if that worked.
        return (FolderCommit::recover(*files, fullPath(folder), reason) &&
                FolderCommit::write(*files, fullPath(folder), contents, reason)) ||
               fail(reason);
    });
}

bool FileManager::recoverFolder(const std::string& path, std::chrono::milliseconds wait) const {
    if (!isValidPath(path)) return fail("Invalid folder name " + path);
    // Looked at before locking, so a folder with nothing to recover needs no lock, even while
    // another process holds the data directory.
    if (!FolderCommit::unfinished(fullPath(path))) return true;
    return exclusively(wait, [&] {
        const FolderLock writing = lockFolder(path, FolderLock::Mode::Exclusive, wait);
        if (!writing.held()) return false;
        std::string reason;
        // The test for a read-only folder uses errno as recover left it, so no other call may come
        // between them.
        if (FolderCommit::recover(*files, fullPath(path), reason)) return true;
        // A folder that cannot be changed (a read-only copy or file system) is left for a run that can
        // write. A save cut short before its commit left the old files whole: they are read as they
        // stand, the temporaries ignored. A committed one may be half in place, and is refused.
        const bool readOnly = errno == EROFS || errno == EACCES || errno == EPERM;
        return (readOnly && !FolderCommit::committed(fullPath(path))) || fail(reason);
    });
}

// Takes only a shared lock on the folder and not the data directory lock, so readers do not shut
// each other out, but a save of the same folder does.
FolderLock FileManager::lockForReading(const std::string& path) const {
    if (!isValidPath(path)) return {};
    return lockFolder(path, FolderLock::Mode::Shared, lockWait);
}

// Returns the lock even when it could not be taken, with the message already recorded; the caller
// must test held() before changing anything.
FolderLock FileManager::lockFolder(const std::string& path, FolderLock::Mode mode, std::chrono::milliseconds wait) const {
    FolderLock folder(fullPath(path), mode, wait);
    if (folder.state() == FolderLock::State::Busy) fail(std::string(IN_USE_MESSAGE) + root);
    if (folder.state() == FolderLock::State::Unavailable)
        fail("Cannot lock " + fullPath(path) + ": " + std::strerror(folder.error()));
    return folder;
}

bool FileManager::exclusively(std::chrono::milliseconds wait, const std::function<bool()>& change) const {
    // The data directory lock nests within this object, so a second thread would just get another
    // hold. This mutex is what makes threads take turns, and `wait` does not limit the time spent
    // on it.
    std::lock_guard guard(folderMutex);
    const DataDirectoryLock::Scope hold(lock, wait);
    // Read straight after the attempt, since building the message could change errno.
    const int reason = errno;
    switch (hold.result()) {
        // The hold is given back after the change has returned and before the mutex is unlocked,
        // as locals are destroyed in reverse order.
        case DataDirectoryLock::State::Held: return change();
        case DataDirectoryLock::State::Busy: return fail(std::string(IN_USE_MESSAGE) + root);
        case DataDirectoryLock::State::Unavailable: break;
    }
    // Without the lock another process could be writing too: nothing is changed.
    return fail("Cannot lock " + root + ": " + std::strerror(reason));
}

std::string FileManager::lastError() const {
    std::lock_guard guard(errorMutex);
    return error;
}

// Returns false so that callers can end with `return fail(...)`. A later success does not clear
// the message, so lastError means something only right after a failure.
bool FileManager::fail(std::string reason) const {
    std::lock_guard guard(errorMutex);
    error = std::move(reason);
    return false;
}

bool FileManager::claimDataDirectory(std::chrono::milliseconds wait) {
    // A hold taken here is not given back by this call, so later changes nest inside it: the count
    // goes from 1 to 2 and back to 1. A directory that cannot be locked also returns true;
    // exclusively will then refuse the changes.
    return lock.acquire(wait) != DataDirectoryLock::State::Busy;
}

std::vector<std::string> FileManager::loadTextAsset(std::string_view bytes, bool compression) {
    if (!compression) return filterLines(bytes);
    std::string text;
    // Damaged data gives an empty list, just like an asset without usable lines.
    if (!gzipDecompress(bytes, text)) return {};
    return filterLines(text);
}

std::vector<std::string> FileManager::filterLines(std::string_view text) {
    const std::vector<std::string_view> views = filterLineViews(text);
    // Copies the lines, so the result outlives the text; loadTextAsset needs this for its local
    // buffer.
    return {views.begin(), views.end()};
}

// The views point into `text`, which must outlive them.
std::vector<std::string_view> FileManager::filterLineViews(std::string_view text) {
    std::vector<std::string_view> lines;
    forEachLine(text, [&](std::string_view line) {
        line = Parser::trim(line);
        // Tested after trimming, so an indented "#" line is dropped too. A line of bare commas
        // such as ",,," is skipped as an empty row, but ", ," stays because of its space.
        if (line.empty() || line.front() == '#' || line.find_first_not_of(',') == std::string_view::npos) return;
        lines.push_back(line);
    });
    return lines;
}

}  // namespace backlot
