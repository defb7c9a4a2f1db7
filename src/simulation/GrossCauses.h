#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace backlot {

// One weekly gross split into what caused it, in thousandths of a million (the gross's own rounding
// unit), so that the causes add up to the recorded gross exactly.
struct GrossCauses {
    enum Cause : std::uint8_t {
        Floor,          // the budget floor every movie in theaters earns
        Marketing,      // the audience the campaigns reached
        Competition,    // the share of the week's audience won against the other movies in theaters
        Genre,          // the genre's popularity that week
        Season,         // the season or holiday bonus
        Decay,          // the weeks since release
        Stars,          // the star power of the director and leads
        Reviews,        // the critics' score
        Franchise,      // the franchise's popularity
        RatingRuntime,  // the rating and runtime
        Luck,           // the week's random factor
        // Causes of the Contest rules only (always zero under Classic):
        Audience,       // what an average film would have drawn that week
        WordOfMouth,    // the audience the film's reviews brought after its release
        TicketPrice,    // ticket prices, which follow the industry's costs
        StoryArc,       // how well the story arc suits the genre
        COUNT
    };
    // The causes a Classic gross can have: the ones before Audience.
    static constexpr std::size_t CLASSIC_COUNT = Audience;
    // Keys of the causes in saved and printed data.
    static constexpr std::array<std::string_view, COUNT> KEYS = {
        "floor", "marketing", "competition", "genre", "season", "decay",
        "stars", "reviews", "franchise", "ratingRuntime", "luck",
        "audience", "wordOfMouth", "ticketPrice", "storyArc"};
    // What the screens call them.
    static constexpr std::array<std::string_view, COUNT> LABELS = {
        "Budget floor", "Marketing", "Competition", "Genre popularity", "Season and holidays", "Weeks in theaters",
        "Stars", "Reviews", "Franchise", "Rating and runtime", "Luck",
        "An average film", "Word of mouth", "Ticket prices", "Story arc"};

    std::int32_t week = 0;
    std::array<std::int64_t, COUNT> amounts{};

    std::int64_t total() const {
        std::int64_t sum = 0;
        for (std::int64_t a : amounts) sum += a;
        return sum;
    }
    bool operator==(const GrossCauses&) const = default;
    // An amount in millions.
    static double money(std::int64_t thousandths) { return static_cast<double>(thousandths) / 1000.0; }
};

}  // namespace backlot
