#pragma once

#include <string>
#include <string_view>

#include "persistence/SaveManager.h"

namespace backlot {

class Engine;

// While a save loads: words the save manager's progress step into the waiting popup's status line
// whenever it changes, once per frame.
class LoadingStatus {
public:
    // Progress texts of a load, in the order they appear.
    static constexpr std::string_view LOADING_STUDIOS = "Loading studios...";
    static constexpr std::string_view LOADING_MOVIES = "Loading movies...";
    static constexpr std::string_view LOADING_PEOPLE = "Loading actors, actresses, and directors...";
    static constexpr std::string_view LOADING_AWARDS = "Loading awards...";
    static constexpr std::string_view LOADING_FRANCHISES = "Loading franchises...";
    static constexpr std::string_view UPDATING_MOVIES = "Updating movie lists...";
    static constexpr std::string_view UPDATING_FRANCHISES = "Updating franchises lists...";
    static constexpr std::string_view LOADING_GENERAL = "Loading general information...";

    // The words of a step; empty before the first load.
    static std::string_view text(SaveManager::LoadStep step);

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
