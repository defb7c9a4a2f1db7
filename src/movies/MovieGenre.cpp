/*
 * Converts genres to and from their labels and finds the season that lifts a movie's sales in a
 * given week, weighing the genre's own season against the one its type shares.
 */
#include "movies/MovieGenre.h"

#include <algorithm>

#include "movies/EnumLabels.h"

namespace backlot {

std::string MovieGenre::getGenreName(std::int32_t value) { return EnumLabels::name(genres, value); }

MovieGenre::Genre MovieGenre::getGenre(std::string_view name) { return EnumLabels::value<Genre>(genres, name); }

double MovieGenre::getSeasonalBonus(Genre genre, MovieType::Type type, int weekOfYear) {
    const CalendarDate* season = getSeason(genre, type, weekOfYear);
    return season ? season->factor : 1.0;
}

const CalendarDate* MovieGenre::getSeason(Genre genre, MovieType::Type type, int weekOfYear) {
    auto seasonOf = [weekOfYear](std::int32_t g) -> const CalendarDate* {
        // Guards the table index; an invalid genre simply has no season.
        if (!isValid(g)) return nullptr;
        const CalendarDate* season = SEASONS[static_cast<std::size_t>(g)];
        return season != nullptr && season->contains(weekOfYear) ? season : nullptr;
    };
    const CalendarDate* best = seasonOf(static_cast<std::int32_t>(genre));
    if (MovieType::isValid(static_cast<std::int32_t>(type))) {
        const CalendarDate* own = seasonOf(static_cast<std::int32_t>(TYPE_SEASON[static_cast<std::size_t>(type)]));
        // Only a strictly larger factor replaces the genre's season, so a tie keeps it and the two
        // factors are never combined.
        if (own && (!best || own->factor > best->factor)) best = own;
    }
    return best;
}

}  // namespace backlot
