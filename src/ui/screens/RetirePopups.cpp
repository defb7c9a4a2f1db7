/*
 * Checks first whether retiring is allowed, and only the RETIRE button then runs retired, which
 * applies the command, saves and opens the summary in that order.
 */
#include "ui/screens/RetirePopups.h"

#include <string>

#include "actions/Retire.h"
#include "core/GameManager.h"
#include "ui/framework/Engine.h"
#include "ui/framework/ScreenManager.h"
#include "ui/popups/PopupManager.h"

namespace backlot {

namespace {

void retired(Engine& engine) {
    engine.popupManager.ClearPopupQueue();
    GameManager& gm = engine.gameManager;
    Retire::apply(gm);
    // The ended career is kept with the save, so a load shows the summary instead of new goals.
    gm.saveManager.saveFile();
    engine.screenManager.openScreen("Career Summary");
}

}  // namespace

void RetirePopups::ask(Engine& engine) {
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    const Retire::Refusal refusal = Retire::check(engine.gameManager);
    if (refusal != Retire::Refusal::None) {
        // The button handlers run after ask has returned; they capture references to the Engine or
        // its popup manager, never to locals that end with this call.
        popups.ShowPopup("Error", "Retire", std::string(Retire::message(refusal)), {"OK"}, [&popups] { popups.ClearPopupQueue(); });
        return;
    }
    popups.ShowPopup("Warning", "Retire", std::string(CONFIRM), {"CANCEL", "RETIRE"}, [&popups] { popups.ClearPopupQueue(); },
                     [&engine] { retired(engine); });
}

}  // namespace backlot
