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

void GameManager::start() {
    initialize();
    showTheme();
}

void GameManager::initialize() {
    // Fixed order; managers written later join at their place in it.
    saveManager.initialize();
    nameManager.initialize();
    personManager.initialize();
    studioManager.initialize();
    studioLogoManager.initialize();
    if (windowInitialize) windowInitialize();
    taskManager.initialize();
    marketingManager.initialize();
}

void GameManager::showTheme() {
    if (!prefs.hasKey("Theme")) prefs.setString("Theme", "Light");
    activateTheme(prefs.getString("Theme").value_or("Light"));
}

void GameManager::showDefaultTheme() {
    prefs.setString("Theme", "Light");
    activateTheme("Light");
}

void GameManager::toggleTheme() {
    prefs.setString("Theme", prefs.getString("Theme") == "Dark" ? "Light" : "Dark");
    showTheme();
}

void GameManager::activateTheme(const std::string& name) {
    currentTheme = name;
    if (themeListener) themeListener(name);
}

}  // namespace backlot
