/*
 * Tests registries for emptiness without changing the game, and turns the flags of unresolved
 * identifiers into at most one failure reason.
 */
#include "persistence/LoadCheck.h"

#include "core/GameManager.h"

namespace backlot {

bool LoadCheck::hasStudios(const GameManager& gm) { return !gm.studioManager.studios.empty(); }

bool LoadCheck::hasMovies(const GameManager& gm) { return !gm.movieManager.allMovies.empty(); }

bool LoadCheck::hasPeople(const GameManager& gm) {
    const PersonManager& people = gm.personManager;
    // One empty profession fails the check, however full the other two are.
    return !people.actors.empty() && !people.directors.empty() && !people.writers.empty();
}

bool LoadCheck::hasFranchises(const GameManager& gm) { return !gm.franchiseManager.franchises.empty(); }

std::optional<std::string_view> LoadCheck::Unresolved::reason() const {
    // The order of these tests is the priority: with movies and franchises both set, only
    // MOVIES_ERROR is returned.
    if (movies) return SaveManager::MOVIES_ERROR;
    if (people) return SaveManager::PEOPLE_ERROR;
    if (awards) return SaveManager::AWARDS_ERROR;
    if (franchises) return SaveManager::FRANCHISES_ERROR;
    return std::nullopt;
}

}  // namespace backlot
