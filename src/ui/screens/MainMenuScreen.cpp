#include "ui/screens/MainMenuScreen.h"

#include <memory>

#include "core/CustomThread.h"
#include "ui/Engine.h"
#include "ui/MessagePopups.h"
#include "ui/SaveRow.h"
#include "ui/StudioLogoPainter.h"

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

void MainMenuScreen::changeTheme() { engine.gameManager.toggleTheme(); }

void MainMenuScreen::changeTextSize() { engine.cycleTextScale(); }

void MainMenuScreen::openCredits() { engine.screenManager.openScreen("Credits"); }

void MainMenuScreen::loadLastSave() {
    SaveManager& saveManager = engine.gameManager.saveManager;
    if (loading || saveManager.saves.empty()) return;
    loading = true;
    engine.popupManager.ShowPopup("Loading", "Loading Save", "Please wait while your save is loaded");
    status.start();
    const std::string folder = SaveRow::rowName(saveManager.saves.front());
    engine.gameManager.threadManager.addThread(std::make_unique<CustomThread>(
        [&saveManager, folder] { return saveManager.loadSave(folder); },
        [this](bool result) { gameLoaded(result); }));
}

void MainMenuScreen::gameLoaded(bool result) {
    status.stop();
    loading = false;
    engine.popupManager.ClearPopupQueue();
    if (result) {
        engine.screenManager.openScreen("Main Game");
        return;
    }
    MessagePopups::error(engine.popupManager,
                         "There was an error loading this save: " + engine.gameManager.saveManager.errorStr);
}

}  // namespace backlot
