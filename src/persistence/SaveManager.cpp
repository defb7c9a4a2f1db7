#include "persistence/SaveManager.h"

#include <algorithm>
#include <array>

#include "core/GameManager.h"
#include "persistence/FileManager.h"
#include "persistence/FileSize.h"
#include "persistence/Parser.h"

namespace backlot {

SaveManager::SaveManager(GameManager& gameManager) : gm(gameManager) {}

void SaveManager::initialize() {
    saves.clear();
    setSaving(false);
    setLoading(false);
}

void SaveManager::getSaves() {
    saves.clear();
    for (const auto& name : gm.fileManager.getDirectories(FOLDER_PREFIX))
        if (auto save = getInfo(name)) saves.push_back(std::move(*save));
    sortSaves();
}

std::optional<Save> SaveManager::getInfo(const std::string& saveName) const {
    if (!isValidSaveName(saveName) || !summaryReader) return std::nullopt;
    const std::string folder = folderName(saveName);
    const std::string file = folder + "/" + std::string(GAME_INFO_FILE);
    if (!gm.fileManager.exists(file)) return std::nullopt;
    std::optional<Save> save = summaryReader(gm.fileManager.loadFile(file, useCompression));
    if (!save) return std::nullopt;
    const FolderName parsed = parseFolderName(saveName);
    save->autoSave = parsed.autoSave;
    save->quickSave = parsed.quickSave;
    save->saveSize = FileSize::ToSize(gm.fileManager.getSaveSize(folder), FileSize::SizeUnits::MB);
    return save;
}

void SaveManager::sortSaves() {
    std::stable_sort(saves.begin(), saves.end(),
                     [](const Save& a, const Save& b) { return a.timestamp > b.timestamp; });
}

bool SaveManager::deleteSave(const std::string& saveName) {
    if (!isValidSaveName(saveName) || !gm.fileManager.deleteDirectory(folderName(saveName))) return false;
    const FolderName parsed = parseFolderName(saveName);
    const auto it = std::find_if(saves.begin(), saves.end(), [&](const Save& s) {
        return s.saveName == parsed.saveName && s.autoSave == parsed.autoSave && s.quickSave == parsed.quickSave;
    });
    if (it == saves.end()) return false;
    saves.erase(it);
    return true;
}

SaveManager::FolderName SaveManager::parseFolderName(std::string_view saveName) {
    FolderName parsed;
    if (saveName.ends_with(AUTO_SAVE_SUFFIX)) {
        saveName.remove_suffix(AUTO_SAVE_SUFFIX.size());
        parsed.autoSave = true;
    } else if (saveName.ends_with(QUICK_SAVE_SUFFIX)) {
        saveName.remove_suffix(QUICK_SAVE_SUFFIX.size());
        parsed.quickSave = true;
    }
    parsed.saveName = saveName;
    return parsed;
}

bool SaveManager::isValidSaveName(std::string_view saveName) {
    // The bare name is checked too, so that "." and ".." are refused even though SAVE_.. is harmless.
    return FileManager::isValidName(saveName) && FileManager::isValidName(folderName(saveName));
}

bool SaveManager::writeSave(const std::string& filename, const std::vector<std::string>& gameInfoLines,
                            const std::vector<std::string>& saveLines) const {
    if (!isValidSaveName(filename)) return false;
    const std::string folder = folderName(filename);
    if (!gm.fileManager.createDirectory(folder)) return false;
    return gm.fileManager.saveFiles({{folder + "/" + std::string(SAVE_FILE), saveLines},
                                     {folder + "/" + std::string(GAME_INFO_FILE), gameInfoLines}},
                                    useCompression);
}

std::optional<SaveManager::SaveLines> SaveManager::readSaveLines(const std::string& filename,
                                                                 std::int32_t version) const {
    if (!isValidSaveName(filename)) return std::nullopt;
    const std::string folder = folderName(filename) + "/";
    const FileManager& files = gm.fileManager;
    SaveLines lines;
    if (version != 0) {
        const std::string info = folder + std::string(GAME_INFO_FILE);
        const std::string body = folder + std::string(SAVE_FILE);
        if (!files.exists(info) || !files.exists(body)) return std::nullopt;
        lines.gameInfo = files.loadFile(info, useCompression);
        splitSections(files.loadFile(body, useCompression), lines);
        return lines;
    }
    const std::array<std::pair<std::string_view, std::vector<std::string>*>, 6> legacy = {{
        {LEGACY_MOVIES_FILE, &lines.movies},
        {LEGACY_STUDIOS_FILE, &lines.studios},
        {LEGACY_PEOPLE_FILE, &lines.people},
        {GAME_INFO_FILE, &lines.gameInfo},
        {LEGACY_AWARDS_FILE, &lines.awards},
        {LEGACY_FRANCHISES_FILE, &lines.franchises},
    }};
    for (const auto& [name, target] : legacy)
        if (!files.exists(folder + std::string(name))) return std::nullopt;
    for (const auto& [name, target] : legacy) *target = files.loadFile(folder + std::string(name), useCompression);
    return lines;
}

void SaveManager::splitSections(const std::vector<std::string>& lines, SaveLines& out) {
    const std::array<std::pair<std::string_view, std::vector<std::string>*>, 5> sections = {{
        {":MOVIES", &out.movies},
        {":STUDIOS", &out.studios},
        {":PEOPLE", &out.people},
        {":AWARDS", &out.awards},
        {":FRANCHISES", &out.franchises},
    }};
    std::vector<std::string>* current = nullptr;
    for (const auto& raw : lines) {
        const std::string_view line = Parser::trim(raw);
        if (line.starts_with(':')) {
            current = nullptr;
            for (const auto& [marker, target] : sections)
                if (line == marker) current = target;
        } else if (!line.empty() && current != nullptr) {
            current->emplace_back(line);
        }
    }
}

std::string SaveManager::status() const {
    std::lock_guard lock(statusMutex);
    return statusText;
}

void SaveManager::setStatus(std::string text) {
    std::lock_guard lock(statusMutex);
    statusText = std::move(text);
}

}  // namespace backlot
