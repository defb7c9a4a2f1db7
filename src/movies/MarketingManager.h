#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/FlatSet.h"
#include "movies/MarketingInfo.h"

namespace backlot {

class Movie;

// The fixed menu of fifteen marketing campaigns, their costs and audience reach.
class MarketingManager {
public:
    static constexpr int CAMPAIGN_COUNT = 15;
    // Audience every movie reaches without marketing, per age group (millions of people).
    static constexpr auto BASE_REACH = std::to_array<double>({0.25, 0.1, 0.025});

    // The menu is fixed game data, so it exists from construction; start-up builds it again.
    MarketingManager() { initialize(); }
    // Builds the menu.
    void initialize();

    // Cost of the campaign with that index; 0 for an index outside the menu.
    double getCost(std::int32_t marketingType) const;
    // Cost of a campaign record; 0 for none.
    static double getCost(const MarketingInfo* info);
    // Reach of a movie's campaigns for an age group: 0 young, 1 middle, 2 old, anything else the total.
    double getReach(const Movie& movie, int age) const;
    double getReach(const FlatSet<std::int32_t>& campaigns, int age) const;
    // The most expensive campaign not yet bought for the movie that costs at most `budget`; -1 if none.
    std::int32_t getCampaign(const Movie& movie, double budget) const;

    // The menu, in index order.
    std::vector<MarketingInfo> options;

private:
    // Menu indices, most expensive first (equal costs in index order).
    std::vector<std::int32_t> byCost;
};

static_assert(MarketingManager::BASE_REACH.size() == MarketingInfo::GROUP_COUNT);

}  // namespace backlot
