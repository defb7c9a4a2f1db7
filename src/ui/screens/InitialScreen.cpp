/*
 * Puts up a waiting popup, hands a trivial job to the thread manager and, when it reports back,
 * clears the popup and opens the main menu.
 */
#include "ui/screens/InitialScreen.h"

#include <memory>

#include "core/CustomThread.h"
#include "ui/framework/Engine.h"

namespace backlot {

void InitialScreen::opened() {
    CustomBehaviour::opened();
    engine.popupManager.ShowPopup("Loading", "Loading", "Please wait while the game is loaded", {}, {}, {}, loadingLogo);
    startLoading();
    resetScroll();
}

void InitialScreen::startLoading() {
    engine.gameManager.threadManager.addThread(
        std::make_unique<CustomThread>([] { return load(); }, [this](bool result) { loadingDone(result); }));
}

// The result is ignored, so the main menu opens whatever the job returned.
void InitialScreen::loadingDone(bool) {
    engine.popupManager.ClearPopupQueue();
    engine.screenManager.openScreen("Main Menu");
}

}  // namespace backlot
