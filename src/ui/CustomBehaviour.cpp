/*
 * Common behaviour of the screens: one-time setup, a reset on each opening, help text, scroll
 * position and named tab values. The path is opened, then init, then reset, and the scroll request
 * comes last. Popups, timers and navigation are passed on to the engine, while changes the view
 * must follow are announced by signals.
 */
#include "ui/CustomBehaviour.h"

#include "core/GameManager.h"
#include "ui/Engine.h"

namespace backlot {

CustomBehaviour::CustomBehaviour(Engine& engine) : engine(engine) {}

void CustomBehaviour::init() {
    // Runs once per screen. The tabs and values are cleared here, so anything stored in them
    // before the first init is lost, while later openings keep them.
    if (!initiated) {
        gameManager = &engine.gameManager;
        backAction = [this] { engine.screenManager.back(); };
        screenTabs.clear();
        screenValue.clear();
        initiated = true;
    }
    // Outside the guard, so it runs on every call, after the game manager and back action are set.
    reset();
}

void CustomBehaviour::reset() { engine.uiManager.addSpacer(*this); }

void CustomBehaviour::opened() {
    init();
    resetScroll(scrollPosition);
}

void CustomBehaviour::openHelp() {
    // A screen without help text opens no popup.
    if (helpStr.empty()) return;
    PopupManager& popups = engine.popupManager;
    popups.ShowPopup("Help", "Help", helpStr, {"OK"}, [&popups] { popups.ClearPopupQueue(); });
}

void CustomBehaviour::openHelpOnce(const std::string& key) {
    // The help opens only when checkHelpScreen answers false for this key.
    if (!engine.gameManager.gameInfo.checkHelpScreen(key)) openHelp();
}

void CustomBehaviour::setHelp(const std::string& text) {
    // Setting the same text again sends no signal, which spares the view a needless update.
    if (text == helpStr) return;
    helpStr = text;
    emit helpChanged();
}

void CustomBehaviour::waitFrame(std::function<void()> action) { engine.waitFrame(std::move(action)); }

void CustomBehaviour::wait(double seconds, std::function<void()> action) { engine.wait(seconds, std::move(action)); }

void CustomBehaviour::resetScroll(double position) {
    liveScroll = position;
    emit scrollRequested(position);
}

// A tab that was never set reads as 0, which CardPages takes as the first page. The lookup does
// not insert an entry.
double CustomBehaviour::getTab(const std::string& name) const {
    const auto it = screenTabs.find(name);
    return it == screenTabs.end() ? 0 : it->second;
}

void CustomBehaviour::resetScreen() {
    screenTabs.clear();
    screenValue.clear();
}

void CustomBehaviour::markSpacerAdded() {
    // The flag is never cleared here, so repeated calls signal just once.
    if (addedSpacer) return;
    addedSpacer = true;
    emit spacerChanged();
}

void CustomBehaviour::pressBack() {
    // The action can be replaced per screen; init sets it to the screen manager's back, and an
    // empty one makes the press do nothing.
    if (backAction) backAction();
}

void CustomBehaviour::pressHome() { engine.screenManager.openScreen("Main Game"); }

}  // namespace backlot
