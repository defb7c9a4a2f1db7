/*
 * Polls the save manager's load step once a frame between start and stop, and writes its words to
 * the open popup when they differ from the last ones.
 */
#include "ui/framework/LoadingStatus.h"

#include "ui/framework/Engine.h"

namespace backlot {

std::string_view LoadingStatus::text(SaveManager::LoadStep step) {
    using Step = SaveManager::LoadStep;
    switch (step) {
        case Step::None: break;
        case Step::Studios: return LOADING_STUDIOS;
        case Step::Movies: return LOADING_MOVIES;
        case Step::People: return LOADING_PEOPLE;
        case Step::Awards: return LOADING_AWARDS;
        case Step::Franchises: return LOADING_FRANCHISES;
        case Step::MovieLists: return UPDATING_MOVIES;
        case Step::FranchiseLists: return UPDATING_FRANCHISES;
        case Step::General: return LOADING_GENERAL;
    }
    // Reached for Step::None, and gives an empty text.
    return {};
}

void LoadingStatus::start() {
    // Forgets the previous load's last text, so that the same words count as a change again.
    status.clear();
    // A second start keeps the one listener already registered.
    if (listener < 0) listener = engine.addFrameListener([this](double) { update(); });
}

void LoadingStatus::stop() {
    // Picks up a step reached since the last frame, before the listener goes.
    update();
    if (listener < 0) return;
    engine.removeFrameListener(listener);
    listener = -1;
}

void LoadingStatus::update() {
    const std::string current(text(engine.gameManager.saveManager.loadStep()));
    if (current == status) return;
    status = current;
    if (Popup* popup = engine.popupManager.GetPopup()) popup->setStatus(QString::fromStdString(status));
}

}  // namespace backlot
