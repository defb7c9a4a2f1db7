#pragma once

#include <cstdint>
#include <functional>

namespace backlot {

class CardData;
class GameManager;

// Fills marketing campaign cards: "Type", the reach names "Demographics/Young", "Demographics/Middle"
// and "Demographics/Old", "Cost", and either the "BuyButton" or the "Bought" mark.
struct CampaignCards {
    // False, with the card untouched, for an index outside the menu.
    static bool updateUICard(GameManager& gameManager, CardData& card, std::int32_t marketingType, bool bought,
                             std::function<void()> buyCallback);
};

}  // namespace backlot
