#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../ScratchDir.h"
#include "FaultyFileSystem.h"
#include "persistence/FileManager.h"
#include "persistence/FileSystem.h"
#include "persistence/FolderCommit.h"

using namespace backlot;
namespace fs = std::filesystem;
using Fault = test::FaultyFileSystem::Fault;
using Files = std::map<std::string, std::string>;

namespace {

// The old save has a file the new one lacks (movies.vrel, of the oldest layout) and the new one a file
// the old lacks.
const Files OLD_SAVE = {{"gameInfo.vrel", "old info\n"}, {"save.vrel", "old body\n"}, {"movies.vrel", "old movies\n"}};
const Files NEW_SAVE = {{"save.vrel", "new body\n"}, {"gameInfo.vrel", "new info\n"}, {"news.vrel", "new news\n"}};

class FolderCommitTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = test::scratchDir("backlot-fc");
        fm = std::make_unique<FileManager>(data.string());
    }
    void TearDown() override { fs::remove_all(data); }

    fs::path folder() const { return data / "SAVE_Cut"; }
    void writeFolder(const Files& files) const {
        fs::remove_all(folder());
        fs::create_directories(folder());
        for (const auto& [name, text] : files) std::ofstream(folder() / name, std::ios::binary) << text;
    }
    // Every file in the folder, temporaries and journal included.
    Files folderFiles() const {
        Files files;
        for (const auto& entry : fs::directory_iterator(folder())) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            files[entry.path().filename().string()] = bytes.str();
        }
        return files;
    }
    bool saveNew(const FileManager& files) const {
        std::vector<std::pair<std::string, FileText>> list;
        for (const auto& [name, text] : NEW_SAVE) list.emplace_back("SAVE_Cut/" + name, text);
        return files.saveFiles(list, false);
    }

    fs::path data;
    std::unique_ptr<FileManager> fm;
};

}  // namespace

TEST_F(FolderCommitTest, ASaveFailedOrStoppedAtAnyStepLeavesTheOldOrTheNewFilesWhole) {
    writeFolder(OLD_SAVE);
    test::FaultyFileSystem counting;
    fm->setFileSystem(counting);
    ASSERT_TRUE(saveNew(*fm));
    ASSERT_EQ(folderFiles(), NEW_SAVE);  // the stale movies.vrel is gone, nothing temporary is left
    const int steps = counting.steps();
    ASSERT_GT(steps, 6);

    for (const Fault fault : {Fault::Fail, Fault::Stop}) {
        int firstNew = 0;  // the first step at which the cut-short save comes out new
        for (int k = 1; k <= steps; ++k) {
            SCOPED_TRACE(::testing::Message() << (fault == Fault::Fail ? "fail" : "stop") << " at step " << k);
            writeFolder(OLD_SAVE);
            test::FaultyFileSystem faulty(fault, k);
            fm->setFileSystem(faulty);
            const bool reported = saveNew(*fm);
            // The next game to open the folder, on a sound disk, finishes or undoes the save.
            const FileManager next(data.string());
            ASSERT_TRUE(next.recoverFolder("SAVE_Cut")) << next.lastError();
            const Files after = folderFiles();
            ASSERT_TRUE(after == OLD_SAVE || after == NEW_SAVE) << after.size() << " files";
            const bool isNew = after == NEW_SAVE;
            if (fault == Fault::Fail) {
                // A failure that is reported leaves the old save; one after the commit is not reported.
                EXPECT_EQ(reported, isNew);
                if (!reported) {
                    EXPECT_NE(fm->lastError().find("Input/output error"), std::string::npos) << fm->lastError();
                }
            }
            if (isNew && firstNew == 0) firstNew = k;
            EXPECT_EQ(isNew, firstNew != 0) << "an earlier step already came out new";
        }
        // Some cut-short saves keep the old files and some finish the new ones.
        EXPECT_GT(firstNew, 1);
        EXPECT_LE(firstNew, steps);
    }
}

TEST_F(FolderCommitTest, AFolderWithoutAWholeJournalKeepsItsFilesAndLosesItsTemporaries) {
    const Files old = {{"gameInfo.vrel", "old info\n"}, {"save.vrel", "old body\n"}};
    // A folder of an older game version, untouched; then the leftovers of saves cut short.
    const std::vector<std::pair<std::string, Files>> leftovers = {
        {"none", {}},
        {"temporaries only", {{"save.vrel.tmp", "new bo"}, {"gameInfo.vrel.tmp", "new info\n"}}},
        {"journal cut short", {{"save.vrel.tmp", "new body\n"}, {"commit.tmp", "backlot save commit 1\nsave.vrel\n"}}},
        {"no final line end", {{"save.vrel.tmp", "new body\n"}, {"commit.tmp", "backlot save commit 1\nsave.vrel\nend"}}},
        {"strange header", {{"save.vrel.tmp", "new body\n"}, {"commit.tmp", "commit 1\nsave.vrel\nend\n"}}},
        {"name outside the folder", {{"commit.tmp", "backlot save commit 1\n../../victim\nend\n"}}},
        // Journals that are whole but cannot be a save's: the files they list are not those of a save.
        {"no name", {{"save.vrel.tmp", "new body\n"}, {"commit.tmp", "backlot save commit 1\nend\n"}}},
        {"a name the game does not write",
         {{"save.vrel.tmp", "new body\n"}, {"commit.tmp", "backlot save commit 1\nsave.vrel\nnotes.txt\nend\n"}}},
        {"a file neither there nor waiting",
         {{"save.vrel.tmp", "new body\n"}, {"commit.tmp", "backlot save commit 1\nsave.vrel\nnews.vrel\nend\n"}}},
        {"a name twice",
         {{"save.vrel.tmp", "new body\n"}, {"commit.tmp", "backlot save commit 1\nsave.vrel\nsave.vrel\nend\n"}}},
    };
    for (const auto& [label, extra] : leftovers) {
        SCOPED_TRACE(label);
        writeFolder(old);
        for (const auto& [name, text] : extra) std::ofstream(folder() / name, std::ios::binary) << text;
        EXPECT_EQ(FolderCommit::unfinished(folder().string()), !extra.empty());
        ASSERT_TRUE(fm->recoverFolder("SAVE_Cut")) << fm->lastError();
        EXPECT_EQ(folderFiles(), old);
    }
    EXPECT_TRUE(fm->recoverFolder("SAVE_Missing"));  // nothing to repair
}

TEST_F(FolderCommitTest, AWholeJournalFinishesTheSaveItNames) {
    // Stopped after the first rename: save.vrel is already new, gameInfo.vrel still waits.
    writeFolder({{"gameInfo.vrel", "old info\n"}, {"save.vrel", "new body\n"}, {"movies.vrel", "old movies\n"},
                 {"gameInfo.vrel.tmp", "new info\n"},
                 {"commit.tmp", "backlot save commit 1\nsave.vrel\ngameInfo.vrel\nend\n"}});
    EXPECT_EQ(fm->directoryFiles("SAVE_Cut").size(), 3u);  // the journal and temporaries are not save files
    ASSERT_TRUE(fm->recoverFolder("SAVE_Cut"));
    EXPECT_EQ(folderFiles(), (Files{{"gameInfo.vrel", "new info\n"}, {"save.vrel", "new body\n"}}));
    // A save into a folder left that way finishes it first, then writes over it.
    writeFolder({{"save.vrel", "old body\n"}, {"save.vrel.tmp", "newer body\n"},
                 {"commit.tmp", "backlot save commit 1\nsave.vrel\nend\n"}});
    ASSERT_TRUE(fm->saveFiles({{"SAVE_Cut/gameInfo.vrel", "info\n"}, {"SAVE_Cut/save.vrel", "body\n"}}, false));
    EXPECT_EQ(folderFiles(), (Files{{"gameInfo.vrel", "info\n"}, {"save.vrel", "body\n"}}));
}

TEST_F(FolderCommitTest, SavesAndRepairsLeaveThePlayersOwnFilesAlone) {
    // What a player keeps beside a save: a backup, notes, a temporary of their own editor.
    const Files mine = {{"save.vrel.bak", "my backup\n"}, {"notes.txt", "week 73\n"}, {"draft.tmp", "mine\n"}};
    const auto with = [&mine](Files files) {
        files.insert(mine.begin(), mine.end());
        return files;
    };
    const std::vector<std::pair<std::string, Files>> leftovers = {
        {"no save cut short", {}},
        {"temporaries only", {{"save.vrel.tmp", "new bo"}}},
        {"a whole journal", {{"save.vrel.tmp", "new body\n"}, {"commit.tmp", "backlot save commit 1\nsave.vrel\nend\n"}}},
    };
    for (const auto& [label, extra] : leftovers) {
        SCOPED_TRACE(label);
        writeFolder(with(OLD_SAVE));
        for (const auto& [name, text] : extra) std::ofstream(folder() / name, std::ios::binary) << text;
        ASSERT_TRUE(fm->recoverFolder("SAVE_Cut")) << fm->lastError();
        for (const auto& [name, text] : mine) EXPECT_EQ(folderFiles()[name], text) << name;
        ASSERT_TRUE(saveNew(*fm)) << fm->lastError();
        EXPECT_EQ(folderFiles(), with(NEW_SAVE));
    }
    // A folder of the player's own holds no save that was cut short.
    writeFolder(mine);
    EXPECT_FALSE(FolderCommit::unfinished(folder().string()));
}

TEST_F(FolderCommitTest, SpecialFilesInASaveFolderNeitherHangTheGameNorLeadItOutside) {
    // A FIFO for a journal, beside a temporary: the repair neither waits for a writer nor keeps it.
    writeFolder(OLD_SAVE);
    std::ofstream(folder() / "save.vrel.tmp") << "new body\n";
    const std::string fifo = (folder() / "commit.tmp").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    auto repair = std::async(std::launch::async, [this] { return fm->recoverFolder("SAVE_Cut"); });
    if (repair.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the repair waits on the FIFO";
        ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));  // let it go
    }
    EXPECT_TRUE(repair.get()) << fm->lastError();
    EXPECT_EQ(folderFiles(), OLD_SAVE);

    // A dangling symlink where a temporary goes: the save writes a file of its own, not the link's target.
    const fs::path outside = data / "outside.vrel";
    writeFolder(OLD_SAVE);
    fs::create_symlink(outside, folder() / "save.vrel.tmp");
    ASSERT_TRUE(saveNew(*fm)) << fm->lastError();
    EXPECT_FALSE(fs::exists(fs::symlink_status(outside)));
    EXPECT_EQ(folderFiles(), NEW_SAVE);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder() / "save.vrel")));

    // A save file that is a symlink to a file elsewhere is not read, and a save replaces the link only.
    std::ofstream(outside) << "elsewhere\n";
    writeFolder({{"gameInfo.vrel", "old info\n"}});
    fs::create_symlink(outside, folder() / "save.vrel");
    std::string text = "left over";
    EXPECT_FALSE(fm->exists("SAVE_Cut/save.vrel"));
    EXPECT_FALSE(fm->readText("SAVE_Cut/save.vrel", false, text));
    EXPECT_EQ(text, "");
    ASSERT_TRUE(saveNew(*fm)) << fm->lastError();
    EXPECT_EQ(folderFiles(), NEW_SAVE);
    EXPECT_EQ(folderFiles().at("save.vrel"), "new body\n");
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "elsewhere\n");
}

TEST_F(FolderCommitTest, OnlyFilesOfOneFolderMakeASave) {
    writeFolder(OLD_SAVE);
    fs::create_directories(data / "SAVE_Other");
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, FileText>>>> refused = {
        {"nothing", {}},
        {"two folders", {{"SAVE_Cut/save.vrel", "x"}, {"SAVE_Other/gameInfo.vrel", "y"}}},
        {"the data directory itself", {{"save.vrel", "x"}}},
        {"a name twice", {{"SAVE_Cut/save.vrel", "x"}, {"SAVE_Cut/save.vrel", "y"}}},
        {"the journal's name", {{"SAVE_Cut/save.vrel", "x"}, {"SAVE_Cut/commit", "y"}}},
        {"a name the game does not write", {{"SAVE_Cut/save.vrel", "x"}, {"SAVE_Cut/notes.txt", "y"}}},
        {"outside", {{"SAVE_Cut/../save.vrel", "x"}}},
    };
    for (const auto& [label, list] : refused) {
        EXPECT_FALSE(fm->saveFiles(list, false)) << label;
        EXPECT_FALSE(fm->lastError().empty()) << label;
    }
    // A file that joins a save without joining the list of the game's names is told apart.
    EXPECT_FALSE(fm->saveFiles({{"SAVE_Cut/save.vrel", "x"}, {"SAVE_Cut/notes.vrel", "y"}}, false));
    EXPECT_EQ(fm->lastError(), "Not a file of a save (SaveFolderFiles): SAVE_Cut/notes.vrel");
    EXPECT_EQ(folderFiles(), OLD_SAVE);
    EXPECT_TRUE(fs::is_empty(data / "SAVE_Other"));
    EXPECT_FALSE(fs::exists(data / "save.vrel"));
}

TEST_F(FolderCommitTest, TheRealFileSystemWritesFilesSideBySideAndNamesTheOneThatFailed) {
    writeFolder(OLD_SAVE);
    // A folder where a temporary should go: that write fails, the others go through whole.
    fs::create_directories(folder() / "news.vrel.tmp");
    const std::string big(1 << 20, 'x');
    const std::vector<std::pair<std::string, FileText>> list = {
        {(folder() / "a.tmp").string(), big},
        {(folder() / "news.vrel.tmp").string(), "n"},
        {(folder() / "c.tmp").string(), "c\n"},
    };
    std::size_t failed = 99;
    errno = 0;
    EXPECT_FALSE(FileSystem::posix().writeFiles(list, failed));
    EXPECT_EQ(failed, 1u);
    EXPECT_EQ(errno, EISDIR);
    const Files files = folderFiles();
    EXPECT_EQ(files.at("a.tmp"), big);
    EXPECT_EQ(files.at("c.tmp"), "c\n");

    // Through a save the reason names that file, and the old save stands.
    fs::remove(folder() / "a.tmp");
    fs::remove(folder() / "c.tmp");
    EXPECT_FALSE(saveNew(*fm));
    EXPECT_NE(fm->lastError().find("news.vrel.tmp"), std::string::npos) << fm->lastError();
    fs::remove(folder() / "news.vrel.tmp");
    EXPECT_EQ(folderFiles(), OLD_SAVE);
}
