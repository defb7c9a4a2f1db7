#include "ui/screens/LoadGameScreen.h"

#include <memory>

#include "core/CustomThread.h"
#include "ui/Engine.h"
#include "ui/MessagePopups.h"

namespace backlot {

void LoadGameScreen::loadSaveClick(const QString& rowName) {
    selectedFile = rowName.toStdString();
    loadGame();
}

void LoadGameScreen::loadGame() {
    if (loading) return;
    loading = true;
    engine.popupManager.ClearPopupQueue();
    engine.popupManager.ShowPopup("Loading", "Loading Save", "Please wait while your save is loaded");
    status.start();
    SaveManager& saves = engine.gameManager.saveManager;
    engine.gameManager.threadManager.addThread(std::make_unique<CustomThread>(
        [&saves, name = selectedFile] { return saves.loadSave(name); },
        [this](bool result) { gameLoaded(result); }));
}

void LoadGameScreen::gameLoaded(bool result) {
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
