/*
 * Prices a campaign and tells its audience from two tables, where the reach level of an age group
 * gives the row and the group itself the column. With the middle group at Large, its price is row
 * 3, column 1, which is 11.
 */
#include "movies/MarketingInfo.h"

#include "movies/EnumLabels.h"

namespace backlot {

std::string MarketingInfo::getReachName(std::int32_t reach) { return EnumLabels::name(reachNames, reach); }

std::optional<std::size_t> MarketingInfo::level(int group) const {
    switch (group) {
        case 0: return static_cast<std::size_t>(young);
        case 1: return static_cast<std::size_t>(middle);
        case 2: return static_cast<std::size_t>(old);
        default: return std::nullopt;
    }
}

double MarketingInfo::getCost() const { return getPrice(0) + getPrice(1) + getPrice(2); }

double MarketingInfo::getPrice(int group) const {
    const auto at = level(group);
    return at ? PRICES[*at][static_cast<std::size_t>(group)] : 0.0;
}

double MarketingInfo::getReach(int group) const {
    const auto at = level(group);
    return at ? REACHES[*at][static_cast<std::size_t>(group)] : 0.0;
}

}  // namespace backlot
