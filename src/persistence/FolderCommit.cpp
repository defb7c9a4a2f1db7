#include "persistence/FolderCommit.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "persistence/FileManager.h"
#include "persistence/FileSystem.h"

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

    bool write(const std::string& path, std::string_view data) { return files.writeFile(path, data) || fail("write", path); }
    bool write(const std::vector<std::pair<std::string, std::string_view>>& list) {
        std::size_t failed = 0;
        return files.writeFiles(list, failed) || fail("write", list[failed].first);
    }
    bool rename(const std::string& from, const std::string& to) { return files.rename(from, to) || fail("rename", from); }
    bool remove(const std::string& path) { return files.remove(path) || fail("remove", path); }
    bool sync(const std::string& folder) { return files.syncDirectory(folder) || fail("flush the folder", folder); }

private:
    bool fail(std::string_view what, const std::string& path) {
        const int reason = errno;
        if (error.empty()) error = "Cannot " + std::string(what) + " " + path + ": " + std::strerror(reason);
        return false;
    }

    FileSystem& files;
    std::string& error;
};

// The names of the regular files directly in the folder.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
    return names;
}

std::string journalText(const std::vector<std::pair<std::string, std::string_view>>& contents) {
    std::string text(FolderCommit::HEADER);
    text += '\n';
    for (const auto& [name, data] : contents) text += name + '\n';
    text += FolderCommit::END;
    text += '\n';
    return text;
}

// The names a complete journal lists; none when it is missing, cut short or damaged.
std::optional<std::vector<std::string>> readJournal(const std::string& folder) {
    std::ifstream in(pathIn(folder, FolderCommit::JOURNAL), std::ios::binary);
    if (!in) return std::nullopt;
    // One byte past the bound tells a journal too long to be ours, without reading the rest.
    std::string text(FolderCommit::MAX_JOURNAL_BYTES + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > FolderCommit::MAX_JOURNAL_BYTES || !text.ends_with('\n')) return std::nullopt;
    std::vector<std::string_view> lines;
    FileManager::forEachLine(text, [&lines](std::string_view line) { lines.push_back(line); });
    if (lines.size() < 2 || lines.front() != FolderCommit::HEADER || lines.back() != FolderCommit::END)
        return std::nullopt;
    std::vector<std::string> names(lines.begin() + 1, lines.end() - 1);
    if (!std::all_of(names.begin(), names.end(), [](const std::string& n) { return FileManager::isValidName(n); }))
        return std::nullopt;
    return names;
}

// Step 3 of the protocol; stops at the first step that fails, keeping the journal for the next try.
bool rollForward(Steps& steps, const std::string& folder, const std::vector<std::string>& names) {
    std::error_code ec;
    for (const std::string& name : names) {
        const std::string temp = pathIn(folder, tempName(name));
        if (fs::exists(temp, ec) && !steps.rename(temp, pathIn(folder, name))) return false;
    }
    for (const std::string& file : filesIn(folder)) {
        if (file == FolderCommit::JOURNAL || std::find(names.begin(), names.end(), file) != names.end()) continue;
        if (!steps.remove(pathIn(folder, file))) return false;
    }
    return steps.sync(folder) && steps.remove(pathIn(folder, FolderCommit::JOURNAL));
}

// Undoes a save that was not committed. The journal goes first, so that what is left can never be
// taken for a committed save with missing temporaries.
bool rollBack(Steps& steps, const std::string& folder) {
    if (!steps.remove(pathIn(folder, FolderCommit::JOURNAL))) return false;
    for (const std::string& file : filesIn(folder))
        if (file.ends_with(FileManager::TEMP_SUFFIX) && !steps.remove(pathIn(folder, file))) return false;
    return true;
}

}  // namespace

bool FolderCommit::write(FileSystem& files, const std::string& folder,
                         const std::vector<std::pair<std::string, std::string_view>>& contents, std::string& error) {
    Steps steps(files, error);
    std::vector<std::pair<std::string, std::string_view>> temporaries;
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
    const std::vector<std::string> names = filesIn(folder);
    return std::any_of(names.begin(), names.end(),
                       [](const std::string& name) { return name.ends_with(FileManager::TEMP_SUFFIX); });
}

bool FolderCommit::recover(FileSystem& files, const std::string& folder, std::string& error) {
    if (!unfinished(folder)) return true;
    Steps steps(files, error);
    const std::optional<std::vector<std::string>> names = readJournal(folder);
    return names ? rollForward(steps, folder, *names) : rollBack(steps, folder);
}

}  // namespace backlot
