#pragma once

#include <functional>
#include <string>

#include "actions/SaveGame.h"

namespace backlot {

class GameManager;
class PopupManager;

// The one way the window saves: the "Saving Game" wait popup, then the save as a background job.
// `done` runs on the main loop with the outcome once the wait popup is gone.
struct SavingPopup {
    static constexpr const char* SAVE_WAIT = "Please wait while your game is saved";
    static constexpr const char* AUTO_SAVE_WAIT = "Please wait while your game is auto-saved";

    static void start(GameManager& gm, PopupManager& popups, SaveGame::Kind kind, const std::string& name,
                      std::function<void(bool)> done);
};

}  // namespace backlot
