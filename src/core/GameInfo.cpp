#include "core/GameInfo.h"

#include <algorithm>
#include <array>

#include "core/Preferences.h"
#include "studios/Studio.h"

namespace backlot {

void GameInfo::initialize() {
    version = 1;
    startingCash = 0;
    studio = nullptr;
    touched = false;
    week = 0;
    prestige = 0;
    saveName = "DefaultSave";
    genrePopularity = GenrePopularity();
    helpScreens.clear();
}

void GameInfo::clearWeeklySim() {
    awardWins = 0;
    awardNominations = 0;
    boxOffice = 0;
    bestPicture = false;
}

void GameInfo::setSaveName(const std::string& name) {
    saveName = name;
    touched = true;
}

void GameInfo::setPrestige(std::int64_t value) {
    prestige = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, MAX_PRESTIGE));
}

int GameInfo::prestigeLevel(std::int32_t points) {
    // Lowest points of levels 2 to 10.
    static constexpr std::array<std::int32_t, 9> THRESHOLDS = {50, 100, 175, 275, 450, 650, 875, 1200, 1500};
    int level = 1;
    for (std::int32_t t : THRESHOLDS)
        if (points >= t) ++level;
    return level;
}

void GameInfo::refreshPrestige() {
    if (studio != nullptr) studio->setPrestige(prestigeLevel(prestige));
}

bool GameInfo::checkHelpScreen(const std::string& screen) {
    const bool seen = (preferences != nullptr && preferences->hasKey(screen)) || helpScreens.contains(screen);
    if (preferences != nullptr) preferences->setInt(screen, 1);
    return seen;
}

}  // namespace backlot
