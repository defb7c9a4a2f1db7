#pragma once

#include <string>

namespace backlot {

class CardData;
class Engine;
class GameManager;
struct NewsItem;

// The card of one news item: "Week" (Y3 W12), "Kind" (its tag), "Text", "Mine" (shown for the player's
// own news) and the "Card" tap that opens what the item is about.
struct NewsCards {
    // The screen an item opens and its value; an empty screen when what it links no longer exists.
    struct Link {
        std::string screen;
        std::string value;
        bool operator==(const Link&) const = default;
    };
    static Link linkOf(GameManager& gm, const NewsItem& item);

    static void fill(Engine& engine, CardData& card, const NewsItem& item);
};

}  // namespace backlot
