#pragma once

// A whole seeded game for the benchmarks: full talent pools, the fifteen rivals, the two pools and the
// player, then `years` years of simulated play.

#include <cstdint>
#include <string>
#include <utility>

#include "SeededWorld.h"
#include "actions/MainSimulation.h"
#include "core/GameManager.h"
#include "core/Preferences.h"
#include "core/Rand.h"
#include "rules/ContestBankruptcy.h"

namespace backlot {

// The seed every benchmark world starts from.
constexpr std::uint64_t BENCH_SEED = 48;

// The benchmarks' studios on an initialised game root (Rand seeded with BENCH_SEED before it was
// initialised), then `years` years of simulated play.
inline void playBenchYears(GameManager& gm, int years) {
    populateWorld(gm, {{"Brg4gI", 3000}, {"uaU7gB", 2000}, {"QJbnzX", 1500}, {"waFrwn", 1200}, {"uspMz8", 800},
                       {"zVmTTO", 600},  {"bzIXNB", 600},  {"IEKfku", 550},  {"w0GSIz", 500},  {"TlmAcy", 350},
                       {"TvqecO", 300},  {"J3vw2u", 275},  {"vwXSiZ", 250},  {"GlvnLd", 200},  {"sC5CWd", 275},
                       {"SPEC", 200},    {"FEST", 200},    {"PLAYER", 100}});
    for (int week = 0; week < years * 48; ++week) {
        MainSimulation::simulateWeek(gm);
        ContestBankruptcy::retirePlayer(gm);
    }
}

struct BenchWorld {
    explicit BenchWorld(int years, std::string dataPath = FileManager::defaultDataPath(),
                        Founding::Rules rules = Founding::Rules::Classic)
        : gm(prefs, std::move(dataPath)) {
        Rand::seed(BENCH_SEED);
        gm.initialize();
        gm.founding = Founding{.rules = rules, .worldSeed = BENCH_SEED};
        // Under Contest the rival rules run the player's studio, as in the balance report, and the world
        // plays on if it goes bankrupt.
        gm.gameInfo.autoplay = rules == Founding::Rules::Contest;
        playBenchYears(gm, years);
    }

    MemoryPreferences prefs;
    GameManager gm;
};

}  // namespace backlot
