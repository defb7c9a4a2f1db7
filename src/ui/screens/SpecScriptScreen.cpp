/*
 * Offers the scripts of the spec-script studio that are in casting and sells one to the player's
 * studio after a confirmation. Opening the screen collects the identifiers into the offer, and the
 * paged list then has each row filled from its identifier. A row's buy button stores the chosen
 * identifier and asks; the confirmed purchase takes that identifier back out, checks it, applies
 * it and rebuilds the offer. Movies are looked up again at each step, so no movie pointer is kept
 * between them.
 */
#include "ui/screens/SpecScriptScreen.h"

#include "actions/BuySpecScript.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "movies/MovieGenre.h"
#include "movies/MovieRating.h"
#include "movies/MovieType.h"
#include "studios/Studio.h"
#include "ui/cards/MovieCards.h"
#include "ui/framework/CardView.h"
#include "ui/framework/Engine.h"
#include "ui/popups/MessagePopups.h"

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
    // A choice left over from an earlier visit must not be bought by this one.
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

std::string SpecScriptScreen::rolesToCast(const Movie& movie) {
    // Indexed by the numeric value of the role, so each role has to stay below ROLE_COUNT.
    int open[Cast::ROLE_COUNT] = {};
    for (const Cast& cast : movie.cast)
        if (!cast.contract) ++open[static_cast<int>(cast.role)];
    std::string text;
    // Only these two roles are reported, leads first. A role with no open slot is skipped, so the
    // comma depends on text already written, not on the position in the loop: with no open lead
    // and two open supporting slots the list starts directly with the 2.
    for (const Cast::Role role : {Cast::Role::Lead, Cast::Role::Supporting}) {
        const int n = open[static_cast<int>(role)];
        if (n == 0) continue;
        text += (text.empty() ? "" : ", ") + std::to_string(n) + " " + Cast::getRoleName(role);
    }
    return "Roles to cast: " + (text.empty() ? std::string("none") : text);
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
    row.set("Details", MovieGenre::getGenreName(movie->genre) + " \u00B7 " + MovieType::getTypeName(movie->type) +
                           " \u00B7 " + MovieRating::getRatingName(movie->rating));
    row.set("Roles", rolesToCast(*movie));
    // The handlers run long after this call, so they capture a copy of the identifier instead of
    // the movie pointer.
    row.setHandler("Card", [this, movieID] { engine.screenManager.openScreen("Movie", movieID); });
    row.setHandler("Buy", [this, movieID] { buyPopup(movieID); });
    return true;
}

void SpecScriptScreen::buyPopup(const std::string& movieID) {
    GameManager& gm = engine.gameManager;
    const Movie* movie = gm.movieManager.getMovie(movieID);
    if (movie == nullptr) return;
    // Stored before the popup is shown, because the BUY callback passes no identifier and
    // buyMovie() reads it from here.
    specScript = movieID;
    PopupManager& popups = engine.popupManager;
    popups.ShowPopup("Spec Script", "Buy Spec Script",
                     "Are you sure you want to buy " + movie->getName() + " for " + Helper::formatMoney(movie->getCost(gm)),
                     {"CANCEL", "BUY"}, [&popups] { popups.ClearPopupQueue(); }, [this] { buyMovie(); });
}

std::string SpecScriptScreen::refusalText(BuySpecScript::Refusal refusal) {
    const std::string why = "There was the following error: ";
    switch (refusal) {
        case BuySpecScript::Refusal::None: break;
        case BuySpecScript::Refusal::NoScript: return "Could not find the script you are attempting to buy";
        case BuySpecScript::Refusal::NotSpecScript: return why + "This is not a valid spec script";
        case BuySpecScript::Refusal::OwnScript: return why + "You cannot buy your own scripts";
        case BuySpecScript::Refusal::NotEnoughCash: return why + "You do not have enough cash to buy this script";
    }
    return {};
}

void SpecScriptScreen::buyMovie() {
    PopupManager& popups = engine.popupManager;
    // Cleared first: done later, it would also remove the error or success message queued below.
    popups.ClearPopupQueue();
    GameManager& gm = engine.gameManager;
    Movie* movie = specScript.empty() ? nullptr : gm.movieManager.getMovie(specScript);
    specScript.clear();
    Studio* player = gm.gameInfo.studio;
    // The movie and the player's studio may both be null here; they are dereferenced only once the
    // check has returned None.
    if (const BuySpecScript::Refusal refusal = BuySpecScript::check(gm, movie, player);
        refusal != BuySpecScript::Refusal::None) {
        MessagePopups::error(popups, refusalText(refusal));
        return;
    }
    const std::string name = movie->getName();
    BuySpecScript::apply(gm, *movie, *player);
    MessagePopups::success(popups, "Success", "You successfully bought " + name);
    updateScripts();
}

}  // namespace backlot
