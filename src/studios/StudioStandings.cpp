/*
 * Computes a box-office ranking from the live studios and movies. It sets up a zeroed row of years
 * for each studio outside the two pools, spreads every movie's weekly amounts over those years,
 * then splits off the player and sorts the rest. The market total is summed before the rival list
 * is cut, so shares are measured against all these studios and not just the listed ones.
 */
#include "studios/StudioStandings.h"

#include <algorithm>
#include <numeric>

#include <tsl/ordered_map.h>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "studios/StudioManager.h"

namespace backlot {

StudioStandings StudioStandings::of(const GameManager& gm) {
    StudioStandings standings;
    // The year of the last week played: at a year's first week the year just ended is still "this year".
    const std::int32_t current = std::max(Helper::getYear(gm.gameInfo.week - 1), std::int32_t{1});
    // The window holds ten years at most and never starts before year 1: current year 12 gives 3
    // to 12, current year 4 gives 1 to 4.
    const std::int32_t first = std::max(current - YEARS_SHOWN + 1, std::int32_t{1});
    for (std::int32_t year = first; year <= current; ++year) standings.years.push_back(year);
    const std::size_t yearCount = standings.years.size();

    // Every studio's grosses per shown year, in the registry's order.
    tsl::ordered_map<std::string, std::vector<double>> grosses;
    // Zeros are assigned up front so that a studio without any grosses still gets a row of the
    // right length.
    for (const auto& [id, studio] : gm.studioManager.studios)
        if (id != StudioManager::SPEC_ID && id != StudioManager::FEST_ID) grosses[id].assign(yearCount, 0);
    for (const auto& [id, movie] : gm.movieManager.allMovies) {
        if (movie->releaseWeek < 0 || movie->boxOffice.empty()) continue;
        auto owner = grosses.find(movie->studioID);
        // Movies of the two pools, or of a studio not in the registry, count for nobody and stay
        // out of the market total.
        if (owner == grosses.end()) continue;
        for (std::size_t w = 0; w < movie->boxOffice.size(); ++w) {
            // Entry w belongs to the week releaseWeek + w, so a run that crosses a new year is
            // split between both years.
            const std::int32_t year = Helper::getYear(movie->releaseWeek + static_cast<std::int32_t>(w));
            if (year < first || year > current) continue;
            owner.value()[static_cast<std::size_t>(year - first)] += movie->boxOffice[w].amount;
        }
    }

    // Without a current studio the id is empty, and a row is marked as the player's only if its id
    // equals this one.
    const std::string playerID = gm.gameInfo.studio == nullptr ? std::string() : gm.gameInfo.studio->studioID;
    std::vector<Row> rivals;
    for (const auto& [id, byYear] : grosses) {
        Row row{id, id == playerID, byYear, byYear.empty() ? 0 : byYear.back(), 0};
        standings.marketThisYear += row.thisYear;
        if (row.player)
            standings.rows.insert(standings.rows.begin(), std::move(row));
        else
            rivals.push_back(std::move(row));
    }
    const auto total = [](const Row& row) { return std::accumulate(row.byYear.begin(), row.byYear.end(), 0.0); };
    // The order follows the whole shown period, not this year alone. Equal totals keep their
    // registry order because the sort is stable.
    std::stable_sort(rivals.begin(), rivals.end(), [&](const Row& a, const Row& b) { return total(a) > total(b); });
    if (rivals.size() > RIVALS) rivals.resize(RIVALS);
    for (Row& row : rivals) standings.rows.push_back(std::move(row));
    // A studio with 60 of a market of 240 gets 0.25. A year with no grosses gives 0 instead of a
    // division by zero.
    for (Row& row : standings.rows)
        row.share = standings.marketThisYear > 0 ? row.thisYear / standings.marketThisYear : 0;
    return standings;
}

}  // namespace backlot
