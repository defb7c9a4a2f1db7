/*
 * Each opening rebuilds the offer from the movies held by the spec-script studio, and the card
 * list draws it through updateRow. A purchase takes two steps that share specScript: buyPopup
 * stores the identifier and asks, then buyMovie takes it, empties it and hands the movie to the
 * movie manager. Only a successful purchase rebuilds the offer; a refusal shows its reason and
 * leaves the list as it was.
 */
#include "ui/screens/SpecScriptScreen.h"

#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "studios/Studio.h"
#include "ui/cards/CardView.h"
#include "ui/framework/Engine.h"
#include "ui/popups/MessagePopups.h"
#include "ui/cards/MovieCards.h"

namespace backlot {

SpecScriptScreen::SpecScriptScreen(Engine& engine) : CustomBehaviour(engine) {}

void SpecScriptScreen::opened() {
    setHelp(HELP);
    openHelpOnce("SpecScript");
    CustomBehaviour::opened();
    initialize();
    resetScroll();
}

void SpecScriptScreen::initialize() {
    // Drops a choice left over from an earlier visit, so that buyMovie has nothing to act on until
    // a new popup stores one.
    specScript.clear();
    updateScripts();
}

void SpecScriptScreen::updateScripts() {
    GameManager& gm = engine.gameManager;
    offer.clear();
    if (const Studio* spec = gm.studioManager.getStudio(StudioManager::SPEC_ID)) {
        // The most recently written script first.
        for (auto it = spec->movies.rbegin(); it != spec->movies.rend(); ++it) {
            const Movie* movie = gm.movieManager.getMovie(*it);
            if (movie && movie->stage == MovieStage::Stage::Casting) offer.push_back(*it);
        }
    }
    updateUI();
}

void SpecScriptScreen::updateUI() {
    movies.update(offer, [this](const std::string& id, CardView& row) { return updateRow(id, row); });
}

bool SpecScriptScreen::updateRow(const std::string& movieID, CardView& view) {
    GameManager& gm = engine.gameManager;
    const Movie* movie = gm.movieManager.getMovie(movieID);
    if (movie == nullptr) return false;
    CardData& row = view.data;
    MovieCards::replaceIcon(row, movie->genre);
    row.set("Name", movie->getName());
    row.set("Review", movie->writer ? std::to_string(movie->writer->review) : "N/A");
    row.set("Cost", Helper::formatMoney(movie->getCost(gm)));
    // The handlers run after this call has returned, so they hold their own copy of the
    // identifier, not the reference.
    row.setHandler("Card", [this, movieID] { engine.screenManager.openScreen("Movie", movieID); });
    row.setHandler("Buy", [this, movieID] { buyPopup(movieID); });
    return true;
}

void SpecScriptScreen::buyPopup(const std::string& movieID) {
    GameManager& gm = engine.gameManager;
    const Movie* movie = gm.movieManager.getMovie(movieID);
    if (movie == nullptr) return;
    // Only the identifier is kept while the popup waits. buyMovie looks the movie up again, so one
    // that has gone by then ends in an error message and not in a stale pointer.
    specScript = movieID;
    PopupManager& popups = engine.popupManager;
    popups.ShowPopup("Spec Script", "Buy Spec Script",
                     "Are you sure you want to buy " + movie->getName() + " for " + Helper::formatMoney(movie->getCost(gm)),
                     {"CANCEL", "BUY"}, [&popups] { popups.ClearPopupQueue(); }, [this] { buyMovie(); });
}

void SpecScriptScreen::buyMovie() {
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    GameManager& gm = engine.gameManager;
    Movie* movie = specScript.empty() ? nullptr : gm.movieManager.getMovie(specScript);
    // Emptied before the outcome is known: a second call without a new popup finds no script and
    // cannot buy twice.
    specScript.clear();
    Studio* player = gm.gameInfo.studio;
    if (movie == nullptr || player == nullptr) {
        MessagePopups::error(popups, "Could not find the script you are attempting to buy");
        return;
    }
    const std::string name = movie->getName();
    // An empty text means the purchase went through; any other text is the reason shown to the
    // player.
    const std::string refusal = gm.movieManager.buySpecScript(*movie, *player);
    if (!refusal.empty()) {
        MessagePopups::error(popups, "There was the following error: " + refusal);
        return;
    }
    MessagePopups::success(popups, "Success", "You successfully bought " + name);
    updateScripts();
}

}  // namespace backlot
