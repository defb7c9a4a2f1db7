/*
 * Keeps a ranking of ended careers in a text file of its own, one comma-separated line for each.
 * entryOf condenses a career into an entry, and add stores it by reading the present list,
 * appending the new line and saving the whole file again. The order of lines in the file does not
 * matter, because list sorts at each reading. output and load share one field order, so a change
 * to either must be made in both.
 */
#include "career/HallOfFame.h"

#include <algorithm>

#include <fmt/format.h>

#include "career/Career.h"
#include "core/TextFields.h"
#include "core/GameManager.h"
#include "core/Limits.h"
#include "persistence/FileManager.h"
#include "studios/Studio.h"

namespace backlot {

namespace {

// Fields are comma-separated and the studio's name comes last, so only the middle ones must be free of
// commas; a line break would split the entry.
std::string plain(std::string text) {
    std::replace_if(text.begin(), text.end(), [](char c) { return c == ',' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

// Commas may stay here, unlike in plain: the studio's name is the last field and load takes
// everything after the fifth comma, so "Reel, Light & Co" comes back whole.
std::string oneLine(std::string text) {
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

}  // namespace

HallOfFame::Entry HallOfFame::entryOf(GameManager& gm, const Career& career) {
    Entry entry;
    // Without an ending the score and week stay 0 and the reason stays empty.
    if (career.ending) {
        entry.score = career.ending->score;
        entry.week = career.ending->week;
        entry.reason = std::string(Career::END_TEXTS[static_cast<std::size_t>(career.ending->reason)]);
    }
    entry.rules = std::string(Founding::rulesName(gm.founding.rules));
    entry.scenario = career.scenario ? std::string(Scenario::info(career.scenario->id).title) : "Free play";
    if (gm.gameInfo.studio != nullptr) entry.studio = gm.gameInfo.studio->getName(gm);
    return entry;
}

std::vector<HallOfFame::Entry> HallOfFame::list(const FileManager& files) {
    std::vector<Entry> entries;
    std::string text;
    if (!files.exists(std::string(FILE)) || !files.readText(std::string(FILE), false, text)) return entries;
    for (std::string_view line : FileManager::filterLineViews(text)) {
        if (std::optional<Entry> entry = load(line)) entries.push_back(std::move(*entry));
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.score != b.score ? a.score > b.score : a.week < b.week;
    });
    return entries;
}

bool HallOfFame::add(const FileManager& files, const Entry& entry) {
    std::vector<std::string> lines;
    for (const Entry& e : list(files)) lines.push_back(output(e));
    lines.push_back(output(entry));
    return files.saveFile(std::string(FILE), lines, false);
}

std::string HallOfFame::output(const Entry& e) {
    return fmt::format("{},{},{},{},{},{}", e.score, e.week, plain(e.rules), plain(e.scenario), plain(e.reason), oneLine(e.studio));
}

std::optional<HallOfFame::Entry> HallOfFame::load(std::string_view line) {
    const TextFields f(line);
    if (f.size() < 6) return std::nullopt;
    const auto score = f.integer(0);
    const auto week = f.integer(1);
    // The range is checked before the cast to 32 bits, which could otherwise turn a huge number
    // into a week that looks valid.
    if (!score || !week || *week < 0 || *week > Limits::MAX_WEEK) return std::nullopt;
    return Entry{*score, static_cast<std::int32_t>(*week), std::string(f[2]), std::string(f[3]), std::string(f[4]),
                 std::string(f.rest(5))};
}

}  // namespace backlot
