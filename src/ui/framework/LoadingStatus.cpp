/*
 * Polls the save manager's text through a frame listener and passes on changes only.
 */
#include "ui/framework/LoadingStatus.h"

#include "ui/framework/Engine.h"

namespace backlot {

void LoadingStatus::start() {
    status.clear();
    // A negative id means not registered, so a second start() adds no second listener.
    if (listener < 0) listener = engine.addFrameListener([this](double) { update(); });
}

void LoadingStatus::stop() {
    update();
    if (listener < 0) return;
    engine.removeFrameListener(listener);
    listener = -1;
}

void LoadingStatus::update() {
    const std::string current = engine.gameManager.saveManager.status();
    if (current == status) return;
    // Remembered even with no popup open; one shown later waits for the next change.
    status = current;
    if (Popup* popup = engine.popupManager.GetPopup()) popup->setStatus(QString::fromStdString(status));
}

}  // namespace backlot
