/*
 * Supplies a career page with figures read from the GameManager at each call. Nothing is stored
 * here, so opened() has to emit careerChanged() to make bound views read the values again.
 * retire() and openSummary() hand over to RetirePopups and the screen manager.
 */
#include "ui/screens/CareerScreen.h"

#include "career/Milestone.h"
#include "core/GameManager.h"
#include "ui/cards/CareerData.h"
#include "ui/framework/Engine.h"
#include "ui/framework/ScreenManager.h"
#include "ui/screens/RetirePopups.h"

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
    // Milestone::all() takes the game, so the second number is asked for at each read and is not
    // fixed here.
    return QStringLiteral("%1 of %2 earned").arg(gm.career.milestones.size()).arg(Milestone::all(gm).size());
}

void CareerScreen::retire() { RetirePopups::ask(engine); }

void CareerScreen::openSummary() { engine.screenManager.openScreen("Career Summary"); }

}  // namespace backlot
