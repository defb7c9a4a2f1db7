/*
 * Tests a game's registries without changing them, and reduces a set of flags to one error text.
 * The checks are independent of each other: an empty registry passes the name checks, since all_of
 * is true for no entries, so emptiness has to be asked about separately through the has... checks.
 */
#include "persistence/LoadCheck.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/TextCheck.h"

namespace backlot {

bool LoadCheck::hasStudios(const GameManager& gm) { return !gm.studioManager.studios.empty(); }

bool LoadCheck::hasMovies(const GameManager& gm) { return !gm.movieManager.allMovies.empty(); }

bool LoadCheck::hasPeople(const GameManager& gm) {
    const PersonManager& people = gm.personManager;
    // One empty registry is enough to fail: actors and directors without writers give false.
    return !people.actors.empty() && !people.directors.empty() && !people.writers.empty();
}

bool LoadCheck::hasFranchises(const GameManager& gm) { return !gm.franchiseManager.franchises.empty(); }

bool LoadCheck::studioNamesAreText(const GameManager& gm) {
    const auto& studios = gm.studioManager.studios;
    return std::all_of(studios.begin(), studios.end(),
                       [](const auto& entry) { return TextCheck::isText(entry.second->logo.name); });
}

bool LoadCheck::movieNamesAreText(const GameManager& gm) {
    const auto& movies = gm.movieManager.allMovies;
    return std::all_of(movies.begin(), movies.end(), [](const auto& entry) { return TextCheck::isText(entry.second->name); });
}

bool LoadCheck::personNamesAreText(const GameManager& gm) {
    const PersonManager& people = gm.personManager;
    // Pointers let one loop cover the three maps without copying them; the first bad name ends it.
    for (const PersonManager::PersonMap* map : {&people.actors, &people.directors, &people.writers}) {
        if (!std::all_of(map->begin(), map->end(), [](const auto& entry) {
                return TextCheck::isText(entry.second->firstName) && TextCheck::isText(entry.second->lastName);
            }))
            return false;
    }
    return true;
}

// The order of the tests is the priority: with both movies and awards set, MOVIES_ERROR is
// returned and the awards go unmentioned. Nothing is returned when no flag is set.
std::optional<std::string_view> LoadCheck::Unresolved::reason() const {
    if (movies) return SaveManager::MOVIES_ERROR;
    if (people) return SaveManager::PEOPLE_ERROR;
    if (awards) return SaveManager::AWARDS_ERROR;
    if (franchises) return SaveManager::FRANCHISES_ERROR;
    return std::nullopt;
}

}  // namespace backlot
