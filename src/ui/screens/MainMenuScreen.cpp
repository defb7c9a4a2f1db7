#include "ui/screens/MainMenuScreen.h"

#include "ui/Engine.h"

namespace backlot {

void MainMenuScreen::opened() {
    CustomBehaviour::opened();
    resetScroll();
}

void MainMenuScreen::changeTheme() { engine.gameManager.toggleTheme(); }

void MainMenuScreen::changeTextSize() { engine.cycleTextScale(); }

void MainMenuScreen::openCredits() { engine.screenManager.openScreen("Credits"); }

}  // namespace backlot
