/*
 * Drives a film through its production stages and checks which step the guide reports as next and
 * which as done. The guide is a pure reading of the game state: each test changes films, staff or
 * stages, then has the progress worked out anew and compared. Films are added to the player's
 * studio or a rival's through the fixture, and the steps are compared as a string of digits.
 */
#include <gtest/gtest.h>

#include "../simulation/WeeklyFixture.h"
#include "career/FirstFilmGuide.h"

using namespace backlot;
using Step = FirstFilmGuide::Step;
using Stage = MovieStage::Stage;

namespace {

class FirstFilmGuideTest : public test::WeeklyFixture {
protected:
    // The steps done, as a string of the step numbers ("012"), and the step to take now.
    static std::string done(const FirstFilmGuide::Progress& progress) {
        std::string out;
        for (std::size_t i = 0; i < FirstFilmGuide::STEP_COUNT; ++i)
            if (progress.done[i]) out += std::to_string(i);
        return out;
    }
    // For unfinished guides only, because it requires finished to be false; the tests check the
    // finished state directly.
    void expect(const char* what, const std::string& doneSteps, Step next) {
        SCOPED_TRACE(what);
        const FirstFilmGuide::Progress progress = FirstFilmGuide::of(gm);
        EXPECT_FALSE(progress.finished);
        EXPECT_EQ(done(progress), doneSteps);
        EXPECT_EQ(progress.next, next);
    }
};

// One film from nothing to its release; where the weeks must pass, the next step is to simulate.
TEST_F(FirstFilmGuideTest, TheStepsFollowTheFilmFromNothingToItsRelease) {
    expect("no film", "", Step::Script);
    Movie* film = addScript(*player, {Cast::Role::Lead, Cast::Role::Supporting});
    expect("a script", "0", Step::Writer);
    ASSERT_TRUE(film->addWriter(gm, addPerson(Person::Type::Writer, 50)->personID, 1, 0));
    expect("being written", "01", Step::Simulate);
    film->updateStage(Stage::Casting);
    expect("written", "01", Step::Director);
    ASSERT_TRUE(film->addDirector(gm, addPerson(Person::Type::Director, 50)->personID, 1, 0));
    ASSERT_TRUE(film->addCast(gm, addPerson(Person::Type::Actor, 50)->personID, 1, 0, Cast::Role::Lead));
    expect("a role open", "012", Step::Cast);
    // Filling the last open role moves the film on to Filming by itself, which the next assertion
    // relies on.
    ASSERT_TRUE(film->addCast(gm, addPerson(Person::Type::Actor, 50)->personID, 1, 0, Cast::Role::Supporting));
    ASSERT_EQ(film->stage, Stage::Filming);
    expect("filming", "0123", Step::Simulate);
    film->updateStage(Stage::Marketing);
    // Zero weeks left in Marketing means no release is set, so step 5 stays open until
    // setWeeksLeft(2) below.
    film->setWeeksLeft(0);
    expect("filmed, on hold", "0123", Step::Market);
    film->addMarketingID(1);
    expect("marketed", "01234", Step::Release);
    film->setWeeksLeft(2);
    expect("release set", "012345", Step::Simulate);
    // In theaters: the guide has no more to say.
    film->updateStage(Stage::Release);
    EXPECT_TRUE(FirstFilmGuide::of(gm).finished);
}

TEST_F(FirstFilmGuideTest, MarketingMayBeSkippedAndTheFurthestFilmIsFollowed) {
    Movie* first = addScript(*player);
    Movie* second = addScript(*player);
    second->updateStage(Stage::Marketing);
    second->setWeeksLeft(3);
    // The two literals join to "01235": step 4, the campaign, is missing while step 5 is done.
    expect("the second film is ahead, its release set without a campaign", "0123" "5", Step::Simulate);
    // Both films now stand at the same stage, so list order decides, although the second has its
    // release set.
    first->updateStage(Stage::Marketing);
    first->setWeeksLeft(0);
    expect("equals: the first of them", "0123", Step::Market);
}

TEST_F(FirstFilmGuideTest, OnlyTheStudiosOwnReleaseFinishesIt) {
    Studio* rival = addStudio("RIVAL", 100);
    addScript(*rival)->updateStage(Stage::Done);
    expect("a rival's film", "", Step::Script);
    addScript(*player)->updateStage(Stage::Done);
    EXPECT_TRUE(FirstFilmGuide::of(gm).finished);
    // Without a player studio there is nothing to guide, and the result must be finished rather
    // than a failure.
    gm.gameInfo.setStudio(nullptr);
    EXPECT_TRUE(FirstFilmGuide::of(gm).finished);
}

}  // namespace
