#pragma once

#include <QString>
#include <functional>

namespace backlot {

class Engine;

// The window of a process that could not claim its data folder: it opens over no screen with only the
// notice that another process uses the folder, and its OK runs `ok` (the program quits with EXIT_STATUS).
// The game root never starts, so nothing there is read or saved.
struct DataFolderInUse {
    static constexpr int EXIT_STATUS = 1;

    // Loads the window and shows the notice for `dir`, whose OK calls `ok`; false when the window cannot
    // be created.
    static bool show(Engine& engine, const QString& dir, std::function<void()> ok);
};

}  // namespace backlot
