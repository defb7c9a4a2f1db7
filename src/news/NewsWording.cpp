/*
 * Holds the sentence patterns of the news and the helpers that fill them. A caller passes a
 * phrase, a week and an ID to write; key hashes these three, pattern uses the hash to pick one
 * entry from that phrase's row, and fmt puts the arguments in. Amounts and counts are turned into
 * text beforehand by money and points. There is no stored state, so the same input gives the same
 * sentence.
 */
#include "news/NewsWording.h"

#include <array>
#include <cmath>
#include <span>

namespace backlot {
namespace {

using Patterns = std::span<const std::string_view>;

// The numbers are argument positions, so patterns may use them in a different order. An index
// beyond what the caller passes makes fmt throw when the item is written, not when this is
// compiled.
constexpr std::array<std::string_view, 3> RELEASE = {
    "{0} opens \"{1}\" ({2}, {3})",
    "\"{1}\" from {0} reaches theaters ({2}, {3})",
    "{0} releases \"{1}\" ({2}), made for {3}",
};
constexpr std::array<std::string_view, 3> OPENING = {
    "\"{0}\" opens to {2} for {1}",
    "\"{0}\" from {1} takes {2} in its first week",
    "\"{0}\" ({1}) debuts with {2}",
};
constexpr std::array<std::string_view, 3> TOP_TEN = {
    "\"{0}\" leads the box office with {2} ({3})",
    "{1} has the week's number one: \"{0}\", {2} ({3})",
    "Number one this week: \"{0}\" from {1}, {2} ({3})",
};
constexpr std::array<std::string_view, 3> SCRIPT = {
    "{0} buys the spec script \"{1}\" for {2}",
    "Script market: \"{1}\" goes to {0} for {2}",
    "{0} picks up \"{1}\" at the script market ({2})",
};
constexpr std::array<std::string_view, 2> FESTIVAL_SALE = {
    "{0} buys the festival film \"{1}\" for {2}",
    "Festival sale: \"{1}\" goes to {0} for {2}",
};
// {3} follows without a space because the player's part brings its own "; " or is empty.
constexpr std::array<std::string_view, 2> AUCTION = {
    "{0} wins the auction for \"{1}\" at {2}{3}",
    "Sold to {0}: \"{1}\" goes for {2} at auction{3}",
};
// {5} arrives with its unit, such as "1 point", so the patterns must not add the word.
constexpr std::array<std::string_view, 3> SIGNING = {
    "{0} signs {2} {1} for \"{3}\" ({4}, {5})",
    "{2} {1} joins \"{3}\" at {0} for {4} and {5}",
    "\"{3}\" lands {1}: {0} pays the {2} {4} and {5}",
};
constexpr std::array<std::string_view, 2> NOMINATION = {
    "{0}, {1}: {2}",
    "Nominated for {1} at {0}: {2}",
};
constexpr std::array<std::string_view, 3> AWARD = {
    "{2} wins {1} at {0}",
    "{0}: {1} goes to {2}",
    "{1} at {0} is won by {2}",
};
constexpr std::array<std::string_view, 2> BAILOUT = {
    "{0} is bailed out: its backers raise its cash to {1}",
    "Backers rescue {0}, topping its cash up to {1}",
};
// {2} is a bare number here, so "points" is part of the pattern.
constexpr std::array<std::string_view, 2> PRESTIGE = {
    "The prestige of {0} {1} by {2} points to {3} ({4} stars): {5}",
    "{0}: prestige {1} by {2} points, now {3} ({4} stars): {5}",
};
constexpr std::array<std::string_view, 3> RETIREMENT = {
    "{1} {0} retires at {2}",
    "{0} ({1}) calls time on a career at {2}",
    "After a long career, {1} {0} retires aged {2}",
};
constexpr std::array<std::string_view, 2> SEQUEL = {
    "{0} announces \"{1}\", part {3} of the {2} series",
    "The {2} series goes on: {0} starts \"{1}\" (part {3})",
};
constexpr std::array<std::string_view, 2> RECORD_OPENING = {
    "Record: \"{0}\" ({1}) has the biggest opening of the year, {2}",
    "No film this year opened bigger than \"{0}\" from {1} ({2})",
};
constexpr std::array<std::string_view, 2> RECORD_GROSS = {
    "Record: \"{0}\" ({1}) passes \"{3}\" as the year's top grosser with {2}",
    "\"{0}\" from {1} is now the year's biggest film, {2}, ahead of \"{3}\"",
};

// Indexed by the value of Phrase, so the rows must stand in the enum's order. The assertion below
// checks the number of phrases, not their order.
constexpr std::array<Patterns, NewsWording::PHRASE_COUNT> PATTERNS = {
    Patterns(RELEASE),    Patterns(OPENING),    Patterns(TOP_TEN),        Patterns(SCRIPT),
    Patterns(FESTIVAL_SALE), Patterns(AUCTION), Patterns(SIGNING),        Patterns(NOMINATION),
    Patterns(AWARD),      Patterns(BAILOUT),    Patterns(PRESTIGE),       Patterns(RETIREMENT),
    Patterns(SEQUEL),     Patterns(RECORD_OPENING), Patterns(RECORD_GROSS),
};
static_assert(static_cast<std::size_t>(NewsWording::Phrase::RecordGross) + 1 == NewsWording::PHRASE_COUNT);

}  // namespace

std::string NewsWording::money(double millions) {
    const double magnitude = std::fabs(millions);
    double value = millions;
    const char* suffix = " M";
    // The unit is chosen after rounding, so that 999.96 reads $1 B rather than $1000 M.
    if (magnitude >= 999.5) {
        // 999.96 becomes 0.99996 here, is printed with two decimals as 1.00 and ends as "$1 B".
        value = millions / 1000;
        suffix = " B";
    } else if (magnitude < 0.9995) {
        // The lower limit works the same way: 0.9994 reads "$999 K", while 0.9996 stays in
        // millions and rounds to "$1 M".
        value = millions * 1000;
        suffix = " K";
    }
    // Three significant digits at most, without trailing zeros.
    const double size = std::fabs(value);
    // 850 gets no decimals, 12.34 one (12.3) and 1.25 two.
    const int decimals = size >= 100 ? 0 : size >= 10 ? 1 : 2;
    std::string digits = fmt::format("{:.{}f}", std::fabs(value), decimals);
    // Only digits after a decimal point may be stripped; without this test "100" would shrink to
    // "1".
    if (digits.find('.') != std::string::npos) {
        while (digits.back() == '0') digits.pop_back();
        if (digits.back() == '.') digits.pop_back();
    }
    // An amount too small to show loses its sign and unit as well.
    if (digits == "0") return "$0";
    // The sign goes before the dollar, as in "-$500 K", which is why the digits were formatted
    // from the absolute value.
    return std::string(value < 0 ? "-$" : "$") + digits + suffix;
}

// Zero takes the plural: "0 points".
std::string NewsWording::points(int count) { return fmt::format("{} point{}", count, count == 1 ? "" : "s"); }

std::uint64_t NewsWording::key(std::int32_t week, Phrase phrase, std::string_view id) {
    std::uint64_t hash = 14695981039346656037ULL;
    auto mix = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211ULL;
    };
    // The week goes in byte by byte from the lowest, by shifting, so the hash does not depend on
    // the machine's byte order.
    for (int shift = 0; shift < 32; shift += 8) mix(static_cast<unsigned char>(static_cast<std::uint32_t>(week) >> shift));
    // One byte is enough for the phrases there are. Mixing it in lets one film's release and
    // opening choose their patterns separately.
    mix(static_cast<unsigned char>(phrase));
    for (const char c : id) mix(static_cast<unsigned char>(c));
    return hash;
}

std::string_view NewsWording::pattern(Phrase phrase, std::uint64_t key) {
    const Patterns patterns = PATTERNS[static_cast<std::size_t>(phrase)];
    // Every row has at least two patterns, so the remainder is defined. Adding a pattern to a row
    // changes which one an existing key selects.
    return patterns[key % patterns.size()];
}

}  // namespace backlot
