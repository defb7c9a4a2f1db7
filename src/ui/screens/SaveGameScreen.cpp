/*
 * Saves the running game under a name typed into the prompt or taken from a row. Both ways meet in
 * saveGame(name), which checks the name and asks before overwriting; saveFile then starts the job,
 * and gameSaved brings the rows up to date. selectedFile carries the name through these steps, and
 * `saving` blocks another save until the job reports back.
 */
#include "ui/screens/SaveGameScreen.h"

#include <memory>

#include "core/CustomThread.h"
#include "core/NewGame.h"
#include "ui/framework/Engine.h"
#include "ui/popups/MessagePopups.h"

namespace backlot {
namespace {

// Compares plain ASCII ranges, so the result doesn't depend on the locale and accented letters
// fail: "Take2" passes, "Take 2" does not. An empty name passes, which is why saveGame tests for
// that separately.
bool lettersAndDigits(const std::string& name) {
    for (const unsigned char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

}  // namespace

void SaveGameScreen::openSavePrompt() {
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    popups.ShowPopup("Save", "Save Game", "Enter a name for your save", {"CANCEL", "SAVE"},
                     [&popups] { popups.ClearPopupQueue(); }, [this] { saveGame(); });
}

void SaveGameScreen::saveGame() {
    // The text is copied out of the prompt first, because the other overload clears the popup
    // queue.
    const Popup* prompt = engine.popupManager.GetPopup();
    saveGame(prompt ? prompt->inputText().toStdString() : std::string());
}

void SaveGameScreen::saveGame(const std::string& name) {
    if (saving) return;
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    selectedFile = name;
    // These characters would fail the letters test below as well; testing them first gives them
    // their own message.
    if (name.find_first_of(",.[]{}") != std::string::npos) {
        MessagePopups::error(popups, std::string(NewGame::SAVE_CHARACTERS_ERROR));
        return;
    }
    if (name.empty()) {
        MessagePopups::error(popups, std::string(NewGame::EMPTY_SAVE_ERROR));
        return;
    }
    // Also refuses the row names of auto- and quick-saves ("_"): those are never overwritten by hand.
    if (!lettersAndDigits(name)) {
        MessagePopups::error(popups, std::string(NewGame::SAVE_LETTERS_ERROR));
        return;
    }
    const SaveManager& saves = engine.gameManager.saveManager;
    // A name also counts as taken when only its auto-save or quick-save exists.
    if (saves.getInfo(name) || saves.getInfo(SaveManager::autoSaveName(name)) ||
        saves.getInfo(SaveManager::quickSaveName(name))) {
        MessagePopups::confirm(popups, std::string(NewGame::OVERWRITE_WARNING), "OVERWRITE", [this] { saveFile(); });
        return;
    }
    saveFile();
}

void SaveGameScreen::saveFile() {
    // Checked again because the confirm popup calls this later, after saveGame has returned.
    if (saving) return;
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    popups.ShowPopup("Loading", "Saving Game", "Please wait while your game is saved");
    saving = true;
    GameManager& gm = engine.gameManager;
    gm.gameInfo.setSaveName(selectedFile);
    gm.threadManager.addThread(gm.saveManager.saveJob(selectedFile, [this](bool result) { gameSaved(result); }));
}

void SaveGameScreen::gameSaved(bool result) {
    saving = false;
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    if (!result) {
        MessagePopups::error(popups, "There was an error saving your game");
        return;
    }
    // The old row goes before the new one is put on top, so an overwritten save moves up and isn't
    // listed twice. For a new name deleteRow finds nothing.
    deleteRow(selectedFile);
    if (const std::optional<Save> save = engine.gameManager.saveManager.getInfo(selectedFile)) createRow(*save, true);
    MessagePopups::success(popups, "Save Successful", "Your game was successfully saved");
    checkSaves();
}

}  // namespace backlot
