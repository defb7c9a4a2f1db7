#include "movies/MarketingInfo.h"

#include "movies/EnumLabels.h"

namespace backlot {

std::string MarketingInfo::getReachName(std::int32_t reach) { return EnumLabels::name(reachNames, reach); }

double MarketingInfo::getCost() const {
    return PRICES[static_cast<std::size_t>(young)][0] + PRICES[static_cast<std::size_t>(middle)][1] +
           PRICES[static_cast<std::size_t>(old)][2];
}

double MarketingInfo::getReach(int group) const {
    switch (group) {
        case 0: return REACHES[static_cast<std::size_t>(young)][0];
        case 1: return REACHES[static_cast<std::size_t>(middle)][1];
        case 2: return REACHES[static_cast<std::size_t>(old)][2];
        default: return 0.0;
    }
}

}  // namespace backlot
