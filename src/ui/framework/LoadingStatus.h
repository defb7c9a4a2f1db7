#pragma once

#include <string>

namespace backlot {

class Engine;

// While a save loads: copies the save manager's progress text into the waiting popup's status line
// whenever it changes, once per frame.
class LoadingStatus {
public:
    explicit LoadingStatus(Engine& engine) : engine(engine) {}

    void start();
    // One last copy, then no more frame updates.
    void stop();
    void update();
    const std::string& text() const { return status; }

private:
    Engine& engine;
    std::string status;
    int listener = -1;
};

}  // namespace backlot
