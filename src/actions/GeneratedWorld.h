#pragma once

namespace backlot {

class GameManager;

// A generated world: the default data a new game is built from, made from the world seed instead of
// the authored files. The rival studios get new names, logos and sizes, and the people, the year-0
// films, their awards and franchises come from playing year 0 by the game's own rules.
struct GeneratedWorld {
    // Replaces the copies of the default data handed over for the founding (see
    // DefaultManager::initializeDefaults). The year is played on a scratch game with the shared
    // generator seeded from the world seed, which is then seeded again with the world seed, so the
    // founding that follows draws as it would after `Rand::seed(worldSeed)`. False when it failed.
    static bool makeDefaults(GameManager& gm);
};

}  // namespace backlot
