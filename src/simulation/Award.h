#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace backlot {

// The description of one award show: what the cards, tasks and the awards screen call it, and the
// trophy images of a win and of a nomination.
class Award {
public:
    // The shows of a JSON list of objects with the keys "name", "formalName", "description",
    // "winnerSprite" and "nominationSprite"; an entry without a name or formal name is skipped, and
    // text that is not such a list gives no show at all.
    static std::vector<Award> parseList(std::string_view json);

    std::string name;
    std::string formalName;
    std::string description;
    std::string winnerSprite;
    std::string nominationSprite;
};

}  // namespace backlot
