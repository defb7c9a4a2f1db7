#pragma once

#include <string_view>

namespace backlot {

class Engine;

// The way out of a career, wherever the player asks for it (the Career screen, the main screen's
// menu): a refusal is shown as an error; otherwise the player confirms, the retire command ends the
// career, the game is saved with it and the career summary opens.
struct RetirePopups {
    static constexpr std::string_view CONFIRM =
        "Retire from the studio? Your career ends here and enters the Hall of Fame.";

    static void ask(Engine& engine);
};

}  // namespace backlot
