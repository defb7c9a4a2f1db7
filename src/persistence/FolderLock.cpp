/*
 * Holds a flock on a folder through an open descriptor of the folder itself, polling until a
 * deadline instead of blocking. The constructor stores what take() returns, and from then on the
 * object owns that descriptor: release(), the destructor and move assignment close it, which ends
 * the lock.
 */
#include "persistence/FolderLock.h"

#include <cerrno>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace backlot {

namespace {

// How often a waiting lock tries again.
constexpr std::chrono::milliseconds RETRY{10};

}  // namespace

int FolderLock::take(const std::string& path, Mode mode, std::chrono::milliseconds wait, State& state) {
    state = State::Unavailable;
    const int file = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return -1;
    const int operation = (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(file, operation) == 0) {
            state = State::Held;
            return file;
        }
        const int why = errno;
        // An interrupted call is retried like a busy lock; other errors end the wait at once.
        if (why != EWOULDBLOCK && why != EINTR) {
            ::close(file);
            // close() may overwrite errno, which the constructor reads after take() returns.
            errno = why;
            return -1;
        }
        // Checked after an attempt, so a wait of 0 still tries once; with 25 ms the tries fall
        // near 0, 10, 20 and 30 ms.
        if (std::chrono::steady_clock::now() >= deadline) {
            ::close(file);
            state = State::Busy;
            errno = EWOULDBLOCK;
            return -1;
        }
        std::this_thread::sleep_for(RETRY);
    }
}

FolderLock::FolderLock(const std::string& path, Mode mode, std::chrono::milliseconds wait) {
    fd = take(path, mode, wait, result);
    reason = fd < 0 ? errno : 0;
}

// The source keeps -1, so its destructor closes nothing.
FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd(std::exchange(other.fd, -1)), result(std::exchange(other.result, State::Unavailable)), reason(other.reason) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        release();
        fd = std::exchange(other.fd, -1);
        result = std::exchange(other.result, State::Unavailable);
        reason = other.reason;
    }
    return *this;
}

FolderLock::~FolderLock() { release(); }

void FolderLock::release() {
    // A lock that was never held keeps its Busy state and error here.
    if (fd < 0) return;
    ::close(fd);  // closing the only descriptor of the open folder lets the lock go
    fd = -1;
    result = State::Unavailable;
}

}  // namespace backlot
