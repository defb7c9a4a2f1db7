/*
 * Tests the commands that create a script, fire a person, set a release date and simulate weeks. A
 * command's check names a refusal or None, and apply carries the command out, so the tests first
 * go through the refusals and then look at what apply changes in the movie, the studio or the
 * franchise. Tables of cases reuse the same few movies and studios, so a check is expected to
 * leave them as they were.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../movies/MovieFixture.h"
#include "actions/CreateScript.h"
#include "actions/FirePerson.h"
#include "actions/SetReleaseDate.h"
#include "actions/SimulateWeeks.h"

namespace backlot {
namespace {

using Role = Cast::Role;
using Stage = MovieStage::Stage;

class ProductionCommands : public MovieFixture {
protected:
    // FirePerson, SetReleaseDate and SimulateWeeks are given no studio, so their NotYours and
    // NoStudio answers rest on the current studio set here.
    ProductionCommands() { gm.gameInfo.setStudio(player); }
};

// When several checks fail, the last one to fail gives the answer, so their order is part of what
// is tested. An empty title with a lone supporting role fails as EmptyTitle and as NoLead, and
// NoLead is expected.
TEST_F(ProductionCommands, CreateScriptRefusalsKeepTheLastFailingCheck) {
    Studio* rival = addStudio("RIVAL1", 100);
    addScript(*rival, "Theirs");  // opens "Theirs Series"
    const std::string theirs = rival->franchises.front();
    const std::vector<Role> pair{Role::Lead, Role::Supporting};
    // MAX_CHARACTERS supporting roles plus one lead is one role over the limit. With both kinds of
    // role present, no later check for a missing one can replace TooManyCharacters.
    std::vector<Role> tooMany(static_cast<std::size_t>(MovieManager::MAX_CHARACTERS), Role::Supporting);
    tooMany.push_back(Role::Lead);
    using R = CreateScript::Refusal;
    // An empty franchiseID asks for a new franchise called franchiseName; a filled one asks to
    // continue the franchise with that ID.
    struct Case {
        std::string title;
        std::vector<Role> roles;
        std::string franchiseID;
        std::string franchiseName;
        R refusal;
    };
    const Case cases[] = {
        {"Nightfall", pair, "", "Dusk", R::None},
        {"", pair, "", "Dusk", R::EmptyTitle},
        {"Nightfall", tooMany, "", "Dusk", R::TooManyCharacters},
        {"Night.fall", pair, "", "Dusk", R::TitleNotSavable},
        {"Night\nfall", pair, "", "Dusk", R::TitleNotSavable},
        // One character lacks a lead or a supporting role; the later check has the last word.
        {"Nightfall", {Role::Lead}, "", "Dusk", R::NoSupporting},
        {"", {Role::Supporting}, "", "Dusk", R::NoLead},
        {"Nightfall", pair, "", "", R::NoFranchiseName},
        {"Nightfall", pair, "", "Theirs Series", R::FranchiseTaken},
        {"Nightfall", pair, "", "Du,sk", R::FranchiseNotSavable},
        // Without a lead and with a taken name, the franchise check comes last.
        {"Nightfall", {Role::Supporting, Role::Supporting}, "", "Theirs Series", R::FranchiseTaken},
        {"Nightfall", pair, theirs, "", R::NotYourFranchise},
        {"Nightfall", pair, "NOSUCH", "", R::NotYourFranchise},
    };
    for (const Case& c : cases) {
        CreateScript::Script script;
        script.title = c.title;
        script.roles = c.roles;
        script.franchiseID = c.franchiseID;
        script.franchiseName = c.franchiseName;
        EXPECT_EQ(CreateScript::check(gm, player, script), c.refusal) << c.title << " / " << c.franchiseName;
    }
}

TEST_F(ProductionCommands, CreateScriptOpensANewFranchiseOrContinuesOne) {
    CreateScript::Script script;
    script.title = "Nightfall";
    script.roles = {Role::Lead, Role::Supporting};
    script.franchiseName = "Dusk";
    Movie* first = CreateScript::apply(gm, *player, script);
    ASSERT_NE(first, nullptr);
    // The new ID is not known in advance, so the franchise is found by name; its ID must then turn
    // up both in the studio's list and in the movie.
    Franchise* dusk = gm.franchiseManager.getFranchiseByName("Dusk");
    ASSERT_NE(dusk, nullptr);
    EXPECT_EQ(dusk->studioID, player->studioID);
    EXPECT_EQ(player->franchises, std::vector<std::string>{dusk->franchiseID});
    EXPECT_EQ(first->franchiseID, dusk->franchiseID);
    // An unknown franchise starts nothing.
    script.franchiseID = "NOSUCH";
    // A null result is not enough: the movie count below shows that no half-made movie stays with
    // the studio.
    EXPECT_EQ(CreateScript::apply(gm, *player, script), nullptr);
    EXPECT_EQ(player->movies.size(), 1u);

    script.title = "Nightfall II";
    // franchiseName still says "Dusk", which exists by now. With an ID given, the name neither
    // blocks the sequel nor opens a second franchise.
    script.franchiseID = dusk->franchiseID;
    Movie* sequel = CreateScript::apply(gm, *player, script);
    ASSERT_NE(sequel, nullptr);
    EXPECT_EQ(sequel->franchiseID, dusk->franchiseID);
    EXPECT_EQ(player->franchises.size(), 1u);
}

TEST_F(ProductionCommands, FireOnlyWhileTheMovieHiresForTheJob) {
    Studio* rival = addStudio("RIVAL1", 100);
    Person* writer = addPerson("W", Person::Type::Writer);
    Person* actor = addPerson("A", Person::Type::Actor);
    Movie* own = addScript(*player, "Own");
    Movie* theirs = addScript(*rival, "Theirs");
    using R = FirePerson::Refusal;
    struct Case {
        const char* what;
        Movie* movie;
        Stage stage;
        const Person* person;
        R refusal;
    };
    // Nobody is under contract yet, and still two cases expect None: check weighs the owner, the
    // person's job and the stage, while apply finds out whether the person is hired at all.
    const Case cases[] = {
        {"writer while writing", own, Stage::Script, writer, R::None},
        {"writer once cast", own, Stage::Casting, writer, R::NotHiring},
        {"actor while casting", own, Stage::Casting, actor, R::None},
        {"actor while writing", own, Stage::Script, actor, R::NotHiring},
        {"actor while filming", own, Stage::Filming, actor, R::NotHiring},
        {"a rival's movie", theirs, Stage::Casting, actor, R::NotYours},
    };
    for (const Case& c : cases) {
        c.movie->updateStage(c.stage);
        EXPECT_EQ(FirePerson::check(gm, *c.movie, *c.person), c.refusal) << c.what;
    }
    // The table left this movie in Filming, so it goes back to the stage that hires writers.
    own->updateStage(Stage::Script);
    EXPECT_FALSE(FirePerson::apply(gm, *own, *writer));  // not hired yet
    ASSERT_TRUE(own->addWriter(gm, "W", 10, 0));
    EXPECT_TRUE(FirePerson::apply(gm, *own, *writer));
    EXPECT_FALSE(own->writer);
}

TEST_F(ProductionCommands, ReleaseDateRefusalsAndTheHold) {
    Studio* rival = addStudio("RIVAL1", 100);
    Movie* own = addScript(*player, "Own");
    Movie* theirs = addScript(*rival, "Theirs");
    // Already in Marketing, so the refusal for this movie can only come from its owner.
    theirs->updateStage(Stage::Marketing);
    using R = SetReleaseDate::Refusal;
    own->updateStage(Stage::Filming);
    EXPECT_EQ(SetReleaseDate::check(gm, nullptr, 3), R::NoMovie);
    EXPECT_EQ(SetReleaseDate::check(gm, theirs, 3), R::NotYours);
    EXPECT_EQ(SetReleaseDate::check(gm, own, 3), R::NotInMarketing);
    own->updateStage(Stage::Marketing);
    // An empty optional stands for an entry that is no whole number; movie and stage are fine by
    // now, so nothing else can be refused.
    EXPECT_EQ(SetReleaseDate::check(gm, own, std::nullopt), R::NotAWholeNumber);
    EXPECT_EQ(SetReleaseDate::check(gm, own, 3), R::None);

    SetReleaseDate::apply(*own, 3);
    EXPECT_EQ(own->weeksLeft, 3);
    EXPECT_FALSE(own->onHold());
    SetReleaseDate::apply(*own, -4);  // below zero holds like zero
    EXPECT_EQ(own->weeksLeft, 0);
    EXPECT_TRUE(own->onHold());
    // One week takes the movie off hold again, so the hold seen next comes from hold itself and is
    // not left over from the -4.
    SetReleaseDate::apply(*own, 1);
    SetReleaseDate::hold(*own);
    EXPECT_TRUE(own->onHold());
    EXPECT_EQ(MovieManager::getMovieInfoStr(*own), "Release on Hold");
    // Only a finished movie can be on hold.
    own->updateStage(Stage::Filming);
    EXPECT_FALSE(own->onHold());
}

TEST_F(ProductionCommands, SimulateNeedsAStudioAndAWeek) {
    using R = SimulateWeeks::Refusal;
    EXPECT_EQ(SimulateWeeks::check(gm, 1), R::None);
    EXPECT_EQ(SimulateWeeks::check(gm, 0), R::NoWeeks);
    EXPECT_EQ(SimulateWeeks::check(gm, -3), R::NoWeeks);
    // Cleared last, because the checks above need the studio. One week is a valid count, which
    // leaves the missing studio as the only reason to refuse.
    gm.gameInfo.setStudio(nullptr);
    EXPECT_EQ(SimulateWeeks::check(gm, 1), R::NoStudio);
}

}  // namespace
}  // namespace backlot
