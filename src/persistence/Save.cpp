/*
 * Overwrites the summary's game fields in place, reading nothing from disk.
 */
#include "persistence/Save.h"

#include "core/GameManager.h"

namespace backlot {

void Save::update(GameManager& gameManager) {
    const GameInfo& info = gameManager.gameInfo;
    saveName = info.saveName;
    version = info.version;
    week = info.week;
    prestige = info.prestige;
    startingCash = info.startingCash;
    // With no current studio, a default one replaces the copy held before.
    studio = info.studio != nullptr ? *info.studio : Studio();
    genrePopularity = info.genrePopularity;
    helpScreens = info.helpScreens;
}

}  // namespace backlot
