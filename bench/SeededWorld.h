#pragma once

#include <initializer_list>
#include <utility>

#include "core/Founding.h"
#include "core/GameManager.h"

namespace backlot {

// The opening of a game left to the computer: full talent pools, the studios `studios` as (id, cash),
// "PLAYER" among them as the player's, on the first week. The caller seeds `Rand` first. Shared by the
// benchmarks' world and the tests that play a seeded run.
inline void populateWorld(GameManager& gameManager, std::initializer_list<std::pair<const char*, double>> studios) {
    gameManager.personManager.createActorPool();
    gameManager.personManager.createDirectorPool();
    gameManager.personManager.createWriterPool();
    for (const auto& [id, cash] : studios) {
        Studio studio;
        studio.setID(id);
        studio.setCash(cash);
        gameManager.studioManager.addStudio(studio);
    }
    gameManager.gameInfo.setStudio(gameManager.studioManager.getStudio("PLAYER"));
    gameManager.gameInfo.setWeek(Founding::START_WEEK);
}

}  // namespace backlot
