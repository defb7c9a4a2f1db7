#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

#include "../ScratchDir.h"
#include "persistence/DataDirectoryLock.h"
#include "persistence/FileManager.h"

using namespace backlot;
namespace fs = std::filesystem;
using State = DataDirectoryLock::State;
using namespace std::chrono_literals;

namespace {

// Two FileManagers on one data directory stand for two processes: each locks through its own open file.
class DataDirectoryLockTest : public ::testing::Test {
protected:
    void SetUp() override { data = test::scratchDir("backlot-lock"); }
    void TearDown() override { fs::remove_all(data); }

    std::string read(const std::string& relative) const {
        std::ifstream in(data / relative, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static bool save(const FileManager& files, const std::string& text) {
        return files.saveFiles({{"SAVE_Foo/save.vrel", text}, {"SAVE_Foo/gameInfo.vrel", text}}, false);
    }

    fs::path data;
};

}  // namespace

TEST_F(DataDirectoryLockTest, HoldsNestWithinOneHolderAndShutOutTheOthers) {
    DataDirectoryLock first(data.string()), second(data.string());
    EXPECT_FALSE(second.heldElsewhere());  // no lock file yet
    ASSERT_EQ(first.acquire(0ms), State::Held);
    ASSERT_EQ(first.acquire(0ms), State::Held);
    EXPECT_FALSE(first.heldElsewhere());
    EXPECT_TRUE(second.heldElsewhere());
    EXPECT_EQ(second.acquire(30ms), State::Busy);
    first.release();
    EXPECT_EQ(second.acquire(0ms), State::Busy);  // one hold is left
    first.release();
    EXPECT_FALSE(second.heldElsewhere());
    EXPECT_EQ(second.acquire(0ms), State::Held);
    EXPECT_TRUE(first.heldElsewhere());
    second.release();

    // A lock that cannot be made is no other holder.
    DataDirectoryLock nowhere((data / "missing").string());
    EXPECT_EQ(nowhere.acquire(0ms), State::Unavailable);
    EXPECT_FALSE(nowhere.heldElsewhere());
}

TEST_F(DataDirectoryLockTest, ASecondProcessCannotSaveWhileTheFirstHoldsTheDataFolder) {
    fs::create_directories(data / "SAVE_Foo");
    auto window = std::make_unique<FileManager>(data.string());
    FileManager other(data.string());
    other.setLockWait(30ms);
    EXPECT_FALSE(other.dataDirectoryInUse());
    ASSERT_TRUE(window->claimDataDirectory());
    EXPECT_TRUE(other.dataDirectoryInUse());
    EXPECT_FALSE(window->dataDirectoryInUse());
    EXPECT_FALSE(other.claimDataDirectory());

    ASSERT_TRUE(save(*window, "window\n"));  // the holder still saves
    EXPECT_FALSE(save(other, "other\n"));
    EXPECT_EQ(other.lastError(), std::string(FileManager::IN_USE_MESSAGE) + data.string());
    EXPECT_EQ(read("SAVE_Foo/save.vrel"), "window\n");
    EXPECT_FALSE(other.deleteDirectory("SAVE_Foo"));
    EXPECT_TRUE(fs::exists(data / "SAVE_Foo/gameInfo.vrel"));
    // Nor may it repair a folder the holder may be writing; a folder with nothing to repair reads as it is.
    EXPECT_TRUE(other.recoverFolder("SAVE_Foo", 0ms));
    std::ofstream(data / "SAVE_Foo/save.vrel.tmp") << "half";
    EXPECT_FALSE(other.recoverFolder("SAVE_Foo", 0ms));
    EXPECT_TRUE(fs::exists(data / "SAVE_Foo/save.vrel.tmp"));

    window.reset();  // the window closes
    EXPECT_FALSE(other.dataDirectoryInUse());
    EXPECT_TRUE(save(other, "other\n"));
    EXPECT_FALSE(fs::exists(data / "SAVE_Foo/save.vrel.tmp"));
}

TEST_F(DataDirectoryLockTest, TwoWritersTakeTurnsAndEachSaveStaysWhole) {
    fs::create_directories(data / "SAVE_Foo");
    // A save waits while another process finishes its own.
    DataDirectoryLock busy(data.string());
    ASSERT_EQ(busy.acquire(0ms), State::Held);
    std::thread letGo([&] {
        std::this_thread::sleep_for(50ms);
        busy.release();
    });
    FileManager waiting(data.string());
    EXPECT_TRUE(save(waiting, "waited\n")) << waiting.lastError();
    letGo.join();

    // Writers on the same folder with the same temporary names, saving as fast as they can.
    FileManager a(data.string()), b(data.string());
    const auto writer = [](const FileManager& files, const std::string& name) {
        for (int round = 0; round < 10; ++round) EXPECT_TRUE(save(files, name + std::to_string(round) + "\n"));
    };
    std::thread first(writer, std::cref(a), "a"), second(writer, std::cref(b), "b");
    first.join();
    second.join();
    const std::string body = read("SAVE_Foo/save.vrel");
    EXPECT_TRUE(body == "a9\n" || body == "b9\n") << body;
    EXPECT_EQ(read("SAVE_Foo/gameInfo.vrel"), body);
    EXPECT_EQ(a.directoryFiles("SAVE_Foo"), (std::vector<std::string>{"SAVE_Foo/gameInfo.vrel", "SAVE_Foo/save.vrel"}));
}

// Whatever a player does to the files in the data folder, a second writer stays out while the first
// holds it: the lock is on the folder, not on a file that can be deleted, replaced or made unopenable.
TEST_F(DataDirectoryLockTest, TheLockHoldsWhateverHappensToTheFilesInTheFolder) {
    const std::vector<std::pair<std::string, std::function<void()>>> games = {
        {"a directory named as the old lock file", [&] { fs::create_directories(data / "backlot.lock"); }},
        {"the old lock file deleted",
         [&] {
             std::ofstream(data / "backlot.lock") << "";
             fs::remove(data / "backlot.lock");
         }},
        {"the old lock file replaced",
         [&] {
             std::ofstream(data / "other") << "";
             fs::rename(data / "other", data / "backlot.lock");
         }},
    };
    for (const auto& [game, play] : games) {
        SCOPED_TRACE(game);
        fs::remove_all(data);
        fs::create_directories(data / "SAVE_Foo");
        auto window = std::make_unique<FileManager>(data.string());
        ASSERT_TRUE(window->claimDataDirectory());
        play();
        FileManager other(data.string());
        other.setLockWait(0ms);
        EXPECT_TRUE(other.dataDirectoryInUse());
        EXPECT_FALSE(other.claimDataDirectory());
        EXPECT_FALSE(save(other, "other\n"));
        EXPECT_EQ(other.lastError(), std::string(FileManager::IN_USE_MESSAGE) + data.string());
        EXPECT_FALSE(fs::exists(data / "SAVE_Foo/save.vrel"));
        ASSERT_TRUE(save(*window, "window\n"));
        window.reset();
        EXPECT_TRUE(save(other, "other\n")) << other.lastError();
    }
}

// A process that cannot lock the folder at all writes nothing there, and says why.
TEST_F(DataDirectoryLockTest, AFolderThatCannotBeLockedIsNotWritten) {
    if (::geteuid() == 0) GTEST_SKIP() << "root opens every folder";
    fs::create_directories(data / "SAVE_Foo");
    // Writable and searchable, but not readable: files can be made in it, the folder cannot be opened.
    fs::permissions(data, fs::perms::owner_write | fs::perms::owner_exec);
    FileManager files(data.string());
    files.setLockWait(0ms);
    const bool saved = save(files, "text\n");
    const std::string reason = files.lastError();
    fs::permissions(data, fs::perms::owner_all);
    EXPECT_FALSE(saved);
    EXPECT_EQ(reason, "Cannot lock " + data.string() + ": Permission denied");
    EXPECT_FALSE(fs::exists(data / "SAVE_Foo/save.vrel"));
}
