#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backlot {

class GameManager;

// One of the board's three targets for a calendar year. Its progress is read from the game each time,
// so only the kind, the target and the figure the year began with (the cash for a profit, the debt
// for a debt) are kept. A debt goal, set only under the Contest rules, is met by owing at most the
// target; every other by reaching it.
struct Goal {
    enum class Kind : std::int32_t { BoxOffice, Review, Nominations, Wins, Profit, Releases, Franchise, Prestige, Reserves, Debt };
    static constexpr std::size_t KIND_COUNT = 10;
    static_assert(static_cast<std::size_t>(Kind::Debt) + 1 == KIND_COUNT);
    // The saved names of the kinds.
    static constexpr std::array<std::string_view, KIND_COUNT> KEYS = {
        "boxoffice", "review", "nominations", "wins", "profit", "releases", "franchise", "prestige", "reserves", "debt"};

    Kind kind = Kind::BoxOffice;
    double target = 0;
    // The player's cash when the year began (a profit is measured from it), or its debt for a debt goal.
    double baseline = 0;

    // "Gross $120.0 M at the box office" ...
    std::string description() const;
    // Where the studio stands on it in `year`: a sum, a best review, a count, a cash or debt figure.
    double progress(GameManager& gm, std::int32_t year) const;
    bool met(GameManager& gm, std::int32_t year) const;
    // "$45.2 M of $120.0 M", "best 72 of 80", "1 of 2" ...
    std::string progressText(GameManager& gm, std::int32_t year) const;
    // The share of the target reached, 0 to 1, for a bar.
    double fraction(GameManager& gm, std::int32_t year) const;

    // Saved form: key,target,baseline.
    std::string output() const;
    static std::optional<Goal> load(std::string_view text);

    bool operator==(const Goal&) const = default;
};

}  // namespace backlot
