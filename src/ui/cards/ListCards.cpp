/*
 * Supplies the callbacks that paged lists use to fill a card from an id. Each one looks the id up
 * when called, returns false if nothing is found, and otherwise hands the object to the matching
 * card filler. The callbacks hold the engine by reference, so it must outlive them.
 */
#include "ui/cards/ListCards.h"

#include "core/GameManager.h"
#include "ui/cards/AwardCards.h"
#include "ui/cards/FranchiseCards.h"
#include "ui/cards/MovieCards.h"
#include "ui/cards/StudioCards.h"
#include "ui/framework/CardView.h"
#include "ui/framework/Engine.h"

namespace backlot {

PagedCards::IdFiller ListCards::movies(Engine& engine) {
    return [&engine](const std::string& id, CardView& card) {
        GameManager& gm = engine.gameManager;
        const Movie* movie = gm.movieManager.getMovie(id);
        if (movie == nullptr) return false;
        MovieCards::updateUICard(gm, *movie, card.data);
        // The handler copies the id, since the reference received here may not last until the tap.
        card.data.setHandler("Card", [&engine, id] { engine.screenManager.openScreen("Movie", id); });
        return true;
    };
}

PagedCards::IdFiller ListCards::franchises(Engine& engine) {
    return [&engine](const std::string& id, CardView& card) {
        GameManager& gm = engine.gameManager;
        const Franchise* franchise = gm.franchiseManager.getFranchise(id);
        if (franchise == nullptr) return false;
        FranchiseCards::updateUICard(gm, franchise, card.data);
        // Set after updateUICard, which starts by clearing the card.
        card.data.setHandler("Card", [&engine, id] { engine.screenManager.openScreen("Franchise", id); });
        return true;
    };
}

PagedCards::IdFiller ListCards::awards(Engine& engine) {
    return [&engine](const std::string& id, CardView& card) {
        const AwardInfo* award = engine.gameManager.awardManager.getAwardInfo(id);
        if (award == nullptr) return false;
        // updateCard installs its own tap handler, which opens the awards screen, so none is added
        // here.
        AwardCards::updateCard(engine, card.data, *award);
        return true;
    };
}

PagedCards::IdFiller ListCards::studios(Engine& engine) {
    return [&engine](const std::string& id, CardView& card) {
        const Studio* studio = engine.gameManager.studioManager.getStudio(id);
        if (studio == nullptr) return false;
        // Takes the whole CardView, where the other fillers take only its data.
        StudioCards::updateUICard(engine, card, *studio);
        return true;
    };
}

}  // namespace backlot
