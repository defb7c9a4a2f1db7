#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "persistence/FileText.h"

namespace backlot {

class FileSystem;

// Replaces every file of a save folder in one all-or-nothing step, and finishes or undoes a save that
// was cut short. The folders here are full paths; the files are names directly in the folder, each one
// the game writes into a save folder (SaveFolderFiles). Other files in the folder are left as they are.
//
// On disk, a save of the files f1..fn into a folder goes:
//   1. each fi is written and flushed to "fi.tmp"; the folder is flushed;
//   2. the journal JOURNAL is written and flushed: the line HEADER, one line per name fi, the line END;
//      the folder is flushed. A journal that ends with END is complete: the save is committed now;
//   3. each "fi.tmp" is renamed over fi; every other file of the game's in the folder (a file of the old
//      save that the new one lacks, a stray temporary) is removed; the folder is flushed; the journal is
//      removed.
// Whoever opens the folder later and finds a complete journal does step 3 again (renaming the
// temporaries still there), so the new save is finished; without one, the game's temporaries are
// removed and the old save stands. A folder with neither, as older versions of the game left it, is read as it is.
struct FolderCommit {
    static constexpr std::string_view JOURNAL = "commit.tmp";
    static constexpr std::string_view HEADER = "backlot save commit 1";
    static constexpr std::string_view END = "end";
    // A journal lists a save's few file names; a longer one is damage, and is not read past this.
    static constexpr std::size_t MAX_JOURNAL_BYTES = 16 * 1024;

    // The save above. False when a step before the commit failed: the temporaries are removed again,
    // the old files stay, and `error` says which step failed and why. After the commit it is true even
    // when a step failed, since the next recover() finishes the save.
    static bool write(FileSystem& files, const std::string& folder,
                      const std::vector<std::pair<std::string, FileText>>& contents, std::string& error);
    // Whether the folder holds a journal or a temporary of the game's: a save that was cut short.
    static bool unfinished(const std::string& folder);
    // Whether the folder holds a complete journal: a save committed but not yet finished, whose old
    // files may already be partly replaced.
    static bool committed(const std::string& folder);
    // Finishes or undoes the save cut short in the folder; false (and `error`) when a step failed, which
    // leaves the folder for the next try.
    static bool recover(FileSystem& files, const std::string& folder, std::string& error);
};

}  // namespace backlot
