/*
 * Shows the franchise whose identifier the screen was opened with, next to its owner, movies and
 * award records. Opening looks up franchise and owner once and copies the two ID lists; updateUI
 * then draws from these, and runs again whenever either list asks for a redraw.
 */
#include "ui/screens/FranchiseScreen.h"

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "studios/Franchise.h"
#include "studios/Studio.h"
#include "ui/framework/Engine.h"
#include "ui/cards/FranchiseCards.h"
#include "ui/cards/ListCards.h"
#include "ui/art/StudioLogoPainter.h"

namespace backlot {

FranchiseScreen::FranchiseScreen(Engine& engine) : CustomBehaviour(engine) {}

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
    movieIDs.clear();
    awardIDs.clear();
    // Without a known owner the lists stay empty.
    if (franchise != nullptr && studio != nullptr) {
        // A copy is sorted, so the franchise keeps its own order.
        movieIDs = franchise->movies;
        gm.movieManager.sort(movieIDs);
        // Reading the records backwards puts the last one added first.
        awardIDs.assign(franchise->awards.rbegin(), franchise->awards.rend());
    }
    updateUI();
}

void FranchiseScreen::updateUI() {
    updateInfoPanel();
    movies.update(movieIDs, ListCards::movies(engine));
    awards.update(awardIDs, ListCards::awards(engine));
}

void FranchiseScreen::updateInfoPanel() {
    GameManager& gm = engine.gameManager;
    // Clearing first keeps an unknown franchise or owner from leaving the previous one's figures
    // or logo behind.
    panel.data.clear();
    panel.logo.clear();
    if (franchise != nullptr) FranchiseCards::updateUICard(gm, franchise, panel.data);
    if (studio != nullptr) {
        StudioLogoPainter::createLogo(gm.studioLogoManager, studio->logo, panel.logo);
        // The handler keeps its own copy of the ID rather than a pointer to the studio.
        const std::string owner = studio->studioID;
        panel.data.setHandler("Logo", [this, owner] { engine.screenManager.openScreen("Studio", owner); });
    }
    panel.refresh();
}

}  // namespace backlot
