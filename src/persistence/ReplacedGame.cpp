#include "persistence/ReplacedGame.h"

#include <utility>
#include <vector>

#include "core/GameManager.h"

namespace backlot {

namespace {

// What a game owns, taken out of its registries.
struct Records {
    std::vector<std::unique_ptr<Movie>> movies;
    std::vector<std::unique_ptr<Person>> people;
    std::vector<std::unique_ptr<Studio>> studios;
    std::vector<std::unique_ptr<AwardInfo>> awards;
    std::vector<std::unique_ptr<Franchise>> franchises;
};

// Moves the records out of a registry, whose entries now hold none; the registry itself, with the room
// it grew, is cleared by the caller and filled again by the load.
template <class T, class Map>
void takeFrom(Map& registry, std::vector<std::unique_ptr<T>>& out) {
    out.reserve(out.size() + registry.size());
    for (auto it = registry.begin(); it != registry.end(); ++it) out.push_back(std::move(it.value()));
}

}  // namespace

ReplacedGame::~ReplacedGame() { wait(); }

void ReplacedGame::wait() {
    if (releasing.valid()) releasing.get();
}

void ReplacedGame::release(GameManager& gm) {
    wait();
    auto records = std::make_shared<Records>();
    try {
        takeFrom(gm.movieManager.allMovies, records->movies);
        for (auto* map : {&gm.personManager.actors, &gm.personManager.directors, &gm.personManager.writers})
            takeFrom(*map, records->people);
        takeFrom(gm.studioManager.studios, records->studios);
        takeFrom(gm.awardManager.awardWinners, records->awards);
        takeFrom(gm.franchiseManager.franchises, records->franchises);
        releasing = std::async(std::launch::async, [records = std::move(records)]() mutable { records.reset(); });
    } catch (...) {
        // No memory or no thread to be had: what was taken goes with `records`, here, and the rest with
        // the registries when they are cleared.
    }
}

}  // namespace backlot
