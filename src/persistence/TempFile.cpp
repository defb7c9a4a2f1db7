/*
 * Writes text to a temporary file and renames it over the target at the end. Calls run open,
 * append as often as needed, finish, then commit; the state member turns away an append, finish or
 * commit made out of that order. With compression, append feeds zlib through deflateAll, which
 * hands its output to writeOut; without it, text goes to writeOut directly. A failed append or
 * finish discards the temporary file.
 */
#include "persistence/TempFile.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

namespace backlot {

namespace {
constexpr std::size_t PACKED_CHUNK = 1 << 16;
}  // namespace

// The gzip stream of a compressed file and the room its output is made in.
struct TempFile::Deflater {
    z_stream stream{};
    std::unique_ptr<unsigned char[]> out = std::make_unique<unsigned char[]>(PACKED_CHUNK);
    bool started = false;
    ~Deflater() {
        // deflateEnd is for a stream that deflateInit2 has set up, so a failed setup leaves this
        // false.
        if (started) deflateEnd(&stream);
    }
};

TempFile::TempFile() = default;

TempFile::~TempFile() { discard(); }

bool TempFile::open(std::string path, std::string_view suffix, bool compression) {
    discard();
    target = std::move(path);
    temp = target;
    temp += suffix;
    if (compression) {
        deflater = std::make_unique<Deflater>();
        // Window bits of 15 plus 16 make zlib write a gzip header and trailer instead of its own.
        if (deflateInit2(&deflater->stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            return false;
        deflater->started = true;
    }
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    state = State::Open;
    return true;
}

bool TempFile::append(std::string_view text) {
    if (state != State::Open) return false;
    if (!deflater) {
        if (writeOut(text)) return true;
        discard();
        return false;
    }
    // zlib takes at most 4 GiB at a time.
    while (!text.empty()) {
        const std::size_t take = std::min<std::size_t>(text.size(), 1u << 30);
        deflater->stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
        deflater->stream.avail_in = static_cast<uInt>(take);
        if (!deflateAll(Z_NO_FLUSH)) {
            discard();
            return false;
        }
        text.remove_prefix(take);
    }
    return true;
}

bool TempFile::finish() {
    if (state != State::Open) return false;
    // The end of the compressed stream must be written before fsync, or the flush would miss it.
    const bool flushed = (!deflater || deflateAll(Z_FINISH)) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    fd = -1;
    // Set before the discard below, which removes the file in this state; fd is already -1, so it
    // is not closed twice.
    state = State::Finished;
    if (flushed && closed) return true;
    discard();
    return false;
}

bool TempFile::commit() {
    // A failed rename leaves the state Finished, so commit can be tried again and discard still
    // removes the file.
    if (state != State::Finished || ::rename(temp.c_str(), target.c_str()) != 0) return false;
    state = State::Committed;
    return true;
}

bool TempFile::writeOut(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may take fewer bytes than asked, so the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool TempFile::deflateAll(int flush) {
    z_stream& zs = deflater->stream;
    for (;;) {
        zs.next_out = deflater->out.get();
        zs.avail_out = static_cast<uInt>(PACKED_CHUNK);
        const int rc = deflate(&zs, flush);
        if (rc == Z_STREAM_ERROR) return false;
        const std::size_t made = PACKED_CHUNK - zs.avail_out;
        if (!writeOut({reinterpret_cast<const char*>(deflater->out.get()), made})) return false;
        // A full output chunk may mean more is waiting, so the loop runs again; when finishing,
        // only Z_STREAM_END means the trailer is out.
        if (flush == Z_FINISH ? rc == Z_STREAM_END : zs.avail_out != 0) return true;
    }
}

void TempFile::discard() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    if (state == State::Open || state == State::Finished) ::unlink(temp.c_str());
    state = State::Closed;
    deflater.reset();
}

}  // namespace backlot
