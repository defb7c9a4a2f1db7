#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../world/WorldFixture.h"
#include "core/Limits.h"
#include "core/NewGame.h"
#include "core/Rand.h"
#include "simulation/SimulationRun.h"
#include "studios/Studio.h"

namespace backlot::test {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

Lines toLines(const std::string& text) {
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string toText(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The top-level fields of a saved line (commas inside brackets do not split).
Lines fieldsOf(const std::string& line) {
    Lines fields(1);
    int depth = 0;
    for (char c : line) {
        if (c == ',' && depth == 0) {
            fields.emplace_back();
            continue;
        }
        if (c == '[' || c == '{') ++depth;
        if (c == ']' || c == '}') --depth;
        fields.back() += c;
    }
    return fields;
}

std::string joinFields(const Lines& fields) {
    std::string line;
    for (std::size_t k = 0; k < fields.size(); ++k) line += (k == 0 ? "" : ",") + fields[k];
    return line;
}

// The lines of a section of save.vrel: from after its marker to the next marker.
struct Section {
    std::size_t first, last;
};
Section sectionOf(const Lines& lines, const std::string& marker) {
    std::size_t first = 0;
    while (first < lines.size() && lines[first] != marker) ++first;
    std::size_t last = first + 1;
    while (last < lines.size() && !lines[last].starts_with(':')) ++last;
    return {first + 1, last};
}

// Field `field` of the first line of the section for which `pick` holds is set to `value`.
void setField(Lines& lines, const std::string& marker, std::size_t field, const std::string& value,
              const std::function<bool(const Lines&)>& pick = [](const Lines&) { return true; }) {
    const Section s = sectionOf(lines, marker);
    for (std::size_t k = s.first; k < s.last; ++k) {
        Lines fields = fieldsOf(lines[k]);
        if (!pick(fields)) continue;
        fields.at(field) = value;
        lines[k] = joinFields(fields);
        return;
    }
    FAIL() << "no line of " << marker << " to change";
}

void dropSection(Lines& lines, const std::string& marker) {
    const Section s = sectionOf(lines, marker);
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(s.first - 1), lines.begin() + static_cast<std::ptrdiff_t>(s.last));
}

class DamagedSaveTest : public WorldFixture {
protected:
    // One small new game, saved once: every case damages a copy of its files.
    void SetUp() override {
        WorldFixture::SetUp();
        Rand::seed(5);
        StudioLogo logo;
        logo.setName("Acme");
        ASSERT_TRUE(NewGame::createGame(*gm, logo, 75, "Whole"));
        gameInfo = toLines(readText(data / "SAVE_Whole/gameInfo.vrel"));
        body = toLines(readText(data / "SAVE_Whole/save.vrel"));
    }

    // Writes the two files as the folder SAVE_Case and loads it.
    bool load(const Lines& info, const std::string& bodyText) {
        fs::create_directories(data / "SAVE_Case");
        std::ofstream(data / "SAVE_Case/gameInfo.vrel", std::ios::binary) << toText(info);
        std::ofstream(data / "SAVE_Case/save.vrel", std::ios::binary) << bodyText;
        return gm->saveManager.loadSave("Case");
    }

    Lines gameInfo, body;
};

// Damage to save.vrel that reads line by line, but leaves records that name records that are not there,
// a registry without records, or a number no game reaches: the load fails with the reason of the
// registry that shows it, never loading a part of a game as if it were whole.
TEST_F(DamagedSaveTest, ADamagedBodyFailsWithTheReasonOfItsRegistry) {
    const auto person = [](const char* type) { return [type](const Lines& f) { return f.at(5) == type; }; };
    const auto withWriter = [](const Lines& f) { return f.at(10).starts_with("["); };
    const auto inFranchise = [](const Lines& f) { return !f.at(2).empty(); };
    const auto withPerson = [](const Lines& f) { return !f.at(2).empty(); };
    struct Case {
        const char* what;
        std::function<void(Lines&)> damage;
        std::string_view reason;  // empty: loads
    };
    const Case cases[] = {
        {"whole", [](Lines&) {}, ""},
        {"cut after 100 people",
         [](Lines& l) { l.resize(sectionOf(l, ":PEOPLE").first + 100); }, SaveManager::PEOPLE_ERROR},
        {"no studios", [](Lines& l) { dropSection(l, ":STUDIOS"); }, SaveManager::STUDIOS_ERROR},
        {"no movies", [](Lines& l) { dropSection(l, ":MOVIES"); }, SaveManager::MOVIES_ERROR},
        {"no people", [](Lines& l) { dropSection(l, ":PEOPLE"); }, SaveManager::PEOPLE_ERROR},
        {"no franchises", [](Lines& l) { dropSection(l, ":FRANCHISES"); }, SaveManager::FRANCHISES_ERROR},
        // Nothing names an award, and a game may have none yet.
        {"no awards", [](Lines& l) { dropSection(l, ":AWARDS"); }, ""},
        {"no directors",
         [&](Lines& l) {
             const Section s = sectionOf(l, ":PEOPLE");
             std::erase_if(l, [&, k = std::size_t{0}](const std::string& line) mutable {
                 const bool inPeople = k >= s.first && k < s.last;
                 ++k;
                 return inPeople && fieldsOf(line).at(5) == "1";
             });
         },
         SaveManager::PEOPLE_ERROR},
        {"movie of an unknown studio", [](Lines& l) { setField(l, ":MOVIES", 1, "NOPE"); }, SaveManager::MOVIES_ERROR},
        {"movie of an unknown franchise", [&](Lines& l) { setField(l, ":MOVIES", 2, "NOPE", inFranchise); },
         SaveManager::FRANCHISES_ERROR},
        {"writer unknown", [&](Lines& l) { setField(l, ":MOVIES", 10, "[NOPE,1.000,0.000,70,{}]", withWriter); },
         SaveManager::PEOPLE_ERROR},
        {"writer who is an actor",
         [&](Lines& l) {
             const Section s = sectionOf(l, ":PEOPLE");
             std::string actor;
             for (std::size_t k = s.first; k < s.last && actor.empty(); ++k)
                 if (fieldsOf(l[k]).at(5) == "0") actor = fieldsOf(l[k]).at(0);
             setField(l, ":MOVIES", 10, "[" + actor + ",1.000,0.000,70,{}]", withWriter);
         },
         SaveManager::PEOPLE_ERROR},
        {"award of an unknown movie", [](Lines& l) { setField(l, ":AWARDS", 3, "NOPE"); }, SaveManager::AWARDS_ERROR},
        {"award of an unknown person", [&](Lines& l) { setField(l, ":AWARDS", 2, "NOPE", withPerson); },
         SaveManager::AWARDS_ERROR},
        {"franchise of an unknown studio", [](Lines& l) { setField(l, ":FRANCHISES", 1, "NOPE"); },
         SaveManager::FRANCHISES_ERROR},
        // Numbers no game writes.
        {"studio cash past 1e12", [](Lines& l) { setField(l, ":STUDIOS", 2, "2000000000000.000"); },
         SaveManager::STUDIOS_ERROR},
        {"studio prestige 11", [](Lines& l) { setField(l, ":STUDIOS", 3, "11"); }, SaveManager::STUDIOS_ERROR},
        {"release week past the last", [](Lines& l) { setField(l, ":MOVIES", 13, "2147483600"); },
         SaveManager::MOVIES_ERROR},
        {"campaign 15", [](Lines& l) { setField(l, ":MOVIES", 17, "{15}"); }, SaveManager::MOVIES_ERROR},
        {"weeks left at the bottom", [](Lines& l) { setField(l, ":MOVIES", 15, "-2147483648"); },
         SaveManager::MOVIES_ERROR},
        {"age 200", [&](Lines& l) { setField(l, ":PEOPLE", 3, "200", person("0")); }, SaveManager::PEOPLE_ERROR},
        {"skill 101", [&](Lines& l) { setField(l, ":PEOPLE", 7, "101", person("2")); }, SaveManager::PEOPLE_ERROR},
        {"last worked at the bottom", [&](Lines& l) { setField(l, ":PEOPLE", 27, "-2147483648", person("1")); },
         SaveManager::PEOPLE_ERROR},
        {"award show 5", [](Lines& l) { setField(l, ":AWARDS", 1, "5"); }, SaveManager::AWARDS_ERROR},
        {"franchise popularity 1000", [](Lines& l) { setField(l, ":FRANCHISES", 3, "1000"); },
         SaveManager::FRANCHISES_ERROR},
    };
    for (const Case& c : cases) {
        Lines lines = body;
        c.damage(lines);
        EXPECT_EQ(load(gameInfo, toText(lines)), c.reason.empty()) << c.what;
        EXPECT_EQ(gm->saveManager.errorStr, c.reason) << c.what;
    }
}

// What misleads or costs: reasons that fit the damage, and blank lines that cost nothing.
TEST_F(DamagedSaveTest, ReasonsFitTheDamageAndBlankLinesAreSkipped) {
    std::string noise;
    std::uint32_t x = 12345;
    for (int k = 0; k < 300000; ++k) noise += static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    EXPECT_FALSE(load(gameInfo, noise));
    EXPECT_EQ(gm->saveManager.errorStr, SaveManager::STUDIOS_ERROR) << "random bytes";

    const auto withBlock = [&](std::size_t field, const std::string& value) {
        Lines info = gameInfo;
        Lines fields = fieldsOf(info.at(1));
        fields.at(field) = value;
        info[1] = joinFields(fields);
        return info;
    };
    for (const auto& [field, value] : std::vector<std::pair<std::size_t, std::string>>{
             {4, "nan"}, {2, "2147483600"}, {2, "-1"}, {3, "-5"}, {4, "-1000000000001.000"}}) {
        EXPECT_FALSE(load(withBlock(field, value), toText(body))) << value;
        EXPECT_EQ(gm->saveManager.errorStr, SaveManager::GENERAL_INFO_ERROR) << value;
    }
    fs::remove(data / "SAVE_Case/gameInfo.vrel");
    EXPECT_FALSE(gm->saveManager.loadSave("Case"));
    EXPECT_EQ(gm->saveManager.errorStr, SaveManager::MISSING_FILE);

    // Line feeds after the block and between the records are read past, and the game is whole.
    Lines info = gameInfo;
    info.resize(info.size() + 200000);
    Lines spaced;
    for (const std::string& line : body) {
        spaced.push_back(line);
        spaced.resize(spaced.size() + 20);
    }
    ASSERT_TRUE(load(info, toText(spaced))) << gm->saveManager.errorStr;
    EXPECT_EQ(gm->gameInfo.studio->getName(*gm), "Acme Studios");
    ASSERT_TRUE(gm->saveManager.getInfo("Case"));
    EXPECT_EQ(gm->saveManager.getInfo("Case")->saveName, "Whole");
}

// A game run up to the last week a save can hold stops there, and what it saves loads again: no value
// the game writes is refused when read back.
TEST_F(DamagedSaveTest, TheCalendarStopsAtTheLastWeekASaveHolds) {
    const int start = Limits::MAX_WEEK - 2;
    Lines info = gameInfo;
    Lines fields = fieldsOf(info.at(1));
    fields.at(2) = std::to_string(start);
    info[1] = joinFields(fields);
    // The movies released come out with the calendar, so the box office draws a few weeks of decay.
    Lines moved = body;
    const Section movies = sectionOf(moved, ":MOVIES");
    for (std::size_t k = movies.first; k < movies.last; ++k) {
        Lines movie = fieldsOf(moved[k]);
        if (movie.at(13) != "-1") movie.at(13) = std::to_string(start - 1);
        moved[k] = joinFields(movie);
    }
    ASSERT_TRUE(load(info, toText(moved))) << gm->saveManager.errorStr;
    const SimulationRun::Recap recap = SimulationRun::simulate(*gm, 5);
    EXPECT_EQ(recap.week, Limits::MAX_WEEK);
    ASSERT_TRUE(recap.autoSaved);
    EXPECT_TRUE(gm->saveManager.loadSave(SaveManager::autoSaveName("Whole"))) << gm->saveManager.errorStr;
    EXPECT_EQ(gm->gameInfo.week, Limits::MAX_WEEK);
}

}  // namespace
}  // namespace backlot::test
