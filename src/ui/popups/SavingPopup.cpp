/*
 * Shows a wait popup, hands the save to the thread manager and reports its result.
 */
#include "ui/popups/SavingPopup.h"

#include "core/GameManager.h"
#include "ui/popups/PopupManager.h"

namespace backlot {

void SavingPopup::start(GameManager& gm, PopupManager& popups, SaveGame::Kind kind, const std::string& name,
                        std::function<void(bool)> done) {
    // Emptied first so that the wait popup is shown at once, not behind older ones.
    popups.ClearPopupQueue();
    popups.ShowPopup("Loading", "Saving Game", kind == SaveGame::Kind::Auto ? AUTO_SAVE_WAIT : SAVE_WAIT);
    gm.threadManager.addThread(SaveGame::start(gm, kind, name, [&popups, done = std::move(done)](bool result) {
        popups.ClearPopupQueue();
        done(result);
    }));
}

}  // namespace backlot
