#include "persistence/LoadCheck.h"

#include <algorithm>

#include "core/GameManager.h"
#include "studios/Studio.h"

namespace backlot {

bool LoadCheck::studios(const GameManager& gm, Need need) {
    return need == Need::Nothing || !gm.studioManager.studios.empty();
}

bool LoadCheck::movies(const GameManager& gm, Need need) {
    const auto& movies = gm.movieManager.allMovies;
    if (need == Need::Records && movies.empty()) return false;
    const auto& studios = gm.studioManager.studios;
    return std::all_of(movies.begin(), movies.end(),
                       [&](const auto& entry) { return studios.contains(entry.second->studioID); });
}

bool LoadCheck::people(const GameManager& gm, Need need) {
    const PersonManager& people = gm.personManager;
    if (need == Need::Records && (people.actors.empty() || people.directors.empty() || people.writers.empty()))
        return false;
    const auto hired = [](const std::optional<Contract>& contract, const PersonManager::PersonMap& pool) {
        return !contract || pool.contains(contract->personID);
    };
    const auto& movies = gm.movieManager.allMovies;
    return std::all_of(movies.begin(), movies.end(), [&](const auto& entry) {
        const Movie& movie = *entry.second;
        return hired(movie.writer, people.writers) && hired(movie.director, people.directors) &&
               std::all_of(movie.cast.begin(), movie.cast.end(),
                           [&](const Cast& cast) { return hired(cast.contract, people.actors); });
    });
}

bool LoadCheck::awards(const GameManager& gm) {
    const auto& awards = gm.awardManager.awardWinners;
    return std::all_of(awards.begin(), awards.end(), [&](const auto& entry) {
        const AwardInfo& award = *entry.second;
        return gm.movieManager.allMovies.contains(award.movieID) &&
               (award.personID.empty() || gm.personManager.people.contains(award.personID));
    });
}

bool LoadCheck::franchises(const GameManager& gm, Need need) {
    const auto& franchises = gm.franchiseManager.franchises;
    if (need == Need::Records && franchises.empty()) return false;
    const auto& studios = gm.studioManager.studios;
    const auto& movies = gm.movieManager.allMovies;
    return std::all_of(franchises.begin(), franchises.end(),
                       [&](const auto& entry) { return studios.contains(entry.second->studioID); }) &&
           std::all_of(movies.begin(), movies.end(), [&](const auto& entry) {
               const std::string& franchise = entry.second->franchiseID;
               return franchise.empty() || franchises.contains(franchise);
           });
}

}  // namespace backlot
