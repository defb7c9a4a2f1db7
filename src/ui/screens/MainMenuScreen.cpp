/*
 * Refreshes the list of saves whenever the menu opens and turns its first entry into the caption
 * and logo for continuing. opened() leads through initialize() to setupUI(), which reads the list
 * that getSaves() was called for just before, so that order matters. The button methods pass a
 * press on to the engine.
 */
#include "ui/screens/MainMenuScreen.h"

#include "ui/framework/Engine.h"
#include "ui/cards/SaveRow.h"
#include "ui/art/StudioLogoPainter.h"

namespace backlot {

void MainMenuScreen::opened() {
    CustomBehaviour::opened();
    initialize();
    resetScroll();
}

void MainMenuScreen::initialize() {
    engine.gameManager.saveManager.getSaves();
    setupUI();
    CustomBehaviour::reset();
}

void MainMenuScreen::setupUI() {
    const std::vector<Save>& list = engine.gameManager.saveManager.saves;
    saves = !list.empty();
    logo.clear();
    studio.clear();
    // Both were cleared above, so with no saves nothing of an earlier front entry stays on the
    // menu.
    if (saves) {
        StudioLogoPainter::createLogo(engine.gameManager.studioLogoManager, list.front().studio.logo, logo);
        studio = QString::fromStdString(SaveRow::caption(list.front()));
    }
    emit savesChanged();
}

void MainMenuScreen::newGame() { engine.screenManager.openScreen("Start Game"); }

void MainMenuScreen::loadGame() {
    if (saves) engine.screenManager.openScreen("Load Game");
}

void MainMenuScreen::changeTheme() { engine.themes.toggleTheme(); }

void MainMenuScreen::changeTextSize() { engine.cycleTextScale(); }

void MainMenuScreen::changeContrast() { engine.toggleHighContrast(); }

void MainMenuScreen::openCredits() { engine.screenManager.openScreen("Credits"); }

void MainMenuScreen::openHallOfFame() { engine.screenManager.openScreen("Hall of Fame"); }

void MainMenuScreen::loadLastSave() {
    const std::vector<Save>& list = engine.gameManager.saveManager.saves;
    // Tests the list itself, not the `saves` flag, so front() is never taken from an empty list.
    if (!list.empty()) loader.load(SaveRow::rowName(list.front()));
}

}  // namespace backlot
