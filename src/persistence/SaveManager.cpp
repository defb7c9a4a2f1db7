#include "persistence/SaveManager.h"

#include <algorithm>
#include <array>

#include "core/GameManager.h"
#include "persistence/FileManager.h"
#include "persistence/FileSize.h"
#include "persistence/Parser.h"
#include "persistence/SaveWriter.h"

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
    if (!isValidSaveName(saveName)) return std::nullopt;
    const std::string folder = folderName(saveName);
    const std::string file = folder + "/" + std::string(GAME_INFO_FILE);
    if (!gm.fileManager.exists(file)) return std::nullopt;
    std::optional<Save> save = GameInfo::getInfo(gm.fileManager.loadFile(file, useCompression));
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

bool SaveManager::writeSave(const std::string& filename, std::string_view gameInfoText,
                            std::string_view saveText) const {
    if (!isValidSaveName(filename)) return false;
    const std::string folder = folderName(filename);
    if (!gm.fileManager.createDirectory(folder)) return false;
    return gm.fileManager.saveFiles({{folder + "/" + std::string(SAVE_FILE), saveText},
                                     {folder + "/" + std::string(GAME_INFO_FILE), gameInfoText}},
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

bool SaveManager::loadDefaults() {
    clear();
    if (!gm.studioManager.loadDefault() || !gm.movieManager.loadDefault() || !gm.personManager.loadDefault() ||
        !gm.awardManager.loadDefault() || !gm.franchiseManager.loadDefault())
        return false;
    updateMovies();
    updateFranchises();
    return true;
}

bool SaveManager::fail(std::string_view reason) {
    errorStr = reason;
    setLoading(false);
    return false;
}

bool SaveManager::loadSave(const std::string& filename) {
    setLoading(true);
    errorStr.clear();
    clear();
    const std::optional<Save> summary = getInfo(filename);
    if (!summary) return fail(MISSING_FILE);
    const std::optional<SaveLines> lines = readSaveLines(filename, summary->version);
    if (!lines) return fail(MISSING_FILE);

    struct Step {
        std::string_view status, reason;
        bool (*load)(GameManager&, const std::vector<std::string>&);
        const std::vector<std::string>& lines;
    };
    const std::array<Step, 5> steps = {{
        {LOADING_STUDIOS, STUDIOS_ERROR, [](GameManager& g, const auto& l) { return g.studioManager.loadStudios(l); },
         lines->studios},
        {LOADING_MOVIES, MOVIES_ERROR, [](GameManager& g, const auto& l) { return g.movieManager.loadMovies(l); },
         lines->movies},
        {LOADING_PEOPLE, PEOPLE_ERROR, [](GameManager& g, const auto& l) { return g.personManager.loadPeople(l); },
         lines->people},
        {LOADING_AWARDS, AWARDS_ERROR, [](GameManager& g, const auto& l) { return g.awardManager.loadAwards(l); },
         lines->awards},
        {LOADING_FRANCHISES, FRANCHISES_ERROR,
         [](GameManager& g, const auto& l) { return g.franchiseManager.loadFranchises(l); }, lines->franchises},
    }};
    for (const Step& step : steps) {
        setStatus(std::string(step.status));
        if (!step.load(gm, step.lines)) return fail(step.reason);
    }
    setStatus(std::string(UPDATING_MOVIES));
    updateMovies();
    setStatus(std::string(UPDATING_FRANCHISES));
    updateFranchises();

    setStatus(std::string(LOADING_GENERAL));
    if (!gm.gameInfo.loadInfo(lines->gameInfo)) return fail(GENERAL_INFO_ERROR);
    gm.gameInfo.updateSave(&*summary);
    Studio* studio = gm.studioManager.getStudio(summary->studio.studioID);
    if (studio == nullptr) return fail(STUDIO_NOT_FOUND_ERROR);
    gm.gameInfo.setStudio(studio);
    setLoading(false);
    return true;
}

bool SaveManager::saveFile() { return saveFile(gm.gameInfo.saveName); }

bool SaveManager::saveFile(const std::string& filename) {
    setSaving(true);
    // The block is built once, so both files carry the same time stamp.
    const std::string info = SaveWriter::textOf(gm.gameInfo);
    SaveWriter body;
    outputSave(body, info);
    const bool written = writeSave(filename, info, body.view());
    if (written) {
        gm.gameInfo.updateTouched(false);
        refreshSummary();
    }
    setSaving(false);
    return written;
}

void SaveManager::refreshSummary() {
    const std::string& name = gm.gameInfo.saveName;
    Save summary = getInfo(name).value_or(Save());
    summary.update(gm);
    gm.gameInfo.updateSave(&summary);
    // Only the plain save's entry: the auto- and quick-save entries carry the same name but describe
    // their own folders.
    bool replaced = false;
    for (Save& save : saves) {
        if (save.saveName == name && !save.autoSave && !save.quickSave) {
            save = summary;
            replaced = true;
        }
    }
    if (!replaced) saves.push_back(std::move(summary));
}

bool SaveManager::autoSave() { return saveFile(autoSaveName(gm.gameInfo.saveName)); }

bool SaveManager::quickSave() { return saveFile(quickSaveName(gm.gameInfo.saveName)); }

std::string SaveManager::getSaveText() const {
    SaveWriter body;
    outputSave(body, SaveWriter::textOf(gm.gameInfo));
    return body.take();
}

std::vector<std::string> SaveManager::getSaveLines() const { return SaveWriter::splitLines(getSaveText()); }

void SaveManager::outputSave(SaveWriter& out, std::string_view gameInfoText) const {
    // A save grows little from one week to the next: room for the last one and some more.
    const std::size_t last = lastSaveBytes.load();
    out.reserve(out.view().size() + last + last / 16);
    out.line(":GAMEINFO").lines(gameInfoText).line(":MOVIES");
    gm.movieManager.output(out);
    out.line(":STUDIOS");
    gm.studioManager.output(out);
    out.line(":PEOPLE");
    gm.personManager.output(out);
    out.line(":AWARDS");
    gm.awardManager.output(out);
    out.line(":FRANCHISES");
    gm.franchiseManager.output(out);
    lastSaveBytes.store(out.view().size());
}

void SaveManager::updateMovies() {
    for (const auto& [id, movie] : gm.movieManager.allMovies) {
        if (Studio* studio = gm.studioManager.getStudio(movie->studioID))
            studio->addMovie(id, Studio::isOpen(gm, *movie));
        if (movie->director)
            if (Person* person = gm.personManager.getDirector(movie->director->personID)) person->addMovie(id);
        if (movie->writer)
            if (Person* person = gm.personManager.getWriter(movie->writer->personID)) person->addMovie(id);
        if (Franchise* franchise = gm.franchiseManager.getFranchise(movie->franchiseID)) franchise->addMovie(id);
        for (const Cast& cast : movie->cast)
            if (cast.contract)
                if (Person* person = gm.personManager.getActor(cast.contract->personID)) person->addMovie(id);
    }
    for (const auto& [id, award] : gm.awardManager.awardWinners) gm.awardManager.updateAwardLists(*award);
}

void SaveManager::updateFranchises() {
    for (const auto& [id, franchise] : gm.franchiseManager.franchises)
        if (Studio* studio = gm.studioManager.getStudio(franchise->studioID)) studio->addFranchise(id);
}

void SaveManager::clear() {
    gm.gameInfo.setStudio(nullptr);
    gm.movieManager.clearMovies();
    gm.studioManager.clearStudios();
    gm.personManager.clearPeople();
    gm.awardManager.clearAwards();
    gm.franchiseManager.clearFranchises();
}

}  // namespace backlot
