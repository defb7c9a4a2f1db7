/*
 * Counts nested holds on one exclusive folder lock: the first acquire opens the descriptor, later
 * ones only raise the count, and the release that brings it back to zero closes it. One mutex
 * guards both.
 */
#include "persistence/DataDirectoryLock.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace backlot {

DataDirectoryLock::DataDirectoryLock(std::string dataPath) : path(std::move(dataPath)) {}

DataDirectoryLock::~DataDirectoryLock() {
    if (fd >= 0) ::close(fd);
}

DataDirectoryLock::State DataDirectoryLock::acquire(std::chrono::milliseconds wait) {
    // The mutex stays locked for the whole wait, so other threads calling in here block until it
    // ends.
    std::lock_guard guard(mutex);
    if (holds > 0) {
        ++holds;
        return State::Held;
    }
    State state = State::Unavailable;
    fd = FolderLock::take(path, FolderLock::Mode::Exclusive, wait, state);
    if (state == State::Held) holds = 1;
    return state;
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
    const int file = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return false;  // no directory: nobody has locked it yet
    // If this probe gets the lock, closing its descriptor gives it straight back.
    const bool busy = ::flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(file);
    return busy;
}

}  // namespace backlot
