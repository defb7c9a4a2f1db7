#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace backlot {

class CustomThread;
class GameManager;

// Saving the running game: under a name the player types, as the quick-save or as the auto-save
// of the game's own name. The save screen, the main screen and the headless run save through it.
struct SaveGame {
    enum class Kind { Named, Quick, Auto };
    // BadName: the typed name breaks the save-name rules (FoundStudio::checkSave says which).
    enum class Refusal { None, Busy, BadName };

    // A named save also checks the typed name; the quick- and auto-save use the game's own name.
    static Refusal check(const GameManager& gm, Kind kind, std::string_view name = {});
    // Whether a plain, auto- or quick-save folder of `saveName` is on disk, damaged or not: saving or
    // founding a game under that name asks before overwriting it.
    static bool exists(const GameManager& gm, std::string_view saveName);
    // The folder name (without its prefix) the save goes to.
    static std::string target(const GameManager& gm, Kind kind, std::string_view name = {});
    // Starts the save as a background job; `done` gets the outcome on the main loop. A named save
    // becomes the game's own name first. The game counts as saving from this call until `done`.
    static std::unique_ptr<CustomThread> start(GameManager& gm, Kind kind, std::string_view name,
                                               std::function<void(bool)> done);
    // The same save, here and now, for callers without a main loop.
    static bool now(GameManager& gm, Kind kind, std::string_view name = {});
};

}  // namespace backlot
