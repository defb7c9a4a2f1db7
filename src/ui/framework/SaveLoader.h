#pragma once

#include <string>

#include "ui/framework/LoadingStatus.h"

namespace backlot {

class Engine;

// Loads a save on a background job behind the waiting popup (whose status line follows the load's
// progress), then opens the game or tells why the save could not be loaded.
class SaveLoader {
public:
    explicit SaveLoader(Engine& engine) : engine(engine), status(engine) {}

    // Loads the save in `folder`; does nothing while a load is running.
    void load(const std::string& folder);
    bool isLoading() const { return loading; }
    const std::string& getStatus() const { return status.text(); }

private:
    // The load job's completion.
    void gameLoaded(bool result);

    Engine& engine;
    bool loading = false;
    LoadingStatus status;
};

}  // namespace backlot
