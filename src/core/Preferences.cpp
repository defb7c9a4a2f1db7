/*
 * Keeps string settings in a map and, for the file-backed store, mirrors them to one text file.
 * The constructor reads that file once through readFile and splits it into the map; from then on
 * lookups are answered from memory. Each accepted change goes into the map first and then rewrites
 * the whole file from it, so the file's lines come out sorted by key.
 */
#include "core/Preferences.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace backlot {

std::optional<std::string> MemoryPreferences::getString(const std::string& key) const {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

void MemoryPreferences::setString(const std::string& key, const std::string& value) { values[key] = value; }

bool Preferences::readFile(const std::string& path, std::string& text) {
    text.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    // The checks look at the opened descriptor, not the path, so they hold for the very file that
    // is read.
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
              static_cast<std::size_t>(info.st_size) <= MAX_FILE_BYTES;
    // One byte more than the cap, so that a file that grew since fstat is refused as well.
    text.resize(ok ? MAX_FILE_BYTES + 1 : 0);
    std::size_t filled = 0;
    while (ok && filled < text.size()) {
        const ssize_t n = ::read(fd, text.data() + filled, text.size() - filled);
        if (n == 0) break;
        // A signal can interrupt a read before any byte arrives; that is retried, not counted as a
        // failure.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        else filled += static_cast<std::size_t>(n);
    }
    ::close(fd);
    ok = ok && filled <= MAX_FILE_BYTES;
    text.resize(ok ? filled : 0);
    return ok;
}

bool Preferences::usableFile(const std::string& path) {
    struct stat info {};
    // Only a missing file passes here; a path that cannot be examined for another reason, such as
    // a forbidden directory, is not usable.
    if (::stat(path.c_str(), &info) != 0) return errno == ENOENT;
    std::string text;
    return readFile(path, text);
}

FilePreferences::FilePreferences(std::string filePath) : path(std::move(filePath)) {
    std::string text;
    if (!readFile(path, text)) return;
    std::string_view rest = text;
    while (!rest.empty()) {
        // Without a final newline find gives npos, which min cuts to the length, so the last line
        // is still read.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // Only the first '=' splits, so "a=b=c" gives key "a" and value "b=c". Lines without a key
        // are skipped, and a repeated key keeps its last value.
        const auto eq = line.find('=');
        if (eq == std::string_view::npos || eq == 0) continue;
        values[std::string(line.substr(0, eq))] = std::string(line.substr(eq + 1));
    }
}

void FilePreferences::setString(const std::string& key, const std::string& value) {
    // Keys and values are single lines; a newline or '=' in a key would corrupt the file.
    if (key.empty() || key.find_first_of("=\n\r") != std::string::npos ||
        value.find_first_of("\n\r") != std::string::npos)
        return;
    MemoryPreferences::setString(key, value);
    writeOk = write();
}

bool FilePreferences::write() const {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        for (const auto& [k, v] : values) out << k << '=' << v << '\n';
        // Buffered text may fail to reach the disk only now, so the stream is tested after the
        // flush and before the old file is replaced.
        out.flush();
        if (!out) return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

}  // namespace backlot
