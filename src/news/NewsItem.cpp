/*
 * Writes a news item as one comma-separated line and reads it back. Both directions share one
 * field order, so a change to either needs the same change in the other. Reading fills a local
 * item and hands it over only after the checks have passed, so a damaged line gives an empty
 * result and no half-filled item.
 */
#include "news/NewsItem.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>

#include "core/Helper.h"
#include "core/Limits.h"
#include "simulation/AwardManager.h"

namespace backlot {
namespace {

// Takes the whole field or nothing: from_chars stops at the first non-digit, so the end test turns
// down "12a", and an empty or overflowing field sets the error.
bool readInt(std::string_view field, std::int32_t& out) {
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), out);
    return error == std::errc() && end == field.data() + field.size();
}

// An identifier field holds no separator of its own.
bool isID(std::string_view field) { return field.find_first_of(",\r\n") == std::string_view::npos; }

}  // namespace

std::string NewsItem::output() const {
    return fmt::format("{},{},{},{},{},{},{},{}", week, static_cast<std::int32_t>(kind), mine ? 1 : 0, movieID,
                       personID, studioID, awardShow, text);
}

std::string NewsItem::line() const {
    return fmt::format("Y{} W{}  {}  {}", Helper::getYear(week), Helper::getWeek(week), kindLabel(kind), text);
}

std::optional<NewsItem> NewsItem::load(std::string_view line) {
    // Seven commas are consumed and the rest is text: "12,0,1,m4,,s2,-1,Up, up" gives an empty
    // person and the text "Up, up".
    constexpr std::size_t FIELDS_BEFORE_TEXT = 7;
    std::array<std::string_view, FIELDS_BEFORE_TEXT> fields;
    for (std::string_view& field : fields) {
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos) return std::nullopt;
        field = line.substr(0, comma);
        line.remove_prefix(comma + 1);
    }
    NewsItem item;
    std::int32_t kind = 0, mine = 0;
    if (!readInt(fields[0], item.week) || !readInt(fields[1], kind) || !readInt(fields[2], mine) ||
        !readInt(fields[6], item.awardShow))
        return std::nullopt;
    // The award show is -1 for news of no show.
    constexpr Bounds<std::int32_t> SHOWS{-1, static_cast<std::int32_t>(AwardManager::SHOW_COUNT) - 1};
    // The range is tested before the cast to Kind because the kind later indexes fixed tables such
    // as KIND_LABELS.
    if (kind < 0 || static_cast<std::size_t>(kind) >= KIND_COUNT || (mine != 0 && mine != 1) ||
        !SHOWS.contains(item.awardShow) || !Limits::WEEK.contains(item.week))
        return std::nullopt;
    if (!isID(fields[3]) || !isID(fields[4]) || !isID(fields[5])) return std::nullopt;
    if (line.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
    item.kind = static_cast<Kind>(kind);
    item.mine = mine == 1;
    item.movieID = fields[3];
    item.personID = fields[4];
    item.studioID = fields[5];
    item.text = line;
    return item;
}

}  // namespace backlot
