#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Founding.h"

namespace backlot {

class GameManager;

// A start with a goal and a time limit, chosen in place of free play when founding. The goal is read
// from the game each week; the run ends in success or failure and the game may go on after it.
struct Scenario {
    enum class Id : std::int32_t { Shoestring, FallenGiant, FranchiseBuilder, GenreSpecialist, RivalRace, FiveStars };
    static constexpr std::size_t COUNT = 6;
    static_assert(static_cast<std::size_t>(Id::FiveStars) + 1 == COUNT);

    struct Info {
        std::string_view key;    // the saved and command-line name
        std::string_view title;  // as New Studio lists it
        std::string_view start;  // what the player is given (under Classic: see startText)
        double cash = 0;         // starting cash in millions
        std::int32_t prestigePoints = 0;
        int years = 0;           // the time limit (under Classic: see years)
    };
    static const std::array<Info, COUNT>& all();
    static const Info& info(Id id) { return all()[static_cast<std::size_t>(id)]; }
    // By key, in any case; none for an unknown one.
    static std::optional<Id> find(std::string_view key);
    // What the player is given and must do under the rule set: the Contest rules start the Fallen
    // Giant in debt, to be cleared in fewer years.
    static std::string_view startText(Founding::Rules rules, Id id);
    static int years(Founding::Rules rules, Id id);

    enum class Status : std::int32_t { Running, Won, Lost };
    static constexpr std::array<std::string_view, 3> STATUS_KEYS = {"running", "won", "lost"};

    // The running scenario of a career.
    struct State {
        Id id = Id::Shoestring;
        std::int32_t startWeek = 0;
        // The genre's number or the rival's id the goal names, where it names one.
        std::string subject;
        Status status = Status::Running;
        std::int32_t endWeek = -1;

        bool operator==(const State&) const = default;
    };
    static std::int32_t deadlineWeek(const GameManager& gm, const State& state);

    // Gives the freshly founded studio the scenario's start and names its subject from the world seed.
    static State begin(GameManager& gm, Id id);
    // "Win an award at the Marquee by year 11" ...
    static std::string goalText(GameManager& gm, const State& state);
    // Where the player stands: "12 of 250 M in Comedy" ...
    static std::string progressText(GameManager& gm, const State& state);
    // Settles a running scenario at the week's end: won once the goal is met, lost past the deadline.
    // Returns true when it just ended.
    static bool update(GameManager& gm, State& state);

    // Saved form: key,startWeek,status,endWeek,subject.
    static std::string output(const State& state);
    static std::optional<State> load(std::string_view text);
};

}  // namespace backlot
