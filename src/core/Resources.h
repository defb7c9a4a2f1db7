#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backlot {

// The game's default data and art, compiled into the binary from the data/ folder. Paths are
// relative to that folder and use '/' ("names/male.txt").
class Resources {
public:
    struct Entry {
        std::string_view path;
        std::string_view bytes;
    };

    static const std::vector<Entry>& entries();
    static std::optional<std::string_view> find(std::string_view path);
    // Paths that start with `prefix`, in sorted order.
    static std::vector<std::string> list(std::string_view prefix);
};

}  // namespace backlot
