#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace backlot {

// The phrasing of the news: a few ways to say each thing, one chosen by a hash of the item so that the
// same event always reads the same and the game's random draws are left alone.
struct NewsWording {
    // What is being said; each phrase's arguments are listed beside it.
    enum class Phrase : std::int32_t {
        Release,        // studio, title, genre, budget
        Opening,        // title, studio, gross
        TopTen,         // title, studio, gross, change
        Script,         // buyer, title, price
        FestivalSale,   // buyer, title, price
        Auction,        // winner, title, price, the player's part ("" when the player did not bid)
        Signing,        // studio, person, profession, title, salary, points ("1 point")
        Nomination,     // show, category, nominees
        Award,          // show, category, winner
        Bailout,        // studio, cash
        Prestige,       // studio, "rises" or "falls", points, points now, stars now, the reasons
        Retirement,     // person, profession, age
        Sequel,         // studio, title, franchise, part
        RecordOpening,  // title, studio, gross
        RecordGross,    // title, studio, total, title it overtook
    };
    static constexpr std::size_t PHRASE_COUNT = 15;

    // Money in millions as a headline writes it: "$60 M", "$12.5 M", "$1.25 B", "$850 K".
    static std::string money(double millions);

    // "1 point", "12 points".
    static std::string points(int count);

    // A stable 64-bit hash (FNV-1a) of the week, the phrase and the item's main key.
    static std::uint64_t key(std::int32_t week, Phrase phrase, std::string_view id);
    // The pattern used for that key.
    static std::string_view pattern(Phrase phrase, std::uint64_t key);

    template <typename... Args>
    static std::string write(Phrase phrase, std::int32_t week, std::string_view id, const Args&... args) {
        return fmt::vformat(pattern(phrase, key(week, phrase, id)), fmt::make_format_args(args...));
    }
};

}  // namespace backlot
