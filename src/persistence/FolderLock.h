#pragma once

#include <chrono>
#include <string>

namespace backlot {

// An advisory lock (flock) on one folder for as long as the object lives: shared among the processes
// that read the folder, exclusive for one that changes it. A save holds its folder exclusively while it
// writes and a load holds it shared while it reads, so a load never reads half of one save and half of
// the next. The lock is on the folder itself, so no file in it can be deleted or replaced to get round it.
class FolderLock {
public:
    enum class Mode { Shared, Exclusive };
    enum class State {
        Held,         // this object holds the lock
        Busy,         // another holder kept it for the whole wait
        Unavailable,  // the folder cannot be opened or locked (error() says why)
    };

    FolderLock() = default;
    // Takes the lock on `path`, waiting up to `wait` while another holder has it in a mode that excludes `mode`.
    FolderLock(const std::string& path, Mode mode, std::chrono::milliseconds wait);
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    State state() const { return result; }
    bool held() const { return result == State::Held; }
    // The errno of a Busy or Unavailable lock.
    int error() const { return reason; }
    // Lets the lock go before the object ends.
    void release();

    // The lock as an open descriptor of the folder that the caller closes to let it go, or -1 with
    // `state` saying why not (errno too).
    static int take(const std::string& path, Mode mode, std::chrono::milliseconds wait, State& state);

private:
    int fd = -1;
    State result = State::Unavailable;
    int reason = 0;
};

}  // namespace backlot
