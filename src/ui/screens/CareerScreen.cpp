#include "ui/screens/CareerScreen.h"

#include "actions/Retire.h"
#include "career/Milestone.h"
#include "core/GameManager.h"
#include "ui/cards/CareerData.h"
#include "ui/framework/Engine.h"
#include "ui/framework/ScreenManager.h"
#include "ui/popups/PopupManager.h"

namespace backlot {

void CareerScreen::opened() {
    setHelp(HELP);
    CustomBehaviour::opened();
    emit careerChanged();
}

QVariantList CareerScreen::goals() const { return CareerData::goals(engine.gameManager); }
int CareerScreen::goalsYear() const { return engine.gameManager.career.goalsYear; }
int CareerScreen::confidence() const { return engine.gameManager.career.confidence; }
QVariantMap CareerScreen::review() const { return CareerData::review(engine.gameManager); }
QVariantMap CareerScreen::scenario() const { return CareerData::scenario(engine.gameManager); }
QVariantList CareerScreen::milestones() const { return CareerData::milestones(engine.gameManager); }
bool CareerScreen::ended() const { return engine.gameManager.career.ended(); }

QString CareerScreen::milestoneCount() const {
    GameManager& gm = engine.gameManager;
    return QStringLiteral("%1 of %2 earned").arg(gm.career.milestones.size()).arg(Milestone::all(gm).size());
}

void CareerScreen::retire() {
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    const Retire::Refusal refusal = Retire::check(engine.gameManager);
    if (refusal != Retire::Refusal::None) {
        popups.ShowPopup("Error", "Retire", std::string(Retire::message(refusal)), {"OK"}, [&popups] { popups.ClearPopupQueue(); });
        return;
    }
    popups.ShowPopup("Warning", "Retire", RETIRE_CONFIRM, {"CANCEL", "RETIRE"}, [&popups] { popups.ClearPopupQueue(); },
                     [this] { retired(); });
}

void CareerScreen::retired() {
    engine.popupManager.ClearPopupQueue();
    GameManager& gm = engine.gameManager;
    Retire::apply(gm);
    // The ended career is kept with the save, so a load shows the summary instead of new goals.
    gm.saveManager.saveFile();
    emit careerChanged();
    openSummary();
}

void CareerScreen::openSummary() { engine.screenManager.openScreen("Career Summary"); }

}  // namespace backlot
