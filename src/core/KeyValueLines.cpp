/*
 * Cuts a text into lines and passes each line's key and value to the caller's reader, stopping at
 * the first refusal.
 */
#include "core/KeyValueLines.h"

namespace backlot {

bool KeyValueLines::forEach(std::string_view text,
                            const std::function<bool(std::string_view key, std::string_view value)>& read) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        // Only the first '=' splits, so "a=b=c" gives key "a" and value "b=c".
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || !read(line.substr(0, eq), line.substr(eq + 1))) return false;
    }
    return true;
}

}  // namespace backlot
