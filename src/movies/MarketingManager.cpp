/*
 * Holds the menu of marketing campaigns and answers what one costs, how large an audience a set of
 * them reaches and which one a budget can buy. The menu must be filled by initialize before the
 * queries are of use. Campaigns are referred to by number, which serves directly as the position
 * in the menu, and a second list of those numbers, sorted by cost, drives the choice for a budget.
 */
#include "movies/MarketingManager.h"

#include <algorithm>

#include "movies/Movie.h"

namespace backlot {

void MarketingManager::initialize() {
    using R = MarketingInfo::Reach;
    // The last value of each row must equal its position, since look-ups index the list with it.
    options = {
        {"Newspaper", R::Small, R::Medium, R::Large, 0},
        {"Magazine", R::Medium, R::Large, R::Large, 1},
        {"Network TV", R::Small, R::Large, R::Large, 2},
        {"Cable TV", R::Small, R::Small, R::Small, 3},
        {"Streaming Platforms", R::Large, R::Small, R::Tiny, 4},
        {"Radio", R::Medium, R::Large, R::Large, 5},
        {"Billboards", R::Large, R::Large, R::Medium, 6},
        {"Promotions", R::Large, R::Small, R::Tiny, 7},
        {"Trailers (Tiny Theaters)", R::Tiny, R::Tiny, R::Tiny, 8},
        {"Trailers (Small Theaters)", R::Small, R::Small, R::Small, 9},
        {"Trailers (Medium Theaters)", R::Medium, R::Medium, R::Medium, 10},
        {"Trailers (Large Theaters)", R::Large, R::Large, R::Large, 11},
        {"Social Media", R::Large, R::Medium, R::Small, 12},
        {"Mobile", R::Large, R::Small, R::Tiny, 13},
        {"Desktop", R::Large, R::Medium, R::Medium, 14},
    };
    // Cleared first, so that a repeated call does not list campaigns twice.
    byCost.clear();
    for (const MarketingInfo& info : options) byCost.push_back(info.index);
    // Dearest first; equal prices keep menu order, so Magazine stays ahead of Radio, both costing
    // 6 + 11 + 4.5 = 21.5.
    std::stable_sort(byCost.begin(), byCost.end(),
                     [this](std::int32_t a, std::int32_t b) { return getCost(a) > getCost(b); });
}

double MarketingManager::getCost(std::int32_t marketingType) const {
    if (marketingType < 0 || static_cast<std::size_t>(marketingType) >= options.size()) return 0.0;
    return getCost(&options[static_cast<std::size_t>(marketingType)]);
}

double MarketingManager::getCost(const MarketingInfo* info) { return info ? info->getCost() : 0.0; }

double MarketingManager::getReach(const Movie& movie, int age) const { return getReach(movie.marketing, age); }

double MarketingManager::getReach(const FlatSet<std::int32_t>& campaigns, int age) const {
    std::array<double, MarketingInfo::GROUP_COUNT> totals = BASE_REACH;
    for (std::int32_t index : campaigns) {
        // Numbers outside the menu add nothing, so a stray one in the set does no harm to the
        // totals.
        if (index < 0 || static_cast<std::size_t>(index) >= options.size()) continue;
        const MarketingInfo& info = options[static_cast<std::size_t>(index)];
        for (int group = 0; group < MarketingInfo::GROUP_COUNT; ++group)
            totals[static_cast<std::size_t>(group)] += info.getReach(group);
    }
    // An age outside the three groups asks for the sum of all of them.
    if (age >= 0 && age < MarketingInfo::GROUP_COUNT) return totals[static_cast<std::size_t>(age)];
    return totals[0] + totals[1] + totals[2];
}

std::int32_t MarketingManager::getCampaign(const Movie& movie, double budget) const {
    // The first match is the dearest affordable one not yet bought: with a budget of 20 that is
    // Desktop at exactly 20, and once it is bought, Social Media at 19.
    for (std::int32_t index : byCost)
        if (!movie.checkBought(index) && getCost(index) <= budget) return index;
    // Nothing left to buy, or nothing cheap enough; -1 is no valid position, and getCost prices it
    // at 0.
    return -1;
}

}  // namespace backlot
