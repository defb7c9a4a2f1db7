#include "ui/screens/FranchiseScreen.h"

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "studios/Franchise.h"
#include "studios/Studio.h"
#include "ui/Engine.h"
#include "ui/FranchiseCards.h"
#include "ui/ListCards.h"
#include "ui/StudioLogoPainter.h"

namespace backlot {

FranchiseScreen::FranchiseScreen(Engine& engine)
    : CustomBehaviour(engine),
      movies(*this, "Movies", ListCards::movies(engine)),
      awards(*this, "Awards", ListCards::awards(engine)) {}

void FranchiseScreen::opened() {
    setHelp(HELP);
    openHelpOnce("Franchise");
    CustomBehaviour::opened();
    initialize();
    resetScroll();
}

void FranchiseScreen::initialize() {
    GameManager& gm = engine.gameManager;
    franchise = gm.franchiseManager.getFranchise(getScreenValue());
    studio = franchise ? gm.studioManager.getStudio(franchise->studioID) : nullptr;
    updateUI();
}

void FranchiseScreen::updateUI() {
    updateInfoPanel();
    std::vector<std::string> movieIDs, awardIDs;
    // Without a known owner the lists stay empty.
    if (franchise != nullptr && studio != nullptr) {
        movieIDs = franchise->movies;
        engine.gameManager.movieManager.sort(movieIDs);
        awardIDs.assign(franchise->awards.rbegin(), franchise->awards.rend());
    }
    movies.setEntries(std::move(movieIDs));
    awards.setEntries(std::move(awardIDs));
}

void FranchiseScreen::updateInfoPanel() {
    GameManager& gm = engine.gameManager;
    panel.data.clear();
    panel.logo.clear();
    if (franchise != nullptr) FranchiseCards::updateUICard(gm, franchise, panel.data);
    if (studio != nullptr) {
        StudioLogoPainter::createLogo(gm.studioLogoManager, studio->logo, panel.logo);
        const std::string owner = studio->studioID;
        panel.data.setHandler("Logo", [this, owner] { engine.screenManager.openScreen("Studio", owner); });
    }
    panel.refresh();
}

}  // namespace backlot
