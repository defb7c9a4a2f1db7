/*
 * Keeps the current game's general state, converts prestige points to levels, and writes and reads
 * the five-line game-state block. Loading goes through a separate Save: getInfo fills it from the
 * lines and updateSave copies it over, so an unreadable block leaves the present state unchanged.
 * Prestige is held as points, and the studio's level follows only when refreshPrestige is called.
 */
#include "core/GameInfo.h"

#include <algorithm>
#include <array>

#include "core/GameManager.h"
#include "core/Preferences.h"
#include "core/TimeManager.h"
#include "persistence/Parser.h"
#include "persistence/RecordReader.h"
#include "persistence/Save.h"
#include "persistence/SaveWriter.h"
#include "studios/Studio.h"

namespace backlot {

// The award and box-office tallies are left to clearWeeklySim, while the preferences pointer and
// autoplay keep their values.
void GameInfo::initialize() {
    version = 1;
    startingCash = 0;
    studio = nullptr;
    touched = false;
    week = 0;
    prestige = 0;
    saveName = "DefaultSave";
    genrePopularity = GenrePopularity();
    helpScreens.clear();
    weekReport = {};
}

void GameInfo::clearWeeklySim() {
    awardWins = 0;
    awardNominations = 0;
    boxOffice = 0;
    bestPicture = false;
    weekReport = {};
}

void GameInfo::setSaveName(const std::string& name) {
    saveName = name;
    touched = true;
}

void GameInfo::setPrestige(std::int64_t value) {
    // Clamping happens in 64 bits before the narrowing, so 3,000,000,000 becomes MAX_PRESTIGE
    // instead of wrapping to a negative number.
    prestige = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, MAX_PRESTIGE));
}

namespace {

// Lowest points of levels 2 to 10.
constexpr std::array<std::int32_t, 9> PRESTIGE_THRESHOLDS = {50, 100, 175, 275, 450, 650, 875, 1200, 1500};

}  // namespace

// One level is added for each threshold reached, and landing exactly on one counts: 49 points are
// level 1, 50 are level 2.
int GameInfo::prestigeLevel(std::int32_t points) {
    int level = 1;
    for (std::int32_t t : PRESTIGE_THRESHOLDS)
        if (points >= t) ++level;
    return level;
}

GameInfo::PrestigeProgress GameInfo::prestigeProgress(std::int32_t points) {
    PrestigeProgress progress;
    progress.points = points;
    progress.level = prestigeLevel(points);
    // The index is that of the next level's threshold. For 300 points the level is 5 and the index
    // 4, so the level starts at 275 and the next at 450. Level 1 has no entry below it and keeps
    // start 0; level 10 gives index 9, past the table, and keeps nextLevel at 0, which top()
    // tests.
    const auto index = static_cast<std::size_t>(progress.level - 1);
    if (index > 0) progress.levelStart = PRESTIGE_THRESHOLDS[index - 1];
    if (index < PRESTIGE_THRESHOLDS.size()) progress.nextLevel = PRESTIGE_THRESHOLDS[index];
    return progress;
}

void GameInfo::refreshPrestige() {
    // setPrestige changes only the points, so this has to run after it for the studio to show the
    // new level.
    if (studio != nullptr) studio->setPrestige(prestigeLevel(prestige));
}

bool GameInfo::checkHelpScreen(const std::string& screen) {
    // Must be read before the key is stored below, or every screen would count as seen on its
    // first showing.
    const bool seen = (preferences != nullptr && preferences->hasKey(screen)) || helpScreens.contains(screen);
    if (preferences != nullptr) preferences->setInt(screen, 1);
    return seen;
}

void GameInfo::updateSave(const Save* save) {
    if (save == nullptr) {
        saveName = "DefaultSave";
        return;
    }
    saveName = save->saveName;
    version = save->version;
    week = save->week;
    setPrestige(save->prestige);
    startingCash = save->startingCash;
    genrePopularity = save->genrePopularity;
    helpScreens = save->helpScreens;
    touched = false;
}

std::vector<std::string> GameInfo::output() const { return SaveWriter::splitLines(SaveWriter::textOf(*this)); }

void GameInfo::output(SaveWriter& out) const {
    // The program's own VERSION is written, not the `version` member taken from a loaded save.
    out.integer(GameManager::VERSION).endLine();
    out.text(saveName).integer(TimeManager::epoch()).integer(week).integer(prestige).decimal(startingCash).endLine();
    // Without a player's studio a default one fills the line, because getInfo finds each part by
    // its line position.
    if (studio != nullptr)
        studio->output(out);
    else
        Studio().output(out);
    out.endLine();
    outputHelpScreens(out);
    out.endLine();
    genrePopularity.output(out);
    out.endLine();
}

std::string GameInfo::outputHelpScreens() const {
    SaveWriter out;
    outputHelpScreens(out);
    return out.take();
}

void GameInfo::outputHelpScreens(SaveWriter& out) const {
    for (const auto& screen : helpScreens) out.text(screen);
}

tsl::ordered_set<std::string> GameInfo::loadHelpScreens(std::string_view line) {
    tsl::ordered_set<std::string> screens;
    // Empty fields are skipped, so "a,,b" gives a and b. The last name has no comma after it: both
    // std::min calls then hold the position at the line's end, as removing more than the view's
    // size is undefined.
    while (!line.empty()) {
        const std::size_t comma = std::min(line.find(','), line.size());
        if (comma > 0) screens.emplace(line.substr(0, comma));
        line.remove_prefix(std::min(comma + 1, line.size()));
    }
    return screens;
}

std::optional<Save> GameInfo::getInfo(const std::vector<std::string>& lines) {
    if (lines.size() < 5) return std::nullopt;
    std::vector<Parser::Val> v;
    Save save;
    if (!Parser::readLine(lines[0], "%i", v)) return std::nullopt;
    save.version = v[0].i;
    std::int32_t timestamp = 0;
    // The fields must be read in the order output() writes them; the && chain stops at the first
    // one that is missing or out of bounds.
    if (!RecordReader::read(lines[1], [&save, &timestamp](RecordReader& fields) {
            return fields.text(save.saveName) && fields.integer(timestamp, Limits::TIME_STAMP) &&
                   fields.integer(save.week, Limits::WEEK) && fields.integer(save.prestige, {0, MAX_PRESTIGE}) &&
                   fields.decimal(save.startingCash, Limits::AMOUNT);
        }))
        return std::nullopt;
    save.timestamp = timestamp;
    if (!save.studio.load(lines[2])) return std::nullopt;
    save.helpScreens = loadHelpScreens(lines[3]);
    if (!save.genrePopularity.load(lines[4])) return std::nullopt;
    return save;
}

bool GameInfo::loadInfo(const std::vector<std::string>& lines) {
    const std::optional<Save> save = getInfo(lines);
    if (!save) return false;
    updateSave(&*save);
    weekReport = {};
    return true;
}

bool GameInfo::isPlayerStudio(const std::string& studioID) const {
    return studio != nullptr && studio->studioID == studioID;
}

bool GameInfo::playerDecides(const std::string& studioID) const { return !autoplay && isPlayerStudio(studioID); }

}  // namespace backlot
