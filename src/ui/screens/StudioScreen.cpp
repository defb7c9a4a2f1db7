/*
 * Shows the studio whose identifier is the screen's value. initialize finds it and fills the three
 * lists, then updateUI draws; the lists' own callbacks redraw from the same stored identifiers, so
 * a change in the studio's lists appears only once initialize runs again.
 */
#include "ui/screens/StudioScreen.h"

#include <vector>

#include "core/GameManager.h"
#include "studios/Studio.h"
#include "ui/framework/Engine.h"
#include "ui/cards/ListCards.h"
#include "ui/cards/PrestigeData.h"
#include "ui/cards/StudioCards.h"

namespace backlot {

StudioScreen::StudioScreen(Engine& engine) : CustomBehaviour(engine) {}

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
    // Emptied before the lookup is tested, so an unknown identifier gives empty lists and not
    // those of the studio shown before.
    movieIDs.clear();
    franchiseIDs.clear();
    awardIDs.clear();
    if (studio != nullptr) {
        // Copied first, so that sorting leaves the studio's own order alone.
        movieIDs = studio->movies;
        gm.movieManager.sort(movieIDs);
        franchiseIDs = studio->franchises;
        gm.franchiseManager.sort(franchiseIDs);
        awardIDs.assign(studio->awards.rbegin(), studio->awards.rend());
    }
    updateUI();
}

void StudioScreen::updateUI() {
    if (studio != nullptr) {
        StudioCards::updateInfoPanel(engine, panel, *studio);
    } else {
        panel.data.clear();
        panel.logo.clear();
        panel.refresh();
    }
    movies.update(movieIDs, ListCards::movies(engine));
    franchises.update(franchiseIDs, ListCards::franchises(engine));
    awards.update(awardIDs, ListCards::awards(engine));
    const GameInfo& info = engine.gameManager.gameInfo;
    // The prestige points in GameInfo are the player's.
    progress = studio != nullptr && studio == info.studio ? PrestigeData::of(info.prestige) : QVariantMap();
    emit drawn();
}

}  // namespace backlot
