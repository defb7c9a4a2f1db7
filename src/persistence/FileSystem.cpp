/*
 * Carries out the steps of a save with POSIX calls and reports a failure as false with the reason
 * in errno. A list of files fans out to one writeFile each, which opens through openRegular,
 * passes the pieces to writeAll and flushes before it closes. Since the caller reads errno
 * afterwards, cleanup calls must not overwrite it and worker threads have to hand theirs back.
 */
#include "persistence/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace backlot {

namespace {

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            // A signal that arrives before anything is written is no failure, so the same call is
            // repeated.
            if (errno == EINTR) continue;
            return false;
        }
        // write may take only part of the data: of 10 bytes it may take 4, and the next round then
        // starts at the fifth.
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

class PosixFileSystem final : public FileSystem {
public:
    bool writeFile(const std::string& path, const FileText& data) override {
        const int fd = openRegular(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) return false;
        bool ok = true;
        // Once a piece fails, ok stays false and the later pieces and the flush are skipped, so
        // errno still tells of the first failure.
        for (const std::string_view piece : data.pieces()) ok = ok && writeAll(fd, piece);
        ok = ok && ::fsync(fd) == 0;
        const int savedErrno = errno;
        const bool closed = ::close(fd) == 0;
        // close may have changed errno; when only close failed, its own reason stands.
        if (!ok) errno = savedErrno;
        return ok && closed;
    }

    bool writeFiles(const std::vector<std::pair<std::string, FileText>>& list, std::size_t& failed) override {
        // One thread per file beyond the first; each keeps its own errno.
        struct Result {
            bool ok = true;
            int error = 0;
        };
        std::vector<Result> results(list.size());
        const auto writeOne = [&](std::size_t k) {
            results[k].ok = writeFile(list[k].first, list[k].second);
            // errno belongs to the thread, so it is copied here, before the thread ends; it means
            // something only when ok is false.
            results[k].error = errno;
        };
        std::vector<std::thread> threads;
        threads.reserve(list.size());
        try {
            // The started threads cover indexes 1 to threads.size(). If starting stops after 2
            // threads with 5 files, the calling thread writes 3 and 4, then 0 below.
            for (std::size_t k = 1; k < list.size(); ++k) threads.emplace_back(writeOne, k);
        } catch (const std::exception&) {
            // No thread (or memory) to spare: the files not yet started are written here, one by one.
            for (std::size_t k = threads.size() + 1; k < list.size(); ++k) writeOne(k);
        }
        if (!list.empty()) writeOne(0);
        // The results may be read only after every thread has ended, and destroying an unjoined
        // thread would end the program.
        for (std::thread& thread : threads) thread.join();
        // The failure with the lowest index is reported; files after it may have been written all
        // the same.
        for (std::size_t k = 0; k < list.size(); ++k) {
            if (results[k].ok) continue;
            failed = k;
            errno = results[k].error;
            return false;
        }
        return true;
    }

    bool rename(const std::string& from, const std::string& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0;
    }

    bool remove(const std::string& path) override { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

    bool syncDirectory(const std::string& path) override {
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        // Some file systems cannot flush a folder; their renames are as durable as they get.
        const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
        ::close(fd);
        return ok;
    }
};

}  // namespace

bool FileSystem::writeFiles(const std::vector<std::pair<std::string, FileText>>& list, std::size_t& failed) {
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (writeFile(list[k].first, list[k].second)) continue;
        failed = k;
        return false;
    }
    return true;
}

int FileSystem::openRegular(const std::string& path, int flags, unsigned mode) {
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) return -1;
    struct stat info {};
    int status = -1;
    if (::fstat(fd, &info) == 0) {
        if (S_ISREG(info.st_mode))
            status = ::fcntl(fd, F_GETFL);
        else
            errno = EINVAL;
    }
    if (status >= 0 && ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == 0) return fd;
    const int reason = errno;
    ::close(fd);
    errno = reason;
    return -1;
}

FileSystem& FileSystem::posix() {
    static PosixFileSystem files;
    return files;
}

}  // namespace backlot
