#pragma once

namespace backlot {

class CardData;
class Franchise;
class GameManager;

// Fills franchise cards: "Name", "Studio" ("N/A" when the owner is unknown), "Movies", "BoxOffice",
// "Awards", "Popularity", and hides the "SelectButton" (the script screen shows it where a franchise
// can be chosen).
struct FranchiseCards {
    // Nothing for no franchise.
    static void updateUICard(GameManager& gameManager, const Franchise* franchise, CardData& card);
};

}  // namespace backlot
