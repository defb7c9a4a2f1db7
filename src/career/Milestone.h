#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace backlot {

class Career;
class GameManager;

// A one-time achievement of the player's studio over the whole game.
struct Milestone {
    std::string key;  // saved
    std::string title;
    std::string text;
    std::function<bool(GameManager&, const Career&)> earned;

    // Every milestone, in the order the Career screen lists them. The award shows' names come from the
    // game's award data, so the list is built for a game.
    static std::vector<Milestone> all(GameManager& gm);
};

}  // namespace backlot
