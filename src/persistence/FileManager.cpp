#include "persistence/FileManager.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "core/ParallelTasks.h"
#include "persistence/Parser.h"

namespace backlot {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MAX_NAME_BYTES = 255;
constexpr std::size_t CHUNK = 1 << 16;

// Calls `fn` with every line of `text` without its LF or CR LF end; a final line end starts no
// further line, and a leading UTF-8 byte-order mark is skipped.
template <typename Fn>
void forEachLine(std::string_view text, Fn&& fn) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty()) {
        const void* found = std::memchr(text.data(), '\n', text.size());
        const std::size_t end = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data())
                                      : text.size();
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        fn(line);
        text.remove_prefix(found ? end + 1 : end);
    }
}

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

bool gzipCompress(std::string_view input, std::string& output) {
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    output.clear();
    int rc = Z_OK;
    std::size_t consumed = 0;
    do {
        const std::size_t take = std::min<std::size_t>(input.size() - consumed, 1u << 30);
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data() + consumed));
        zs.avail_in = static_cast<uInt>(take);
        consumed += take;
        const int flush = consumed == input.size() ? Z_FINISH : Z_NO_FLUSH;
        do {
            const std::size_t old = output.size();
            output.resize(old + CHUNK);
            zs.next_out = reinterpret_cast<Bytef*>(output.data() + old);
            zs.avail_out = static_cast<uInt>(CHUNK);
            rc = deflate(&zs, flush);
            output.resize(old + CHUNK - zs.avail_out);
        } while (zs.avail_out == 0 && rc == Z_OK);
    } while (consumed < input.size() && rc == Z_OK);
    deflateEnd(&zs);
    return rc == Z_STREAM_END;
}

// Accepts one or more concatenated gzip members; false on damaged, truncated or oversized input.
bool gzipDecompress(std::string_view input, std::string& output) {
    output.clear();
    if (input.empty()) return false;
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;
    bool ok = false;
    std::size_t consumed = 0;
    for (;;) {
        if (zs.avail_in == 0 && consumed < input.size()) {
            const std::size_t take = std::min<std::size_t>(input.size() - consumed, 1u << 30);
            zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data() + consumed));
            zs.avail_in = static_cast<uInt>(take);
            consumed += take;
        }
        const std::size_t old = output.size();
        if (old > FileManager::MAX_DECOMPRESSED_BYTES) break;
        output.resize(old + CHUNK);
        zs.next_out = reinterpret_cast<Bytef*>(output.data() + old);
        zs.avail_out = static_cast<uInt>(CHUNK);
        const int rc = inflate(&zs, Z_NO_FLUSH);
        output.resize(old + CHUNK - zs.avail_out);
        if (rc == Z_STREAM_END) {
            if (zs.avail_in == 0 && consumed == input.size()) {
                ok = output.size() <= FileManager::MAX_DECOMPRESSED_BYTES;
                break;
            }
            if (inflateReset(&zs) != Z_OK) break;
        } else if (rc != Z_OK) {
            break;  // damaged data, or input ended inside a member (Z_BUF_ERROR)
        }
    }
    inflateEnd(&zs);
    if (!ok) output.clear();
    return ok;
}

bool readWholeFile(const std::string& path, std::string& data) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // Read straight into a buffer of the file's size, growing it only if the file grew meanwhile.
    struct stat info {};
    std::size_t size = ::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    data.resize(size + 1);
    std::size_t filled = 0;
    bool ok = true;
    for (;;) {
        if (filled == data.size()) data.resize(data.size() + CHUNK);
        const ssize_t n = ::read(fd, data.data() + filled, data.size() - filled);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        filled += static_cast<std::size_t>(n);
    }
    ::close(fd);
    data.resize(ok ? filled : 0);
    return ok;
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes and flushes `data` to a new file at `path`, replacing an old temporary file.
bool writeDurably(const std::string& path, std::string_view data) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// Makes a rename in the folder survive a power loss.
void syncDirectory(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileManager::FileManager(std::string dataPath) : root(std::move(dataPath)) {
    while (root.size() > 1 && root.back() == '/') root.pop_back();
}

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
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':';
    });
}

bool FileManager::isValidPath(std::string_view path) {
    for (;;) {
        const std::size_t slash = path.find('/');
        if (!isValidName(path.substr(0, slash))) return false;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

std::string FileManager::fullPath(std::string_view relative) const {
    std::string path = root;
    path += '/';
    path += relative;
    return path;
}

bool FileManager::exists(const std::string& filename) const {
    std::error_code ec;
    return isValidPath(filename) && fs::is_regular_file(fullPath(filename), ec);
}

bool FileManager::directoryExists(const std::string& path) const {
    std::error_code ec;
    return isValidPath(path) && fs::is_directory(fullPath(path), ec);
}

bool FileManager::createDirectory(const std::string& path) const {
    if (!isValidPath(path)) return false;
    std::error_code ec;
    fs::create_directories(fullPath(path), ec);
    return fs::is_directory(fullPath(path), ec);
}

bool FileManager::deleteDirectory(const std::string& path) const {
    if (!directoryExists(path)) return false;
    std::error_code ec;
    fs::remove_all(fullPath(path), ec);
    return !ec;
}

std::vector<std::string> FileManager::getDirectories(std::string_view prefix) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_directory(typeError)) continue;
        const std::string folder = it->path().filename().string();
        if (!folder.starts_with(prefix)) continue;
        std::string name = folder.substr(prefix.size());
        if (isValidName(name)) names.push_back(std::move(name));
    }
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
        if (!it->is_regular_file(typeError)) continue;
        const std::string relative = it->path().lexically_relative(folder).generic_string();
        if (relative.ends_with(TEMP_SUFFIX)) continue;
        files.push_back(path + "/" + relative);
    }
    std::sort(files.begin(), files.end());
    return files;
}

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
    if (!readText(filename, compression, text)) return lines;
    forEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

bool FileManager::readText(const std::string& filename, bool compression, std::string& text) const {
    text.clear();
    if (!exists(filename) || !readWholeFile(fullPath(filename), text)) return false;
    if (compression) {
        std::string packed;
        packed.swap(text);
        if (!gzipDecompress(packed, text)) return false;
    }
    return true;
}

std::vector<std::string_view> FileManager::splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    forEachLine(text, [&](std::string_view line) { lines.push_back(line); });
    return lines;
}

bool FileManager::saveFile(const std::string& filename, const std::vector<std::string>& lines,
                           bool compression) const {
    return saveFiles({{filename, joinLines(lines)}}, compression);
}

bool FileManager::saveFiles(const std::vector<std::pair<std::string, std::string_view>>& files,
                            bool compression) const {
    // The temporary files are written side by side: each spends most of its time waiting for the disk.
    std::vector<std::string> names, temps(files.size());
    std::vector<char> written(files.size(), 0);
    const bool ran = ParallelTasks::run(files.size(), [&](std::size_t k) {
        written[k] = writeTemp(files[k].first, files[k].second, compression, temps[k]) ? 1 : 0;
    });
    if (!ran || std::find(written.begin(), written.end(), 0) != written.end()) {
        for (std::size_t k = 0; k < files.size(); ++k)
            if (written[k] != 0) ::unlink(temps[k].c_str());
        return false;
    }
    for (const auto& file : files) names.push_back(file.first);
    return commit(names, temps);
}

bool FileManager::writeTemp(const std::string& filename, std::string_view text, bool compression,
                            std::string& temp) const {
    if (!isValidPath(filename)) return false;
    std::string packed;
    if (compression) {
        if (!gzipCompress(text, packed)) return false;
        text = packed;
    }
    temp = fullPath(filename);
    temp += TEMP_SUFFIX;
    if (writeDurably(temp, text)) return true;
    ::unlink(temp.c_str());
    return false;
}

bool FileManager::commit(const std::vector<std::string>& names, const std::vector<std::string>& temps) const {
    std::set<std::string> folders;
    for (std::size_t k = 0; k < names.size(); ++k) {
        const std::string target = fullPath(names[k]);
        if (::rename(temps[k].c_str(), target.c_str()) != 0) {
            for (std::size_t r = k; r < temps.size(); ++r) ::unlink(temps[r].c_str());
            return false;
        }
        folders.insert(fs::path(target).parent_path().string());
    }
    for (const auto& folder : folders) syncDirectory(folder);
    return true;
}

std::vector<std::string> FileManager::loadTextAsset(std::string_view bytes, bool compression) {
    if (!compression) return filterLines(bytes);
    std::string text;
    if (!gzipDecompress(bytes, text)) return {};
    return filterLines(text);
}

std::vector<std::string> FileManager::filterLines(std::string_view text) {
    const std::vector<std::string_view> views = filterLineViews(text);
    return {views.begin(), views.end()};
}

std::vector<std::string_view> FileManager::filterLineViews(std::string_view text) {
    std::vector<std::string_view> lines;
    forEachLine(text, [&](std::string_view line) {
        line = Parser::trim(line);
        if (line.empty() || line.front() == '#' || line.find_first_not_of(',') == std::string_view::npos) return;
        lines.push_back(line);
    });
    return lines;
}

}  // namespace backlot
