/*
 * Stores string settings in a map and, for the file-backed kind, mirrors that map to disk. The
 * constructor loads the file once; after that each accepted setString updates the map and rewrites
 * the whole file.
 */
#include "core/Preferences.h"

#include <cstdio>
#include <fstream>

namespace backlot {

std::optional<std::string> MemoryPreferences::getString(const std::string& key) const {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

void MemoryPreferences::setString(const std::string& key, const std::string& value) { values[key] = value; }

FilePreferences::FilePreferences(std::string filePath) : path(std::move(filePath)) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Splitting at the first '=' lets values contain more of them: "a=b=c" gives key "a" and
        // value "b=c".
        const auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        values[line.substr(0, eq)] = line.substr(eq + 1);
    }
}

// A refused pair changes neither the map nor lastWriteOk.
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
        // Flushing brings buffered write errors out before the check, while the old file is still
        // untouched.
        out.flush();
        if (!out) return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

}  // namespace backlot
