#pragma once

#include <chrono>
#include <mutex>
#include <string>

#include "persistence/FolderLock.h"

namespace backlot {

// The advisory lock (flock) on the data directory itself that lets one process at a time change the
// saves there. Locking the folder rather than a file in it means no file can be deleted, replaced or
// made unopenable to let a second writer in. Holds nest: the first takes the lock and the last release
// lets it go, so a process that keeps it for its whole life (the window) still saves through the same
// object. The lock belongs to the object's open descriptor, so a second object on the same directory,
// in this process or another, is refused like another process. Safe to use from several threads.
class DataDirectoryLock {
public:
    // Held, Busy (another process kept it for the whole wait) or Unavailable (the directory cannot be
    // opened or locked; errno says why).
    using State = FolderLock::State;

    explicit DataDirectoryLock(std::string dataPath);
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;
    ~DataDirectoryLock();

    // Takes one more hold, waiting up to `wait` while another process has the lock.
    State acquire(std::chrono::milliseconds wait);
    // Gives back one hold taken by a Held acquire.
    void release();
    // Whether another process holds the lock now; false while this object holds it.
    bool heldElsewhere() const;

    // One hold for the lifetime of a scope, when it could be taken.
    class Scope {
    public:
        Scope(DataDirectoryLock& lock, std::chrono::milliseconds wait) : lock(lock), state(lock.acquire(wait)) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() {
            if (state == State::Held) lock.release();
        }
        State result() const { return state; }

    private:
        DataDirectoryLock& lock;
        State state;
    };

private:
    std::string path;
    mutable std::mutex mutex;
    int fd = -1;
    int holds = 0;
};

}  // namespace backlot
