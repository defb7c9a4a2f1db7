#pragma once

#include <functional>

namespace backlot {

class GameManager;

// The weekly turn: clears the recap figures of the last run, then simulates `weeks` weeks in a row.
// The main screen runs it on its worker thread; the headless run and the simulator call it directly.
struct SimulateWeeks {
    enum class Refusal { None, NoStudio, NoWeeks };

    static Refusal check(const GameManager& gm, int weeks);
    static void apply(GameManager& gm, int weeks);
    // The same turn, ending early after the first week for which `stop` says so; gives the weeks played.
    static int apply(GameManager& gm, int weeks, const std::function<bool()>& stop);
};

}  // namespace backlot
