/*
 * Decides who is well known enough for the news by comparing a person's rating with a mark for
 * their profession. takeMarks sets the marks for one calendar year, and notable takes them again
 * when the year has changed. output and load carry the marks through a save, so a loaded game
 * keeps those taken earlier in the year.
 */
#include "news/Notability.h"

#include <algorithm>
#include <array>

#include <charconv>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/Limits.h"

namespace backlot {

int Notability::measure(const Person& person) {
    return person.type == Person::Type::Writer ? person.getOverall() : person.starPower;
}

bool Notability::notable(GameManager& gm, const Person& person) {
    if (markedYear != Helper::getYear(gm.gameInfo.week)) takeMarks(gm);
    const auto type = static_cast<std::size_t>(person.type);
    // A type outside the known professions has no mark to compare with.
    if (type >= marks.size()) return false;
    const int value = measure(person);
    // A mark can be 0 when few people are rated above it, so a rating of 0 is ruled out
    // separately.
    return value > 0 && value >= marks[type];
}

void Notability::takeMarks(GameManager& gm) {
    markedYear = Helper::getYear(gm.gameInfo.week);
    // One count per rating finds the mark without sorting anyone.
    std::array<int, TOP_VALUE + 1> counts{};
    for (std::size_t type = 0; type < marks.size(); ++type) {
        counts.fill(0);
        int working = 0;
        for (const Person* person : gm.personManager.working(static_cast<Person::Type>(type))) {
            if (person->retired != 0) continue;
            // Clamped because the rating is used as an index.
            ++counts[static_cast<std::size_t>(std::clamp(measure(*person), 0, TOP_VALUE))];
            ++working;
        }
        // The value the best tenth reaches (the very best alone in a profession of fewer than ten).
        const int top = std::max(working * TOP_SHARE_PERCENT / 100, 1);
        // Walks down from the highest rating until enough people are counted. With ratings 95, 90,
        // 88, 88 and a top of 3, it stops at 88, and both people there qualify.
        int value = TOP_VALUE, reached = counts[TOP_VALUE];
        while (value > 0 && reached < top) reached += counts[static_cast<std::size_t>(--value)];
        // With nobody working the mark lies above the highest rating counted.
        marks[type] = working == 0 ? TOP_VALUE + 1 : value;
    }
}

std::string Notability::output() const {
    return fmt::format("MARKS,{},{},{},{}", markedYear, marks[0], marks[1], marks[2]);
}

bool Notability::load(std::string_view line) {
    constexpr std::string_view PREFIX = "MARKS,";
    if (!line.starts_with(PREFIX)) return false;
    line.remove_prefix(PREFIX.size());
    std::array<int, Person::TYPE_COUNT + 1> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::size_t comma = line.find(',');
        // A comma must follow each field except the last, so too few or too many fields both fail.
        if ((comma == std::string_view::npos) != (i + 1 == values.size())) return false;
        const std::string_view field = line.substr(0, comma);
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), values[i]);
        // The number has to fill its field: an empty one or "70x" is refused.
        if (error != std::errc() || end != field.data() + field.size()) return false;
        line.remove_prefix(comma == std::string_view::npos ? line.size() : comma + 1);
    }
    // A year of the calendar, or -1 before any marks were taken.
    if (!Bounds<std::int32_t>{-1, Limits::YEAR.highest}.contains(values[0])) return false;
    for (std::size_t type = 0; type < marks.size(); ++type)
        if (!Bounds<int>{0, TOP_VALUE + 1}.contains(values[type + 1])) return false;
    // Assigned only after every check, so a failed load leaves the marks as they were.
    markedYear = values[0];
    for (std::size_t type = 0; type < marks.size(); ++type) marks[type] = values[type + 1];
    return true;
}

}  // namespace backlot
