#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace backlot {

// Content rating, with what it does to the weekly gross and to the final job reviews.
class MovieRating {
public:
    enum class Rating : std::int32_t { PG, PG13, R };
    static constexpr int COUNT = 3;

    static constexpr auto ratings = std::to_array<std::string_view>({"PG", "PG-13", "R"});

    // Weekly gross multiplier.
    static constexpr auto GROSS_FACTOR = std::to_array<double>({1.05, 1.1, 0.9});
    // Multiplier on the final review of every contract on the movie.
    static constexpr auto REVIEW_FACTOR = std::to_array<double>({1.05, 0.95, 1.0});

    static constexpr bool isValid(std::int32_t value) { return value >= 0 && value < COUNT; }
    // Empty for a value outside the enumeration.
    static std::string getRatingName(std::int32_t rating);
    static std::string getRatingName(Rating rating) { return getRatingName(static_cast<std::int32_t>(rating)); }
    // Exact label match; an unknown label gives PG.
    static Rating getRating(std::string_view name);
};

static_assert(static_cast<int>(MovieRating::Rating::R) + 1 == MovieRating::COUNT);
static_assert(MovieRating::ratings.size() == MovieRating::COUNT);
static_assert(MovieRating::GROSS_FACTOR.size() == MovieRating::COUNT);
static_assert(MovieRating::REVIEW_FACTOR.size() == MovieRating::COUNT);

}  // namespace backlot
