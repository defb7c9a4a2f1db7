#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace backlot {

// The only code that touches the file system. Every path it is given is relative to the data
// directory, with '/' between folder and file names; a path that is empty, absolute, or holds an
// empty, "." or ".." component, a backslash, a control character or an over-long name is refused, so
// no name can reach outside the data directory.
class FileManager {
public:
    // Suffix of the file a write goes to before it is renamed over the real one.
    static constexpr std::string_view TEMP_SUFFIX = ".tmp";
    // Decompressed save files larger than this are refused rather than exhausting memory.
    static constexpr std::size_t MAX_DECOMPRESSED_BYTES = std::size_t{1} << 30;

    explicit FileManager(std::string dataPath = defaultDataPath());

    // $XDG_DATA_HOME/backlot, else ~/.local/share/backlot, else ./backlot-data. Nothing is created.
    static std::string defaultDataPath();
    const std::string& dataPath() const { return root; }

    // Whether `name` can be one folder or file name inside the data directory.
    static bool isValidName(std::string_view name);
    // Whether `path` is one or more valid names joined with '/'.
    static bool isValidPath(std::string_view path);

    bool exists(const std::string& filename) const;
    bool directoryExists(const std::string& path) const;
    // Creates the folder and any missing parents; true when it exists afterwards.
    bool createDirectory(const std::string& path) const;
    // False when the folder does not exist; else deletes it with everything in it.
    bool deleteDirectory(const std::string& path) const;
    // The names of the folders directly in the data directory whose names begin with `prefix`, with
    // the prefix removed, in sorted order.
    std::vector<std::string> getDirectories(std::string_view prefix) const;
    // Every file at any depth in the folder, as paths relative to the data directory; unfinished
    // writes (TEMP_SUFFIX) are not part of it.
    std::vector<std::string> directoryFiles(const std::string& path) const;
    // The sum of the sizes of directoryFiles(path).
    std::uint64_t getSaveSize(const std::string& path) const;

    // The file's lines as they are (LF or CR LF line ends, blank lines kept), gzip-decompressed first
    // when `compression` is on; an empty list when the file is missing or unreadable.
    std::vector<std::string> loadFile(const std::string& filename, bool compression) const;
    // The same text whole in `text`, for a reader that splits it itself; false (and `text` empty) when
    // the file is missing or unreadable.
    bool readText(const std::string& filename, bool compression, std::string& text) const;
    // The lines of a file's text as loadFile splits them, as views into `text`.
    static std::vector<std::string_view> splitLines(std::string_view text);
    // Replaces the file with the lines, each followed by a line feed (gzip-compressed when
    // `compression` is on). The text goes to a temporary file in the same folder, is flushed to disk
    // and then renamed over the old file, so an interrupted write leaves the old file whole.
    bool saveFile(const std::string& filename, const std::vector<std::string>& lines, bool compression) const;
    // Several files, each given as its whole text (line feeds included) and written to its temporary
    // file first, all at once; the renames then happen in the given order, so the last file is replaced
    // only when every other one is in place.
    bool saveFiles(const std::vector<std::pair<std::string, std::string_view>>& files, bool compression) const;

    // The filtered lines of a shipped data file given as bytes, gzip-decompressed first when
    // `compression` is on.
    static std::vector<std::string> loadTextAsset(std::string_view bytes, bool compression);
    // The filtered line reader: every line trimmed; blank lines, lines beginning with '#' and lines of
    // commas only are dropped.
    static std::vector<std::string> filterLines(std::string_view text);
    // The same lines as views into `text`.
    static std::vector<std::string_view> filterLineViews(std::string_view text);

private:
    std::string fullPath(std::string_view relative) const;
    // Writes and flushes the text to filename + TEMP_SUFFIX, whose full path goes to `temp`.
    bool writeTemp(const std::string& filename, std::string_view text, bool compression, std::string& temp) const;
    // Renames each temporary file over its file, in order; on a failure the rest are removed.
    bool commit(const std::vector<std::string>& names, const std::vector<std::string>& temps) const;

    std::string root;
};

}  // namespace backlot
