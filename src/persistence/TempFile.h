#pragma once

#include <memory>
#include <string>
#include <string_view>

struct z_stream_s;

namespace backlot {

// A file written in pieces under a temporary name beside the file it is to replace (gzip-compressed
// as it goes when asked), flushed to the disk and only then renamed over that file, so that a write
// cut short leaves the old file whole. A temporary file that is never committed is removed.
class TempFile {
public:
    TempFile();
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    // Starts the temporary file of the file at `path` (path + `suffix`) afresh, replacing an old one.
    bool open(std::string path, std::string_view suffix, bool compression);
    // Appends text; false once anything failed.
    bool append(std::string_view text);
    // Ends the compressed stream, flushes the file to the disk and closes it.
    bool finish();
    // Renames the finished file over its file. The folder's own entry is flushed by the caller, once
    // for all the files of a folder.
    bool commit();

    // The file it replaces.
    const std::string& path() const { return target; }

private:
    enum class State { Closed, Open, Finished, Committed };

    bool writeOut(std::string_view bytes);
    // Runs the compressor over its input with `flush`, writing out what it makes.
    bool deflateAll(int flush);
    // Closes and removes a temporary file that is not to be committed.
    void discard();

    std::string target, temp;
    int fd = -1;
    State state = State::Closed;
    struct Deflater;
    std::unique_ptr<Deflater> deflater;
};

}  // namespace backlot
