#pragma once

#include "ui/LoadingStatus.h"
#include "ui/screens/SaveListScreen.h"

namespace backlot {

// "Load Game": the saves on disk, loading one (the waiting popup follows the load's progress) and
// deleting.
class LoadGameScreen : public SaveListScreen {
    Q_OBJECT

public:
    explicit LoadGameScreen(Engine& engine) : SaveListScreen(engine), status(engine) {}

    // A row's load button.
    Q_INVOKABLE void loadSaveClick(const QString& rowName);
    void loadGame();
    void gameLoaded(bool result);
    bool isLoading() const { return loading; }
    const std::string& getStatus() const { return status.text(); }

private:
    bool loading = false;
    LoadingStatus status;
};

}  // namespace backlot
