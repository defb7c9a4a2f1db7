#pragma once

#include <functional>

namespace backlot {

class Engine;

// Stands between the window's close button and a running game with unsaved changes: instead of closing,
// it asks "Save and quit", "Quit without saving" or "Cancel". Outside a game, or with nothing to lose,
// the window closes at once. A close asked for while a job runs (a week being simulated, a save being
// written) waits for the job, whose auto-save may leave nothing to ask about.
class CloseGuard {
public:
    static constexpr const char* TITLE = "Unsaved Changes";
    static constexpr const char* MESSAGE = "Your game has changes that are not saved yet.";
    static constexpr const char* SAVE_AND_QUIT = "SAVE AND QUIT";
    static constexpr const char* QUIT = "QUIT WITHOUT SAVING";
    static constexpr const char* CANCEL = "CANCEL";

    explicit CloseGuard(Engine& engine) : engine(engine) {}

    // Whether a close of the window may go ahead now; when not, the question is shown (or the close
    // waits for the running job) and the guard closes the window itself once the player has chosen.
    bool allowClose();
    // A game is being played: the main game screen is at the bottom of the history.
    bool inGame() const;

    // Closes the window for good; tests replace it.
    std::function<void()> quit;

private:
    void ask();
    void saveAndQuit();
    void leave();
    // Tries the close again once no job runs.
    void retryWhenIdle();

    Engine& engine;
    bool leaving = false;
    bool waiting = false;
};

}  // namespace backlot
