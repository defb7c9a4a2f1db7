#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backlot {

// What the Contest rules remember from week to week that no specified record holds: every studio's
// debt and trading record, how many films of each genre came out lately, the studios that closed and
// the week the player's studio went bankrupt. Kept in a file of its own beside the save; a save without
// it starts from an empty ledger.
struct ContestLedger {
    static constexpr std::string_view FILE = "contest.vrel";
    static constexpr std::size_t GENRES = 16;

    struct Account {
        double debt = 0;    // millions owed, interest included
        double record = 0;  // the studio's share of grosses over about the last year, millions
        double scale = 0;   // the size its running costs are set for: its cash, let down slowly, millions
        bool operator==(const Account&) const = default;
    };
    // A studio that went bankrupt, and the one founded in its place.
    struct Closure {
        std::int32_t week = 0;
        std::string studioID;
        std::string successorID;
        bool operator==(const Closure&) const = default;
    };

    // By studio id: ordered, so every walk over them is the same in every run.
    std::map<std::string, Account> accounts;
    // Releases of each genre, fading by a share a week (ContestWorld).
    std::array<double, GENRES> recentReleases{};
    std::vector<Closure> closures;
    // The week the player's studio could neither pay nor borrow; the game is over from then.
    std::optional<std::int32_t> playerBankruptWeek;

    double debt(const std::string& studioID) const;
    double record(const std::string& studioID) const;
    double scale(const std::string& studioID) const;
    bool closed(const std::string& studioID) const;

    // One "key=value" line per entry; numbers in their shortest exact form, so a loaded game plays on
    // exactly as the saved one would have.
    std::string text() const;
    // None for a file that does not read whole.
    static std::optional<ContestLedger> parse(std::string_view text);

    bool operator==(const ContestLedger&) const = default;
};

}  // namespace backlot
