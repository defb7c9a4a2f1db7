#pragma once

#include <cstdint>
#include <string_view>

namespace backlot {

class GameManager;

// The player retires from the studio: the career ends in the current week with its final score, and
// it enters the Hall of Fame.
struct Retire {
    enum class Refusal : std::int32_t { None, NoStudio, AlreadyEnded };
    static constexpr std::string_view NO_STUDIO = "There is no studio to retire from";
    static constexpr std::string_view ALREADY_ENDED = "This career has already ended";

    static Refusal check(GameManager& gm);
    static std::string_view message(Refusal refusal);
    // Ends the career (a finished scenario counts as the scenario's end) and records it; does nothing
    // when check refuses. False when the Hall of Fame could not be written (the career still ends).
    static bool apply(GameManager& gm);
};

}  // namespace backlot
