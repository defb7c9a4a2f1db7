/*
 * Writes a franchise's name, owner and running totals to a card, with the release count and box
 * office worked out from the game state at the time of the call.
 */
#include "ui/cards/FranchiseCards.h"

#include "core/GameManager.h"
#include "core/Helper.h"
#include "studios/Franchise.h"
#include "studios/Studio.h"
#include "ui/framework/CardData.h"

namespace backlot {

void FranchiseCards::updateUICard(GameManager& gameManager, const Franchise* franchise, CardData& card) {
    // Returns before clear(), so without a franchise the card keeps its earlier content.
    if (franchise == nullptr) return;
    card.clear();
    card.set("Name", franchise->getName());
    const Studio* owner = gameManager.studioManager.getStudio(franchise->studioID);
    card.set("Studio", owner ? owner->getName(gameManager) : "N/A");
    card.setVisible("SelectButton", false);
    card.set("Movies", std::to_string(franchise->getReleases(gameManager)));
    card.set("BoxOffice", Helper::formatMoney(franchise->getTotalBoxOffice(gameManager)));
    card.set("Awards", std::to_string(franchise->awards.size()));
    card.set("Popularity", std::to_string(franchise->popularity));
}

}  // namespace backlot
