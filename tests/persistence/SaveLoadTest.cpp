#include <gtest/gtest.h>

#include <future>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include <sys/resource.h>

#include "../../bench/SeededWorld.h"
#include "../ScratchDir.h"
#include "../world/WorldCheck.h"
#include "FaultyFileSystem.h"
#include "actions/MainSimulation.h"
#include "actions/SaveGame.h"
#include "core/GameManager.h"
#include "core/Preferences.h"
#include "core/Rand.h"
#include "movies/ProfitAndLoss.h"
#include "persistence/FileManager.h"
#include "persistence/FilmAccountsFile.h"
#include "persistence/FolderCommit.h"
#include "persistence/FolderLock.h"
#include "persistence/GrossCausesFile.h"
#include "persistence/PurchasesFile.h"
#include "simulation/LoadedCauses.h"

using namespace backlot;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

const std::string PLAYER_LINE = "PLAYER,[Lumen,2,0,3,1,4,1,0,2,2],250.000,1";
const std::string GENRE_LINE = GenrePopularity().output();

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The time stamp (second field of the block's second line) is the only field that may differ
// between two saves of the same game; it is replaced by STAMP wherever the block appears.
std::string withoutTimestamp(std::string text, const std::string& saveName) {
    const std::string head = "\n" + saveName + ",";
    for (std::size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1)) {
        const std::size_t start = at + head.size();
        const std::size_t end = text.find(',', start);
        if (end != std::string::npos) text.replace(start, end - start, "STAMP");
    }
    return text;
}

// The game state's studio in a block: "Foo,100,48,0,75.000" style second line.
Lines block(const std::string& name, const std::string& studioLine = PLAYER_LINE) {
    return {"1", name + ",100,48,0,75.000", studioLine, "", GENRE_LINE};
}

// Every derived list of the registries, sorted: what the rebuild after a load must give back.
std::map<std::string, Lines> derivedLists(GameManager& gm) {
    std::map<std::string, Lines> lists;
    auto put = [&](const std::string& key, Lines values) {
        std::sort(values.begin(), values.end());
        if (!values.empty()) lists[key] = std::move(values);
    };
    for (const auto& [id, s] : gm.studioManager.studios) {
        put("studio movies " + id, s->movies);
        put("studio franchises " + id, s->franchises);
        put("studio awards " + id, s->awards);
    }
    for (const auto* map : {&gm.personManager.actors, &gm.personManager.directors, &gm.personManager.writers})
        for (const auto& [id, p] : *map) {
            put("person movies " + id, p->movies);
            put("person awards " + id, p->awards);
        }
    for (const auto& [id, f] : gm.franchiseManager.franchises) {
        put("franchise movies " + id, f->movies);
        put("franchise awards " + id, f->awards);
    }
    for (const auto& [id, m] : gm.movieManager.allMovies) put("movie awards " + id, m->awards);
    return lists;
}

// Everything a load builds beside the saved text, lists in their order: the derived lists, the open
// movies, the active sets, the registration order, the movies' unsaved figures and every person's career.
std::map<std::string, Lines> loadedState(GameManager& gm) {
    std::map<std::string, Lines> state;
    const auto put = [&](const std::string& key, auto values) {
        Lines texts;
        for (const auto& value : values) texts.push_back(std::string(value));
        state[key] = std::move(texts);
    };
    put("save", Lines{withoutTimestamp(gm.saveManager.getSaveText(), gm.gameInfo.saveName)});
    for (const auto& [id, s] : gm.studioManager.studios) {
        put("studio movies " + id, s->movies);
        put("studio open movies " + id, s->openMovies);
        put("studio franchises " + id, s->franchises);
        put("studio awards " + id, s->awards);
    }
    Lines registered;
    for (const Person* p : gm.personManager.inRegistrationOrder()) {
        registered.push_back(p->personID);
        put("person movies " + p->personID, p->movies);
        put("person awards " + p->personID, p->awards);
        const CareerSummary::Figures career = p->getCareer(gm);
        put("person career " + p->personID,
            Lines{std::to_string(career.busy), std::to_string(career.boxOffice), std::to_string(career.earnings),
                  std::to_string(career.averageReview)});
    }
    put("registered", registered);
    for (const auto& [id, f] : gm.franchiseManager.franchises) {
        put("franchise movies " + id, f->movies);
        put("franchise awards " + id, f->awards);
    }
    for (const auto& [id, m] : gm.movieManager.allMovies) {
        put("movie awards " + id, m->awards);
        put("movie unsaved " + id, Lines{std::to_string(m->grossBreakdown.size()), std::to_string(m->initiated),
                                         std::to_string(LoadedCauses::of(gm.movieManager, *m).size())});
    }
    put("market weeks", Lines{std::to_string(gm.movieManager.marketWeeks.size())});
    put("active movies", gm.movieManager.activeMovies);
    put("active actors", gm.personManager.activeActors);
    put("active directors", gm.personManager.activeDirectors);
    put("active writers", gm.personManager.activeWriters);
    return state;
}

class SaveLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = test::scratchDir("backlot-sl");
        gm = std::make_unique<GameManager>(prefs, data.string());
        gm->initialize();
    }
    void TearDown() override { fs::remove_all(data); }

    SaveManager& sm() { return gm->saveManager; }
    void write(const std::string& relative, const Lines& lines) {
        fs::create_directories((data / relative).parent_path());
        std::ofstream out(data / relative);
        for (const auto& line : lines) out << line << '\n';
    }

    // Full talent pools, a few rivals, the two pools and the player, seeded; then a year and a half of play,
    // so that there are movies in every stage, awards and sequels.
    void playAYearAndAHalf() {
        Rand::seed(21);
        populateWorld(*gm, {{"Brg4gI", 3000}, {"uaU7gB", 2000}, {"QJbnzX", 1500}, {"SPEC", 200}, {"FEST", 200},
                            {"PLAYER", 100}});
        gm->gameInfo.setSaveName("World");
        gm->gameInfo.setStartingCash(100);
        gm->gameInfo.autoplay = true;
        for (int week = 0; week < 72; ++week) MainSimulation::simulateWeek(*gm);
    }

    // The default world run by the player studio `studioLine` (whose id is `id`), saved as `name` in
    // `week`: two such saves differ in every file, so a load shows which one it read.
    void saveDefaultWorld(const std::string& name, const std::string& studioLine, const std::string& id, int week) {
        ASSERT_TRUE(sm().loadDefaults());
        ASSERT_TRUE(gm->studioManager.loadStudios({studioLine}));
        gm->gameInfo.setStudio(gm->studioManager.getStudio(id));
        gm->gameInfo.setSaveName(name);
        gm->gameInfo.setWeek(week);
        sm().saveFile();
    }

    fs::path data;
    MemoryPreferences prefs;
    std::unique_ptr<GameManager> gm;
};

}  // namespace

TEST_F(SaveLoadTest, AGameSavedLoadedAndSavedAgainGivesTheSameFiles) {
    playAYearAndAHalf();
    ASSERT_GT(gm->awardManager.awardWinners.size(), 0u);
    ASSERT_GT(gm->movieManager.allMovies.size(), gm->movieManager.activeMovies.size());
    const auto lists = derivedLists(*gm);
    ASSERT_GT(lists.size(), 50u);
    const auto activeMovies = gm->movieManager.activeMovies;
    const auto activeActors = gm->personManager.activeActors;
    const GenrePopularity genres = gm->gameInfo.genrePopularity;

    ASSERT_TRUE(sm().saveFile());
    EXPECT_FALSE(sm().saving());
    const std::string info = readBytes(data / "SAVE_World/gameInfo.vrel");
    const std::string body = readBytes(data / "SAVE_World/save.vrel");
    EXPECT_TRUE(body.starts_with(":GAMEINFO\n1\nWorld,")) << body.substr(0, 40);
    // save.vrel opens with the very block of gameInfo.vrel, time stamp included.
    EXPECT_TRUE(body.starts_with(":GAMEINFO\n" + info + ":MOVIES\n"));
    std::string lines;
    for (const auto& line : sm().getSaveLines()) lines += line + "\n";
    EXPECT_EQ(withoutTimestamp(lines, "World"), withoutTimestamp(body, "World"));

    gm->gameInfo.setWeek(0);  // the load must bring the game state back, not keep it
    gm->gameInfo.genrePopularity.setTrend(0, 0);
    ASSERT_TRUE(sm().loadSave("World")) << sm().errorStr;
    EXPECT_EQ(sm().errorStr, "");
    EXPECT_EQ(sm().loadStep(), SaveManager::LoadStep::General);
    EXPECT_FALSE(sm().loading());
    EXPECT_EQ(gm->gameInfo.studio, gm->studioManager.getStudio("PLAYER"));
    EXPECT_EQ(gm->gameInfo.week, 48 + 72);
    EXPECT_EQ(gm->gameInfo.genrePopularity.output(), genres.output());  // saved to the thousandth
    EXPECT_EQ(derivedLists(*gm), lists);
    EXPECT_EQ(gm->movieManager.activeMovies, activeMovies);
    EXPECT_EQ(gm->personManager.activeActors, activeActors);

    ASSERT_TRUE(sm().saveFile());
    EXPECT_EQ(withoutTimestamp(readBytes(data / "SAVE_World/gameInfo.vrel"), "World"), withoutTimestamp(info, "World"));
    EXPECT_EQ(withoutTimestamp(readBytes(data / "SAVE_World/save.vrel"), "World"), withoutTimestamp(body, "World"));
    EXPECT_NE(withoutTimestamp(info, "World"), info);  // the mask did find the time stamp

    // Compressed, the same text is a gzip stream that the gzip tool reads back, and it loads again.
    sm().useCompression = true;
    ASSERT_TRUE(sm().saveFile("Packed"));
    const std::string packed = readBytes(data / "SAVE_Packed/save.vrel");
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1f);
    EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8b);
    std::string unpacked;
    if (FILE* pipe = ::popen(("gzip -dc < '" + (data / "SAVE_Packed/save.vrel").string() + "'").c_str(), "r")) {
        std::array<char, 65536> buffer;
        for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) unpacked.append(buffer.data(), n);
        EXPECT_EQ(::pclose(pipe), 0);
    }
    EXPECT_EQ(withoutTimestamp(unpacked, "World"), withoutTimestamp(body, "World"));
    ASSERT_TRUE(sm().loadSave("Packed")) << sm().errorStr;
    EXPECT_EQ(derivedLists(*gm), lists);

    // A save's text inflates to a few times its compressed size, so copies of it past the floor of the
    // inflation limit still read back; the same body padded with line feeds to far more than its
    // compressed size is refused, and the save fails to load as one with a damaged body does.
    std::string copies;
    while (copies.size() <= 2 * FileManager::MIN_DECOMPRESSED_LIMIT) copies += body;
    ASSERT_TRUE(gm->fileManager.createDirectory("SAVE_Copies"));
    ASSERT_TRUE(gm->fileManager.saveFiles({{"SAVE_Copies/save.vrel", copies}}, true));
    std::string text;
    ASSERT_TRUE(gm->fileManager.readText("SAVE_Copies/save.vrel", true, text));
    EXPECT_TRUE(text == copies);
    std::ofstream(data / "SAVE_Packed/save.vrel", std::ios::binary) << packed.substr(0, packed.size() / 2);
    EXPECT_FALSE(sm().loadSave("Packed"));
    const std::string damaged = sm().errorStr;
    ASSERT_FALSE(damaged.empty());
    const std::string padding(std::max(packed.size() * 2 * FileManager::MAX_COMPRESSION_RATIO,
                                       2 * FileManager::MIN_DECOMPRESSED_LIMIT), '\n');
    ASSERT_TRUE(sm().writeSave("Packed", info, body + padding));
    EXPECT_FALSE(sm().loadSave("Packed"));
    EXPECT_EQ(sm().errorStr, damaged);
    sm().useCompression = false;
    EXPECT_FALSE(sm().loadSave("Packed"));  // compressed files do not read as plain text
}

TEST_F(SaveLoadTest, ALoadOverARunningGameGivesWhatALoadIntoANewGameGives) {
    playAYearAndAHalf();
    ASSERT_TRUE(sm().saveFile());
    const auto intoNew = [&] {
        GameManager fresh(prefs, data.string());
        fresh.initialize();
        EXPECT_TRUE(fresh.saveManager.loadSave("World")) << fresh.saveManager.errorStr;
        return loadedState(fresh);
    }();
    ASSERT_GT(intoNew.at("active movies").size(), 0u);

    // The game replaced is bigger or smaller than the save, or the saved game itself played on; its
    // careers have been read (so their figures are held) and its released movies carry their grosses.
    for (const auto& [seed, weeks] : {std::pair{5, 150}, std::pair{6, 24}, std::pair{0, 30}}) {
        GameManager running(prefs, data.string());
        running.initialize();
        if (seed == 0) {
            ASSERT_TRUE(running.saveManager.loadSave("World")) << running.saveManager.errorStr;
        } else {
            Rand::seed(seed);
            populateWorld(running, {{"Brg4gI", 3000}, {"uaU7gB", 2000}, {"Zq81Lm", 1500}, {"PLAYER", 100}});
            running.gameInfo.autoplay = true;
        }
        for (int week = 0; week < weeks; ++week) MainSimulation::simulateWeek(running);
        for (const Person* p : running.personManager.inRegistrationOrder()) p->getCareer(running);
        const std::size_t movies = running.movieManager.allMovies.size();
        EXPECT_TRUE(std::any_of(running.movieManager.allMovies.begin(), running.movieManager.allMovies.end(),
                                [](const auto& entry) { return !entry.second->grossBreakdown.empty(); }))
            << seed;

        ASSERT_TRUE(running.saveManager.loadSave("World")) << running.saveManager.errorStr;
        EXPECT_EQ(running.gameInfo.studio, running.studioManager.getStudio("PLAYER"));
        const auto overRunning = loadedState(running);
        EXPECT_EQ(overRunning.size(), intoNew.size()) << seed;
        for (const auto& [key, values] : intoNew) {
            const auto it = overRunning.find(key);
            ASSERT_NE(it, overRunning.end()) << seed << " " << key;
            EXPECT_EQ(it->second, values) << seed << " " << key;
        }
        if (seed == 5) {
            EXPECT_GT(movies, gm->movieManager.allMovies.size());
        } else if (seed == 6) {
            EXPECT_LT(movies, gm->movieManager.allMovies.size());
        }
    }
}

TEST_F(SaveLoadTest, ALoadFailsWithTheReasonOfTheFirstUnreadableSection) {
    const Lines studios = {":STUDIOS", PLAYER_LINE, "SPEC,[Spec,0,0,0,0,0,0,0,0,0],10.000,1"};
    const Lines movies = {":MOVIES", "Mv01Aa,PLAYER,Fr01Aa,Night Shift,5,0,4,2,1,1,[Wr01Aa,1.000,0.000,70,{}],,{},60,"
                                     "{[3.000]},0,70,{},0.000"};
    // A save has one person of each profession at least.
    const Lines people = {":PEOPLE",
                          "Wr01Aa,Ada,Stone,34,1,2,[1,2,1,3,-1,3,5,-1,-1,2,1],40,50,60,70,0,0,80,0,3,0,0,0,0,0,0,0,41,42,43,5,60",
                          "Ac01Aa,Bo,Reed,30,0,0,[1,2,1,3,-1,3,5,-1,-1,2,1],40,50,60,70,0,0,80,0,3,0,0,0,0,0,0,0,41,42,43,5,60",
                          "Di01Aa,Cy,Moor,50,0,1,[1,2,1,3,-1,3,5,-1,-1,2,1],40,50,60,70,0,0,80,0,3,0,0,0,0,0,0,0,41,42,43,5,60"};
    const Lines awards = {":AWARDS", "Aw01Aa,0,Wr01Aa,Mv01Aa,1,1,6"};
    const Lines franchises = {":FRANCHISES", "Fr01Aa,PLAYER,Night,10"};
    const std::array<Lines, 5> sections = {studios, movies, people, awards, franchises};
    // Case k breaks section k and every later one: only the first broken section is reported.
    const std::array<std::pair<std::string_view, SaveManager::LoadStep>, 5> expected = {{
        {SaveManager::STUDIOS_ERROR, SaveManager::LoadStep::Studios},
        {SaveManager::MOVIES_ERROR, SaveManager::LoadStep::Movies},
        {SaveManager::PEOPLE_ERROR, SaveManager::LoadStep::People},
        {SaveManager::AWARDS_ERROR, SaveManager::LoadStep::Awards},
        {SaveManager::FRANCHISES_ERROR, SaveManager::LoadStep::Franchises},
    }};
    auto writeSave = [&](std::size_t brokenFrom, const std::string& studioLine = PLAYER_LINE) {
        Lines body = {":GAMEINFO"};
        for (std::size_t k = 0; k < sections.size(); ++k) {
            body.insert(body.end(), sections[k].begin(), sections[k].end());
            if (k >= brokenFrom) body.push_back(sections[k][1] + ",extra");
        }
        write("SAVE_Game/gameInfo.vrel", block("Game", studioLine));
        write("SAVE_Game/save.vrel", body);
    };

    for (std::size_t k = 0; k < expected.size(); ++k) {
        writeSave(k);
        EXPECT_FALSE(sm().loadSave("Game"));
        EXPECT_EQ(sm().errorStr, expected[k].first);
        EXPECT_EQ(sm().loadStep(), expected[k].second);
        EXPECT_FALSE(sm().loading());
    }
    // The registries keep what was read before the failure.
    EXPECT_EQ(gm->studioManager.studios.size(), 2u);
    EXPECT_EQ(gm->awardManager.awardWinners.size(), 1u);

    writeSave(sections.size());
    ASSERT_TRUE(sm().loadSave("Game")) << sm().errorStr;
    EXPECT_EQ(gm->gameInfo.studio, gm->studioManager.getStudio("PLAYER"));
    EXPECT_EQ(gm->gameInfo.saveName, "Game");
    const Studio& player = *gm->gameInfo.studio;
    EXPECT_EQ(player.movies, (Lines{"Mv01Aa"}));
    EXPECT_EQ(player.franchises, (Lines{"Fr01Aa"}));
    EXPECT_EQ(player.awards, (Lines{"Aw01Aa"}));
    EXPECT_EQ(gm->personManager.getWriter("Wr01Aa")->movies, (Lines{"Mv01Aa"}));
    EXPECT_TRUE(gm->movieManager.activeMovies.empty());  // the movie is Done

    writeSave(sections.size(), "NOBODY,[Lumen,2,0,3,1,4,1,0,2,2],250.000,1");
    EXPECT_FALSE(sm().loadSave("Game"));
    EXPECT_EQ(sm().errorStr, SaveManager::STUDIO_NOT_FOUND_ERROR);
    EXPECT_EQ(gm->gameInfo.studio, nullptr);  // never left pointing into the emptied registry

    for (const auto& [folder, files] : std::map<std::string, Lines>{
             {"SAVE_NoBody", {"gameInfo.vrel"}},  // current layout without save.vrel
             {"SAVE_Legacy", {"gameInfo.vrel", "movies.vrel", "studios.vrel", "people.vrel", "awards.vrel"}}}) {
        for (const auto& file : files) write(folder + "/" + file, file == "gameInfo.vrel" ? block("Old") : Lines{});
        if (folder == "SAVE_Legacy") write(folder + "/gameInfo.vrel", {"0", "Old,1,48,0,5.000", PLAYER_LINE, "", GENRE_LINE});
        EXPECT_FALSE(sm().loadSave(folder.substr(5))) << folder;
        EXPECT_EQ(sm().errorStr, SaveManager::MISSING_FILE) << folder;
    }
    EXPECT_FALSE(sm().loadSave("Nothing"));
    EXPECT_EQ(sm().errorStr, SaveManager::MISSING_FILE);

    // With its sixth file, and every registry a save needs, the legacy save loads, and saving it writes the
    // current layout.
    for (const auto& [file, section] : {std::pair{"movies.vrel", movies}, {"people.vrel", people}, {"awards.vrel", awards}})
        write(std::string("SAVE_Legacy/") + file, Lines(section.begin() + 1, section.end()));
    write("SAVE_Legacy/studios.vrel", {PLAYER_LINE});
    write("SAVE_Legacy/franchises.vrel", {"Fr01Aa,PLAYER,Night,10"});
    ASSERT_TRUE(sm().loadSave("Legacy")) << sm().errorStr;
    EXPECT_EQ(gm->gameInfo.studio->franchises, (Lines{"Fr01Aa"}));
    ASSERT_TRUE(sm().saveFile("Legacy"));
    EXPECT_TRUE(fs::exists(data / "SAVE_Legacy/save.vrel"));
    EXPECT_EQ(sm().getInfo("Legacy")->version, GameManager::VERSION);
}

TEST_F(SaveLoadTest, AutoAndQuickSavesKeepTheGameNameAndDeletingOneLeavesTheOthers) {
    ASSERT_TRUE(gm->studioManager.loadStudios({PLAYER_LINE}));
    gm->gameInfo.setStudio(gm->studioManager.getStudio("PLAYER"));
    gm->gameInfo.setSaveName("Foo");
    EXPECT_TRUE(gm->gameInfo.touched);
    ASSERT_TRUE(sm().saveFile());
    EXPECT_FALSE(gm->gameInfo.touched);
    ASSERT_TRUE(SaveGame::now(*gm, SaveGame::Kind::Auto));
    ASSERT_TRUE(SaveGame::now(*gm, SaveGame::Kind::Quick));
    EXPECT_EQ(sm().getInfo("Foo_AutoSave")->saveName, "Foo");
    EXPECT_EQ(sm().getInfo("Foo_QuickSave")->saveName, "Foo");
    // Each save refreshes only the plain save's entry of the list.
    ASSERT_EQ(sm().saves.size(), 1u);
    EXPECT_FALSE(sm().saves[0].autoSave || sm().saves[0].quickSave);
    EXPECT_NE(sm().saves[0].saveSize, "");

    sm().getSaves();
    ASSERT_EQ(sm().saves.size(), 3u);
    EXPECT_TRUE(sm().deleteSave("Foo_AutoSave"));
    EXPECT_FALSE(fs::exists(data / "SAVE_Foo_AutoSave"));
    EXPECT_TRUE(fs::exists(data / "SAVE_Foo/save.vrel"));
    EXPECT_TRUE(fs::exists(data / "SAVE_Foo_QuickSave/save.vrel"));
    ASSERT_EQ(sm().saves.size(), 2u);
    for (const Save& save : sm().saves) {
        EXPECT_EQ(save.saveName, "Foo");
        EXPECT_FALSE(save.autoSave);
    }
    EXPECT_FALSE(sm().saveFile("../outside"));
    EXPECT_FALSE(sm().saving());
}

// A player backs a game up by copying its folder: the copy is a game of its own, which saves into its
// own folders, and the original stays as it was.
TEST_F(SaveLoadTest, ACopiedSaveFolderIsAGameOfItsOwnNamedByItsFolder) {
    playAYearAndAHalf();
    gm->gameInfo.setSaveName("G1");
    ASSERT_TRUE(sm().saveFile());
    ASSERT_TRUE(SaveGame::now(*gm, SaveGame::Kind::Auto));
    fs::copy(data / "SAVE_G1_AutoSave", data / "SAVE_Backup");
    const std::string original = readBytes(data / "SAVE_G1_AutoSave" / "save.vrel");

    sm().getSaves();
    std::vector<std::string> listed;
    for (const Save& save : sm().saves) listed.push_back(save.saveName + (save.autoSave ? " auto" : ""));
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (Lines{"Backup", "G1", "G1 auto"}));

    ASSERT_TRUE(sm().loadSave("Backup")) << sm().errorStr;
    EXPECT_EQ(gm->gameInfo.saveName, "Backup");
    MainSimulation::simulateWeek(*gm);
    ASSERT_TRUE(SaveGame::now(*gm, SaveGame::Kind::Auto));
    ASSERT_TRUE(SaveGame::now(*gm, SaveGame::Kind::Quick));
    ASSERT_TRUE(sm().saveFile());
    EXPECT_TRUE(readBytes(data / "SAVE_G1_AutoSave" / "save.vrel") == original) << "the original was saved over";
    for (const char* folder : {"SAVE_Backup", "SAVE_Backup_AutoSave", "SAVE_Backup_QuickSave"}) {
        const std::optional<Save> save = sm().getInfo(std::string(folder).substr(5));
        ASSERT_TRUE(save) << folder;
        EXPECT_EQ(save->saveName, "Backup") << folder;
        EXPECT_EQ(save->week, gm->gameInfo.week) << folder;
    }
}

// A new game saved over an old one of the same name (another studio, later week) and stopped at each
// file step in turn: the next game to start loads the old game or the new one, never the new registries
// under the old summary, and finds nothing temporary left.
TEST_F(SaveLoadTest, ASaveStoppedAtAnyStepLoadsAsTheOldGameOrTheNewOne) {
    // A whole world (the default data) run by one of two player studios, so each save loads on its own.
    gm->defaultManager.initializeDefaults();
    const auto saveGame = [&](const std::string& studioLine, const std::string& id, int week) {
        saveDefaultWorld("Cut", studioLine, id, week);
    };
    test::FaultyFileSystem counting;
    gm->fileManager.setFileSystem(counting);
    saveGame("SECOND,[Lumen,2,0,3,1,4,1,0,2,2],300.000,1", "SECOND", 90);
    const int steps = counting.steps();
    ASSERT_GT(steps, 4);

    int firstNew = 0;
    for (int k = 1; k <= steps; ++k) {
        SCOPED_TRACE(::testing::Message() << "stopped at step " << k);
        gm->fileManager.setFileSystem(FileSystem::posix());
        saveGame(PLAYER_LINE, "PLAYER", 50);
        test::FaultyFileSystem stop(test::FaultyFileSystem::Fault::Stop, k);
        gm->fileManager.setFileSystem(stop);
        saveGame("SECOND,[Lumen,2,0,3,1,4,1,0,2,2],300.000,1", "SECOND", 90);

        GameManager next(prefs, data.string());
        next.initialize();
        ASSERT_TRUE(next.saveManager.loadSave("Cut")) << next.saveManager.errorStr;
        const bool isNew = next.gameInfo.studio->studioID == "SECOND";
        EXPECT_EQ(next.gameInfo.week, isNew ? 90 : 50);
        EXPECT_EQ(next.studioManager.getStudio(isNew ? "PLAYER" : "SECOND"), nullptr) << "the two saves mixed";
        if (isNew && firstNew == 0) firstNew = k;
        EXPECT_EQ(isNew, firstNew != 0) << "an earlier step already came out new";
        for (const auto& entry : fs::directory_iterator(data / "SAVE_Cut"))
            EXPECT_EQ(entry.path().extension(), ".vrel") << entry.path();
    }
    EXPECT_GT(firstNew, 1);
}

// A copy of a save caught mid-save on a folder that cannot be changed (a read-only file system, a
// read-only copy): a save not yet committed leaves the old save whole, so it loads as it stands, the
// temporaries ignored and left for a run that can write; a committed one cannot be finished there, and
// is refused with the reason.
TEST_F(SaveLoadTest, ASaveCaughtMidSaveInAReadOnlyFolderLoadsTheOldGameAsItStands) {
    gm->defaultManager.initializeDefaults();
    const auto saveGame = [&](const std::string& studioLine, const std::string& id, int week) {
        saveDefaultWorld("Frozen", studioLine, id, week);
    };
    test::FaultyFileSystem counting;
    gm->fileManager.setFileSystem(counting);
    saveGame("SECOND,[Lumen,2,0,3,1,4,1,0,2,2],300.000,1", "SECOND", 90);
    const int steps = counting.steps();

    int oldLoads = 0;
    for (int k = 2; k <= steps; ++k) {
        SCOPED_TRACE(::testing::Message() << "stopped at step " << k);
        gm->fileManager.setFileSystem(FileSystem::posix());
        saveGame(PLAYER_LINE, "PLAYER", 50);
        test::FaultyFileSystem stop(test::FaultyFileSystem::Fault::Stop, k);
        gm->fileManager.setFileSystem(stop);
        saveGame("SECOND,[Lumen,2,0,3,1,4,1,0,2,2],300.000,1", "SECOND", 90);
        const std::string folder = (data / "SAVE_Frozen").string();
        if (!FolderCommit::unfinished(folder)) continue;
        std::set<std::string> before;
        for (const auto& entry : fs::directory_iterator(folder)) before.insert(entry.path().filename().string());

        GameManager next(prefs, data.string());
        next.initialize();
        test::FaultyFileSystem readOnly(test::FaultyFileSystem::Fault::ReadOnly);
        next.fileManager.setFileSystem(readOnly);
        const bool committed = FolderCommit::committed(folder);
        const bool loaded = next.saveManager.loadSave("Frozen");
        if (committed) {
            EXPECT_FALSE(loaded);
            EXPECT_NE(next.saveManager.errorStr.find("Read-only file system"), std::string::npos)
                << next.saveManager.errorStr;
        } else {
            ASSERT_TRUE(loaded) << next.saveManager.errorStr;
            EXPECT_EQ(next.gameInfo.week, 50);
            EXPECT_EQ(next.gameInfo.studio->studioID, "PLAYER");
            EXPECT_EQ(next.studioManager.getStudio("SECOND"), nullptr) << "the two saves mixed";
            ++oldLoads;
        }
        std::set<std::string> after;
        for (const auto& entry : fs::directory_iterator(folder)) after.insert(entry.path().filename().string());
        EXPECT_EQ(after, before) << "a read-only load changed the folder";

        // A run that can write recovers the folder as before.
        next.fileManager.setFileSystem(FileSystem::posix());
        ASSERT_TRUE(next.saveManager.loadSave("Frozen")) << next.saveManager.errorStr;
        EXPECT_EQ(next.gameInfo.week, committed ? 90 : 50);
        EXPECT_FALSE(FolderCommit::unfinished(folder));
    }
    EXPECT_GT(oldLoads, 0);
}

// A load reads every file of the save while the folder is held for reading, so another process's save,
// which holds it for writing, can change none of them between the reads: a load started meanwhile
// waits, and then reads the new save whole.
TEST_F(SaveLoadTest, ALoadWaitsForASaveInProgressAndReadsTheWholeNewSave) {
    gm->defaultManager.initializeDefaults();
    const auto saveGame = [&](const std::string& studioLine, const std::string& id, int week) {
        ASSERT_TRUE(sm().loadDefaults());
        ASSERT_TRUE(gm->studioManager.loadStudios({studioLine}));
        gm->gameInfo.setStudio(gm->studioManager.getStudio(id));
        gm->gameInfo.setSaveName("Race");
        gm->gameInfo.setWeek(week);
        ASSERT_TRUE(sm().saveFile()) << sm().saveError();
    };
    // The next save, kept aside to be put in place while the folder is held.
    saveGame("SECOND,[Lumen,2,0,3,1,4,1,0,2,2],300.000,1", "SECOND", 90);
    fs::copy(data / "SAVE_Race", data / "next");
    saveGame(PLAYER_LINE, "PLAYER", 50);

    auto writing = std::make_unique<FolderLock>((data / "SAVE_Race").string(), FolderLock::Mode::Exclusive,
                                                std::chrono::milliseconds(0));
    ASSERT_TRUE(writing->held());
    GameManager reader(prefs, data.string());
    reader.initialize();
    auto load = std::async(std::launch::async, [&reader] { return reader.saveManager.loadSave("Race"); });
    EXPECT_EQ(load.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout) << "read while written";
    for (const auto& entry : fs::directory_iterator(data / "next"))
        fs::copy_file(entry.path(), data / "SAVE_Race" / entry.path().filename(), fs::copy_options::overwrite_existing);
    writing.reset();
    ASSERT_TRUE(load.get()) << reader.saveManager.errorStr;
    EXPECT_EQ(reader.gameInfo.week, 90);
    EXPECT_EQ(reader.gameInfo.studio->studioID, "SECOND");
    EXPECT_EQ(reader.studioManager.getStudio("PLAYER"), nullptr) << "the two saves mixed";
}

// Huge files (sparse, so they cost no disk) under a memory limit far below their size: side files are
// skipped, a body is refused with its reason, a journal is damage, and nothing runs out of memory.
TEST_F(SaveLoadTest, HugeFilesAreSkippedOrRefusedWithoutRunningOutOfMemory) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's shadow memory does not fit under the limit";
#else
    gm->defaultManager.initializeDefaults();
    ASSERT_TRUE(sm().loadDefaults());
    ASSERT_TRUE(gm->studioManager.loadStudios({PLAYER_LINE}));
    gm->gameInfo.setStudio(gm->studioManager.getStudio("PLAYER"));
    gm->gameInfo.setSaveName("Huge");
    ASSERT_TRUE(sm().saveFile()) << sm().saveError();
    fs::copy(data / "SAVE_Huge", data / "SAVE_Body");
    fs::copy(data / "SAVE_Huge", data / "SAVE_Journal");
    constexpr std::uintmax_t HUGE_BYTES = std::uintmax_t{8} << 30;
    const auto huge = [](const fs::path& file) {
        std::ofstream(file, std::ios::app).flush();
        fs::resize_file(file, HUGE_BYTES);
    };
    huge(data / "SAVE_Huge" / std::string(SaveManager::NEWS_FILE));
    huge(data / "SAVE_Huge" / std::string(GrossCausesFile::FILE));
    huge(data / "SAVE_Body" / std::string(SaveManager::SAVE_FILE));
    huge(data / "SAVE_Journal" / "commit.tmp");

    // In a child process of its own, with its address space capped far below the files' size.
    const auto loadUnderLimit = [&] {
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = rlim_t{2} << 30;
        ::setrlimit(RLIMIT_AS, &limit);
        GameManager next(prefs, data.string());
        next.initialize();
        const std::string noNews = next.news.text();
        if (!next.saveManager.loadSave("Huge") || next.news.text() != noNews) {
            std::fprintf(stderr, "side files: %s\n", next.saveManager.errorStr.c_str());
            std::exit(1);
        }
        if (next.saveManager.loadSave("Body") || next.saveManager.errorStr != "SAVE_Body/save.vrel: File too large") {
            std::fprintf(stderr, "body: %s\n", next.saveManager.errorStr.c_str());
            std::exit(1);
        }
        next.saveManager.getSaves();  // the journal is damage: dropped, the save stays
        std::exit(next.saveManager.getInfo("Journal") ? 0 : 1);
    };
    EXPECT_EXIT(loadUnderLimit(), ::testing::ExitedWithCode(0), "");
#endif
}

// A save on a worker only writes the files; the game state and the save list change when the main loop
// takes the result, so nothing the main loop reads is written behind its back.
TEST_F(SaveLoadTest, ASaveJobChangesTheGameOnlyWhenItsResultIsDelivered) {
    ASSERT_TRUE(gm->studioManager.loadStudios({PLAYER_LINE}));
    gm->gameInfo.setStudio(gm->studioManager.getStudio("PLAYER"));
    gm->gameInfo.setSaveName("Foo");
    std::optional<bool> delivered;
    gm->threadManager.addThread(sm().saveJob("Foo", [&](bool written) {
        EXPECT_FALSE(sm().saving());
        delivered = written;
    }));
    while (gm->threadManager.update() == 0) std::this_thread::yield();
    ASSERT_EQ(delivered, std::optional<bool>(true));
    EXPECT_TRUE(fs::exists(data / "SAVE_Foo/gameInfo.vrel"));
    EXPECT_FALSE(gm->gameInfo.touched);
    ASSERT_EQ(sm().saves.size(), 1u);
    EXPECT_EQ(sm().saves[0].saveName, "Foo");

    // Before delivery the files may be on disk, but the game is still unsaved and the list untouched.
    gm->gameInfo.updateTouched(true);
    delivered.reset();
    auto job = sm().saveJob("Foo_AutoSave", [&](bool written) { delivered = written; });
    while (!job->isDone()) std::this_thread::yield();
    EXPECT_TRUE(gm->gameInfo.touched);
    EXPECT_TRUE(sm().saving());
    job->callback();
    EXPECT_EQ(delivered, std::optional<bool>(true));
    EXPECT_FALSE(gm->gameInfo.touched);
    EXPECT_FALSE(sm().saving());

    // A refused folder name is delivered as a failure and leaves the busy flag clear.
    delivered.reset();
    gm->threadManager.addThread(sm().saveJob("../outside", [&](bool written) { delivered = written; }));
    while (gm->threadManager.update() == 0) std::this_thread::yield();
    EXPECT_EQ(delivered, std::optional<bool>(false));
    EXPECT_FALSE(sm().saving());
    EXPECT_EQ(sm().saves.size(), 1u);
}

TEST_F(SaveLoadTest, RegistryReadersAndDefaultDataStopAtTheFirstBadOrDuplicateLine) {
    const std::string done = "Mv01Aa,PLAYER,Fr01Aa,One,5,0,4,2,1,1,,,{},60,{},0,70,{},0.000";
    const std::string filming = "Mv02Aa,PLAYER,Fr01Aa,Two,2,0,4,2,1,1,,,{},-1,{},3,-1,{},0.000";
    EXPECT_FALSE(gm->movieManager.loadMovies({done, filming, done}));
    EXPECT_EQ(gm->movieManager.allMovies.size(), 2u);
    EXPECT_EQ(gm->movieManager.activeMovies.size(), 1u);
    EXPECT_TRUE(gm->movieManager.activeMovies.contains("Mv02Aa"));

    const std::string active =
        "Ac01Aa,Ada,Stone,34,1,0,[1,2,1,3,-1,3,5,-1,-1,2,1],40,50,60,70,80,0,0,25,3,0,41,42,43,0,0,0,0,0,0,4,310";
    std::string retired = active;
    retired.replace(0, 6, "Ac02Aa");
    retired.replace(retired.find(",3,0,41"), 7, ",3,1,41");
    EXPECT_FALSE(gm->personManager.loadPeople({active, retired, active}));
    EXPECT_EQ(gm->personManager.actors.size(), 2u);
    EXPECT_EQ(gm->personManager.activeActors.size(), 1u);
    EXPECT_EQ(gm->personManager.getActor("Ac02Aa")->retired, 1);

    // Default data goes through the filtered reader: comments, blank lines and comma lines are skipped.
    DefaultManager& defaults = gm->defaultManager;
    defaults.defaultStudiosB = "# studios\n" + PLAYER_LINE + "\r\n\n,,,\n  SPEC,[Spec,0,0,0,0,0,0,0,0,0],10.000,1  \n";
    defaults.defaultMoviesB = done + "\n" + filming + "\n";
    defaults.defaultPeopleB = "";
    defaults.defaultAwardsB = "Aw01Aa,0,,Mv01Aa,1,1,0\n";
    defaults.defaultFranchisesB = "Fr01Aa,PLAYER,Night,10\n";
    ASSERT_TRUE(sm().loadDefaults());
    EXPECT_EQ(gm->studioManager.studios.size(), 2u);
    EXPECT_TRUE(gm->personManager.people.empty());
    const Studio& player = *gm->studioManager.getStudio("PLAYER");
    EXPECT_EQ(player.movies, (Lines{"Mv01Aa", "Mv02Aa"}));
    EXPECT_EQ(player.franchises, (Lines{"Fr01Aa"}));
    EXPECT_EQ(player.awards, (Lines{"Aw01Aa"}));
    EXPECT_EQ(gm->franchiseManager.getFranchise("Fr01Aa")->movies, (Lines{"Mv01Aa", "Mv02Aa"}));

    defaults.defaultMoviesB = done + "\n" + done + "\n";
    EXPECT_FALSE(sm().loadDefaults());
    EXPECT_EQ(sm().errorStr, SaveManager::MOVIES_ERROR);
    EXPECT_EQ(gm->studioManager.studios.size(), 2u);  // studios came first and stay
    EXPECT_TRUE(gm->awardManager.awardWinners.empty());  // the awards were never reached
    EXPECT_TRUE(gm->studioManager.getStudio("PLAYER")->movies.empty());  // and nothing was rebuilt

    // Data that reads but names what is not there is refused too, with the registry that names it.
    defaults.defaultMoviesB = done + "\n" + filming + "\n";
    defaults.defaultFranchisesB = "Fr01Aa,NOBODY,Night,10\n";
    EXPECT_FALSE(sm().loadDefaults());
    EXPECT_EQ(sm().errorStr, SaveManager::FRANCHISES_ERROR);
    defaults.defaultFranchisesB = "Fr01Aa,PLAYER,Night,10\n";
    EXPECT_TRUE(sm().loadDefaults());
    EXPECT_EQ(sm().errorStr, "");
}

TEST_F(SaveLoadTest, TheCausesOfTheGrossesLoadFromTheirOwnFileWhichASaveMayLack) {
    playAYearAndAHalf();
    ASSERT_TRUE(sm().saveFile());
    const fs::path causesFile = data / "SAVE_World" / std::string(GrossCausesFile::FILE);
    ASSERT_TRUE(fs::exists(causesFile));
    const auto played = loadedState(*gm);
    const std::string text = GrossCausesFile::text(*gm);

    ASSERT_TRUE(sm().loadSave("World")) << sm().errorStr;
    EXPECT_EQ(GrossCausesFile::text(*gm), text);
    std::size_t explained = 0;
    for (const auto& [id, movie] : gm->movieManager.allMovies) explained += LoadedCauses::of(gm->movieManager, *movie).size();
    EXPECT_GT(explained, 100u);

    // Without the file, or with a damaged one, the same game loads with no causes at all.
    const auto withoutCauses = [&] {
        EXPECT_TRUE(sm().loadSave("World")) << sm().errorStr;
        auto state = loadedState(*gm);
        for (const auto& [id, movie] : gm->movieManager.allMovies) EXPECT_TRUE(LoadedCauses::of(gm->movieManager, *movie).empty()) << id;
        EXPECT_TRUE(gm->movieManager.marketWeeks.empty());
        return state;
    };
    fs::remove(causesFile);
    const auto missing = withoutCauses();
    EXPECT_EQ(missing.at("save"), played.at("save"));
    std::ofstream(causesFile) << text.substr(0, text.size() / 2) << "?\n";  // cut short and scribbled on
    EXPECT_EQ(withoutCauses(), missing);
}

TEST_F(SaveLoadTest, ThePricesOfBoughtFilmsLoadFromTheirOwnFileWhichASaveMayLack) {
    playAYearAndAHalf();
    const auto bought = std::count_if(gm->movieManager.allMovies.begin(), gm->movieManager.allMovies.end(),
                                      [](const auto& entry) { return entry.second->purchase.has_value(); });
    ASSERT_GT(bought, 0);  // the rivals bought scripts and festival films
    ASSERT_TRUE(sm().saveFile());
    const std::string text = PurchasesFile::text(*gm);
    ASSERT_TRUE(sm().loadSave("World")) << sm().errorStr;
    EXPECT_EQ(PurchasesFile::text(*gm), text);

    // Without the file the game loads the same, and the player's films say their price was not kept.
    fs::remove(data / "SAVE_World" / std::string(PurchasesFile::FILE));
    ASSERT_TRUE(sm().loadSave("World")) << sm().errorStr;
    for (const auto& [id, movie] : gm->movieManager.allMovies) {
        const bool players = movie->studioID == gm->gameInfo.studio->studioID;
        EXPECT_EQ(movie->purchase.has_value(), players) << id;
        if (players) {
            EXPECT_FALSE(movie->purchase->known) << id;
        }
    }
}

TEST_F(SaveLoadTest, TheFilmsAccountsLoadToTheLastBitAndASaveWithoutThemSaysItsSharesAreEstimated) {
    playAYearAndAHalf();
    ASSERT_TRUE(sm().saveFile());
    std::map<std::string, FilmAccount> accounts;
    for (const auto& [id, movie] : gm->movieManager.allMovies) accounts[id] = movie->account;
    ASSERT_TRUE(sm().loadSave("World")) << sm().errorStr;
    std::size_t paid = 0;
    for (const auto& [id, movie] : gm->movieManager.allMovies) {
        EXPECT_EQ(movie->account, accounts.at(id)) << id;
        paid += movie->account.weeksPaid > 0;
    }
    EXPECT_GT(paid, 0u);

    // Without the file the game loads the same, and every film's share is worked out from its grosses.
    fs::remove(data / "SAVE_World" / std::string(FilmAccountsFile::FILE));
    ASSERT_TRUE(sm().loadSave("World")) << sm().errorStr;
    for (const auto& [id, movie] : gm->movieManager.allMovies) {
        EXPECT_FALSE(movie->account.known) << id;
        if (!movie->boxOffice.empty()) {
            EXPECT_FALSE(ProfitAndLoss::of(*gm, *movie).exact) << id;
        }
    }
}

// The side files belong to the body they were saved with: copied in from another save they are read
// as missing, as they would otherwise explain grosses and report news the game never had.
TEST_F(SaveLoadTest, SideFilesFromAnotherSaveAreReadAsMissing) {
    playAYearAndAHalf();
    ASSERT_TRUE(sm().saveFile());
    MainSimulation::simulateWeek(*gm);
    ASSERT_TRUE(sm().saveFile("Later"));
    const fs::path world = data / "SAVE_World", later = data / "SAVE_Later";
    const std::string causes = readBytes(world / std::string(GrossCausesFile::FILE));
    const std::string news = readBytes(world / "news.vrel");
    EXPECT_TRUE(causes.starts_with("#body,"));
    EXPECT_TRUE(news.starts_with("#body,"));
    gm->news.reset();
    const std::string noNews = gm->news.text();
    // Whether the load of World found causes, and the news it shows.
    const auto load = [&] {
        EXPECT_TRUE(sm().loadSave("World")) << sm().errorStr;
        return std::make_pair(!gm->movieManager.marketWeeks.empty(), gm->news.text());
    };
    const auto own = load();
    EXPECT_TRUE(own.first);
    EXPECT_NE(own.second, noNews);

    for (const std::string& name : {std::string(GrossCausesFile::FILE), std::string("news.vrel")})
        fs::copy_file(later / name, world / name, fs::copy_options::overwrite_existing);
    EXPECT_EQ(load(), std::make_pair(false, noNews));
    const std::size_t tie = causes.find('\n') + 1;
    // Files of an older version carry no tie line and are read as before.
    std::ofstream(world / std::string(GrossCausesFile::FILE), std::ios::binary) << causes.substr(tie);
    std::ofstream(world / "news.vrel", std::ios::binary) << news.substr(tie);
    EXPECT_EQ(load(), own);
}

// A loaded game works out the causes of the weeks before the load only when they are asked for; the movies
// still in theaters get theirs first when the simulation adds a week to them.
TEST_F(SaveLoadTest, ALoadedGamePlayingOnExplainsTheWeeksBeforeAndAfterTheLoad) {
    playAYearAndAHalf();
    ASSERT_TRUE(sm().saveFile());
    ASSERT_TRUE(test::WorldCheck::causesProblems(*gm, 0).empty());
    std::map<std::string, std::vector<GrossCauses>> played;
    std::size_t inTheaters = 0;
    for (const auto& [id, movie] : gm->movieManager.allMovies) {
        played[id] = movie->grossCauses;
        if (movie->stage == MovieStage::Stage::Release && !movie->grossCauses.empty()) ++inTheaters;
    }
    ASSERT_GT(inTheaters, 0u);

    ASSERT_TRUE(sm().loadSave("World")) << sm().errorStr;
    for (int week = 0; week < 3; ++week) MainSimulation::simulateWeek(*gm);
    const std::vector<std::string> problems = test::WorldCheck::causesProblems(*gm, 0);
    EXPECT_TRUE(problems.empty()) << problems.front();
    for (const auto& [id, causes] : played) {
        const Movie* movie = gm->movieManager.getMovie(id);
        ASSERT_NE(movie, nullptr) << id;
        const std::vector<GrossCauses>& now = LoadedCauses::of(gm->movieManager, *movie);
        ASSERT_GE(now.size(), causes.size()) << id;
        EXPECT_TRUE(std::equal(causes.begin(), causes.end(), now.begin())) << id;
        EXPECT_EQ(now.size(), movie->grossFactors.size()) << id;
    }
}

// The founding choices travel with the save in their own file; a save without it, or with a damaged one,
// is a Classic game of seed 0, and the specified files are the same whatever the choices.
TEST_F(SaveLoadTest, TheFoundingChoicesLoadFromTheirOwnFileWhichASaveMayLack) {
    playAYearAndAHalf();
    gm->founding = Founding{.rules = Founding::Rules::Contest, .worldSeed = 99};
    ASSERT_TRUE(sm().saveFile());
    const fs::path foundingFile = data / "SAVE_World" / std::string(Founding::FILE);
    const std::string body = withoutTimestamp(readBytes(data / "SAVE_World" / "save.vrel"), "World");

    gm->founding = Founding{};
    ASSERT_TRUE(sm().loadSave("World")) << sm().errorStr;
    EXPECT_EQ(gm->founding, (Founding{.rules = Founding::Rules::Contest, .worldSeed = 99}));

    for (const char* damage : {"", "rules=Arcade\n"}) {
        if (*damage == '\0')
            fs::remove(foundingFile);
        else
            std::ofstream(foundingFile) << damage;
        gm->founding.rules = Founding::Rules::Contest;
        ASSERT_TRUE(sm().loadSave("World")) << sm().errorStr;
        EXPECT_EQ(gm->founding, Founding{}) << damage;
    }
    ASSERT_TRUE(sm().saveFile());
    EXPECT_EQ(withoutTimestamp(readBytes(data / "SAVE_World" / "save.vrel"), "World"), body);
    // A founding file saved beside another body is not this game's and is read as missing.
    gm->founding = Founding{.rules = Founding::Rules::Contest, .worldSeed = 99};
    MainSimulation::simulateWeek(*gm);
    ASSERT_TRUE(sm().saveFile("Later"));
    fs::copy_file(data / "SAVE_Later" / std::string(Founding::FILE), foundingFile, fs::copy_options::overwrite_existing);
    ASSERT_TRUE(sm().loadSave("World")) << sm().errorStr;
    EXPECT_EQ(gm->founding, Founding{});
}
