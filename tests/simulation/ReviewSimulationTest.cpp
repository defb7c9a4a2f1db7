/*
 * Checks how weekly reviews of a movie's writer, director and actors are built up and how they
 * combine into the movie's final review. The weekly updates append randomly varied scores to the
 * contract of the person concerned, so those tests repeat an update and check a range instead of
 * one value. The final score is computed from the contracts' settled reviews, which the later
 * tests set directly to get exact results. A finished score on the player's own movie also moves
 * the prestige held in the game info.
 */
#include <gtest/gtest.h>

#include "simulation/ReviewSimulation.h"
#include "WeeklyFixture.h"

using namespace backlot;
using Preference = PersonRatingPreference::Preference;

namespace {

class ReviewSimulationTest : public test::WeeklyFixture {
protected:
    // A script of `studio` whose writer, director and lead already carry the given reviews.
    Movie* reviewedScript(Studio& studio, int writer, int director, int actor) {
        // The contracts name people who are never registered, which works because the final score
        // reads the reviews stored on the contracts. Only the first cast slot is filled, so the
        // acting score equals the given actor review.
        Movie* movie = addScript(studio);
        movie->writer.emplace("W", 1, 0);
        movie->writer->setReview(writer);
        movie->director.emplace("D", 1, 0);
        movie->director->setReview(director);
        movie->cast[0].setContract("A", 1, 0);
        movie->cast[0].contract->setReview(actor);
        return movie;
    }
};

TEST_F(ReviewSimulationTest, WriterAtSixtyScoresSixtyPlusNoise) {
    // S1 = S2 = S3 = (120 + 60 + 90) / 4.5 = 60; a PG-only writer on an R movie gets no content bonus.
    Movie* movie = addScript(*player);
    Person* writer = addPerson(Person::Type::Writer, 60, 0, Chemistry::Type::Red, Preference::PG);
    ASSERT_TRUE(movie->addWriter(gm, writer->personID, 1, 0));
    // One call appends one score, so 50 calls give enough samples to show both the range and the
    // spread of the noise.
    for (int i = 0; i < 50; ++i) ReviewSimulation::updateWriterReview(gm, movie);
    ASSERT_EQ(movie->writer->weeklyReview.size(), 50u);
    int low = 100, high = 0;
    for (int score : movie->writer->weeklyReview) {
        low = std::min(low, score);
        high = std::max(high, score);
    }
    EXPECT_GE(low, 56);
    EXPECT_LE(high, 64);
    EXPECT_LT(low, high);  // the noise does vary
}

TEST_F(ReviewSimulationTest, ContentMatchAddsTwoToFivePoints) {
    Movie* movie = addScript(*player);
    Person* writer = addPerson(Person::Type::Writer, 60, 0, Chemistry::Type::Red, Preference::R);
    ASSERT_TRUE(movie->addWriter(gm, writer->personID, 1, 0));
    for (int i = 0; i < 50; ++i) ReviewSimulation::updateWriterReview(gm, movie);
    for (int score : movie->writer->weeklyReview) {
        // The base of 60 gains 2 to 5 points and the noise moves it by up to 4 either way: 60 + 2
        // - 4 = 58 at the lowest, 60 + 5 + 4 = 69 at the highest.
        EXPECT_GE(score, 58);
        EXPECT_LE(score, 69);
    }
}

TEST_F(ReviewSimulationTest, DirectorAndActorChemistryTerms) {
    // Director: skills all 50 give (S1+S2+S3) = 3 x 50; one Red actor with a Red director: C = 2 x (100 + 50) x 0.5
    // = 150, so weekly = (150 + 150) / 5 = 60 +- 4.
    Movie* movie = addScript(*player);
    Person* director = addPerson(Person::Type::Director, 50, 0, Chemistry::Type::Red, Preference::PG);
    Person* actor = addPerson(Person::Type::Actor, 0, 0, Chemistry::Type::Red, Preference::PG);
    ASSERT_TRUE(movie->addDirector(gm, director->personID, 1, 0));
    ASSERT_TRUE(movie->addCast(gm, actor->personID, 1, 0, Cast::Role::Lead));
    // Director and actor must both be signed before the first update, since each one's chemistry
    // term depends on the other.
    for (int i = 0; i < 20; ++i) {
        ReviewSimulation::updateDirectorReview(gm, movie);
        // A lone actor with every skill 0 gets only the full chemistry term: 200 / 5 = 40 +- 4.
        ReviewSimulation::updateActorReview(gm, actor->personID, movie);
    }
    for (int score : movie->director->weeklyReview) {
        EXPECT_GE(score, 56);
        EXPECT_LE(score, 64);
    }
    for (int score : movie->cast[0].contract->weeklyReview) {
        EXPECT_GE(score, 36);
        EXPECT_LE(score, 44);
    }
}

TEST_F(ReviewSimulationTest, ActorWithCoStarsAveragesTheirChemistry) {
    // Red actor, Green co-star (60), Red director (100), leadership 0: C = 2 x (60 + 100 + 0) / 3 = 106.67.
    Movie* movie = addScript(*player, {Cast::Role::Lead, Cast::Role::Supporting});
    Person* director = addPerson(Person::Type::Director, 0, 0, Chemistry::Type::Red, Preference::PG);
    Person* actor = addPerson(Person::Type::Actor, 0, 0, Chemistry::Type::Red, Preference::PG);
    Person* coStar = addPerson(Person::Type::Actor, 0, 0, Chemistry::Type::Green, Preference::PG);
    ASSERT_TRUE(movie->addDirector(gm, director->personID, 1, 0));
    ASSERT_TRUE(movie->addCast(gm, actor->personID, 1, 0, Cast::Role::Lead));
    ASSERT_TRUE(movie->addCast(gm, coStar->personID, 1, 0, Cast::Role::Supporting));
    for (int i = 0; i < 20; ++i) ReviewSimulation::updateActorReview(gm, actor->personID, movie);
    for (int score : movie->cast[0].contract->weeklyReview) {
        EXPECT_GE(score, 17);  // 21.33 - 4
        // 21.33 + 4 = 25.33, which as a whole score is 25.
        EXPECT_LE(score, 25);
    }
    // The update scores just the actor it is given; a co-star adds to the chemistry but gets no
    // score from it.
    EXPECT_TRUE(movie->cast[1].contract->weeklyReview.empty());
}

TEST_F(ReviewSimulationTest, ActorScoreNeedsADirectorAndAContract) {
    Movie* movie = addScript(*player);
    Person* actor = addPerson(Person::Type::Actor, 50);
    ASSERT_TRUE(movie->addCast(gm, actor->personID, 1, 0, Cast::Role::Lead));
    ReviewSimulation::updateActorReview(gm, actor->personID, movie);  // no director yet
    EXPECT_TRUE(movie->cast[0].contract->weeklyReview.empty());
    ASSERT_TRUE(movie->addDirector(gm, addPerson(Person::Type::Director, 50)->personID, 1, 0));
    // The movie now has a director, so the missing contract alone stops this call. The check below
    // also shows that the score did not land on the actor who is cast.
    ReviewSimulation::updateActorReview(gm, addPerson(Person::Type::Actor, 50)->personID, movie);  // not cast
    ReviewSimulation::updateActorReview(gm, actor->personID, nullptr);
    EXPECT_TRUE(movie->cast[0].contract->weeklyReview.empty());
}

TEST_F(ReviewSimulationTest, AggregateActingWeighsLeads) {
    Movie* movie = addScript(*player, {Cast::Role::Lead, Cast::Role::Supporting, Cast::Role::Supporting});
    // Without signed cast there is nothing to average, and the result is 0.
    EXPECT_EQ(ReviewSimulation::getAggregateActingScore(gm, movie), 0);
    const int reviews[] = {80, 60, 60};
    for (std::size_t i = 0; i < 3; ++i) {
        movie->cast[i].setContract("A" + std::to_string(i), 1, 0);
        movie->cast[i].contract->setReview(reviews[i]);
    }
    // A lead weighs 1.25 and a supporting role 1: (1.25 x 80 + 60 + 60) / (1.25 + 1 + 1) = 220 /
    // 3.25.
    EXPECT_NEAR(ReviewSimulation::getAggregateActingScore(gm, movie), 220.0 / 3.25, 1e-9);  // 67.69
}

TEST_F(ReviewSimulationTest, MovieReviewIsCappedTenAboveTheWriter) {
    struct Case {
        int writer, director, actor, review;
    };
    const Case cases[] = {
        {50, 100, 100, 60},  // capped by the weak script
        {80, 70, 60, 70},    // plain mean
        {90, 91, 91, 91},    // 90.67 rounds to 91
        {70, 70, 0, -1},     // every cast review 0: no score
    };
    for (const Case& c : cases) {
        // Packs writer and actor reviews into one number to identify the failing case, such as
        // 50100 for 50 and 100.
        SCOPED_TRACE(c.writer * 1000 + c.actor);
        Movie* movie = reviewedScript(*player, c.writer, c.director, c.actor);
        ReviewSimulation::updateReviewScore(gm, movie);
        EXPECT_EQ(movie->review, c.review);
    }
    Movie* noWriter = addScript(*player);
    noWriter->director.emplace("D", 1, 0);
    noWriter->cast[0].setContract("A", 1, 0);
    noWriter->cast[0].contract->setReview(80);
    ReviewSimulation::updateReviewScore(gm, noWriter);
    // A movie lacking a writer stays at -1, the value for no score, even though its lead has a
    // review.
    EXPECT_EQ(noWriter->review, -1);
}

TEST_F(ReviewSimulationTest, PlayersPrestigeFollowsTheReview) {
    struct Case {
        int review, change;
    };
    Studio* rival = addStudio("RIVAL1", 100);
    // The pairs sit on the band edges: 90 and up gains 10, 80 to 89 gains 5, 65 to 79 changes
    // nothing and below 65 loses 7.
    for (const Case c : {Case{95, 10}, Case{90, 10}, Case{85, 5}, Case{80, 5}, Case{79, 0}, Case{65, 0},
                         Case{64, -7}, Case{20, -7}}) {
        SCOPED_TRACE(c.review);
        for (Studio* studio : {player, rival}) {
            // Three equal reviews have that same value as their mean, and the cap of ten above the
            // writer cannot bind, so the movie scores exactly the case's review.
            Movie* movie = reviewedScript(*studio, c.review, c.review, c.review);
            // Prestige carries over from one scored movie to the next, so it is reset before each;
            // otherwise the changes would add up.
            gm.gameInfo.setPrestige(100);
            ReviewSimulation::updateReviewScore(gm, movie);
            ASSERT_EQ(movie->review, c.review);
            // The rival's movie gets the same score but leaves prestige at 100, because prestige
            // belongs to the player.
            EXPECT_EQ(gm.gameInfo.prestige, studio == player ? 100 + c.change : 100);
        }
    }
}

}  // namespace
