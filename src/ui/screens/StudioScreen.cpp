#include "ui/screens/StudioScreen.h"

#include <vector>

#include "core/GameManager.h"
#include "studios/Studio.h"
#include "ui/Engine.h"
#include "ui/ListCards.h"
#include "ui/StudioCards.h"

namespace backlot {

StudioScreen::StudioScreen(Engine& engine)
    : CustomBehaviour(engine),
      movies(*this, "Movies", ListCards::movies(engine)),
      franchises(*this, "Franchises", ListCards::franchises(engine)),
      awards(*this, "Awards", ListCards::awards(engine)) {}

void StudioScreen::opened() {
    setHelp(HELP);
    openHelpOnce("Studio");
    CustomBehaviour::opened();
    initialize();
    resetScroll();
}

void StudioScreen::initialize() {
    GameManager& gm = engine.gameManager;
    studio = gm.studioManager.getStudio(getScreenValue());
    updateUI();
}

void StudioScreen::updateUI() {
    GameManager& gm = engine.gameManager;
    std::vector<std::string> movieIDs, franchiseIDs, awardIDs;
    if (studio != nullptr) {
        StudioCards::updateInfoPanel(engine, panel, *studio);
        movieIDs = studio->movies;
        gm.movieManager.sort(movieIDs);
        franchiseIDs = studio->franchises;
        gm.franchiseManager.sort(franchiseIDs);
        awardIDs.assign(studio->awards.rbegin(), studio->awards.rend());
    } else {
        panel.data.clear();
        panel.logo.clear();
        panel.refresh();
    }
    movies.setEntries(std::move(movieIDs));
    franchises.setEntries(std::move(franchiseIDs));
    awards.setEntries(std::move(awardIDs));
}

}  // namespace backlot
