/*
 * Loads a save on a worker thread behind a waiting popup, then opens the main screen or shows the
 * error.
 */
#include "ui/framework/SaveLoader.h"

#include <memory>

#include "core/CustomThread.h"
#include "ui/framework/Engine.h"
#include "ui/popups/MessagePopups.h"

namespace backlot {

void SaveLoader::load(const std::string& folder) {
    if (loading) return;
    loading = true;
    engine.popupManager.ClearPopupQueue();
    engine.popupManager.ShowPopup("Loading", "Loading Save", "Please wait while your save is loaded");
    status.start();
    SaveManager& saves = engine.gameManager.saveManager;
    // The folder is captured by value because the caller's string may be gone when the job runs.
    // This object must outlive the job.
    engine.gameManager.threadManager.addThread(std::make_unique<CustomThread>(
        [&saves, folder] { return saves.loadSave(folder); }, [this](bool result) { gameLoaded(result); }));
}

void SaveLoader::gameLoaded(bool result) {
    // Comes before the queue is cleared, so the last status text still reaches the waiting popup.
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
