/*
 * Looks up embedded files by path. find uses binary search, so entries() must be sorted by path;
 * list scans them in order.
 */
#include "core/Resources.h"

#include <algorithm>

namespace backlot {

std::optional<std::string_view> Resources::find(std::string_view path) {
    const auto& all = entries();
    auto it = std::lower_bound(all.begin(), all.end(), path,
                               [](const Entry& e, std::string_view p) { return e.path < p; });
    // lower_bound may stop at a later path, hence the comparison.
    if (it == all.end() || it->path != path) return std::nullopt;
    return it->bytes;
}

std::vector<std::string> Resources::list(std::string_view prefix) {
    std::vector<std::string> out;
    for (const auto& e : entries())
        if (e.path.starts_with(prefix)) out.emplace_back(e.path);
    return out;
}

}  // namespace backlot
