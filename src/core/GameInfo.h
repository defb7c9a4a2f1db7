#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_set.h>

#include "movies/GenrePopularity.h"
#include "simulation/WeekReport.h"

namespace backlot {

class GameManager;
class Preferences;
class Save;
class SaveWriter;
class Studio;

// The state of the current save that belongs to no registry: name, calendar, the player's prestige
// points and studio, genre popularity, help screens seen, and the current simulate command's recap and
// report.
class GameInfo {
public:
    static constexpr std::int32_t MAX_PRESTIGE = 1000000000;

    GameInfo() { initialize(); }
    void initialize();
    void clearInfo() { initialize(); }
    void clearWeeklySim();

    void setSaveName(const std::string& name);
    void setStudio(Studio* value) { studio = value; }
    void setWeek(std::int32_t value) { week = value; }
    void setStartingCash(double value) { startingCash = value; }
    void updateTouched(bool flag) { touched = flag; }
    // Clamped to 0 .. MAX_PRESTIGE.
    void setPrestige(std::int64_t value);
    // Stores the prestige level (1 to 10) of the points on the player's studio.
    void refreshPrestige();
    static int prestigeLevel(std::int32_t points);
    // Where a number of points stands within its prestige level.
    struct PrestigeProgress {
        std::int32_t points = 0;
        int level = 1;
        // The fewest points of this level, and of the next one (0 at the top level, which has no next).
        std::int32_t levelStart = 0;
        std::int32_t nextLevel = 0;
        bool top() const { return nextLevel == 0; }
        // Points still missing for the next level; 0 at the top level.
        std::int32_t toNext() const { return top() ? 0 : nextLevel - points; }
    };
    static PrestigeProgress prestigeProgress(std::int32_t points);

    // From a save's summary: name, version, calendar, prestige, starting cash, genre popularity and help
    // screens, and the game counts as saved. Without one only the save name returns to its default.
    void updateSave(const Save* save);

    // The five lines of the game-state block: version; name, time stamp, week, prestige, starting
    // cash; the player's studio; the help screens seen; genre popularity.
    std::vector<std::string> output() const;
    // The same five lines, each with its line feed, appended to `out`.
    void output(SaveWriter& out) const;
    // The help screens joined with commas; empty when none was seen.
    std::string outputHelpScreens() const;
    // The same fields appended to the current line of `out`.
    void outputHelpScreens(SaveWriter& out) const;
    static tsl::ordered_set<std::string> loadHelpScreens(std::string_view line);
    // A summary read from a game-state block (folder size and auto/quick flags left unset), or none
    // when the block is unreadable.
    static std::optional<Save> getInfo(const std::vector<std::string>& lines);
    // Takes name, version, calendar, prestige, starting cash, genre popularity and help screens from a
    // game-state block, and forgets the last command's report. The player's studio is not set: the caller
    // looks it up in the studio registry by the block's studio id. False when the block is unreadable.
    bool loadInfo(const std::vector<std::string>& lines);

    // Whether the help text of `screen` was shown before, on this device or in this save; then records
    // it as shown on the device.
    bool checkHelpScreen(const std::string& screen);
    // The device store consulted by checkHelpScreen; none means help is always shown.
    void setPreferences(Preferences* store) { preferences = store; }

    // Whether the studio is the player's: its prestige, recap and box-office share are the player's.
    bool isPlayerStudio(const std::string& studioID) const;
    // Whether the player makes this studio's decisions (hiring, marketing, release): the player's studio,
    // unless the rival rules play it (autoplay).
    bool playerDecides(const std::string& studioID) const;

    std::string saveName;
    std::int32_t version = 1;
    std::int32_t week = 0;
    std::int32_t prestige = 0;
    bool touched = false;
    GenrePopularity genrePopularity;
    tsl::ordered_set<std::string> helpScreens;
    Studio* studio = nullptr;  // the player's studio, owned by StudioManager
    std::int32_t awardWins = 0;
    std::int32_t awardNominations = 0;
    double boxOffice = 0;
    bool bestPicture = false;
    // Not saved: what the last simulate command did to the player's films, set once it has run; empty
    // in a new or loaded game.
    WeekReport weekReport;
    double startingCash = 0;
    // Not saved, outlives a new game or a load: the headless simulator lets the rival rules run the player's
    // studio too (the player's decisions only; scoring still tells the player's studio apart).
    bool autoplay = false;

private:
    Preferences* preferences = nullptr;
};

}  // namespace backlot
