#pragma once

#include "ui/screens/SaveListScreen.h"

namespace backlot {

// "Save Game": the saves on disk, saving the running game under a new name or over a plain save.
class SaveGameScreen : public backlot::SaveListScreen {
    Q_OBJECT

public:
    using SaveListScreen::SaveListScreen;

    // The new-save button: asks for a name.
    Q_INVOKABLE void openSavePrompt();
    // A row's save button.
    Q_INVOKABLE void saveClick(const QString& rowName) { saveGame(rowName.toStdString()); }
    // The prompt's "SAVE": the name typed into it.
    void saveGame();
    void saveGame(const std::string& name);
    void saveFile();
    void gameSaved(bool result);
    // A save of the game is under way (from any screen).
    bool isSaving() const;
};

}  // namespace backlot
