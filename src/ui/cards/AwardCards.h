#pragma once

#include <cstdint>
#include <string>

namespace backlot {

class AwardInfo;
class CardData;
class Engine;

// Fills award cards: "Title" (show and result), the "Trophy" image, "Category", "Year", "Name" and
// "Movie". Tapping the card opens the awards screen on that show, category and year.
struct AwardCards {
    // "image://art/..." address of a show's trophy drawing.
    static std::string trophyImage(const std::string& sprite);
    static void updateCard(Engine& engine, CardData& card, const AwardInfo& awardInfo);
    // The show's winner or nomination trophy; nothing for an unknown show.
    static void updateImage(Engine& engine, CardData& card, std::int32_t awardShowID, bool winner);
};

}  // namespace backlot
