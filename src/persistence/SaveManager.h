#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/FileText.h"
#include "persistence/GrossCausesFile.h"
#include "persistence/LoadCheck.h"
#include "persistence/ReplacedGame.h"
#include "persistence/Save.h"
#include "persistence/SaveFolderFiles.h"
#include "persistence/SectionLines.h"

namespace backlot {

class CustomThread;

class GameManager;
class SaveWriter;

// Lists, writes, reads and deletes the save folders in the data directory. A save named N is the
// folder SAVE_N holding gameInfo.vrel (the game-state block) and save.vrel (every registry in
// sections); auto- and quick-saves of N are the saves N_AutoSave and N_QuickSave. Saving and loading
// run as background jobs: `loadStep`, `saving` and `loading` are the only values the main loop reads
// meanwhile, so they are safe to read from another thread.
class SaveManager {
public:
    static constexpr std::string_view FOLDER_PREFIX = "SAVE_";
    static constexpr std::string_view AUTO_SAVE_SUFFIX = "_AutoSave";
    static constexpr std::string_view QUICK_SAVE_SUFFIX = "_QuickSave";
    static constexpr std::string_view GAME_INFO_FILE = SaveFolderFiles::GAME_INFO;
    static constexpr std::string_view SAVE_FILE = SaveFolderFiles::BODY;
    // A game-state block is five lines, far shorter than this together.
    static constexpr std::size_t GAME_INFO_LINES = 5;
    static constexpr std::size_t MAX_GAME_INFO_BYTES = std::size_t{1} << 20;
    // The longest save name whose folder, with the prefix and the longer suffix, still fits the 255
    // bytes a file name may have.
    static constexpr std::size_t MAX_SAVE_NAME_BYTES =
        255 - FOLDER_PREFIX.size() - std::max(AUTO_SAVE_SUFFIX.size(), QUICK_SAVE_SUFFIX.size());
    // The trade news of the last two years; a save without it loads with an empty feed.
    static constexpr std::string_view NEWS_FILE = SaveFolderFiles::NEWS;
    // A side file (the news, the causes of the grosses) larger than this, on disk or decompressed, is
    // no file of ours and is skipped as a missing one is; the longest games write a few MB.
    static constexpr std::size_t MAX_SIDE_FILE_BYTES = std::size_t{64} << 20;
    // Files of the old layout (version 0), one per registry beside gameInfo.vrel.
    static constexpr std::string_view LEGACY_MOVIES_FILE = SaveFolderFiles::LEGACY_MOVIES;
    static constexpr std::string_view LEGACY_STUDIOS_FILE = SaveFolderFiles::LEGACY_STUDIOS;
    static constexpr std::string_view LEGACY_PEOPLE_FILE = SaveFolderFiles::LEGACY_PEOPLE;
    static constexpr std::string_view LEGACY_AWARDS_FILE = SaveFolderFiles::LEGACY_AWARDS;
    static constexpr std::string_view LEGACY_FRANCHISES_FILE = SaveFolderFiles::LEGACY_FRANCHISES;

    // How far a load has come, in the order of its steps; the window words each step. None before
    // the first load.
    enum class LoadStep : std::uint8_t {
        None,
        Studios,
        Movies,
        People,
        Awards,
        Franchises,
        MovieLists,
        FranchiseLists,
        General,
    };

    // Reasons of a failed load.
    static constexpr std::string_view MISSING_FILE = "Missing file";
    static constexpr std::string_view STUDIOS_ERROR = "Studios error";
    static constexpr std::string_view MOVIES_ERROR = "Movies error";
    static constexpr std::string_view PEOPLE_ERROR = "People error";
    static constexpr std::string_view AWARDS_ERROR = "Awards error";
    static constexpr std::string_view FRANCHISES_ERROR = "Franchises error";
    static constexpr std::string_view GENERAL_INFO_ERROR = "General info error";
    static constexpr std::string_view STUDIO_NOT_FOUND_ERROR = "Studio not found error";

    // A folder's save name split into the game's own name and its auto/quick-save flag.
    struct FolderName {
        std::string saveName;
        bool autoSave = false;
        bool quickSave = false;
    };

    // The lines of one save, as read from its files. The registry sections are pieces of `texts`, the
    // files' contents, so a SaveLines stays where it was filled.
    struct SaveLines {
        SaveLines() = default;
        SaveLines(const SaveLines&) = delete;
        SaveLines& operator=(const SaveLines&) = delete;

        std::vector<std::string> gameInfo;
        std::array<std::string, 5> texts;
        SectionLines movies, studios, people, awards, franchises;
        // Why a file of the save that is there could not be read ("SAVE_X/save.vrel: File too large").
        std::string refused;
    };

    explicit SaveManager(GameManager& gameManager);
    SaveManager(const SaveManager&) = delete;
    SaveManager& operator=(const SaveManager&) = delete;
    ~SaveManager();

    // Start-up: no saves listed, no job running.
    void initialize();

    // Rebuilds `saves` from the folders on disk, newest first, finishing or undoing the saves that were
    // cut short where no other process is at work.
    void getSaves();
    // The summary of the save `saveName` (without SAVE_), or none when its gameInfo.vrel is missing
    // or unreadable. Its name is the folder's (suffix removed), not the one its block stored.
    std::optional<Save> getInfo(const std::string& saveName) const;
    // Newest time stamp first.
    void sortSaves();
    // Deletes the folder of `saveName` and its entry in `saves`; false when there was no folder or no
    // entry matched (the folder then stays deleted).
    bool deleteSave(const std::string& saveName);

    static std::string folderName(std::string_view saveName) { return std::string(FOLDER_PREFIX) + std::string(saveName); }
    static std::string autoSaveName(std::string_view saveName) { return std::string(saveName) + std::string(AUTO_SAVE_SUFFIX); }
    static std::string quickSaveName(std::string_view saveName) { return std::string(saveName) + std::string(QUICK_SAVE_SUFFIX); }
    static FolderName parseFolderName(std::string_view saveName);
    // Whether `saveName` makes one folder name directly in the data directory.
    static bool isValidSaveName(std::string_view saveName);
    // Whether a game of this name can be saved, auto-saved and quick-saved: each of its folder names is
    // valid, and the name is text its game-state block holds as it is.
    static bool canSaveAs(std::string_view saveName);

    // Writes the files of the save `filename` in the current layout from their whole texts: the folder
    // is created, then the files are written as one save (FileManager::saveFiles), so the folder holds
    // either all of the new files or, after a failure, all of the old ones (and a folder created for the
    // save is gone again). The files `beside` the two of
    // the game (name in the folder, text), the causes of the grosses and the news, are part of it.
    bool writeSave(const std::string& filename, const FileText& gameInfoText, const FileText& saveText,
                   const std::vector<std::pair<std::string_view, FileText>>& beside = {}) const;
    // Reads the lines of the save `filename` laid out as `version` says (0: one file per registry,
    // else gameInfo.vrel and the sections of save.vrel) into `out`; false when a file is missing.
    bool readSaveLines(const std::string& filename, std::int32_t version, SaveLines& out) const;
    // Sorts save.vrel's text into the registry sections, as the pieces of text under each marker: their
    // trimmed lines, blank ones dropped, are the registry's lines. Lines under other markers (the
    // game-state copy) or before any marker are left out.
    static void splitSections(std::string_view text, SaveLines& out);
    // The lines of gameInfo.vrel that a game-state block can have, read no further than such a block
    // can reach; an empty list when the file is missing or unreadable.
    std::vector<std::string> readGameInfo(const std::string& folder) const;

    LoadStep loadStep() const { return step.load(); }
    void setLoadStep(LoadStep value) { step.store(value); }
    bool saving() const { return savingFlag.load(); }
    bool loading() const { return loadingFlag.load(); }
    void setSaving(bool value) { savingFlag.store(value); }
    void setLoading(bool value) { loadingFlag.store(value); }

    // A new game: clears the registries and loads the five default data sets (studios, movies, people,
    // awards, franchises), stopping with false at the first that fails; then rebuilds the derived lists,
    // false when what the data names is not there. On failure `errorStr` holds the registry's reason.
    bool loadDefaults();
    // Loads the save `filename` (suffix included) into the registries and the game state, after
    // finishing or undoing a save of it that was cut short. On failure `errorStr` holds the reason and
    // the registries keep what was read so far.
    bool loadSave(const std::string& filename);
    // Saves under the game's own name, or into the folder of `filename`; then refreshes the listed
    // summary of the game's plain save and marks the game as saved.
    bool saveFile();
    bool saveFile(const std::string& filename);
    // The same save as a background job for the main loop: the worker only reads the game while it
    // builds and writes the files, and the summary refresh, which changes the game state, runs with
    // `done` when the main loop delivers the result.
    std::unique_ptr<CustomThread> saveJob(std::string filename, std::function<void(bool)> done);
    // Why the last save that failed did, in words (the system's reason when a file step failed); empty
    // after a save that worked. Read it once the save has returned or its job has been delivered.
    const std::string& saveError() const { return lastSaveError; }
    // Starts an attempt that may fail before it saves (a new game) with no reason, so that its failure
    // shows none left from an earlier save.
    void forgetSaveError() { lastSaveError.clear(); }
    // The text of save.vrel: the game-state block and every registry, each after its marker.
    std::string getSaveText() const;
    // Whether the game differs from what it was when last saved or loaded (SaveDigest); true when it
    // was neither (a game built in memory, a save of the oldest layout).
    bool unsavedChanges() const;
    // The same as lines.
    std::vector<std::string> getSaveLines() const;
    // The only rebuild of the derived lists after the registries were filled: every movie joins the
    // lists of its studio, writer, director, cast and franchise, and every award result those of its
    // person, movie, studio and franchise; identifiers without a record are skipped and reported ...
    LoadCheck::Unresolved updateMovies();
    // ... and every franchise the list of its studio; false when a franchise's studio is not registered.
    bool updateFranchises();
    // Empties the movie, studio, people, award and franchise registries; the game state lets go of
    // the player's studio, which no longer exists.
    void clear();

    std::string errorStr;
    bool useCompression = false;
    std::vector<Save> saves;

private:
    // Records the reason of a failed load and ends it.
    bool fail(std::string_view reason);
    // The first half of a save: builds both files and writes them; reads the game and changes nothing
    // in it but the busy flag.
    bool writeFiles(const std::string& filename);
    // The second half, on the thread that owns the game: after a written save marks the game saved and
    // refreshes its listed summary; clears the busy flag either way. Gives back `written`.
    bool finishSave(bool written);
    // The side files read with the body besides the causes, in the order of SIDE_NAMES.
    enum SideText : std::size_t {
        NEWS_TEXT, FOUNDING_TEXT, LEDGER_TEXT, PURCHASES_TEXT, CAREER_TEXT, ACCOUNTS_TEXT, SIDE_TEXTS };
    static constexpr std::array<std::string_view, SIDE_TEXTS> SIDE_NAMES = {
        SaveFolderFiles::NEWS,   SaveFolderFiles::FOUNDING,     SaveFolderFiles::CONTEST_LEDGER, SaveFolderFiles::PURCHASES,
        SaveFolderFiles::CAREER, SaveFolderFiles::FILM_ACCOUNTS};
    // Sets the founding choices and a Contest game's ledger from their files' texts: a save without the
    // files (or with damaged ones) is a Classic game of an unknown seed with an empty ledger.
    void loadFounding(std::optional<std::string_view> foundingText, std::optional<std::string_view> ledgerText);
    // The causes' file beside the save read into `text` (left empty without a readable one) and parsed
    // on a thread of its own: it needs no registry, so that runs while the registries load. Once
    // `moviesIn` is fulfilled, the thread finds the movies the file names too; a broken promise (a
    // load that failed) ends it without. A file tied to another body than `tie` tells is read as none.
    std::future<std::optional<GrossCausesFile::Parsed>> readCauses(const std::string& filename, std::string& text,
                                                                   std::shared_future<void> moviesIn,
                                                                   std::shared_future<std::string> tie) const;
    // The text of the file `name` beside the save's two; false when there is none, it is unreadable or
    // larger than MAX_SIDE_FILE_BYTES.
    bool readBeside(const std::string& filename, std::string_view name, std::string& text) const;
    // Replaces the listed summary of the game's plain save with the current game state.
    void refreshSummary();
    // Builds the text of save.vrel, with `gameInfoText` (the game-state block) as its first section, and
    // gives it as its pieces: views of the writers in `pieces` (and of `gameInfoText`), which stay as
    // they are until the next build. With `withCauses` the text of the causes' file (GrossCausesFile) is
    // built alongside into `causePieces`. Nothing when memory ran out. Only with buildMutex held.
    std::optional<FileText> outputSave(std::string_view gameInfoText, bool withCauses = false) const;

    // Movies written as one piece of a save on one thread.
    static constexpr std::size_t MOVIES_PER_PIECE = 512;
    // The writers of a save's pieces and the pieces of its causes' file, kept from one save to the next
    // so that their buffers are grown only once; one save is built at a time.
    mutable std::mutex buildMutex;
    mutable std::vector<std::unique_ptr<SaveWriter>> pieces;
    mutable std::vector<std::string> causePieces;
    std::string lastSaveError;
    // The digest of the game as last saved or loaded, and that of the save being written, which
    // becomes it once the save is done.
    std::optional<std::uint64_t> savedDigest;
    std::uint64_t writtenDigest = 0;

    GameManager& gm;
    std::atomic<LoadStep> step{LoadStep::None};
    // The records of the game the last load replaced, let go of while the load went on.
    ReplacedGame replaced;
    std::atomic<bool> savingFlag{false};
    std::atomic<bool> loadingFlag{false};
};

}  // namespace backlot
