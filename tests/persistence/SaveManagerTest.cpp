/*
 * Checks how saves are written, listed, deleted, recovered after an interrupted write and loaded,
 * using real files in a scratch folder. The fixture gives each test its own folder and a started
 * GameManager, whose save manager is reached through sm(). Saves are made with writeSave() or
 * saveFile(), while write() plants files by hand for states such as broken summaries, older
 * layouts and half-finished commits. The list in sm().saves is filled by getSaves(), so tests call
 * that before they look at entries. Saved text is then read back through readSaveLines() and
 * compared section by section.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>

#include <unistd.h>

#include "../ScratchDir.h"
#include "FaultyFileSystem.h"
#include "core/GameManager.h"
#include "core/Preferences.h"
#include "persistence/FileSize.h"
#include "persistence/Parser.h"

using namespace backlot;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using Views = std::vector<std::string_view>;

namespace {

// A readable game-state block with this name and time stamp.
Lines infoBlock(const std::string& name, int timestamp) {
    // For infoBlock("Old", 100) the second line is Old,100,100,3,75.000: the first 100 is the
    // stamp and the second is fixed, so two blocks differ only in name and stamp. The empty fourth
    // line has to stay, because the block's lines count by position.
    return {"1", name + "," + std::to_string(timestamp) + ",100,3,75.000", "Ef34Gh,[Lumen,2,0,3,1,4,1,0,2,2],250.000,1",
            "", GenrePopularity().output()};
}

// The lines of a registry's section, in order.
Views linesOf(const SectionLines& section) {
    // The views own no text, so the SaveLines object the section belongs to has to stay alive as
    // long as the result is used.
    Views lines;
    section.forEach([&](std::string_view line) {
        lines.push_back(line);
        return true;
    });
    return lines;
}

// Lines as the text of a file, each with its line feed.
std::string text(const Lines& lines) {
    std::string out;
    // An empty entry becomes a bare line feed, so {"a", ""} gives "a\n\n" and blank lines survive
    // the trip to disk.
    for (const auto& line : lines) out += line + "\n";
    return out;
}

class SaveManagerTest : public ::testing::Test {
protected:
    // The folder has to exist before the manager is built on its path, and start() runs before a
    // test touches gm.
    void SetUp() override {
        data = test::scratchDir("backlot-sm");
        gm = std::make_unique<GameManager>(prefs, data.string());
        gm->start();
    }
    // Runs before the fixture's members are destroyed, so gm still exists while its folder is
    // removed.
    void TearDown() override { fs::remove_all(data); }

    SaveManager& sm() { return gm->saveManager; }
    // Creates the parent folders first, since an ofstream opens no file in a missing folder. The
    // stream is a temporary that closes at the end of its statement, so the text is on disk when
    // this returns. The parameter hides the text() helper here.
    void write(const std::string& relative, const std::string& text) {
        fs::create_directories((data / relative).parent_path());
        std::ofstream(data / relative) << text;
    }

    fs::path data;
    MemoryPreferences prefs;
    // Declared last and so destroyed first, before the preferences it was built with.
    std::unique_ptr<GameManager> gm;
};

}  // namespace

TEST_F(SaveManagerTest, ListsReadableSavesNewestFirst) {
    sm().getSaves();
    EXPECT_TRUE(sm().saves.empty());

    ASSERT_TRUE(sm().writeSave("Old", text(infoBlock("Old", 100)), ":MOVIES\n"));
    ASSERT_TRUE(sm().writeSave("New", text(infoBlock("New", 200)), ":MOVIES\n"));
    // The suffix stands only in the folder name; the block inside still says New, as it does for
    // the quick save below.
    ASSERT_TRUE(sm().writeSave("New_AutoSave", text(infoBlock("New", 150)), ":MOVIES\n"));
    ASSERT_TRUE(sm().writeSave("New_QuickSave", text(infoBlock("New", 50)), ":MOVIES\n"));
    fs::create_directories(data / "SAVE_NoInfo");          // no gameInfo.vrel: not listed
    write("SAVE_Broken/gameInfo.vrel", "1\nnot,a,summary\n");  // unreadable: not listed
    write("Other/gameInfo.vrel", "1\nOther,300,1,1,1.000\n");  // not a save folder

    sm().getSaves();
    // Seven folders exist by now, and only the four made by writeSave() qualify.
    ASSERT_EQ(sm().saves.size(), 4u);
    std::vector<std::int64_t> stamps;
    for (const auto& s : sm().saves) stamps.push_back(s.timestamp);
    // The order is New, New_AutoSave, Old, New_QuickSave, which fixes what the indexes 0, 1 and 3
    // below refer to.
    EXPECT_EQ(stamps, (std::vector<std::int64_t>{200, 150, 100, 50}));
    const Save& autoSave = sm().saves[1];
    EXPECT_EQ(autoSave.saveName, "New");  // the game's own name, from its folder
    EXPECT_TRUE(autoSave.autoSave);
    EXPECT_FALSE(autoSave.quickSave);
    EXPECT_TRUE(sm().saves[3].quickSave);
    EXPECT_FALSE(sm().saves[0].autoSave || sm().saves[0].quickSave);
    // Both files of a save are measured.
    const auto bytes = fs::file_size(data / "SAVE_New/gameInfo.vrel") + fs::file_size(data / "SAVE_New/save.vrel");
    EXPECT_EQ(sm().saves[0].saveSize, FileSize::ToSize(bytes, FileSize::SizeUnits::MB));
    // MB is passed, yet a save this small is shown in bytes: 300 bytes would read "300.00 B".
    EXPECT_EQ(sm().saves[0].saveSize, std::to_string(bytes) + ".00 B");

    EXPECT_FALSE(sm().getInfo("NoInfo").has_value());
    EXPECT_FALSE(sm().getInfo("../SAVE_New").has_value());
}

// Both entries carry the saveName Foo, so deletion has to compare the flags parsed from the suffix
// as well; matching on the name alone would drop the plain save too.
TEST_F(SaveManagerTest, DeletingAnAutoSaveKeepsThePlainSave) {
    ASSERT_TRUE(sm().writeSave("Foo", text(infoBlock("Foo", 100)), ""));
    ASSERT_TRUE(sm().writeSave("Foo_AutoSave", text(infoBlock("Foo", 200)), ""));
    sm().getSaves();
    ASSERT_EQ(sm().saves.size(), 2u);

    EXPECT_TRUE(sm().deleteSave("Foo_AutoSave"));
    EXPECT_FALSE(fs::exists(data / "SAVE_Foo_AutoSave"));
    // The entry leaves the list without another getSaves() call.
    ASSERT_EQ(sm().saves.size(), 1u);
    EXPECT_EQ(sm().saves[0].saveName, "Foo");
    EXPECT_FALSE(sm().saves[0].autoSave);
    EXPECT_TRUE(fs::exists(data / "SAVE_Foo/gameInfo.vrel"));

    EXPECT_FALSE(sm().deleteSave("Foo_AutoSave"));  // no folder any more
    EXPECT_FALSE(sm().deleteSave("../SAVE_Foo"));
    EXPECT_FALSE(sm().deleteSave(""));
    EXPECT_TRUE(fs::exists(data / "SAVE_Foo"));
    fs::create_directories(data / "SAVE_Unlisted");
    // The folder was made after the last listing. The result tells whether a list entry went, so a
    // caller must not read false as "nothing was deleted".
    EXPECT_FALSE(sm().deleteSave("Unlisted"));  // no entry matched, but the folder is gone
    EXPECT_FALSE(fs::exists(data / "SAVE_Unlisted"));
    EXPECT_EQ(sm().saves.size(), 1u);
}

TEST(SaveManagerNames, FolderNamesCarryTheSuffixes) {
    EXPECT_EQ(SaveManager::folderName(SaveManager::autoSaveName("Foo")), "SAVE_Foo_AutoSave");
    EXPECT_EQ(SaveManager::folderName(SaveManager::quickSaveName("Foo")), "SAVE_Foo_QuickSave");
    struct Case {
        const char* name;
        const char* saveName;
        bool autoSave, quickSave;
    };
    // Names are given without the SAVE_ prefix. One suffix is taken off, from the end:
    // Foo_QuickSave_AutoSave keeps _QuickSave in its name and sets only the auto flag, and
    // _AutoSave leaves an empty name.
    for (const Case& c : {Case{"Foo", "Foo", false, false}, Case{"Foo_AutoSave", "Foo", true, false},
                          Case{"Foo_QuickSave", "Foo", false, true},
                          Case{"Foo_QuickSave_AutoSave", "Foo_QuickSave", true, false},
                          Case{"_AutoSave", "", true, false}}) {
        const auto parsed = SaveManager::parseFolderName(c.name);
        EXPECT_EQ(parsed.saveName, c.saveName) << c.name;
        EXPECT_EQ(parsed.autoSave, c.autoSave) << c.name;
        EXPECT_EQ(parsed.quickSave, c.quickSave) << c.name;
    }
    for (const char* bad : {"", "a/b", "..", "a\\b", "x\n"}) EXPECT_FALSE(SaveManager::isValidSaveName(bad)) << bad;
    EXPECT_TRUE(SaveManager::isValidSaveName("My Studio 2"));
    // The prefix takes 5 bytes, so 5 + 251 = 256, just past the limit for one file name.
    EXPECT_FALSE(SaveManager::isValidSaveName(std::string(251, 'a')));  // SAVE_ + 251 is over 255 bytes
}

TEST_F(SaveManagerTest, SaveFilesAreWrittenAndSplitIntoSections) {
    // The body has traps: its own :GAMEINFO section, which must not replace the block from
    // gameInfo.vrel, an unknown :EXTRA section to be dropped, a :PEOPLE section with no lines, and
    // a blank and a padded movie line.
    const Lines body = {":GAMEINFO", "1", "Foo,1,2,3,4.000", ":MOVIES", "m1", "", "  m2  ", ":STUDIOS", "s1",
                        ":PEOPLE", ":AWARDS", "a1", ":EXTRA", "dropped", ":FRANCHISES", "f1", "f2"};
    // The second round overwrites the first round's files with the other setting and must read
    // back the same lines.
    for (bool compression : {false, true}) {
        sm().useCompression = compression;
        ASSERT_TRUE(sm().writeSave("Foo", text(infoBlock("Foo", 5)), text(body)));
        // Made anew in each round, so lines left from the uncompressed read cannot satisfy the
        // checks of the compressed one.
        SaveManager::SaveLines lines;
        ASSERT_TRUE(sm().readSaveLines("Foo", 1, lines));
        EXPECT_EQ(lines.gameInfo, infoBlock("Foo", 5));
        EXPECT_EQ(linesOf(lines.movies), (Views{"m1", "m2"}));
        EXPECT_EQ(linesOf(lines.studios), (Views{"s1"}));
        EXPECT_TRUE(linesOf(lines.people).empty());
        EXPECT_EQ(linesOf(lines.awards), (Views{"a1"}));
        EXPECT_EQ(linesOf(lines.franchises), (Views{"f1", "f2"}));
    }
    SaveManager::SaveLines before;
    // Text ahead of the first marker belongs to no section, and marker names are matched by case.
    SaveManager::splitSections("orphan\n:movies\nlower-case marker is no section\n", before);
    EXPECT_TRUE(linesOf(before.movies).empty());
    // A marker is a line whose first character other than white space is a colon; a colon elsewhere in
    // a line makes no marker, and a registry's sections anywhere in the text join up in order.
    SaveManager::SaveLines split;
    // The byte order mark and the carriage returns must vanish, and the form feed counts as white
    // space before a marker. The last :PEOPLE has no line feed; were it not taken as a marker, it
    // would turn up as a fourth movie line. In the literal, the colon ends the \xBF escape, where
    // a hex digit would be drawn into it.
    SaveManager::splitSections("\xEF\xBB\xBF:MOVIES\r\nm1: a title\r\n x :PEOPLE\n\t :STUDIOS \r\ns1\n:GAMEINFO\n"
                               "dropped\n\f:MOVIES\n\n  m2\n:PEOPLE",
                               split);
    EXPECT_EQ(linesOf(split.movies), (Views{"m1: a title", "x :PEOPLE", "m2"}));
    EXPECT_EQ(linesOf(split.studios), (Views{"s1"}));
    EXPECT_TRUE(linesOf(split.people).empty());

    EXPECT_FALSE(sm().writeSave("a/b", text(infoBlock("x", 1)), text(body)));
    EXPECT_FALSE(sm().writeSave("..", text(infoBlock("x", 1)), text(body)));
    // SAVE_a/b would need a folder SAVE_a, so its absence shows the name was refused before
    // anything was created.
    EXPECT_FALSE(fs::exists(data / "SAVE_a"));
}

// The journal, commit.tmp, decides the outcome: with it the waiting temporaries replace the old
// files, without it they are thrown away. getSaves() does this before it reads the summaries.
TEST_F(SaveManagerTest, ListingFinishesCommittedSavesAndUndoesTheOthers) {
    // Stopped after its journal and first rename: the body is new, the summary waits in its temporary.
    write("SAVE_Done/save.vrel", ":MOVIES\nnew\n");
    write("SAVE_Done/gameInfo.vrel", text(infoBlock("Done", 100)));
    write("SAVE_Done/gameInfo.vrel.tmp", text(infoBlock("Done", 200)));
    // The journal names save.vrel although its temporary is already gone, so recovery has to take
    // a missing temporary as a rename that was done.
    write("SAVE_Done/commit.tmp", "backlot save commit 1\nsave.vrel\ngameInfo.vrel\nend\n");
    // Stopped before its journal: the old files stand.
    write("SAVE_Undone/save.vrel", ":MOVIES\nold\n");
    write("SAVE_Undone/gameInfo.vrel", text(infoBlock("Undone", 100)));
    write("SAVE_Undone/gameInfo.vrel.tmp", text(infoBlock("Undone", 300)));
    // Cut off in the middle of a line, as an interrupted write leaves it.
    write("SAVE_Undone/save.vrel.tmp", ":MOVIES\nne");

    sm().getSaves();
    ASSERT_EQ(sm().saves.size(), 2u);
    EXPECT_EQ(sm().saves[0].saveName, "Done");
    EXPECT_EQ(sm().saves[0].timestamp, 200);
    // The stamp is the old 100, not the 300 of the discarded temporary.
    EXPECT_EQ(sm().saves[1].timestamp, 100);
    // The extension of gameInfo.vrel.tmp is .tmp, so this catches a leftover temporary as well as
    // a leftover journal.
    for (const char* folder : {"SAVE_Done", "SAVE_Undone"})
        for (const auto& entry : fs::directory_iterator(data / folder))
            EXPECT_EQ(entry.path().extension(), ".vrel") << entry.path();
    SaveManager::SaveLines lines;
    ASSERT_TRUE(sm().readSaveLines("Undone", 1, lines));
    EXPECT_EQ(linesOf(lines.movies), (Views{"old"}));
}

TEST_F(SaveManagerTest, AFailedSaveGivesTheSystemsReasonAndKeepsTheOldFiles) {
    gm->gameInfo.setSaveName("Foo");
    // This save goes through the real file system and leaves the old files that the failing one
    // must not touch.
    ASSERT_TRUE(sm().saveFile());
    EXPECT_EQ(sm().saveError(), "");
    const auto bytes = [&](const char* file) {
        std::ifstream in(data / "SAVE_Foo" / file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string info = bytes("gameInfo.vrel"), body = bytes("save.vrel");
    // Changes the state, so that a second save which did get through would alter the bytes
    // compared below.
    gm->gameInfo.setWeek(gm->gameInfo.week + 7);
    test::FaultyFileSystem failing(test::FaultyFileSystem::Fault::Fail, 2);
    gm->fileManager.setFileSystem(failing);
    EXPECT_FALSE(sm().saveFile());
    // rfind() with position 0 looks only at the start, so this is a prefix test; which file in the
    // folder failed is left open.
    EXPECT_EQ(sm().saveError().rfind("Cannot write " + (data / "SAVE_Foo/").string(), 0), 0u) << sm().saveError();
    EXPECT_NE(sm().saveError().find("Input/output error"), std::string::npos) << sm().saveError();
    EXPECT_EQ(bytes("gameInfo.vrel"), info);
    EXPECT_EQ(bytes("save.vrel"), body);
    // The flag has to drop after a failure too, not only after a finished save.
    EXPECT_FALSE(sm().saving());
}

// The movies of a save are written in pieces on several threads: the save must still hold every movie
// once, in registry order, across the joins.
TEST_F(SaveManagerTest, AManyMovieSaveKeepsEveryMovieInOrderAcrossItsPieces) {
    Lines movies;
    for (int k = 0; k < 1300; ++k) {
        // The numbers run from 100000 to 101299, all six digits long, so the ids sort the same way
        // as text and as numbers.
        const std::string id = "M" + std::to_string(100000 + k);
        movies.push_back(id + ",PLAYER,Fr01Aa,Title " + std::to_string(k) + ",5,0,4,2,1,1,,,{},60,{[1.500]},0," +
                         std::to_string(k % 101) + ",{},0.000");
    }
    ASSERT_TRUE(gm->movieManager.loadMovies(Views(movies.begin(), movies.end())));
    // Proves the lines are already in the form output() writes; otherwise the last comparison
    // could fail over formatting instead of order.
    ASSERT_EQ(gm->movieManager.output(), movies);

    const Lines save = sm().getSaveLines();
    const auto from = std::find(save.begin(), save.end(), ":MOVIES");
    const auto to = std::find(save.begin(), save.end(), ":STUDIOS");
    // Has to stop the test here, since from + 1 on an end iterator is undefined.
    ASSERT_TRUE(from != save.end() && to != save.end());
    EXPECT_EQ(Lines(from + 1, to), movies);
}

TEST_F(SaveManagerTest, MissingFilesOfEitherLayoutAreReported) {
    write("SAVE_NoBody/gameInfo.vrel", "1\n");  // version 1 but no save.vrel
    SaveManager::SaveLines noBody;
    EXPECT_FALSE(sm().readSaveLines("NoBody", 1, noBody));

    // Version 0 keeps one file per registry, where version 1 has gameInfo.vrel and save.vrel.
    const std::vector<std::string> legacy = {"movies.vrel", "studios.vrel", "people.vrel",
                                             "gameInfo.vrel", "awards.vrel", "franchises.vrel"};
    for (const auto& file : legacy) write("SAVE_Old/" + file, file + "-line \n\n");
    SaveManager::SaveLines lines;
    ASSERT_TRUE(sm().readSaveLines("Old", 0, lines));
    // A registry file's lines are trimmed and its blank lines dropped, as in a section of save.vrel; the
    // game-state block keeps its lines as they are, since a blank one has its place there.
    EXPECT_EQ(linesOf(lines.movies), (Views{"movies.vrel-line"}));
    EXPECT_EQ(lines.gameInfo, (Lines{"gameInfo.vrel-line ", ""}));
    EXPECT_EQ(linesOf(lines.franchises), (Views{"franchises.vrel-line"}));
    // Moves one file aside at a time and puts it back, so exactly one is missing at each read and
    // every one proves to be required.
    for (const auto& file : legacy) {
        fs::rename(data / "SAVE_Old" / file, data / "aside");
        SaveManager::SaveLines partial;
        EXPECT_FALSE(sm().readSaveLines("Old", 0, partial)) << file;
        fs::rename(data / "aside", data / "SAVE_Old" / file);
    }
}

TEST_F(SaveManagerTest, ProgressIsReadWholeWhileAJobWritesIt) {
    using Step = SaveManager::LoadStep;
    EXPECT_EQ(sm().loadStep(), Step::None);
    std::thread job([&] {
        sm().setLoading(true);
        // The last k is 19999, which is odd, so the job ends on People. The final check relies on
        // this, and on setLoading(false) leaving the step alone.
        for (int k = 0; k < 20000; ++k) sm().setLoadStep(k % 2 ? Step::People : Step::Studios);
        sm().setLoading(false);
    });
    for (int k = 0; k < 20000; ++k) {
        const Step seen = sm().loadStep();
        // None is accepted because the job may not have stored its first step yet.
        if (seen != Step::None) {
            ASSERT_TRUE(seen == Step::People || seen == Step::Studios) << static_cast<int>(seen);
        }
    }
    job.join();
    EXPECT_FALSE(sm().loading());
    EXPECT_EQ(sm().loadStep(), Step::People);
}

TEST_F(SaveManagerTest, SummaryTakesTheGameStateButKeepsItsOwnStampAndFlags) {
    Studio player;
    player.setID("Ef34Gh");
    player.setCash(250);
    gm->gameInfo.setSaveName("Foo");
    gm->gameInfo.setWeek(100);
    gm->gameInfo.setPrestige(3);
    gm->gameInfo.setStartingCash(75);
    gm->gameInfo.setStudio(&player);
    gm->gameInfo.helpScreens.insert("Main");
    gm->gameInfo.genrePopularity.setTrend(0, 12);

    Save save;
    // Set before update(), which must leave these three as they are while it fills in the rest.
    save.timestamp = 42;
    save.saveSize = "1.00 MB";
    save.autoSave = true;
    save.update(*gm);
    EXPECT_EQ(save.saveName, "Foo");
    EXPECT_EQ(save.version, 1);
    EXPECT_EQ(save.week, 100);
    EXPECT_EQ(save.prestige, 3);
    EXPECT_EQ(save.startingCash, 75);
    EXPECT_EQ(save.studio.studioID, "Ef34Gh");
    EXPECT_EQ(save.studio.cash, 250);
    player.setCash(1);
    EXPECT_EQ(save.studio.cash, 250);  // a copy, not the registry's record
    EXPECT_TRUE(save.helpScreens.contains("Main"));
    EXPECT_EQ(save.genrePopularity, gm->gameInfo.genrePopularity);
    EXPECT_EQ(save.timestamp, 42);
    EXPECT_EQ(save.saveSize, "1.00 MB");
    EXPECT_TRUE(save.autoSave);
    // The player is a local that ends with this function, while gm lives until the fixture goes,
    // so the pointer is taken back. The checks above are all EXPECTs, so a failing one does not
    // skip this line.
    gm->gameInfo.setStudio(nullptr);
}

// A data folder the user cannot read hides its saves: a load says permission denied, not that a file
// is missing, and the folder's read error names it.
TEST_F(SaveManagerTest, AnUnreadableDataFolderIsReportedAsSuch) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    gm->gameInfo.setSaveName("Foo");
    ASSERT_TRUE(sm().saveFile());
    EXPECT_EQ(gm->fileManager.readError(), "");
    // Both results are stored and the permissions restored before anything is checked; a check
    // that stopped the test in between would leave a folder TearDown() cannot empty.
    fs::permissions(data, fs::perms::none);
    const std::string listed = gm->fileManager.readError();
    const bool loaded = sm().loadSave("Foo");
    fs::permissions(data, fs::perms::owner_all);
    const std::string denied = "Cannot read " + data.string() + ": Permission denied";
    EXPECT_EQ(listed, denied);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(sm().errorStr, denied);
    // A folder that does not exist is no read error, which keeps "missing" apart from "denied".
    EXPECT_EQ(gm->fileManager.readError("SAVE_Missing"), "");
}
