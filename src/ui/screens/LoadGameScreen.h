#pragma once

#include "ui/framework/SaveLoader.h"
#include "ui/screens/SaveListScreen.h"

namespace backlot {

// "Load Game": the saves on disk, loading one (the waiting popup follows the load's progress) and
// deleting.
class LoadGameScreen : public backlot::SaveListScreen {
    Q_OBJECT

public:
    explicit LoadGameScreen(Engine& engine) : SaveListScreen(engine), loader(engine) {}

    // A row's load button.
    Q_INVOKABLE void loadSaveClick(const QString& rowName);
    // Loads the selected save.
    void loadGame() { loader.load(selectedFile); }
    bool isLoading() const { return loader.isLoading(); }
    const std::string& getStatus() const { return loader.getStatus(); }

private:
    SaveLoader loader;
};

}  // namespace backlot
