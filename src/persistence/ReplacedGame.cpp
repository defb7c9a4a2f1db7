#include "persistence/ReplacedGame.h"

#include <utility>

#include "core/GameManager.h"

namespace backlot {

namespace {

// What a game owns, moved out of its registries.
struct Records {
    decltype(MovieManager::allMovies) movies;
    decltype(PersonManager::actors) actors, directors, writers;
    decltype(StudioManager::studios) studios;
    decltype(AwardManager::awardWinners) awards;
    decltype(FranchiseManager::franchises) franchises;
};

}  // namespace

ReplacedGame::~ReplacedGame() { wait(); }

void ReplacedGame::wait() {
    if (releasing.valid()) releasing.get();
}

void ReplacedGame::release(GameManager& gm) {
    wait();
    auto records = std::make_shared<Records>();
    records->movies.swap(gm.movieManager.allMovies);
    records->actors.swap(gm.personManager.actors);
    records->directors.swap(gm.personManager.directors);
    records->writers.swap(gm.personManager.writers);
    records->studios.swap(gm.studioManager.studios);
    records->awards.swap(gm.awardManager.awardWinners);
    records->franchises.swap(gm.franchiseManager.franchises);
    try {
        releasing = std::async(std::launch::async, [records = std::move(records)]() mutable { records.reset(); });
    } catch (...) {
        // No thread to be had: the records go with `records`, here.
    }
}

}  // namespace backlot
