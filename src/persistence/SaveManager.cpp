#include "persistence/SaveManager.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <new>

#include "core/CustomThread.h"
#include "core/GameManager.h"
#include "core/ParallelTasks.h"
#include "core/TextCheck.h"
#include "persistence/FileManager.h"
#include "persistence/FileSize.h"
#include "persistence/FilmAccountsFile.h"
#include "persistence/GrossCausesFile.h"
#include "persistence/LoadCheck.h"
#include "persistence/Parser.h"
#include "persistence/PurchasesFile.h"
#include "persistence/RecordLoader.h"
#include "persistence/RegistryIndex.h"
#include "persistence/SaveDigest.h"
#include "persistence/SaveWriter.h"
#include "persistence/SideFileTie.h"
#include "simulation/WeekReport.h"

namespace backlot {

SaveManager::SaveManager(GameManager& gameManager) : gm(gameManager) {}

SaveManager::~SaveManager() = default;

void SaveManager::initialize() {
    saves.clear();
    setSaving(false);
    setLoading(false);
}

void SaveManager::getSaves() {
    saves.clear();
    for (const auto& name : gm.fileManager.getDirectories(FOLDER_PREFIX)) {
        // A save cut short is finished or undone first, unless another process is at work there: its
        // summary file is whole either way.
        if (isValidSaveName(name)) gm.fileManager.recoverFolder(folderName(name), std::chrono::milliseconds(0));
        if (auto save = getInfo(name)) saves.push_back(std::move(*save));
    }
    sortSaves();
}

std::optional<Save> SaveManager::getInfo(const std::string& saveName) const {
    if (!isValidSaveName(saveName)) return std::nullopt;
    const std::string folder = folderName(saveName);
    const std::string file = folder + "/" + std::string(GAME_INFO_FILE);
    if (!gm.fileManager.exists(file)) return std::nullopt;
    std::optional<Save> save = GameInfo::getInfo(readGameInfo(folder));
    if (!save) return std::nullopt;
    // The folder is the save's identity: a copy of a save folder is a game of its own, listed, saved and
    // auto-saved under the name its folder gives, whatever name its block stored.
    const FolderName parsed = parseFolderName(saveName);
    save->saveName = parsed.saveName;
    save->autoSave = parsed.autoSave;
    save->quickSave = parsed.quickSave;
    save->saveSize = FileSize::ToSize(gm.fileManager.getSaveSize(folder), FileSize::SizeUnits::MB);
    std::string founding;
    if (readBeside(saveName, Founding::FILE, founding))
        if (const std::optional<Founding> read = Founding::parse(SideFileTie::skip(founding))) {
            save->rules = read->rules;
            save->scenario = read->scenario;
        }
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

namespace {

// `work` done on a thread of its own when one is to be had, else when its result is first asked for.
template <class Work>
auto beside(const Work& work) -> std::shared_future<decltype(work())> {
    try {
        return std::async(std::launch::async, work).share();
    } catch (...) {
        return std::async(std::launch::deferred, work).share();
    }
}

}  // namespace

bool SaveManager::canSaveAs(std::string_view saveName) {
    // The game-state block holds the name as a field of its line: no separator of the line form in it.
    constexpr std::string_view SEPARATORS = ",[]{}";
    return isValidSaveName(saveName) && isValidSaveName(autoSaveName(saveName)) &&
           isValidSaveName(quickSaveName(saveName)) && saveName.find_first_of(SEPARATORS) == std::string_view::npos &&
           TextCheck::isText(saveName);
}

bool SaveManager::writeSave(const std::string& filename, const FileText& gameInfoText, const FileText& saveText,
                            const std::vector<std::pair<std::string_view, FileText>>& beside) const {
    if (!isValidSaveName(filename)) return false;
    const std::string folder = folderName(filename);
    const bool existed = gm.fileManager.directoryExists(folder);
    if (!gm.fileManager.createDirectory(folder)) return false;
    std::vector<std::pair<std::string, FileText>> files;
    for (const auto& [name, text] : beside) files.emplace_back(folder + "/" + std::string(name), text);
    files.emplace_back(folder + "/" + std::string(SAVE_FILE), saveText);
    files.emplace_back(folder + "/" + std::string(GAME_INFO_FILE), gameInfoText);
    const bool saved = gm.fileManager.saveFiles(files, useCompression);
    // A first save that failed takes its folder away again, so that no empty folder is left to hold
    // the name as if a game were saved there.
    if (!saved && !existed) gm.fileManager.removeEmptyDirectory(folder);
    return saved;
}

bool SaveManager::readSaveLines(const std::string& filename, std::int32_t version, SaveLines& out) const {
    if (!isValidSaveName(filename)) return false;
    const std::string folder = folderName(filename) + "/";
    const std::string info = folder + std::string(GAME_INFO_FILE);
    const FileManager& files = gm.fileManager;
    if (version != 0) {
        const std::string body = folder + std::string(SAVE_FILE);
        if (!files.exists(info) || !files.exists(body)) return false;
        out.gameInfo = readGameInfo(folderName(filename));
        if (!files.readText(body, useCompression, out.texts[0])) {
            out.refused = body + ": " + std::strerror(errno);
            return false;
        }
        splitSections(out.texts[0], out);
        return true;
    }
    const std::array<std::pair<std::string_view, SectionLines*>, 5> legacy = {{
        {LEGACY_MOVIES_FILE, &out.movies},
        {LEGACY_STUDIOS_FILE, &out.studios},
        {LEGACY_PEOPLE_FILE, &out.people},
        {LEGACY_AWARDS_FILE, &out.awards},
        {LEGACY_FRANCHISES_FILE, &out.franchises},
    }};
    if (!files.exists(info)) return false;
    for (const auto& [name, target] : legacy)
        if (!files.exists(folder + std::string(name))) return false;
    out.gameInfo = readGameInfo(folderName(filename));
    for (std::size_t k = 0; k < legacy.size(); ++k) {
        const std::string file = folder + std::string(legacy[k].first);
        if (!files.readText(file, useCompression, out.texts[k])) {
            out.refused = file + ": " + std::strerror(errno);
            return false;
        }
        legacy[k].second->add(FileManager::withoutByteOrderMark(out.texts[k]));
    }
    return true;
}

std::vector<std::string> SaveManager::readGameInfo(const std::string& folder) const {
    std::vector<std::string> lines;
    std::string text;
    if (!gm.fileManager.readHead(folder + "/" + std::string(GAME_INFO_FILE), useCompression, MAX_GAME_INFO_BYTES, text))
        return lines;
    FileManager::forEachLine(text, [&](std::string_view line) {
        if (lines.size() < GAME_INFO_LINES) lines.emplace_back(line);
    });
    return lines;
}

void SaveManager::splitSections(std::string_view text, SaveLines& out) {
    const std::array<std::pair<std::string_view, SectionLines*>, 5> sections = {{
        {":MOVIES", &out.movies},
        {":STUDIOS", &out.studios},
        {":PEOPLE", &out.people},
        {":AWARDS", &out.awards},
        {":FRANCHISES", &out.franchises},
    }};
    // A section runs from the end of its marker's line to the start of the next marker's line. A
    // marker's line is one whose first character that is not white space is a colon, so only the
    // colons are looked for, and the rest of a line past one that is not a marker's is skipped.
    text = FileManager::withoutByteOrderMark(text);
    SectionLines* current = nullptr;
    std::size_t start = 0;
    for (std::size_t at = 0, colon; (colon = text.find(':', at)) != std::string_view::npos;) {
        const std::size_t feed = text.substr(at, colon - at).rfind('\n');
        const std::size_t lineStart = feed == std::string_view::npos ? at : at + feed + 1;
        const std::size_t lineEnd = std::min(text.find('\n', colon), text.size());
        at = std::min(lineEnd + 1, text.size());
        if (!Parser::trim(text.substr(lineStart, colon - lineStart)).empty()) continue;
        if (current != nullptr) current->add(text.substr(start, lineStart - start));
        current = nullptr;
        const std::string_view line = Parser::trim(text.substr(lineStart, lineEnd - lineStart));
        for (const auto& [marker, target] : sections)
            if (line == marker) current = target;
        start = lineEnd;
    }
    if (current != nullptr) current->add(text.substr(start));
}

bool SaveManager::loadDefaults() {
    clear();
    errorStr.clear();
    // The registries in order; the first refused gives the reason, and the rest are not read.
    const std::array<std::pair<std::string_view, std::function<bool()>>, 5> registries = {{
        {STUDIOS_ERROR, [this] { return gm.studioManager.loadDefault(); }},
        {MOVIES_ERROR, [this] { return gm.movieManager.loadDefault(); }},
        {PEOPLE_ERROR, [this] { return gm.personManager.loadDefault(); }},
        {AWARDS_ERROR, [this] { return gm.awardManager.loadDefault(); }},
        {FRANCHISES_ERROR, [this] { return gm.franchiseManager.loadDefault(); }},
    }};
    for (const auto& [reason, load] : registries)
        if (!load()) {
            errorStr = reason;
            return false;
        }
    // Default data may leave a registry empty, but what it names must be there.
    LoadCheck::Unresolved missing = updateMovies();
    missing.franchises = !updateFranchises() || missing.franchises;
    if (const std::optional<std::string_view> reason = missing.reason()) errorStr = *reason;
    return errorStr.empty();
}

bool SaveManager::fail(std::string_view reason) {
    errorStr = reason;
    setLoading(false);
    return false;
}

bool SaveManager::loadSave(const std::string& filename) {
    setLoading(true);
    errorStr.clear();
    replaced.release(gm);
    clear();
    if (isValidSaveName(filename) && !gm.fileManager.recoverFolder(folderName(filename)))
        return fail(gm.fileManager.lastError());
    // The game takes its name from the folder: one it could not save under again is refused now, not
    // at its first auto-save.
    if (isValidSaveName(filename) && !canSaveAs(parseFolderName(filename).saveName)) return fail(GENERAL_INFO_ERROR);
    // Every file of the save is read under one shared hold of its folder, so that a save by another
    // process cannot change some of them between the reads.
    FolderLock reading = isValidSaveName(filename) ? gm.fileManager.lockForReading(folderName(filename)) : FolderLock();
    if (reading.state() == FolderLock::State::Busy) return fail(gm.fileManager.lastError());
    const std::optional<Save> summary = getInfo(filename);
    if (!summary) {
        // A block that is there but unreadable is damaged, not missing.
        const bool present = isValidSaveName(filename) &&
                             gm.fileManager.exists(folderName(filename) + "/" + std::string(GAME_INFO_FILE));
        if (present) return fail(GENERAL_INFO_ERROR);
        // A folder that cannot be read hides its files: say so rather than that they are missing.
        std::string unreadable = gm.fileManager.readError();
        if (unreadable.empty() && isValidSaveName(filename)) unreadable = gm.fileManager.readError(folderName(filename));
        return fail(unreadable.empty() ? MISSING_FILE : unreadable);
    }
    SaveLines lines;
    if (!readSaveLines(filename, summary->version, lines)) return fail(lines.refused.empty() ? MISSING_FILE : lines.refused);
    // The line that ties the side files to this body, worked out beside the rest. Declared so that on
    // the way out the promise is broken first, then the parse waited for, then its text let go of.
    const std::shared_future<std::string> tie = beside([body = std::string_view(lines.texts[0])] { return SideFileTie::line(body); });
    // The digest of what was loaded, to tell later changes by, also worked out beside the rest.
    const std::shared_future<std::uint64_t> registriesDigest =
        beside([body = std::string_view(lines.texts[0])] { return SaveDigest::ofRegistries(body); });
    std::string causesText;
    std::future<std::optional<GrossCausesFile::Parsed>> causes;
    std::promise<void> moviesIn;
    causes = readCauses(filename, causesText, moviesIn.get_future().share(), tie);
    // The other side files, read under the same hold as the body; each is checked against the body's tie
    // once the registries are in.
    std::array<std::string, SIDE_TEXTS> side;
    std::array<bool, SIDE_TEXTS> haveSide{};
    for (std::size_t k = 0; k < SIDE_TEXTS; ++k) haveSide[k] = readBeside(filename, SIDE_NAMES[k], side[k]);
    reading.release();

    // The lines of the registries are all read into records at once, on as many threads as help; each
    // step below then registers its records in order, so that what is registered, and the reason a
    // damaged save gives, are those of reading the registries one after the other.
    setLoadStep(LoadStep::Studios);
    RecordLoader reader;
    RecordLoader::Records<Studio> studios;
    RecordLoader::Records<Movie> movies;
    RecordLoader::Records<Person> people;
    RecordLoader::Records<AwardInfo> awards;
    RecordLoader::Records<Franchise> franchises;
    reader.add(lines.studios, studios);
    reader.add(lines.movies, movies);
    reader.add(lines.people, people);
    reader.add(lines.awards, awards);
    reader.add(lines.franchises, franchises);
    reader.run();

    struct Step {
        LoadStep step;
        std::string_view reason;
        std::function<bool()> load;
    };
    const std::array<Step, 5> steps = {{
        {LoadStep::Studios, STUDIOS_ERROR,
         [&] {
             return gm.studioManager.addLoaded(std::move(studios)) && LoadCheck::hasStudios(gm) &&
                    LoadCheck::studioNamesAreText(gm);
         }},
        {LoadStep::Movies, MOVIES_ERROR,
         [&] {
             return gm.movieManager.addLoaded(std::move(movies)) && LoadCheck::hasMovies(gm) &&
                    LoadCheck::movieNamesAreText(gm);
         }},
        {LoadStep::People, PEOPLE_ERROR,
         [&] {
             return gm.personManager.addLoaded(std::move(people)) && LoadCheck::hasPeople(gm) &&
                    LoadCheck::personNamesAreText(gm);
         }},
        {LoadStep::Awards, AWARDS_ERROR, [&] { return gm.awardManager.addLoaded(std::move(awards)); }},
        {LoadStep::Franchises, FRANCHISES_ERROR,
         [&] { return gm.franchiseManager.addLoaded(std::move(franchises)) && LoadCheck::hasFranchises(gm); }},
    }};
    for (const Step& step : steps) {
        setLoadStep(step.step);
        if (!step.load()) return fail(step.reason);
    }
    moviesIn.set_value();
    setLoadStep(LoadStep::MovieLists);
    LoadCheck::Unresolved missing = updateMovies();
    setLoadStep(LoadStep::FranchiseLists);
    missing.franchises = !updateFranchises() || missing.franchises;
    if (const auto reason = missing.reason()) return fail(*reason);

    // Without the file, or with a damaged one, the past grosses are simply not explained.
    if (std::optional<GrossCausesFile::Parsed> parsed = causes.get()) GrossCausesFile::apply(gm, std::move(*parsed));

    setLoadStep(LoadStep::General);
    if (!gm.gameInfo.loadInfo(lines.gameInfo)) return fail(GENERAL_INFO_ERROR);
    gm.gameInfo.updateSave(&*summary);
    Studio* studio = gm.studioManager.getStudio(summary->studio.studioID);
    if (studio == nullptr) return fail(STUDIO_NOT_FOUND_ERROR);
    gm.gameInfo.setStudio(studio);
    // A side file that is missing, damaged or tied to another body is read as none.
    std::array<std::optional<std::string_view>, SIDE_TEXTS> sideText;
    for (std::size_t k = 0; k < SIDE_TEXTS; ++k)
        if (haveSide[k]) sideText[k] = SideFileTie::untie(side[k], tie.get());
    // Without the news file the feed is empty, which costs the news but not the game.
    gm.news.reset();
    if (sideText[NEWS_TEXT]) gm.news.load(*sideText[NEWS_TEXT]);
    loadFounding(sideText[FOUNDING_TEXT], sideText[LEDGER_TEXT]);
    // Without the file the player's films say their price may not be counted.
    if (!sideText[PURCHASES_TEXT] || !PurchasesFile::read(gm, *sideText[PURCHASES_TEXT]))
        PurchasesFile::markUnknown(gm);
    // Without the file the films' shares are worked out from their recorded grosses, and say so.
    if (!sideText[ACCOUNTS_TEXT] || !FilmAccountsFile::read(gm, *sideText[ACCOUNTS_TEXT]))
        FilmAccountsFile::markUnknown(gm);
    // Without the file the board sets its first goals when the next year begins.
    gm.career.reset();
    if (sideText[CAREER_TEXT]) gm.career.load(*sideText[CAREER_TEXT]);
    // The main screen's account of the last week is not saved: the films and award records tell it again.
    gm.gameInfo.weekReport = WeekReport::lastWeek(gm);
    if (summary->version != 0) savedDigest = SaveDigest::of(registriesDigest.get(), gm.gameInfo);
    setLoading(false);
    return true;
}

void SaveManager::loadFounding(std::optional<std::string_view> foundingText, std::optional<std::string_view> ledgerText) {
    gm.founding = Founding{};
    gm.contest = ContestLedger{};
    if (!foundingText) return;
    if (std::optional<Founding> founding = Founding::parse(*foundingText)) gm.founding = *founding;
    if (gm.founding.rules != Founding::Rules::Contest || !ledgerText) return;
    if (std::optional<ContestLedger> ledger = ContestLedger::parse(*ledgerText)) gm.contest = std::move(*ledger);
}

bool SaveManager::saveFile() { return saveFile(gm.gameInfo.saveName); }

bool SaveManager::saveFile(const std::string& filename) { return finishSave(writeFiles(filename)); }

static_assert(Founding::FILE == SaveFolderFiles::FOUNDING && ContestLedger::FILE == SaveFolderFiles::CONTEST_LEDGER &&
                  Career::FILE == SaveFolderFiles::CAREER,
              "a file beside the save must be one of the save folder's own");

bool SaveManager::writeFiles(const std::string& filename) {
    setSaving(true);
    lastSaveError.clear();
    // The block is built once, so both files carry the same time stamp.
    const std::string info = SaveWriter::textOf(gm.gameInfo);
    std::lock_guard lock(buildMutex);
    const std::optional<FileText> body = outputSave(info, true);
    if (!body) {
        lastSaveError = "Out of memory";
        return false;
    }
    // Each side file starts with the line that ties it to this body.
    const std::string tie = SideFileTie::line(*body, true);
    FileText causes(tie);
    for (const std::string& piece : causePieces) causes.add(piece);
    const std::string news = gm.news.text();
    const std::string founding = gm.founding.text();
    const std::string purchases = PurchasesFile::text(gm);
    const std::string career = gm.career.text();
    const std::string accounts = FilmAccountsFile::text(gm);
    std::vector<std::pair<std::string_view, FileText>> besideFiles = {
        {GrossCausesFile::FILE, causes},
        {NEWS_FILE, FileText(tie).add(news)},
        {Founding::FILE, FileText(tie).add(founding)},
        {PurchasesFile::FILE, FileText(tie).add(purchases)},
        {Career::FILE, FileText(tie).add(career)},
        {FilmAccountsFile::FILE, FileText(tie).add(accounts)}};
    // Only a Contest game has a ledger, so a Classic save's folder stays as it was.
    const std::string ledger = gm.founding.rules == Founding::Rules::Contest ? gm.contest.text() : std::string();
    if (gm.founding.rules == Founding::Rules::Contest) besideFiles.emplace_back(ContestLedger::FILE, FileText(tie).add(ledger));
    // The digest is worked out while the files are written.
    const std::shared_future<std::uint64_t> registriesDigest =
        beside([&body] { return SaveDigest::ofRegistries(*body); });
    const bool written = writeSave(filename, info, *body, besideFiles);
    writtenDigest = SaveDigest::of(registriesDigest.get(), gm.gameInfo);
    lastSaveError = written ? std::string() : gm.fileManager.lastError();
    return written;
}

bool SaveManager::readBeside(const std::string& filename, std::string_view name, std::string& text) const {
    const std::string path = folderName(filename) + "/" + std::string(name);
    return gm.fileManager.exists(path) && gm.fileManager.readText(path, useCompression, text, MAX_SIDE_FILE_BYTES);
}

std::future<std::optional<GrossCausesFile::Parsed>> SaveManager::readCauses(const std::string& filename,
                                                                             std::string& text,
                                                                             std::shared_future<void> moviesIn,
                                                                             std::shared_future<std::string> tie) const {
    if (!readBeside(filename, GrossCausesFile::FILE, text)) text.clear();
    // The registries' other steps only read the movies' map and release weeks, which is all that finding
    // the movies reads.
    const auto parse = [view = std::string_view(text), moviesIn, tie,
                        &movies = gm.movieManager]() -> std::optional<GrossCausesFile::Parsed> {
        try {
            const std::optional<std::string_view> content = SideFileTie::untie(view, tie.get());
            if (!content) return std::nullopt;
            std::optional<GrossCausesFile::Parsed> parsed = GrossCausesFile::parse(*content);
            if (!parsed) return std::nullopt;
            moviesIn.get();
            if (!GrossCausesFile::find(movies, *parsed)) return std::nullopt;
            return parsed;
        } catch (...) {
            return std::nullopt;  // out of memory or a failed load: no causes, as with a damaged file
        }
    };
    // Without a thread to be had, it is parsed when asked for.
    try {
        return std::async(std::launch::async, parse);
    } catch (...) {
        return std::async(std::launch::deferred, parse);
    }
}

bool SaveManager::finishSave(bool written) {
    if (written) {
        savedDigest = writtenDigest;
        gm.gameInfo.updateTouched(false);
        refreshSummary();
    }
    setSaving(false);
    return written;
}

std::unique_ptr<CustomThread> SaveManager::saveJob(std::string filename, std::function<void(bool)> done) {
    return std::make_unique<CustomThread>([this, filename = std::move(filename)] { return writeFiles(filename); },
                                          [this, done = std::move(done)](bool written) { done(finishSave(written)); });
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

std::string SaveManager::getSaveText() const {
    std::lock_guard lock(buildMutex);
    const std::string info = SaveWriter::textOf(gm.gameInfo);
    // Building the text fails only when memory runs out.
    const std::optional<FileText> body = outputSave(info);
    if (!body) throw std::bad_alloc();
    return body->joined();
}

bool SaveManager::unsavedChanges() const {
    if (!savedDigest) return true;
    std::lock_guard lock(buildMutex);
    const std::string info = SaveWriter::textOf(gm.gameInfo);
    const std::optional<FileText> body = outputSave(info);
    if (!body) throw std::bad_alloc();
    return SaveDigest::of(*body, gm.gameInfo) != *savedDigest;
}

std::vector<std::string> SaveManager::getSaveLines() const { return SaveWriter::splitLines(getSaveText()); }

std::optional<FileText> SaveManager::outputSave(std::string_view gameInfoText, bool withCauses) const {
    // The movies are most of a save. Their lines are written in pieces, and each other registry as a
    // piece of its own, on several threads at once, each piece into a writer of its own; the text is
    // those pieces in the save's order, between the markers. The causes' file, when asked for, is built
    // alongside the same way: its head, then the same ranges of movies.
    const std::size_t moviePieces = std::max<std::size_t>(
        1, (gm.movieManager.allMovies.size() + MOVIES_PER_PIECE - 1) / MOVIES_PER_PIECE);
    const std::array<std::pair<std::string_view, void (*)(const GameManager&, SaveWriter&)>, 4> registries = {{
        {":STUDIOS\n", [](const GameManager& g, SaveWriter& w) { g.studioManager.output(w); }},
        {":PEOPLE\n", [](const GameManager& g, SaveWriter& w) { g.personManager.output(w); }},
        {":AWARDS\n", [](const GameManager& g, SaveWriter& w) { g.awardManager.output(w); }},
        {":FRANCHISES\n", [](const GameManager& g, SaveWriter& w) { g.franchiseManager.output(w); }},
    }};
    while (pieces.size() < moviePieces + registries.size()) pieces.push_back(std::make_unique<SaveWriter>());
    const std::size_t savePieces = moviePieces + registries.size();
    causePieces.resize(withCauses ? 1 + moviePieces : 0);
    const bool written = ParallelTasks::run(savePieces + causePieces.size(), [&](std::size_t task) {
        if (task >= savePieces) {
            const std::size_t k = task - savePieces;
            causePieces[k].clear();
            if (k == 0)
                GrossCausesFile::appendHead(causePieces[k], gm);
            else
                GrossCausesFile::appendMovies(causePieces[k], gm, (k - 1) * MOVIES_PER_PIECE, k * MOVIES_PER_PIECE);
            return;
        }
        SaveWriter& piece = *pieces[task];
        piece.clear();
        if (task < moviePieces)
            gm.movieManager.output(piece, task * MOVIES_PER_PIECE, (task + 1) * MOVIES_PER_PIECE);
        else
            registries[task - moviePieces].second(gm, piece);
    });
    if (!written) return std::nullopt;
    FileText body;
    body.add(":GAMEINFO\n").add(gameInfoText).add(":MOVIES\n");
    for (std::size_t k = 0; k < moviePieces; ++k) body.add(pieces[k]->view());
    for (std::size_t k = 0; k < registries.size(); ++k)
        body.add(registries[k].first).add(pieces[moviePieces + k]->view());
    return body;
}

namespace {

// Every record of a registry, in its order.
template <class T, class Map>
void indexAll(RegistryIndex<T>& index, const Map& registry) {
    for (const auto& [id, record] : registry) index.add(id, record.get());
}

// The entries of one kind of derived list, gathered in the order of the walk and counted per list
// (by the owner's slot). They are then put in order of slot, keeping the walk's order within a list, so
// that the lists are filled one after the other, each sized once, rather than all at once.
class ListGather {
public:
    ListGather(std::size_t lists, std::size_t expected) : counts(lists) { entries.reserve(expected); }
    void add(std::vector<std::string>& list, std::uint32_t slot, const std::string& id) {
        ++counts[slot];
        entries.push_back({&list, &id, slot});
    }
    void fill() {
        std::vector<std::uint32_t> next(counts.size());
        std::uint32_t start = 0;
        for (std::size_t slot = 0; slot < counts.size(); ++slot) {
            next[slot] = start;
            start += counts[slot];
        }
        std::vector<const Entry*> bySlot(entries.size());
        for (const Entry& entry : entries) bySlot[next[entry.slot]++] = &entry;
        for (std::size_t first = 0; first < bySlot.size();) {
            std::vector<std::string>& list = *bySlot[first]->list;
            const std::size_t count = counts[bySlot[first]->slot];
            list.reserve(list.size() + count);
            for (std::size_t k = first; k < first + count; ++k) list.push_back(*bySlot[k]->id);
            first += count;
        }
    }

private:
    struct Entry {
        std::vector<std::string>* list;
        const std::string* id;
        std::uint32_t slot;
    };
    std::vector<Entry> entries;
    std::vector<std::uint32_t> counts;
};

// Every award result joins the award lists of its movie, person, studio and franchise. False when an
// award names a movie or person that is not registered.
bool fillAwardLists(GameManager& gm, const RegistryIndex<Person>& personIndex, const RegistryIndex<Studio>& studioIndex,
                    const RegistryIndex<Franchise>& franchiseIndex) {
    // The awards' records are found first and counted, so that the award lists of movies, people and
    // franchises are each sized once before they are filled in the registry's order.
    RegistryIndex<Movie> movieIndex(gm.movieManager.allMovies.size());
    indexAll(movieIndex, gm.movieManager.allMovies);
    struct Honoured {
        const AwardInfo* award;
        RegistryIndex<Movie>::Entry movie;
        RegistryIndex<Person>::Entry person;
        Studio* studio;
        RegistryIndex<Franchise>::Entry franchise;
    };
    std::vector<Honoured> honoured;
    honoured.reserve(gm.awardManager.awardWinners.size());
    std::vector<std::uint32_t> movieAwards(movieIndex.size()), personAwards(personIndex.size()),
        franchiseAwards(franchiseIndex.size());
    bool resolved = true;
    for (const auto& [id, award] : gm.awardManager.awardWinners) {
        const auto movie = movieIndex.find(award->movieID);
        if (movie.record == nullptr) {
            resolved = false;
            continue;
        }
        const auto person = award->personID.empty() ? RegistryIndex<Person>::Entry{nullptr, 0}
                                                    : personIndex.find(award->personID);
        if (!award->personID.empty() && person.record == nullptr) resolved = false;
        const auto franchise = franchiseIndex.find(movie.record->franchiseID);
        ++movieAwards[movie.slot];
        if (person.record != nullptr) ++personAwards[person.slot];
        if (franchise.record != nullptr) ++franchiseAwards[franchise.slot];
        honoured.push_back({award.get(), movie, person, studioIndex.record(movie.record->studioID), franchise});
    }
    const auto size = [](std::vector<std::string>& list, std::uint32_t& count) {
        if (count == 0) return;
        list.reserve(list.size() + count);
        count = 0;
    };
    for (const Honoured& h : honoured) {
        size(h.movie.record->awards, movieAwards[h.movie.slot]);
        if (h.person.record != nullptr) size(h.person.record->awards, personAwards[h.person.slot]);
        if (h.franchise.record != nullptr) size(h.franchise.record->awards, franchiseAwards[h.franchise.slot]);
        AwardManager::addToAwardLists(*h.award, *h.movie.record, h.person.record, h.studio, h.franchise.record);
    }
    return resolved;
}

}  // namespace

LoadCheck::Unresolved SaveManager::updateMovies() {
    // Tens of thousands of identifiers are looked up here: each registry is put once into a flat index.
    // People are indexed actors, then directors, then writers (identifiers are unique across the three),
    // so a person's slot also tells their profession.
    PersonManager& people = gm.personManager;
    const std::array<const PersonManager::PersonMap*, 3> maps = {&people.actors, &people.directors, &people.writers};
    RegistryIndex<Person> personIndex(people.actors.size() + people.directors.size() + people.writers.size());
    std::array<std::uint32_t, 4> bounds{};
    for (std::size_t type = 0; type < maps.size(); ++type) {
        indexAll(personIndex, *maps[type]);
        bounds[type + 1] = personIndex.size();
    }
    RegistryIndex<Studio> studioIndex(gm.studioManager.studios.size());
    indexAll(studioIndex, gm.studioManager.studios);
    RegistryIndex<Franchise> franchiseIndex(gm.franchiseManager.franchises.size());
    indexAll(franchiseIndex, gm.franchiseManager.franchises);

    // Each kind of list is filled by a task of its own, the tasks running side by side: the people's
    // movies, the studios' and franchises' movies, and the award lists. Each list is written by one task
    // only, in the order of its registry walk, so the lists come out as one walk after the other would
    // leave them; the tasks only read what the others write beside. Each notes the identifiers it
    // finds no record for in a flag of its own.
    LoadCheck::Unresolved missing;
    const auto credits = [&] {
        ListGather gather(personIndex.size(), gm.movieManager.allMovies.size() * (2 + MovieManager::MAX_CHARACTERS));
        const auto credit = [&](std::size_t type, const std::string& personID, const std::string& movieID) {
            const auto entry = personIndex.find(personID);
            if (entry.record != nullptr && entry.slot >= bounds[type] && entry.slot < bounds[type + 1])
                gather.add(entry.record->movies, entry.slot, movieID);
            else
                missing.people = true;
        };
        for (const auto& [id, movie] : gm.movieManager.allMovies) {
            if (movie->director) credit(1, movie->director->personID, id);
            if (movie->writer) credit(2, movie->writer->personID, id);
            for (const Cast& cast : movie->cast)
                if (cast.contract) credit(0, cast.contract->personID, id);
        }
        gather.fill();
    };
    const auto owners = [&] {
        ListGather franchiseMovies(franchiseIndex.size(), gm.movieManager.allMovies.size());
        for (const auto& [id, movie] : gm.movieManager.allMovies) {
            if (Studio* studio = studioIndex.record(movie->studioID))
                studio->addMovie(id, Studio::isOpen(gm, *movie));
            else
                missing.movies = true;
            if (const auto franchise = franchiseIndex.find(movie->franchiseID); franchise.record != nullptr)
                franchiseMovies.add(franchise.record->movies, franchise.slot, id);
            else if (!movie->franchiseID.empty())
                missing.franchises = true;
        }
        franchiseMovies.fill();
    };
    const auto awards = [&] { missing.awards = !fillAwardLists(gm, personIndex, studioIndex, franchiseIndex); };
    const std::array<std::function<void()>, 3> tasks = {credits, owners, awards};
    // Filling the lists fails only when memory runs out.
    if (!ParallelTasks::run(tasks.size(), [&](std::size_t k) { tasks[k](); })) throw std::bad_alloc();
    return missing;
}

bool SaveManager::updateFranchises() {
    RegistryIndex<Studio> studioIndex(gm.studioManager.studios.size());
    indexAll(studioIndex, gm.studioManager.studios);
    bool resolved = true;
    for (const auto& [id, franchise] : gm.franchiseManager.franchises) {
        if (Studio* studio = studioIndex.record(franchise->studioID))
            studio->addFranchise(id);
        else
            resolved = false;
    }
    return resolved;
}

void SaveManager::clear() {
    savedDigest.reset();
    gm.gameInfo.setStudio(nullptr);
    gm.movieManager.clearMovies();
    gm.studioManager.clearStudios();
    gm.personManager.clearPeople();
    gm.awardManager.clearAwards();
    gm.franchiseManager.clearFranchises();
    gm.news.reset();
    gm.career.reset();
}

}  // namespace backlot
