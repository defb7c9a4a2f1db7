#include "actions/SaveGame.h"

#include "actions/FoundStudio.h"
#include "core/CustomThread.h"
#include "core/GameManager.h"

namespace backlot {

SaveGame::Refusal SaveGame::check(const GameManager& gm, Kind kind, std::string_view name) {
    if (gm.saveManager.saving()) return Refusal::Busy;
    // Letters and digits only also refuses the names of auto- and quick-saves ("_"): those are never
    // overwritten by hand.
    if (kind == Kind::Named && FoundStudio::checkSave(name) != FoundStudio::Refusal::None) return Refusal::BadName;
    return Refusal::None;
}

bool SaveGame::exists(const GameManager& gm, std::string_view saveName) {
    const std::string name(saveName);
    for (const std::string& folder :
         {SaveManager::folderName(name), SaveManager::folderName(SaveManager::autoSaveName(name)),
          SaveManager::folderName(SaveManager::quickSaveName(name))}) {
        if (gm.fileManager.directoryExists(folder)) return true;
    }
    return false;
}

std::string SaveGame::target(const GameManager& gm, Kind kind, std::string_view name) {
    switch (kind) {
        case Kind::Named: break;
        case Kind::Quick: return SaveManager::quickSaveName(gm.gameInfo.saveName);
        case Kind::Auto: return SaveManager::autoSaveName(gm.gameInfo.saveName);
    }
    return std::string(name);
}

std::unique_ptr<CustomThread> SaveGame::start(GameManager& gm, Kind kind, std::string_view name,
                                              std::function<void(bool)> done) {
    if (kind == Kind::Named) gm.gameInfo.setSaveName(std::string(name));
    // Set here on the main loop, so that a second press before the worker starts finds it busy.
    gm.saveManager.setSaving(true);
    return gm.saveManager.saveJob(target(gm, kind, name), std::move(done));
}

bool SaveGame::now(GameManager& gm, Kind kind, std::string_view name) {
    if (kind == Kind::Named) gm.gameInfo.setSaveName(std::string(name));
    return gm.saveManager.saveFile(target(gm, kind, name));
}

}  // namespace backlot
