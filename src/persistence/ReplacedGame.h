#pragma once

#include <future>
#include <memory>

namespace backlot {

class GameManager;

// The records of a game that a load replaces. Letting go of a long game's records is freeing hundreds
// of thousands of small blocks, which would cost the load about half its time; taken out of the
// registries they are let go of on a thread of their own while the new game is read.
class ReplacedGame {
public:
    ReplacedGame() = default;
    ReplacedGame(const ReplacedGame&) = delete;
    ReplacedGame& operator=(const ReplacedGame&) = delete;
    // Waits until the records last handed over are let go of.
    ~ReplacedGame();

    // Takes every record out of the game's registries, whose entries are left holding none until the
    // registries are cleared, and lets go of them on a thread of its own (here and now when no thread is
    // to be had). The records handed over before are let go of first.
    void release(GameManager& gm);
    // Waits until the records handed over are let go of.
    void wait();

private:
    std::future<void> releasing;
};

}  // namespace backlot
