#pragma once

#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "studios/Studio.h"

namespace backlot {

class GameManager;
class SaveWriter;

// The registry of every studio: the player's, the rivals and the two pools. Walked in the order the
// studios were added (the rival logic and the festival sale depend on it).
class StudioManager {
public:
    // The pool of independent writers whose finished scripts wait to be bought.
    static constexpr const char* SPEC_ID = "SPEC";
    // The pool of independent film-makers whose films are sold at the festivals.
    static constexpr const char* FEST_ID = "FEST";

    explicit StudioManager(GameManager& gameManager) : gameManager(gameManager) {}
    StudioManager(const StudioManager&) = delete;
    StudioManager& operator=(const StudioManager&) = delete;

    void initialize() { clearStudios(); }
    void clearStudios() { studios.clear(); }

    // An empty id is replaced by a fresh unused six-character one. Returns the stored record, or none
    // (adding nothing) when the id is already taken.
    Studio* addStudio(Studio studio);
    Studio* getStudio(const std::string& studioID);

    // One saved line per studio, in registry order.
    std::vector<std::string> output() const;
    // The same lines, each with its line feed, appended to `out`.
    void output(SaveWriter& out) const;
    // One fresh studio per line, added in order; stops with false at the first line that fails to read,
    // holds a logo the logo catalogue has no entries for, or whose id is taken (studios added before stay).
    bool loadStudios(const std::vector<std::string_view>& lines);
    // The same for studios already read from their lines (RecordLoader); a missing one is a line that
    // failed to read.
    bool addLoaded(std::vector<std::unique_ptr<Studio>> loaded);
    // Clears the registry and loads the default studios (rivals and the two pools); no lines is a success.
    bool loadDefault();

    tsl::ordered_map<std::string, std::unique_ptr<Studio>> studios;

private:
    GameManager& gameManager;
};

}  // namespace backlot
