#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../ScratchDir.h"
#include "persistence/FileManager.h"
#include "persistence/FileSize.h"

using namespace backlot;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

class FileManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = test::scratchDir("backlot-fm");
        fs::create_directories(base / "data");
        fm = std::make_unique<FileManager>((base / "data").string());
    }
    void TearDown() override { fs::remove_all(base); }

    std::string raw(const std::string& relative) const {
        std::ifstream in(base / "data" / relative, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void writeRaw(const std::string& relative, const std::string& bytes) const {
        std::ofstream(base / "data" / relative, std::ios::binary) << bytes;
    }

    fs::path base;
    std::unique_ptr<FileManager> fm;
};

}  // namespace

TEST(FileManagerNames, OnlyPlainNamesInsideTheDataDirectoryAreAccepted) {
    const std::vector<std::pair<std::string, bool>> paths = {
        {"SAVE_Foo", true},
        {"SAVE_Foo/gameInfo.vrel", true},
        {"SAVE_Foo_AutoSave/save.vrel.tmp", true},
        {"", false},
        {"/etc/passwd", false},
        {"..", false},
        {"../outside", false},
        {"SAVE_x/../../outside", false},
        {".", false},
        {"SAVE_x/./a", false},
        {"SAVE_x//a", false},
        {"SAVE_x/", false},
        {"SAVE_a\\..\\b", false},
        {"C:x", false},
        {std::string("SAVE_a\0b", 8), false},
        {"SAVE_a\nb", false},
        {std::string(255, 'a'), true},
        {std::string(256, 'a'), false},
    };
    for (const auto& [path, valid] : paths) EXPECT_EQ(FileManager::isValidPath(path), valid) << path;
    EXPECT_FALSE(FileManager::isValidName("SAVE_x/a"));  // one name holds no separator
    EXPECT_TRUE(FileManager::isValidName("..x"));
}

TEST_F(FileManagerTest, RefusedNamesTouchNothingOutsideTheDataDirectory) {
    fs::create_directories(base / "victim");
    std::ofstream(base / "victim" / "keep.txt") << "keep";
    EXPECT_FALSE(fm->saveFile("../victim/keep.txt", {"overwritten"}, false));
    EXPECT_FALSE(fm->saveFile("../escape.txt", {"x"}, false));
    EXPECT_FALSE(fm->deleteDirectory("../victim"));
    EXPECT_FALSE(fm->deleteDirectory(""));
    EXPECT_FALSE(fm->createDirectory("../made"));
    EXPECT_FALSE(fm->exists("../victim/keep.txt"));
    EXPECT_TRUE(fm->loadFile("../victim/keep.txt", false).empty());
    EXPECT_TRUE(fm->directoryFiles("..").empty());
    EXPECT_TRUE(fs::exists(base / "victim" / "keep.txt"));
    EXPECT_FALSE(fs::exists(base / "escape.txt"));
    EXPECT_FALSE(fs::exists(base / "made"));
    EXPECT_TRUE(fs::exists(base / "data"));
}

TEST_F(FileManagerTest, LinesRoundTripPlainAndCompressed) {
    const Lines lines = {"1", "Foo,123,100,3,75.000", "", "a,[b,{c}]", "", "last"};
    ASSERT_TRUE(fm->createDirectory("SAVE_Foo"));
    for (bool compression : {false, true}) {
        ASSERT_TRUE(fm->saveFile("SAVE_Foo/save.vrel", lines, compression));
        EXPECT_EQ(fm->loadFile("SAVE_Foo/save.vrel", compression), lines);
    }
    EXPECT_NE(raw("SAVE_Foo/save.vrel").substr(0, 2), "1\n");  // really gzip: 1f 8b
    EXPECT_EQ(static_cast<unsigned char>(raw("SAVE_Foo/save.vrel")[0]), 0x1f);
    // A compressed file read as plain text or a plain one read as compressed gives nothing useful,
    // but never a crash; damaged gzip gives an empty list.
    EXPECT_NE(fm->loadFile("SAVE_Foo/save.vrel", false), lines);
    ASSERT_TRUE(fm->saveFile("SAVE_Foo/save.vrel", lines, false));
    EXPECT_EQ(raw("SAVE_Foo/save.vrel"), "1\nFoo,123,100,3,75.000\n\na,[b,{c}]\n\nlast\n");
    EXPECT_TRUE(fm->loadFile("SAVE_Foo/save.vrel", true).empty());
    ASSERT_TRUE(fm->saveFile("SAVE_Foo/save.vrel", lines, true));
    const std::string packed = raw("SAVE_Foo/save.vrel");
    writeRaw("SAVE_Foo/save.vrel", packed.substr(0, packed.size() / 2));
    EXPECT_TRUE(fm->loadFile("SAVE_Foo/save.vrel", true).empty());

    EXPECT_TRUE(fm->loadFile("SAVE_Foo/missing.vrel", false).empty());
    EXPECT_FALSE(fm->saveFile("SAVE_NoFolder/save.vrel", lines, false));
    writeRaw("SAVE_Foo/crlf.vrel", "a\r\nb\r\n\r\nc");  // CR LF ends and no final line end
    EXPECT_EQ(fm->loadFile("SAVE_Foo/crlf.vrel", false), (Lines{"a", "b", "", "c"}));
    ASSERT_TRUE(fm->saveFile("SAVE_Foo/empty.vrel", {}, false));
    EXPECT_TRUE(fm->exists("SAVE_Foo/empty.vrel"));
    EXPECT_TRUE(fm->loadFile("SAVE_Foo/empty.vrel", false).empty());
}

// A head read stops at its bound in the file and, compressed, in the inflated text: a small file of
// line feeds that inflates to far more costs no more than the bound.
TEST_F(FileManagerTest, AHeadReadStopsAtItsBound) {
    ASSERT_TRUE(fm->createDirectory("SAVE_Foo"));
    const std::string head = "1\nFoo,1,48,0,5.000\n";
    std::string text;
    for (bool compression : {false, true}) {
        ASSERT_TRUE(fm->saveFiles({{"SAVE_Foo/gameInfo.vrel", head + std::string(std::size_t{1} << 21, '\n')}}, compression));
        ASSERT_TRUE(fm->readHead("SAVE_Foo/gameInfo.vrel", compression, 4096, text)) << compression;
        EXPECT_EQ(text, head + std::string(4096 - head.size(), '\n'));
        ASSERT_TRUE(fm->readHead("SAVE_Foo/gameInfo.vrel", compression, 8, text));
        EXPECT_EQ(text, "1\nFoo,1,");
    }
    // A file shorter than the bound is read whole; a missing or damaged one is no text.
    ASSERT_TRUE(fm->saveFiles({{"SAVE_Foo/gameInfo.vrel", head}}, true));
    ASSERT_TRUE(fm->readHead("SAVE_Foo/gameInfo.vrel", true, 4096, text));
    EXPECT_EQ(text, head);
    writeRaw("SAVE_Foo/gameInfo.vrel", raw("SAVE_Foo/gameInfo.vrel").substr(0, 12));
    EXPECT_FALSE(fm->readHead("SAVE_Foo/gameInfo.vrel", true, 4096, text));
    EXPECT_FALSE(fm->readHead("SAVE_Foo/missing.vrel", false, 4096, text));
    EXPECT_TRUE(text.empty());
}

// A compressed file may inflate to a few megabytes whatever its size, and beyond that to no more than
// a set multiple of its size: text that compresses as saves do reads back whole, past the floor too,
// while a few kilobytes that would inflate to far more are refused as a damaged file is.
TEST_F(FileManagerTest, ACompressedFileThatInflatesOutOfProportionIsRefused) {
    const std::size_t floor = FileManager::MIN_DECOMPRESSED_LIMIT;
    // Lines of fields of arbitrary numbers, as records are: about three to one compressed.
    std::string records;
    for (std::uint64_t state = 1; records.size() <= 2 * floor;) {
        for (int field = 0; field < 12; ++field) {
            state = state * 6364136223846793005u + 1442695040888963407u;
            records += std::to_string(state >> 40) + (field < 11 ? "," : "\n");
        }
    }
    const std::vector<std::pair<std::string, bool>> cases = {
        {records, true},
        {std::string(floor, '\n'), true},
        {std::string(floor + (std::size_t{1} << 20), '\n'), false},
        {records.substr(0, 1000) + std::string(2 * floor, ' '), false},
    };
    ASSERT_TRUE(fm->createDirectory("SAVE_Foo"));
    std::string text;
    for (const auto& [written, readable] : cases) {
        ASSERT_TRUE(fm->saveFiles({{"SAVE_Foo/save.vrel", written}}, true));
        EXPECT_EQ(fm->readText("SAVE_Foo/save.vrel", true, text), readable) << written.size();
        EXPECT_TRUE(text == (readable ? written : std::string())) << written.size();
    }
}

TEST_F(FileManagerTest, AnInterruptedWriteLeavesThePreviousFileWhole) {
    ASSERT_TRUE(fm->createDirectory("SAVE_Foo"));
    const Lines old = {"1", "old body"};
    ASSERT_TRUE(fm->saveFile("SAVE_Foo/save.vrel", old, false));

    // A crash during a write leaves a half-written temporary file beside the old one.
    writeRaw("SAVE_Foo/save.vrel.tmp", "1\nhalf writ");
    EXPECT_EQ(fm->loadFile("SAVE_Foo/save.vrel", false), old);
    EXPECT_EQ(fm->directoryFiles("SAVE_Foo"), (Lines{"SAVE_Foo/save.vrel"}));
    EXPECT_EQ(fm->getSaveSize("SAVE_Foo"), raw("SAVE_Foo/save.vrel").size());

    // A write that cannot finish its temporary file fails before the rename and keeps the old file.
    fs::remove(base / "data/SAVE_Foo/save.vrel.tmp");
    fs::create_directories(base / "data/SAVE_Foo/save.vrel.tmp/blocked");
    EXPECT_FALSE(fm->saveFile("SAVE_Foo/save.vrel", {"1", "new body"}, false));
    EXPECT_EQ(fm->loadFile("SAVE_Foo/save.vrel", false), old);

    // Several files: when a later one cannot be written, none of them is replaced.
    ASSERT_TRUE(fm->saveFile("SAVE_Foo/gameInfo.vrel", {"old info"}, false));
    fs::remove_all(base / "data/SAVE_Foo/save.vrel.tmp");
    fs::create_directories(base / "data/SAVE_Foo/gameInfo.vrel.tmp/blocked");
    EXPECT_FALSE(fm->saveFiles({{"SAVE_Foo/save.vrel", {"new body"}}, {"SAVE_Foo/gameInfo.vrel", {"new info"}}},
                               false));
    EXPECT_EQ(fm->loadFile("SAVE_Foo/save.vrel", false), old);
    EXPECT_EQ(fm->loadFile("SAVE_Foo/gameInfo.vrel", false), (Lines{"old info"}));
    EXPECT_FALSE(fs::exists(base / "data/SAVE_Foo/save.vrel.tmp"));  // the finished temporary is removed

    // Once writable again, a save replaces both and leaves no temporary file.
    fs::remove_all(base / "data/SAVE_Foo/gameInfo.vrel.tmp");
    ASSERT_TRUE(fm->saveFiles({{"SAVE_Foo/save.vrel", {"new body"}}, {"SAVE_Foo/gameInfo.vrel", {"new info"}}},
                              false));
    EXPECT_EQ(fm->loadFile("SAVE_Foo/save.vrel", false), (Lines{"new body"}));
    EXPECT_EQ(fm->loadFile("SAVE_Foo/gameInfo.vrel", false), (Lines{"new info"}));
    EXPECT_EQ(fm->directoryFiles("SAVE_Foo"), (Lines{"SAVE_Foo/gameInfo.vrel", "SAVE_Foo/save.vrel"}));
}

TEST_F(FileManagerTest, FoldersAreListedMeasuredAndDeleted) {
    EXPECT_TRUE(fm->getDirectories("SAVE_").empty());
    EXPECT_TRUE(FileManager((base / "nowhere").string()).getDirectories("SAVE_").empty());
    for (const char* folder : {"SAVE_Foo", "SAVE_Foo_AutoSave", "SAVE_MySAVE_Game", "Other", "SAVE_",
                               "SAVE_Foo/SAVE_Nested/deeper"})
        ASSERT_TRUE(fm->createDirectory(folder)) << folder;
    writeRaw("SAVE_File", "not a folder");
    // Only folders directly in the data directory, with the prefix removed once.
    EXPECT_EQ(fm->getDirectories("SAVE_"), (Lines{"Foo", "Foo_AutoSave", "MySAVE_Game"}));

    writeRaw("SAVE_Foo/gameInfo.vrel", std::string(1000, 'x'));
    writeRaw("SAVE_Foo/SAVE_Nested/deeper/extra", std::string(24, 'y'));
    EXPECT_EQ(fm->directoryFiles("SAVE_Foo"), (Lines{"SAVE_Foo/SAVE_Nested/deeper/extra", "SAVE_Foo/gameInfo.vrel"}));
    EXPECT_EQ(fm->getSaveSize("SAVE_Foo"), 1024u);
    EXPECT_EQ(fm->getSaveSize("SAVE_Missing"), 0u);
    EXPECT_TRUE(fm->exists("SAVE_Foo/gameInfo.vrel"));
    EXPECT_FALSE(fm->exists("SAVE_Foo"));  // a folder is no file
    EXPECT_TRUE(fm->directoryExists("SAVE_Foo"));

    EXPECT_TRUE(fm->deleteDirectory("SAVE_Foo"));
    EXPECT_FALSE(fm->directoryExists("SAVE_Foo"));
    EXPECT_FALSE(fm->deleteDirectory("SAVE_Foo"));
    EXPECT_FALSE(fm->deleteDirectory("SAVE_File"));  // a file is no folder
    EXPECT_TRUE(fm->directoryExists("SAVE_Foo_AutoSave"));
}

TEST_F(FileManagerTest, DefaultDataLinesAreFiltered) {
    const std::string text = "\xEF\xBB\xBF# default studios\n  SPEC,x  \r\n\n   \t\n,,,\n ,, \n#x,y\nFEST,y\na,,b\n ,5";
    const Lines expected = {"SPEC,x", "FEST,y", "a,,b", ",5"};
    EXPECT_EQ(FileManager::filterLines(text), expected);
    EXPECT_EQ(FileManager::loadTextAsset(text, false), expected);

    ASSERT_TRUE(fm->createDirectory("assets"));
    ASSERT_TRUE(fm->saveFile("assets/studios.txt", {"# c", " SPEC,x", "", "FEST,y", "a,,b", ",5"}, true));
    EXPECT_EQ(FileManager::loadTextAsset(raw("assets/studios.txt"), true), expected);
    EXPECT_TRUE(FileManager::loadTextAsset("not gzip", true).empty());
}

TEST(FileSize, StepsDownWhileBelowOneUnit) {
    using U = FileSize::SizeUnits;
    const std::vector<std::tuple<std::uint64_t, U, std::string>> cases = {
        {1572864, U::MB, "1.50 MB"},
        {524288, U::MB, "512.00 KB"},
        {1000, U::MB, "1000.00 B"},  // 0.98 KB is below 1 as well
        {0, U::MB, "0.00 B"},
        {5ull << 30, U::MB, "5120.00 MB"},  // never above the unit asked for
        {5ull << 30, U::GB, "5.00 GB"},
        {1, U::YB, "1.00 B"},
        {1536, U::Byte, "1536.00 B"},
    };
    for (const auto& [bytes, unit, text] : cases) EXPECT_EQ(FileSize::ToSize(bytes, unit), text) << bytes;
}
