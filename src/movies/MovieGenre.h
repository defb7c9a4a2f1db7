#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Calendar.h"
#include "movies/MovieType.h"

namespace backlot {

// The sixteen genres, their labels, default audience popularity and seasonal release windows.
class MovieGenre {
public:
    enum class Genre : std::int32_t {
        Action, Adventure, Comedy, Crime, Drama, Fantasy, Historical, Horror,
        Musical, Mystery, Noir, Romance, Scifi, Sports, Thriller, Western
    };
    static constexpr int COUNT = 16;

    static constexpr auto genres = std::to_array<std::string_view>({
        "Action", "Adventure", "Comedy", "Crime", "Drama", "Fantasy", "Historical", "Horror",
        "Musical", "Mystery", "Noir", "Romance", "Scifi", "Sports", "Thriller", "Western"});

    // Popularity of each genre in a new game, 0 to 100.
    static constexpr auto DEFAULT_POPULARITY = std::to_array<double>({90, 95, 75, 60, 80, 85, 50, 60,
                                                                     45, 65, 50, 70, 80, 65, 75, 60});

    // The season each genre sells better in; none for most.
    static constexpr std::array<const CalendarDate*, 16> SEASONS{
        &Calendar::SUMMER,     // Action
        nullptr,               // Adventure
        &Calendar::WINTER,     // Comedy
        nullptr,               // Crime
        &Calendar::FALL,       // Drama
        nullptr,               // Fantasy
        nullptr,               // Historical
        &Calendar::HALLOWEEN,  // Horror
        nullptr,               // Musical
        nullptr,               // Mystery
        nullptr,               // Noir
        &Calendar::SPRING,     // Romance
        nullptr,               // Scifi
        nullptr,               // Sports
        nullptr,               // Thriller
        nullptr,               // Western
    };
    // The genre whose season a movie type shares (a drama-type movie sells like a drama in the fall).
    static constexpr auto TYPE_SEASON =
        std::to_array<Genre>({Genre::Drama, Genre::Action, Genre::Comedy, Genre::Romance});

    static constexpr bool isValid(std::int32_t value) { return value >= 0 && value < COUNT; }
    // Empty for a value outside the enumeration.
    static std::string getGenreName(std::int32_t genre);
    static std::string getGenreName(Genre genre) { return getGenreName(static_cast<std::int32_t>(genre)); }
    // Exact label match; an unknown label gives Action.
    static Genre getGenre(std::string_view name);

    // The larger of the genre's and the type's seasonal factor in that week of the year (1 to 48), or 1.
    // Bonuses never multiply: a romance of romance type gets the spring bonus once.
    static double getSeasonalBonus(Genre genre, MovieType::Type type, int weekOfYear);
    // The season that gives that bonus (the genre's on a tie); none when neither season is on.
    static const CalendarDate* getSeason(Genre genre, MovieType::Type type, int weekOfYear);
};

static_assert(static_cast<int>(MovieGenre::Genre::Western) + 1 == MovieGenre::COUNT);
static_assert(MovieGenre::genres.size() == MovieGenre::COUNT);
static_assert(MovieGenre::DEFAULT_POPULARITY.size() == MovieGenre::COUNT);
static_assert(MovieGenre::SEASONS.size() == MovieGenre::COUNT);
static_assert(MovieGenre::TYPE_SEASON.size() == MovieType::COUNT);

}  // namespace backlot
