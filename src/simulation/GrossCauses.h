#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace backlot {

// One weekly gross split into what an average film would have grossed that week (the baseline) and what
// made this one different (the causes), in thousandths of a million (the gross's own rounding unit), so
// that the baseline and the causes add up to the recorded gross exactly. A new cause goes at the end of
// the list, with its key and label.
struct GrossCauses {
    enum Cause : std::uint8_t {
        Floor,          // the budget floor: the minimum a film in theaters earns each week
        Marketing,      // the audience the campaigns reached
        Competition,    // how crowded the theaters were against a typical week
        Genre,          // the genre's popularity that week
        Season,         // the season or holiday bonus
        Decay,          // how fast the audience fell off against the usual fall-off
        Stars,          // the star power of the director and leads
        Reviews,        // the critics' score
        Franchise,      // the franchise's popularity
        RatingRuntime,  // the rating and runtime
        Luck,           // the week's random factor
        // Causes of the Contest rules only (always zero under Classic):
        WordOfMouth,    // the audience the film's reviews brought after its release
        TicketPrice,    // ticket prices, which follow the industry's costs
        StoryArc,       // how well the story arc suits the genre
        COUNT
    };
    // The causes a Classic gross can have: the ones before the Contest rules' own.
    static constexpr std::size_t CLASSIC_COUNT = WordOfMouth;
    // Keys of the causes in saved and printed data.
    static constexpr std::array<std::string_view, COUNT> KEYS = {
        "floor", "marketing", "competition", "genre", "season", "decay",
        "stars", "reviews", "franchise", "ratingRuntime", "luck",
        "wordOfMouth", "ticketPrice", "storyArc"};
    // What the screens call them.
    static constexpr std::array<std::string_view, COUNT> LABELS = {
        "Budget floor", "Marketing", "Competition", "Genre popularity", "Season and holidays", "Audience fall-off",
        "Stars", "Reviews", "Franchise", "Rating and runtime", "Luck",
        "Word of mouth", "Ticket prices", "Story arc"};

    // What the screens call the baseline.
    static constexpr std::string_view BASELINE_LABEL = "Average film";

    std::int32_t week = 0;
    std::int64_t baseline = 0;  // what an average film would have grossed that week
    std::array<std::int64_t, COUNT> amounts{};

    // The recorded gross: the baseline and every cause.
    std::int64_t total() const {
        std::int64_t sum = baseline;
        for (std::int64_t a : amounts) sum += a;
        return sum;
    }
    bool operator==(const GrossCauses&) const = default;
    // An amount in millions.
    static double money(std::int64_t thousandths) { return static_cast<double>(thousandths) / 1000.0; }
};

}  // namespace backlot
