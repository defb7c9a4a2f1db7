// backlot-sim: the game without a window, for scripted runs, balance checks and soak tests.
#include <CLI/CLI.hpp>

#include "core/GameManager.h"

int main(int argc, char** argv) {
    CLI::App app{"Backlot headless simulator: runs the studio game without a window."};
    app.set_version_flag("--version", "backlot-sim save format " + std::to_string(backlot::GameManager::VERSION));
    CLI11_PARSE(app, argc, argv);
    return 0;
}
