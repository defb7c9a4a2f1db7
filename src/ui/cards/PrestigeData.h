#pragma once

#include <QVariantMap>
#include <cstdint>

namespace backlot {

// The player's prestige progress, for the views: "text" ("120 points · 55 to the next half star"),
// "fraction" (0 to 1, how far the points are through their level; 1 at the top level) and "shown".
struct PrestigeData {
    static QVariantMap of(std::int32_t points);
};

}  // namespace backlot
