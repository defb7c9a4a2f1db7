#pragma once

#include <cstdint>
#include <string>

#include <tsl/ordered_set.h>

#include "core/Founding.h"
#include "movies/GenrePopularity.h"
#include "studios/Studio.h"

namespace backlot {

class GameManager;

// The summary of one save as the save and load screens list it, read from its gameInfo.vrel.
class Save {
public:
    // Copies name, version, calendar, prestige, starting cash, studio, genre popularity and help
    // screens from the current game state; time stamp, size and the auto/quick flags stay as they are.
    void update(GameManager& gameManager);

    std::string saveName;
    std::string saveSize;  // "1.25 MB"; empty when no folder was measured
    bool autoSave = false;
    bool quickSave = false;
    std::int64_t timestamp = 0;
    std::int32_t version = 0;
    std::int32_t week = 0;
    std::int32_t prestige = 0;
    double startingCash = 0;
    Studio studio;  // a copy of its own, not the registry's
    GenrePopularity genrePopularity;
    tsl::ordered_set<std::string> helpScreens;
    // From the save's founding file (Classic without one); not part of the summary block.
    Founding::Rules rules = Founding::Rules::Classic;
    std::string scenario;  // the scenario the save plays, from its founding file; empty for free play
};

}  // namespace backlot
