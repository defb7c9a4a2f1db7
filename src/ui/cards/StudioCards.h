#pragma once

#include <string>

namespace backlot {

class CardData;
class CardView;
class Engine;
class Studio;

// Fills studio cards and the studio panel: the drawn logo, "Name", "BoxOffice", "Cash", "Awards",
// the prestige stars "Stars/1" to "Stars/5" ("Full" or "Half", hidden when empty) and, on the panel,
// "Movies". Tapping the card (or the panel's logo) opens the studio's screen.
struct StudioCards {
    static constexpr int STARS = 5;

    enum class Star { Hidden, Half, Full };
    // Slot i (1 to 5) is full when prestige / 2 >= i, half when (prestige + 1) / 2 >= i.
    static Star starState(int prestige, int slot);
    static void updateStars(CardData& card, int prestige);

    static void updateUICard(Engine& engine, CardView& card, const Studio& studio);
    static void updateInfoPanel(Engine& engine, CardView& panel, const Studio& studio);
};

}  // namespace backlot
