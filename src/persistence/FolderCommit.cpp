#include "persistence/FolderCommit.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

#include "persistence/FileManager.h"
#include "persistence/FileSystem.h"
#include "persistence/SaveFolderFiles.h"

namespace backlot {

namespace fs = std::filesystem;

namespace {

std::string pathIn(const std::string& folder, std::string_view name) {
    std::string path = folder;
    path += '/';
    path += name;
    return path;
}

std::string tempName(std::string_view name) {
    std::string temp(name);
    temp += FileManager::TEMP_SUFFIX;
    return temp;
}

// The steps of one save or recovery; the first that fails gives the error.
class Steps {
public:
    Steps(FileSystem& files, std::string& error) : files(files), error(error) {}

    bool write(const std::string& path, const FileText& data) { return files.writeFile(path, data) || fail("write", path); }
    bool write(const std::vector<std::pair<std::string, FileText>>& list) {
        std::size_t failed = 0;
        return files.writeFiles(list, failed) || fail("write", list[failed].first);
    }
    bool rename(const std::string& from, const std::string& to) { return files.rename(from, to) || fail("rename", from); }
    bool remove(const std::string& path) { return files.remove(path) || fail("remove", path); }
    bool sync(const std::string& folder) { return files.syncDirectory(folder) || fail("flush the folder", folder); }

private:
    bool fail(std::string_view what, const std::string& path) {
        // Taken before the message is built, because the string work below may change errno.
        const int reason = errno;
        // Keeps the first reason only, so a failure while undoing a save does not hide what went
        // wrong with the save itself.
        if (error.empty()) error = "Cannot " + std::string(what) + " " + path + ": " + std::strerror(reason);
        return false;
    }

    FileSystem& files;
    std::string& error;
};

// A name the game writes into a save folder, or the temporary of one.
bool isOwnTemporary(std::string_view name) {
    return name.ends_with(FileManager::TEMP_SUFFIX) &&
           SaveFolderFiles::isOwn(name.substr(0, name.size() - FileManager::TEMP_SUFFIX.size()));
}

// The names of the files directly in the folder that the game wrote there: its own names and their
// temporaries. Whatever else the folder holds is the player's, and no step here touches it.
std::vector<std::string> ownFilesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Not a folder: a symlink or a FIFO of one of the game's names is removed or replaced as it is.
        std::error_code typeError;
        if (fs::is_directory(it->symlink_status(typeError)) || typeError) continue;
        std::string name = it->path().filename().string();
        if (SaveFolderFiles::isOwn(name) || isOwnTemporary(name)) names.push_back(std::move(name));
    }
    return names;
}

std::string journalText(const std::vector<std::pair<std::string, FileText>>& contents) {
    std::string text(FolderCommit::HEADER);
    text += '\n';
    for (const auto& [name, data] : contents) text += name + '\n';
    text += FolderCommit::END;
    text += '\n';
    return text;
}

// The journal's bytes, when it is a regular file that can be read, up to one byte past the most a
// journal of ours can hold.
bool readJournalText(const std::string& path, std::string& text) {
    const int fd = FileSystem::openRegular(path, O_RDONLY);
    if (fd < 0) return false;
    char buffer[4096];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ok = false;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > FolderCommit::MAX_JOURNAL_BYTES) break;
    }
    ::close(fd);
    return ok;
}

// The names a complete journal lists; none when it is missing, cut short or damaged. A journal is
// damaged unless it lists at least one file, each once, each a name the game writes into a save folder
// and each there as its temporary or as itself: anything else cannot be the journal of a save.
std::optional<std::vector<std::string>> readJournal(const std::string& folder) {
    std::string text;
    if (!readJournalText(pathIn(folder, FolderCommit::JOURNAL), text) || text.size() > FolderCommit::MAX_JOURNAL_BYTES ||
        !text.ends_with('\n'))
        return std::nullopt;
    std::vector<std::string_view> lines;
    FileManager::forEachLine(text, [&lines](std::string_view line) { lines.push_back(line); });
    if (lines.size() < 2 || lines.front() != FolderCommit::HEADER || lines.back() != FolderCommit::END)
        return std::nullopt;
    std::vector<std::string> names(lines.begin() + 1, lines.end() - 1);
    const auto listed = [&](const std::string& name) {
        std::error_code ec;
        const auto regular = [&ec](const std::string& path) { return fs::is_regular_file(fs::symlink_status(path, ec)); };
        return SaveFolderFiles::isOwn(name) && std::count(names.begin(), names.end(), name) == 1 &&
               (regular(pathIn(folder, tempName(name))) || regular(pathIn(folder, name)));
    };
    if (names.empty() || !std::all_of(names.begin(), names.end(), listed)) return std::nullopt;
    return names;
}

// Step 3 of the protocol; stops at the first step that fails, keeping the journal for the next try.
bool rollForward(Steps& steps, const std::string& folder, const std::vector<std::string>& names) {
    std::error_code ec;
    for (const std::string& name : names) {
        const std::string temp = pathIn(folder, tempName(name));
        // A temporary that is not a regular file is not the game's writing: it is removed below.
        if (fs::is_regular_file(fs::symlink_status(temp, ec)) && !steps.rename(temp, pathIn(folder, name))) return false;
    }
    for (const std::string& file : ownFilesIn(folder)) {
        if (std::find(names.begin(), names.end(), file) != names.end()) continue;
        if (!steps.remove(pathIn(folder, file))) return false;
    }
    return steps.sync(folder) && steps.remove(pathIn(folder, FolderCommit::JOURNAL));
}

// Undoes a save that was not committed. The journal goes first, so that what is left can never be
// taken for a committed save with missing temporaries.
bool rollBack(Steps& steps, const std::string& folder) {
    if (!steps.remove(pathIn(folder, FolderCommit::JOURNAL))) return false;
    for (const std::string& file : ownFilesIn(folder))
        if (isOwnTemporary(file) && !steps.remove(pathIn(folder, file))) return false;
    return true;
}

}  // namespace

bool FolderCommit::write(FileSystem& files, const std::string& folder,
                         const std::vector<std::pair<std::string, FileText>>& contents, std::string& error) {
    Steps steps(files, error);
    std::vector<std::pair<std::string, FileText>> temporaries;
    for (const auto& [name, data] : contents) temporaries.emplace_back(pathIn(folder, tempName(name)), data);
    const bool prepared = steps.write(temporaries) && steps.sync(folder) &&
                          steps.write(pathIn(folder, JOURNAL), journalText(contents)) && steps.sync(folder);
    if (!prepared) {
        rollBack(steps, folder);
        return false;
    }
    std::vector<std::string> names;
    for (const auto& [name, data] : contents) names.push_back(name);
    rollForward(steps, folder, names);
    return true;
}

bool FolderCommit::unfinished(const std::string& folder) {
    // A journal that is not a regular file is damage, to be removed like any other.
    std::error_code ec;
    const fs::file_status journal = fs::symlink_status(pathIn(folder, JOURNAL), ec);
    if (fs::exists(journal) && !fs::is_directory(journal)) return true;
    const std::vector<std::string> names = ownFilesIn(folder);
    return std::any_of(names.begin(), names.end(), isOwnTemporary);
}

bool FolderCommit::committed(const std::string& folder) { return readJournal(folder).has_value(); }

bool FolderCommit::recover(FileSystem& files, const std::string& folder, std::string& error) {
    if (!unfinished(folder)) return true;
    Steps steps(files, error);
    const std::optional<std::vector<std::string>> names = readJournal(folder);
    // A stop during the renames leaves a full journal and is carried forward to the new files; a
    // stop while the journal was being written leaves no END line and goes back to the old ones.
    return names ? rollForward(steps, folder, *names) : rollBack(steps, folder);
}

}  // namespace backlot
