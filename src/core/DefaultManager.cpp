/*
 * Loads the five default-data texts once at construction and keeps them for the object's lifetime.
 * initializeDefaults() makes working copies of them and clearDefaults() drops the copies, so the
 * pair can be repeated for each new game.
 */
#include "core/DefaultManager.h"

#include "core/Resources.h"

namespace backlot {
namespace {
// A path that is not found gives an empty string, so construction goes on without that file.
std::string asset(std::string_view path) {
    auto bytes = Resources::find(path);
    return bytes ? std::string(*bytes) : std::string();
}
}  // namespace

DefaultManager::DefaultManager()
    : defaultMovies(asset("defaults/movies.txt")), defaultStudios(asset("defaults/studios.txt")),
      defaultPeople(asset("defaults/people.txt")), defaultAwards(asset("defaults/awards.txt")),
      defaultFranchises(asset("defaults/franchises.txt")) {}

void DefaultManager::initializeDefaults() {
    defaultMoviesB = defaultMovies;
    defaultStudiosB = defaultStudios;
    defaultPeopleB = defaultPeople;
    defaultAwardsB = defaultAwards;
    defaultFranchisesB = defaultFranchises;
}

void DefaultManager::clearDefaults() {
    // Swapping with empties releases the memory, not just the length.
    std::string().swap(defaultMoviesB);
    std::string().swap(defaultStudiosB);
    std::string().swap(defaultPeopleB);
    std::string().swap(defaultAwardsB);
    std::string().swap(defaultFranchisesB);
}

}  // namespace backlot
