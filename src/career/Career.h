#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "career/Board.h"
#include "career/Goal.h"
#include "career/Scenario.h"

namespace backlot {

class GameManager;

// The player's career beside the specified game: the board's yearly goals and confidence, the
// milestones earned, the scenario played, the figures of each year and how the career ended. It reads
// the game after every week and changes nothing of it but the career's own state and news; it draws no
// number from the game's random stream.
class Career {
public:
    static constexpr std::string_view FILE = "career.vrel";
    static constexpr std::string_view HEADER = "CAREER,1";

    explicit Career(GameManager& gameManager) : gm(gameManager) {}
    Career(const Career&) = delete;
    Career& operator=(const Career&) = delete;

    // A load without the career's file: nothing earned, no goals until the next year begins.
    void reset();
    // A new game: the scenario the founding names (if any) gives its start, and the board sets the
    // first year's goals.
    void found();
    // After each simulated week: the year's review and new goals at the turn of the year, milestones,
    // the scenario's outcome.
    void endWeek();

    enum class End : std::int32_t { Retired, Dismissed, ScenarioOver, Bankrupt };
    static constexpr std::array<std::string_view, 4> END_KEYS = {"retired", "dismissed", "scenario", "bankrupt"};
    static constexpr std::array<std::string_view, 4> END_TEXTS = {"Retired", "Dismissed by the board",
                                                                   "Scenario finished", "Went bankrupt"};
    // Ends the career in the current week and works out its final score.
    void finish(End reason);
    bool ended() const { return ending.has_value(); }

    struct Review {
        std::int32_t year = 0;
        std::vector<Goal> goals;
        std::vector<bool> metFlags;
        int change = 0;
        int met() const;
        bool operator==(const Review&) const = default;
    };
    // One line of the career's history, written when a year ends.
    struct YearRecord {
        std::int32_t year = 0;
        double cash = 0;
        int prestige = 0;
        double boxOffice = 0;
        int goalsMet = -1;  // -1: the board set no goals that year
        int confidence = 0;
        bool operator==(const YearRecord&) const = default;
    };
    struct Earned {
        std::string key;
        std::int32_t week = 0;
        bool operator==(const Earned&) const = default;
    };
    struct Ending {
        End reason = End::Retired;
        std::int32_t week = 0;
        std::int64_t score = 0;
        bool operator==(const Ending&) const = default;
    };

    int confidence = Board::START_CONFIDENCE;
    std::int32_t goalsYear = -1;  // the year the goals are for; -1 for none
    std::vector<Goal> goals;
    std::optional<Review> lastReview;
    std::vector<YearRecord> history;
    std::vector<Earned> milestones;
    std::optional<Scenario::State> scenario;
    std::optional<Ending> ending;

    bool hasEarned(std::string_view key) const;
    // The goals met so far in all reviews.
    int goalsMetInAll() const;

    // The career's file: the header, then one "key=value" line per field or entry.
    std::string text() const;
    // Reads the file; a damaged one leaves a fresh career (as without the file) and the answer false.
    bool load(std::string_view text);

private:
    void yearEnds(std::int32_t endedYear);
    // The career ends against the player's will (the board, the creditors): a running scenario is lost,
    // and it enters the Hall of Fame as retiring does (a failed write loses only that entry).
    void forcedOut(End reason);
    void checkMilestones();

    GameManager& gm;
};

}  // namespace backlot
