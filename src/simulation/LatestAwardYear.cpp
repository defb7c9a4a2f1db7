/*
 * Scans all the award records for a show's highest year, with the empty optional standing for no
 * match so far.
 */
#include "simulation/LatestAwardYear.h"

#include "simulation/AwardManager.h"

namespace backlot {

std::optional<std::int32_t> latestAwardYear(const AwardManager& awards, std::int32_t show) {
    std::optional<std::int32_t> latest;
    for (const auto& [id, award] : awards.awardWinners)
        if (award->awardShowID == show && (!latest || award->year > *latest)) latest = award->year;
    return latest;
}

}  // namespace backlot
