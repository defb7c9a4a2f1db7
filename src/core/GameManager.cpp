#include "core/GameManager.h"

#include "core/Preferences.h"

namespace backlot {

GameManager::GameManager(Preferences& preferences, std::string dataPath)
    : fileManager(std::move(dataPath)), saveManager(*this), prefs(preferences) {
    gameInfo.setPreferences(&prefs);
    // Saved logos are checked against the logo tables, so they are there before anything can load (the
    // portrait catalogue reads itself).
    studioLogoManager.initialize();
}

void GameManager::initialize() {
    // Fixed order; managers written later join at their place in it.
    saveManager.initialize();
    nameManager.initialize();
    personManager.initialize();
    studioManager.initialize();
    studioLogoManager.initialize();
    marketingManager.initialize();
}

}  // namespace backlot
