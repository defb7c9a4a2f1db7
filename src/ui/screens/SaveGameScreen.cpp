/*
 * Saves the game under a typed name: the prompt supplies it, saveGame checks it and asks before
 * overwriting, saveFile starts the save and gameSaved updates the list. selectedFile carries the
 * name between these steps, since the popup and the save answer through callbacks.
 */
#include "ui/screens/SaveGameScreen.h"

#include "actions/FoundStudio.h"
#include "actions/SaveGame.h"
#include "ui/framework/Engine.h"
#include "ui/popups/MessagePopups.h"
#include "ui/popups/SavingPopup.h"

namespace backlot {

void SaveGameScreen::openSavePrompt() {
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    popups.ShowPopup("Save", "Save Game", "Enter a name for your save", {"CANCEL", "SAVE"},
                     [&popups] { popups.ClearPopupQueue(); }, [this] { saveGame(); });
}

void SaveGameScreen::saveGame() {
    // The text is read here, before the other overload clears the queue that holds the prompt.
    const Popup* prompt = engine.popupManager.GetPopup();
    saveGame(prompt ? prompt->inputText().toStdString() : std::string());
}

void SaveGameScreen::saveGame(const std::string& name) {
    GameManager& gm = engine.gameManager;
    const SaveGame::Refusal refusal = SaveGame::check(gm, SaveGame::Kind::Named, name);
    // Returns before the queue is cleared, so the prompt stays open with its text.
    if (refusal == SaveGame::Refusal::Busy) return;
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    selectedFile = name;
    if (refusal == SaveGame::Refusal::BadName) {
        MessagePopups::error(popups, FoundStudio::words(FoundStudio::checkSave(name), {}, name));
        return;
    }
    if (SaveGame::exists(gm, name)) {
        MessagePopups::confirm(popups, std::string(FoundStudio::OVERWRITE_WARNING), "OVERWRITE", [this] { saveFile(); });
        return;
    }
    saveFile();
}

void SaveGameScreen::saveFile() {
    GameManager& gm = engine.gameManager;
    // Checked again because the game's state may have changed while the overwrite question was
    // open.
    if (SaveGame::check(gm, SaveGame::Kind::Named, selectedFile) != SaveGame::Refusal::None) return;
    SavingPopup::start(gm, engine.popupManager, SaveGame::Kind::Named, selectedFile,
                       [this](bool result) { gameSaved(result); });
}

bool SaveGameScreen::isSaving() const { return engine.gameManager.saveManager.saving(); }

void SaveGameScreen::gameSaved(bool result) {
    PopupManager& popups = engine.popupManager;
    if (!result) {
        MessagePopups::error(popups, "There was an error saving your game");
        return;
    }
    // Removing the old row first keeps an overwritten save from being listed twice.
    deleteRow(selectedFile);
    if (const std::optional<Save> save = engine.gameManager.saveManager.getInfo(selectedFile)) createRow(*save, true);
    MessagePopups::success(popups, "Save Successful", "Your game was successfully saved");
    checkSaves();
}

}  // namespace backlot
