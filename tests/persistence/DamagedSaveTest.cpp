/*
 * Damages a good save in known ways and checks that loading refuses it with the fitting reason, or
 * still accepts it where the value is within bounds. The fixture founds and saves a small game for
 * each test and keeps the text of its two files as lines. The helpers find a section by its
 * marker, split a record into fields, change one and join it again; load then writes the result
 * into another folder and has the save manager read it. Section markers and field numbers used
 * here therefore have to follow the saved format.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../TestWorld.h"
#include "../world/WorldFixture.h"
#include "actions/SaveGame.h"
#include "actions/SimulationRun.h"
#include "core/Limits.h"
#include "core/Rand.h"
#include "people/AvatarManager.h"
#include "studios/Studio.h"
#include "studios/StudioLogoManager.h"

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
    // Starts with one empty field, so an empty line has one field and not none. As an example,
    // a,[b,c],d gives the three fields a, [b,c] and d.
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
    // Indices of a half-open range: last is one past the section's final line, and the two are
    // equal when the section is empty.
    std::size_t first, last;
};
// When the marker is not found, both indices come out past the end and equal, so a loop over the
// section does nothing.
Section sectionOf(const Lines& lines, const std::string& marker) {
    std::size_t first = 0;
    while (first < lines.size() && lines[first] != marker) ++first;
    std::size_t last = first + 1;
    while (last < lines.size() && !lines[last].starts_with(':')) ++last;
    return {first + 1, last};
}

using Pick = std::function<bool(const Lines&)>;
const Pick anyLine = [](const Lines&) { return true; };

// Field `field` of the first line of the section for which `pick` holds is changed by `edit`.
void editField(Lines& lines, const std::string& marker, std::size_t field,
               const std::function<std::string(const std::string&)>& edit, const Pick& pick = anyLine) {
    const Section s = sectionOf(lines, marker);
    for (std::size_t k = s.first; k < s.last; ++k) {
        Lines fields = fieldsOf(lines[k]);
        if (!pick(fields)) continue;
        // at throws when the line has too few fields, so a wrong field number fails the test and
        // does not leave the save undamaged.
        fields.at(field) = edit(fields.at(field));
        lines[k] = joinFields(fields);
        return;
    }
    // Without this, a pick that matches nothing would leave the save whole, and the cases that
    // expect a load would pass untested. FAIL returns from this function alone, so the caller goes
    // on.
    FAIL() << "no line of " << marker << " to change";
}

// The same, setting the field to `value`.
void setField(Lines& lines, const std::string& marker, std::size_t field, const std::string& value,
              const Pick& pick = anyLine) {
    editField(lines, marker, field, [&value](const std::string&) { return value; }, pick);
}

// A contract group with its weekly reviews replaced by `weekly` (a list).
std::string withWeekly(const std::string& contract, const std::string& weekly) {
    // The weekly list has to be the last entry of the group: [Wr,70,{65}] with {70,72} becomes
    // [Wr,70,{70,72}].
    return contract.substr(0, contract.rfind('{')) + weekly + "]";
}

// A contract group with each of its weekly reviews set to `value`, and `more` of them added.
std::string eachWeekly(const std::string& contract, int value, std::size_t more = 0) {
    const std::size_t open = contract.rfind('{');
    // Takes what is between the curly brackets: [Wr,{65,80}] has 12 characters and open is 4, so
    // 12 - 4 - 3 = 5 of them remain, 65,80.
    const std::string list = contract.substr(open + 1, contract.size() - open - 3);
    // An empty list is handled apart, because fieldsOf gives one field for an empty text and would
    // count a review that is not there.
    std::size_t count = list.empty() ? 0 : fieldsOf(list).size();
    std::string weekly;
    for (count += more; count > 0; --count) weekly += (weekly.empty() ? "" : ",") + std::to_string(value);
    return withWeekly(contract, "{" + weekly + "}");
}

// A contract group with its field `field` set to `value`.
std::string withContractField(const std::string& contract, std::size_t field, const std::string& value) {
    // The outer brackets come off first; with them on, all the commas would lie inside a bracket
    // and the group would be one field.
    Lines fields = fieldsOf(contract.substr(1, contract.size() - 2));
    fields.at(field) = value;
    return "[" + joinFields(fields) + "]";
}

// A group of `values` joined by commas, after `head` when it is given.
std::string group(const std::vector<int>& values, const std::string& head = "") {
    // 1 and 2 give [1,2], and with the head Rival they give [Rival,1,2]: the first comma is left
    // out only when nothing stands before it.
    std::string text = "[" + head;
    for (std::size_t k = 0; k < values.size(); ++k) text += (k == 0 && head.empty() ? "" : ",") + std::to_string(values[k]);
    return text + "]";
}

void dropSection(Lines& lines, const std::string& marker) {
    const Section s = sectionOf(lines, marker);
    // first - 1 is the marker's own line, so the marker goes with its records. The marker has to
    // be present in lines.
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(s.first - 1), lines.begin() + static_cast<std::ptrdiff_t>(s.last));
}

class DamagedSaveTest : public WorldFixture {
protected:
    // One small new game, saved once: every case damages a copy of its files.
    void SetUp() override {
        WorldFixture::SetUp();
        Rand::seed(5);
        // Founding the game must also write SAVE_Whole, since its files are read next. A failed
        // assertion here keeps the test body from running on empty lines.
        ASSERT_TRUE(test::foundGame(*gm, "Whole", test::namedLogo("Acme")));
        gameInfo = toLines(readText(data / "SAVE_Whole/gameInfo.vrel"));
        body = toLines(readText(data / "SAVE_Whole/save.vrel"));
    }

    // Writes the two files as the folder SAVE_Case and loads it.
    bool load(const Lines& info, const std::string& bodyText) {
        fs::create_directories(data / "SAVE_Case");
        // The streams are temporaries, closed at the end of their statements, so the contents are
        // written out before loadSave reads them. Opening also cuts off what an earlier case left.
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
    // These picks read fixed field numbers and fit one kind of record each: field 5 of a person is
    // the profession, field 4 of a movie the stage, and field 2 a movie's franchise or an award's
    // person.
    const auto person = [](const char* type) { return [type](const Lines& f) { return f.at(5) == type; }; };
    const auto withWriter = [](const Lines& f) { return f.at(10).starts_with("["); };
    const auto inFranchise = [](const Lines& f) { return !f.at(2).empty(); };
    const auto withPerson = [](const Lines& f) { return !f.at(2).empty(); };
    const auto inStage = [](const char* stage) { return [stage](const Lines& f) { return f.at(4) == stage; }; };
    // A movie at its script whose writer has been reviewed.
    const auto writing = [&](const Lines& f) { return withWriter(f) && f.at(4) == "0" && !f.at(10).ends_with("{}]"); };
    // Edits the writer's contract in a movie. The cases that overwrite weekly reviews pick with
    // writing, which passes over empty lists: eachWeekly would leave those as they are and nothing
    // would be damaged.
    const auto editWriter = [&](Lines& l, const std::function<std::string(const std::string&)>& edit,
                                const Pick& pick) { editField(l, ":MOVIES", 10, edit, pick); };
    // A list of `count` grosses.
    const auto grosses = [](int count) {
        std::string list;
        for (int k = 0; k < count; ++k) list += (k == 0 ? "" : ",") + std::string("[1.000]");
        return "{" + list + "}";
    };
    // reason serves two checks in the loop at the end of the test: a load must succeed exactly
    // when it is empty, and errorStr must equal it.
    struct Case {
        std::string what;
        std::function<void(Lines&)> damage;
        std::string_view reason;  // empty: loads
    };
    // Several limits are tried from both sides: weekly reviews of 100 load and 101 do not, points
    // of 50.000 load and 50.001 do not. The accepted neighbour shows that a refusal comes from the
    // value and not from the way the line was edited.
    std::vector<Case> cases = {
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
                 // The section is tested first because lines elsewhere, such as the markers, may
                 // have fewer fields, on which at(5) would throw.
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
             // Picks a registered person of the wrong profession, so the refusal shows that being
             // known is not enough: the identifier in a writer's contract must belong to a writer.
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
        {"weekly reviews of 100", [&](Lines& l) { editWriter(l, [](const std::string& w) { return eachWeekly(w, 100); }, writing); },
         ""},
        {"weekly review 101", [&](Lines& l) { editWriter(l, [](const std::string& w) { return eachWeekly(w, 101); }, writing); },
         SaveManager::MOVIES_ERROR},
        {"weekly review -1", [&](Lines& l) { editWriter(l, [](const std::string& w) { return eachWeekly(w, -1); }, writing); },
         SaveManager::MOVIES_ERROR},
        // What a movie collects week by week, past what its stage can have collected.
        {"a weekly review more than the writing weeks",
         [&](Lines& l) { editWriter(l, [](const std::string& w) { return eachWeekly(w, 70, 1); }, writing); },
         SaveManager::MOVIES_ERROR},
        // A finished job may keep its scores (the saved-form example does), but no more than it ran.
        {"weekly reviews kept after the script",
         [&](Lines& l) {
             editWriter(l, [](const std::string& w) { return withWeekly(w, "{70,72,71}"); },
                        [&](const Lines& f) { return withWriter(f) && f.at(4) == "5"; });
         },
         ""},
        {"more weekly reviews kept than the writing weeks",
         [&](Lines& l) {
             // One score more than in the case above, which loads: three weekly reviews are the
             // most that a finished script can keep.
             editWriter(l, [](const std::string& w) { return withWeekly(w, "{70,72,71,70}"); },
                        [&](const Lines& f) { return withWriter(f) && f.at(4) == "5"; });
         },
         SaveManager::MOVIES_ERROR},
        {"seven grosses", [&](Lines& l) { setField(l, ":MOVIES", 14, grosses(7), inStage("5")); }, ""},
        {"eight grosses", [&](Lines& l) { setField(l, ":MOVIES", 14, grosses(8), inStage("5")); }, SaveManager::MOVIES_ERROR},
        {"a gross before release", [&](Lines& l) { setField(l, ":MOVIES", 14, grosses(1), inStage("3")); },
         SaveManager::MOVIES_ERROR},
        {"release with 7 weeks left", [&](Lines& l) { setField(l, ":MOVIES", 15, "7", inStage("4")); },
         SaveManager::MOVIES_ERROR},
        {"points 50", [&](Lines& l) { editWriter(l, [](const std::string& w) { return withContractField(w, 2, "50.000"); }, withWriter); }, ""},
        {"points past 50", [&](Lines& l) { editWriter(l, [](const std::string& w) { return withContractField(w, 2, "50.001"); }, withWriter); },
         SaveManager::MOVIES_ERROR},
        {"negative salary",
         [&](Lines& l) { editWriter(l, [](const std::string& w) { return withContractField(w, 1, "-0.001"); }, withWriter); },
         SaveManager::MOVIES_ERROR},
        {"five roles", [](Lines& l) { setField(l, ":MOVIES", 12, "{[,0],[,0],[,1],[,1],[,1]}"); }, ""},
        {"six roles", [](Lines& l) { setField(l, ":MOVIES", 12, "{[,0],[,0],[,1],[,1],[,1],[,1]}"); },
         SaveManager::MOVIES_ERROR},
        {"a weekly gross below 0", [&](Lines& l) { setField(l, ":MOVIES", 14, "{[1.000],[-0.001]}", inStage("5")); },
         SaveManager::MOVIES_ERROR},
        {"target budget below 0", [](Lines& l) { setField(l, ":MOVIES", 18, "-0.001"); }, SaveManager::MOVIES_ERROR},
        {"campaign bought twice", [](Lines& l) { setField(l, ":MOVIES", 17, "{2,2}"); }, SaveManager::MOVIES_ERROR},
    };
    // A portrait or logo with every index at the last entry of its table loads; one past it, or below
    // the first (-1 where there may be none), does not.
    const AvatarManager& art = gm->avatarManager;
    // The last race goes with the first portrait value below. Skin and hair entries are taken from
    // this race, since each race has tables of its own and the limits depend on it.
    const AvatarRace& race = art.avatarRaces.back();
    // The size becomes an int before 1 is taken off; in unsigned arithmetic an empty table would
    // give a huge number and not -1.
    const auto last = [](const auto& table) { return static_cast<int>(table.size()) - 1; };
    const std::vector<int> portrait = {last(art.avatarRaces),  last(race.skinColors),  0,
                                       last(race.maleHair),    last(art.facialHair),   last(race.hairColors),
                                       last(art.maleClothes),  last(art.maleClothesColors), last(art.maleSuitColors),
                                       last(art.jewelry),      last(art.jewelryColors)};
    // One flag for each portrait value, in the same order. Where it is true, -1 stands for none
    // and the first value below the range is -2; elsewhere it is -1.
    const std::vector<bool> mayBeNone = {false, false, false, true, true, false, false, true, true, true, false};
    const StudioLogoManager& logos = gm->studioLogoManager;
    // The two values of 1 have no table; for them 2 and -1 are the refused neighbours. Both fonts
    // are indices into the same table.
    const std::vector<int> logo = {last(logos.names),         last(logos.logoTemplates),  last(logos.primaryColors),
                                   last(logos.secondaryColors), last(logos.backgroundColors), 1, 1,
                                   last(logos.fonts),         last(logos.fonts)};
    // values is copied into the lambda, which runs long after this call, while person is held by
    // reference and lives until the test ends. The portrait goes to the first actor in the file.
    const auto setPortrait = [&](std::vector<int> values) {
        return [&, values](Lines& l) { setField(l, ":PEOPLE", 6, group(values), person("0")); };
    };
    const auto setLogo = [&](std::vector<int> values) {
        return [values](Lines& l) { setField(l, ":STUDIOS", 1, group(values, "Rival")); };
    };
    cases.push_back({"portrait at the last entries", setPortrait(portrait), ""});
    cases.push_back({"logo at the last entries", setLogo(logo), ""});
    // One value at a time is pushed out of range while the others stay at their last entries, so a
    // refusal can be traced to it. The 11 values give 22 cases.
    for (std::size_t k = 0; k < portrait.size(); ++k) {
        for (const int value : {portrait[k] + 1, mayBeNone[k] ? -2 : -1}) {
            std::vector<int> damaged = portrait;
            damaged[k] = value;
            cases.push_back({"portrait index " + std::to_string(k) + " at " + std::to_string(value), setPortrait(damaged),
                             SaveManager::PEOPLE_ERROR});
        }
    }
    for (std::size_t k = 0; k < logo.size(); ++k) {
        for (const int value : {logo[k] + 1, -1}) {
            std::vector<int> damaged = logo;
            damaged[k] = value;
            cases.push_back({"logo index " + std::to_string(k) + " at " + std::to_string(value), setLogo(damaged),
                             SaveManager::STUDIOS_ERROR});
        }
    }
    // Each case damages its own copy of body but loads into the same manager and folder, so a
    // success after a failure also shows that errorStr has been cleared.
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
    // A small generator separate from Rand: unsigned arithmetic wraps by definition, so the same
    // 300000 bytes come out on each run. The shift takes the top byte, as the low bits of such a
    // generator repeat soon.
    for (int k = 0; k < 300000; ++k) noise += static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    EXPECT_FALSE(load(gameInfo, noise));
    EXPECT_EQ(gm->saveManager.errorStr, SaveManager::STUDIOS_ERROR) << "random bytes";

    // Field `field` of line `line` of the game-state block set to `value`.
    const auto withBlock = [&](std::size_t line, std::size_t field, const std::string& value) {
        Lines info = gameInfo;
        Lines fields = fieldsOf(info.at(line));
        fields.at(field) = value;
        info[line] = joinFields(fields);
        return info;
    };
    struct BlockCase {
        std::size_t line, field;
        std::string value;
        bool loads;
    };
    // Each row changes one field and leaves the body whole, so a refusal must give the general
    // reason. nan has a row because ordering comparisons with it are false: a check for too small
    // or too large lets it through. Genre popularity is tried at both ends, 0.000 and 100.000, and
    // 0.001 beyond each.
    for (const BlockCase& c : std::vector<BlockCase>{{1, 4, "nan", false},
                                                      {1, 2, "2147483600", false},
                                                      {1, 2, "-1", false},
                                                      {1, 3, "-5", false},
                                                      {1, 4, "-1000000000001.000", false},
                                                      {1, 4, "-0.001", false},
                                                      {1, 4, "0.000", true},
                                                      {1, 1, "-1", false},  // time stamp before 1970
                                                      {1, 1, "0", true},
                                                      {1, 1, "2147483647", true},
                                                      {4, 0, "100.000", true},  // genre popularity
                                                      {4, 15, "0.000", true},
                                                      {4, 0, "100.001", false},
                                                      {4, 15, "-0.001", false},
                                                      {4, 7, "1e300", false}}) {
        const std::string what = std::to_string(c.line) + ":" + std::to_string(c.field) + " " + c.value;
        EXPECT_EQ(load(withBlock(c.line, c.field, c.value), toText(body)), c.loads) << what;
        EXPECT_EQ(gm->saveManager.errorStr, c.loads ? "" : SaveManager::GENERAL_INFO_ERROR) << what;
    }
    // loadSave is called directly here, because load would write the removed file again. save.vrel
    // is still in the folder.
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
    EXPECT_EQ(gm->saveManager.getInfo("Case")->saveName, "Case");  // the folder's name, not the stored one
}

// A save that loads must save again: its folder's name, which names the game, and the names its records
// hold are refused as a name typed in the game would be.
TEST_F(DamagedSaveTest, NamesTheGameCouldNotSaveAgainAreRefused) {
    struct FolderCase {
        std::string name;
        bool loads;
    };
    // The folder is SAVE_ plus the name, and with _QuickSave added the longest accepted name makes
    // 5 + 240 + 10 = 255 bytes, the usual limit for a file name; 241 would make 256. Commas and
    // square brackets separate the parts of a saved line, and the last two names hold a cut-off
    // UTF-8 character and a control character.
    for (const FolderCase& c : std::vector<FolderCase>{{"Back up (2)", true},
                                                        {"G1.bak", true},
                                                        {std::string(240, 'a'), true},
                                                        {std::string(241, 'a'), false},  // no room for _QuickSave
                                                        {"a,b", false},
                                                        {"a[1]", false},
                                                        {"caf\xC3", false},
                                                        {"C1 \xC2\x85", false}}) {
        SCOPED_TRACE(c.name.size() > 20 ? std::to_string(c.name.size()) + " bytes" : c.name);
        // The copied files still hold the stored name Whole, so a refusal comes from the folder's
        // name.
        fs::copy(data / "SAVE_Whole", data / ("SAVE_" + c.name));
        EXPECT_EQ(gm->saveManager.loadSave(c.name), c.loads);
        EXPECT_EQ(gm->saveManager.errorStr, c.loads ? "" : SaveManager::GENERAL_INFO_ERROR);
        if (c.loads) {
            EXPECT_TRUE(SaveGame::now(*gm, SaveGame::Kind::Auto)) << gm->saveManager.saveError();
        }
    }

    // Puts the bytes after the first byte of the name: XY in Abc gives AXYbc. The name must not be
    // empty, as substr(1) would throw.
    const auto insert = [](const std::string& bytes) {
        return [bytes](const std::string& name) { return name.substr(0, 1) + bytes + name.substr(1); };
    };
    // Works on the whole logo group: the old opening bracket is dropped and a new one written, so
    // that the bytes land inside the name at the front and the numbers behind it stay as they are.
    const auto inLogo = [](const std::string& bytes) {
        return [bytes](const std::string& logo) { return "[A" + bytes + "B" + logo.substr(1); };
    };
    struct NameCase {
        std::string what, marker;
        std::size_t field;
        std::function<std::string(const std::string&)> edit;
        std::string_view reason;
    };
    // The first row inserts whole two- and three-byte characters and loads, so bytes outside ASCII
    // are not refused as such. \xE6\x98 lacks its third byte, \xFF never occurs in UTF-8, \xC0\xAF
    // is an overlong form, and \xC2\x85 is well-formed but encodes a control character.
    for (const NameCase& c : std::vector<NameCase>{
             {"a movie name in other scripts", ":MOVIES", 3, insert("\xC3\xA9\xE6\x98\xA0"), ""},
             {"a movie name cut inside a character", ":MOVIES", 3, insert("\xE6\x98"), SaveManager::MOVIES_ERROR},
             {"a movie name with a control character", ":MOVIES", 3, insert("\x01"), SaveManager::MOVIES_ERROR},
             {"a first name that is not UTF-8", ":PEOPLE", 1, insert("\xFF"), SaveManager::PEOPLE_ERROR},
             {"a last name with a C1 control", ":PEOPLE", 2, insert("\xC2\x85"), SaveManager::PEOPLE_ERROR},
             {"a studio name with a tab", ":STUDIOS", 1, inLogo("\t"), SaveManager::STUDIOS_ERROR},
             {"a studio name that is not UTF-8", ":STUDIOS", 1, inLogo("\xC0\xAF"), SaveManager::STUDIOS_ERROR},
         }) {
        SCOPED_TRACE(c.what);
        Lines damaged = body;
        editField(damaged, c.marker, c.field, c.edit);
        EXPECT_EQ(load(gameInfo, toText(damaged)), c.reason.empty());
        EXPECT_EQ(gm->saveManager.errorStr, c.reason);
    }
}

// A game run up to the last week a save can hold stops there, and what it saves loads again: no value
// the game writes is refused when read back.
TEST_F(DamagedSaveTest, TheCalendarStopsAtTheLastWeekASaveHolds) {
    // Two weeks remain before the limit, so simulating 5 weeks must stop after 2, at MAX_WEEK.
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
        // Field 13 is the release week, and -1 marks a movie without one, which is left as it is.
        if (movie.at(13) != "-1") movie.at(13) = std::to_string(start - 1);
        moved[k] = joinFields(movie);
    }
    ASSERT_TRUE(load(info, toText(moved))) << gm->saveManager.errorStr;
    const SimulationRun::Recap recap = SimulationRun::simulate(*gm, 5);
    EXPECT_EQ(recap.week, Limits::MAX_WEEK);
    ASSERT_TRUE(recap.autoSaved);
    // Loading the folder Case named the game, so the automatic save is found under a name made
    // from Case. The week is compared afterwards to show that the last week survives the round
    // trip.
    EXPECT_TRUE(gm->saveManager.loadSave(SaveManager::autoSaveName("Case"))) << gm->saveManager.errorStr;
    EXPECT_EQ(gm->gameInfo.week, Limits::MAX_WEEK);
}

}  // namespace
}  // namespace backlot::test
