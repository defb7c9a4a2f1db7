#include "movies/MovieGenre.h"

#include <algorithm>

#include "movies/EnumLabels.h"

namespace backlot {

std::string MovieGenre::getGenreName(std::int32_t value) { return EnumLabels::name(genres, value); }

MovieGenre::Genre MovieGenre::getGenre(std::string_view name) { return EnumLabels::value<Genre>(genres, name); }

double MovieGenre::getSeasonalBonus(Genre genre, MovieType::Type type, int weekOfYear) {
    auto factorOf = [weekOfYear](std::int32_t g) {
        if (!isValid(g)) return 1.0;
        const ReleaseSeason& season = SEASONS[static_cast<std::size_t>(g)];
        return weekOfYear >= season.firstWeek && weekOfYear <= season.lastWeek ? season.factor : 1.0;
    };
    double bonus = factorOf(static_cast<std::int32_t>(genre));
    if (MovieType::isValid(static_cast<std::int32_t>(type)))
        bonus = std::max(bonus, factorOf(static_cast<std::int32_t>(TYPE_SEASON[static_cast<std::size_t>(type)])));
    return bonus;
}

}  // namespace backlot
