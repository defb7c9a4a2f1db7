#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace backlot {

class GameManager;

// "Simulate until needed": weeks are simulated one after the other until something needs the player,
// at most MAX_WEEKS. A week needs the player when, once it is over, there is something that was not
// there before the first week: a hire task (a film without its writer, its director or a cast member),
// a film waiting for its release (in marketing), an auction, an award show's nominations or winners,
// or spendable cash below LOW_CASH; or when one of the player's films left theaters during the week.
struct SimulateUntilNeeded {
    static constexpr int MAX_WEEKS = 48;
    // Millions of spendable cash below which the studio runs low.
    static constexpr double LOW_CASH = 5;

    enum class Reason : std::int32_t { None, Hire, Release, Auction, AwardShow, LeftTheaters, LowCash };
    struct Result {
        int weeks = 0;
        Reason reason = Reason::None;  // None: MAX_WEEKS went by without a need
    };

    // What needs the player in the current week, each as a key naming the need ("hire:writer:M1",
    // "release:M1", "auction:2:Y3", "award:4:1:Y3", "cash").
    static std::set<std::string> needs(GameManager& gameManager);
    static Reason reasonOf(const std::string& need);
    // Simulates the weeks (MainSimulation::simulateWeek) and tells how many and why it stopped.
    static Result run(GameManager& gameManager);
    // "Stopped: a hire is waiting", ...; empty for None.
    static std::string describe(const Result& result);
};

}  // namespace backlot
