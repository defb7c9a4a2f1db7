#pragma once

#include <string>
#include <string_view>

namespace backlot {

class GameManager;

// The causes of every weekly gross and the weeks of box office (MovieManager::marketWeeks), kept in a
// file of their own beside the two save files, so that a loaded game explains its past grosses. Text:
//   :CAUSES,floor,marketing,...       the cause keys, in the order of the amounts below
//   :WEEKS                            then one line per week: week,movies in theaters,leader's ID
//   :MOVIES                           then one line per movie: ID;week,amount,...;week,amount,...
// with the amounts in thousandths.
class GrossCausesFile {
public:
    static constexpr std::string_view FILE = "grossCauses.vrel";

    static std::string text(const GameManager& gameManager);
    // Fills the causes and weeks of the loaded registries from `text`. A movie whose weeks do not add up
    // to its recorded grosses, or that is unknown, is skipped; anything else malformed leaves the game
    // with no causes at all. False in that case, and nothing else of the game changes either way.
    static bool read(GameManager& gameManager, std::string_view text);
};

}  // namespace backlot
