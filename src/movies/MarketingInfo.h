#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backlot {

// One marketing campaign of the menu: how far it reaches each age group.
class MarketingInfo {
public:
    enum class Reach : std::int32_t { Tiny, Small, Medium, Large };
    static constexpr int REACH_COUNT = 4;
    // Age groups: young, middle, old.
    static constexpr int GROUP_COUNT = 3;

    static constexpr auto reachNames = std::to_array<std::string_view>({"TINY", "SMALL", "MEDIUM", "LARGE"});
    // Price in millions of one reach level, per age group.
    static constexpr auto PRICES = std::to_array<std::array<double, GROUP_COUNT>>({
        {1.5, 1.25, 0.5},
        {3, 2.5, 1},
        {6, 5, 2},
        {13, 11, 4.5},
    });
    // Audience in millions of people that one reach level adds, per age group.
    static constexpr auto REACHES = std::to_array<std::array<double, GROUP_COUNT>>({
        {0.5625, 0.3125, 0.125},
        {1.6875, 0.9375, 0.375},
        {2.8125, 1.5625, 0.625},
        {5.0625, 2.8125, 1.125},
    });

    MarketingInfo(std::string type, Reach young, Reach middle, Reach old, std::int32_t index)
        : type(std::move(type)), young(young), middle(middle), old(old), index(index) {}

    // Empty for a value outside the enumeration.
    static std::string getReachName(std::int32_t reach);
    static std::string getReachName(Reach reach) { return getReachName(static_cast<std::int32_t>(reach)); }

    // Sum of the three groups' prices.
    double getCost() const;
    // The price of one age group's level (0 young, 1 middle, 2 old); 0 for another group.
    double getPrice(int group) const;
    // The audience added in one age group; 0 for another group.
    double getReach(int group) const;

    std::string type;
    Reach young;
    Reach middle;
    Reach old;
    std::int32_t index;

private:
    // The row of PRICES and REACHES for one age group's level; none for another group.
    std::optional<std::size_t> level(int group) const;
};

static_assert(static_cast<int>(MarketingInfo::Reach::Large) + 1 == MarketingInfo::REACH_COUNT);
static_assert(MarketingInfo::reachNames.size() == MarketingInfo::REACH_COUNT);
static_assert(MarketingInfo::PRICES.size() == MarketingInfo::REACH_COUNT);
static_assert(MarketingInfo::REACHES.size() == MarketingInfo::REACH_COUNT);

}  // namespace backlot
