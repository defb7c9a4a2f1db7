/*
 * Decides whether a close request goes through, has to wait for a running job or leads to a
 * question. Engine's event filter calls allowClose() on each close event of the window and
 * swallows the event when the answer is false. The guard then closes the window itself through
 * leave(), whose flag lets that second close event pass.
 */
#include "ui/framework/CloseGuard.h"

#include "ui/framework/Engine.h"
#include "ui/popups/MessagePopups.h"
#include "ui/popups/SavingPopup.h"

namespace backlot {

bool CloseGuard::inGame() const {
    const ScreenManager& screens = engine.screenManager;
    if (engine.gameManager.gameInfo.studio == nullptr) return false;
    // Opening the main game or the main menu starts the history afresh, so the game is on whenever the
    // walk back from the current screen ends at the main game.
    const std::string& current = screens.getCurrentScreen();
    if (current == ScreenManager::MAIN_MENU || current == ScreenManager::INITIAL) return false;
    const ScreenManager::History* bottom = screens.getHistory().Bottom();
    return bottom != nullptr && bottom->screen == ScreenManager::MAIN_GAME;
}

bool CloseGuard::allowClose() {
    if (leaving || !inGame()) return true;
    if (engine.gameManager.threadManager.running()) {
        retryWhenIdle();
        return false;
    }
    // Checked only once no job runs, since a job may save or change the game.
    if (!engine.gameManager.saveManager.unsavedChanges()) return true;
    ask();
    return false;
}

void CloseGuard::retryWhenIdle() {
    // Repeated close requests during one job share a single pending check.
    if (waiting) return;
    waiting = true;
    const std::function<void()> check = [this] {
        if (engine.gameManager.threadManager.running()) {
            // Cleared first, or the nested call would return at once and the waiting would end.
            // The new check runs in the next frame.
            waiting = false;
            retryWhenIdle();
            return;
        }
        waiting = false;
        // The state is judged afresh: the job may have saved everything, or the question may now
        // be needed.
        if (allowClose()) leave();
    };
    engine.waitFrame(check);
}

void CloseGuard::ask() {
    PopupManager& popups = engine.popupManager;
    // A second close request while the question is open replaces it instead of queuing another.
    popups.ClearPopupQueue();
    popups.ShowChoice("Warning", TITLE, MESSAGE,
                      {{CANCEL, [&popups] { popups.ClearPopupQueue(); }},
                       {QUIT, [this] { leave(); }},
                       {SAVE_AND_QUIT, [this] { saveAndQuit(); }}});
}

void CloseGuard::saveAndQuit() {
    PopupManager& popups = engine.popupManager;
    GameManager& gm = engine.gameManager;
    SavingPopup::start(gm, popups, SaveGame::Kind::Named, gm.gameInfo.saveName, [this, &popups](bool result) {
        // Only a successful save closes the window; after a failure the game stays open with its
        // changes.
        if (result)
            leave();
        else
            MessagePopups::error(popups, "There was an error saving your game");
    });
}

void CloseGuard::leave() {
    // Must be set before the window is closed, because close() sends a new close event through
    // allowClose().
    leaving = true;
    engine.popupManager.ClearPopupQueue();
    if (quit)
        quit();
    else if (QQuickWindow* window = engine.window())
        window->close();
}

}  // namespace backlot
