/*
 * Guards a directory with flock on one file and counts nested holds on top. The first acquire
 * opens the file and polls for the lock; the release that brings the count to 0 closes it. The
 * mutex keeps the descriptor and the count in step: fd is open exactly while holds is above 0.
 */
#include "persistence/DataDirectoryLock.h"

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace backlot {

namespace {

// How often a waiting acquire tries again.
constexpr std::chrono::milliseconds RETRY{10};

}  // namespace

DataDirectoryLock::DataDirectoryLock(std::string dataPath) : path(std::move(dataPath)) {
    path += '/';
    path += LOCK_FILE;
}

DataDirectoryLock::~DataDirectoryLock() {
    if (fd >= 0) ::close(fd);
}

DataDirectoryLock::State DataDirectoryLock::acquire(std::chrono::milliseconds wait) {
    std::lock_guard guard(mutex);
    // Opening the file again would conflict with this object's own lock, so a nested hold only
    // counts.
    if (holds > 0) {
        ++holds;
        return State::Held;
    }
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) return State::Unavailable;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(file, LOCK_EX | LOCK_NB) == 0) {
            fd = file;
            holds = 1;
            return State::Held;
        }
        // Saved because close may overwrite errno, which the caller reads.
        const int reason = errno;
        if (reason != EWOULDBLOCK && reason != EINTR) {
            ::close(file);
            errno = reason;
            return State::Unavailable;
        }
        // Checked after the attempt, so a wait of 0 still tries once.
        if (std::chrono::steady_clock::now() >= deadline) {
            ::close(file);
            errno = EWOULDBLOCK;
            return State::Busy;
        }
        std::this_thread::sleep_for(RETRY);
    }
}

void DataDirectoryLock::release() {
    std::lock_guard guard(mutex);
    if (holds == 0 || --holds > 0) return;
    ::close(fd);  // closing the only descriptor of the open file lets the lock go
    fd = -1;
}

bool DataDirectoryLock::heldElsewhere() const {
    std::lock_guard guard(mutex);
    if (holds > 0) return false;
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;  // no lock file: nobody has locked the directory yet
    // If the lock is free, this probe takes it until the close below.
    const bool busy = ::flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(file);
    return busy;
}

}  // namespace backlot
