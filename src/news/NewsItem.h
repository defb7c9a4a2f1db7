#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backlot {

// One line of the trade news: what happened in which week, the text a player reads, what it links to,
// and whether it concerns the player's studio.
struct NewsItem {
    enum class Kind : std::int32_t {
        Release = 0,
        Opening,
        TopTen,
        Script,
        FestivalSale,
        Auction,
        Signing,
        Nomination,
        Award,
        Bailout,
        Prestige,
        Retirement,
        Sequel,
        Record,
        Career
    };
    static constexpr std::size_t KIND_COUNT = 15;
    static_assert(static_cast<std::size_t>(Kind::Career) + 1 == KIND_COUNT);
    // The short labels the simulator prints and the news screen shows as a tag.
    static constexpr std::array<std::string_view, KIND_COUNT> KIND_LABELS = {
        "release", "opening", "top ten",  "script",     "festival", "auction", "signing",
        "nominees", "award",  "bail-out", "prestige", "retirement", "sequel", "record", "career"};

    static std::string_view kindLabel(Kind kind) { return KIND_LABELS[static_cast<std::size_t>(kind)]; }

    // Saved form, one line: week,kind,mine,movie,person,studio,show,text. The text comes last and may hold
    // commas; it never holds a line break.
    std::string output() const;
    static std::optional<NewsItem> load(std::string_view line);
    // The item as the simulator prints it: "Y3 W12  release  Paragon Vale opens ...".
    std::string line() const;

    std::int32_t week = 0;
    Kind kind = Kind::Release;
    std::string text;
    std::string movieID;
    std::string personID;
    std::string studioID;
    std::int32_t awardShow = -1;  // -1: no show linked
    bool mine = false;

    bool operator==(const NewsItem&) const = default;
};

}  // namespace backlot
