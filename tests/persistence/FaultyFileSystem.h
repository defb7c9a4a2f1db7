#pragma once

#include <cerrno>
#include <string>
#include <string_view>

#include "persistence/FileSystem.h"

namespace backlot::test {

// The real file system with one step going wrong. With Fail, step `at` (counting from 1) fails with EIO
// and the steps after it work again; with Stop the game is taken to die at that step: a write there is
// cut off half-way, and nothing from there on reaches the disk; with ReadOnly every step fails with
// EROFS, as on a read-only folder or file system. Counts the steps either way.
class FaultyFileSystem : public FileSystem {
public:
    enum class Fault { None, Fail, Stop, ReadOnly };

    explicit FaultyFileSystem(Fault fault = Fault::None, int at = 0) : fault(fault), at(at) {}

    int steps() const { return count; }

    bool writeFile(const std::string& path, const FileText& data) override {
        if (proceed()) return real().writeFile(path, data);
        if (stoppedHere) real().writeFile(path, data.head(data.size() / 2));
        return refuse();
    }
    bool rename(const std::string& from, const std::string& to) override {
        return proceed() ? real().rename(from, to) : refuse();
    }
    bool remove(const std::string& path) override { return proceed() ? real().remove(path) : refuse(); }
    bool syncDirectory(const std::string& path) override { return proceed() ? real().syncDirectory(path) : refuse(); }

private:
    static FileSystem& real() { return FileSystem::posix(); }
    bool refuse() const {
        errno = fault == Fault::ReadOnly ? EROFS : EIO;
        return false;
    }
    // Whether this step goes through.
    bool proceed() {
        ++count;
        stoppedHere = fault == Fault::Stop && count == at;
        if (stoppedHere) dead = true;
        return !dead && fault != Fault::ReadOnly && !(fault == Fault::Fail && count == at);
    }

    Fault fault;
    int at;
    int count = 0;
    bool dead = false;
    bool stoppedHere = false;
};

}  // namespace backlot::test
