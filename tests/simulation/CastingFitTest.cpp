#include <gtest/gtest.h>

#include "WeeklyFixture.h"
#include "people/ContractSimulation.h"
#include "simulation/CastingFit.h"
#include "simulation/ReviewSimulation.h"

using namespace backlot;
using Preference = PersonRatingPreference::Preference;
using Type = Person::Type;
using Hue = Chemistry::Type;

namespace {

class CastingFitTest : public test::WeeklyFixture {};

// What the fit says for each profession and cast, by the critics' terms (an R movie of type drama).
TEST_F(CastingFitTest, TheFitReadsTheCriticsTermsForEachProfessionAndCast) {
    struct Case {
        const char* what;
        Type type;
        int skill;
        Preference preference;
        // Who is signed before the person is looked at: a director and co-stars by colour.
        std::optional<Hue> director;
        std::vector<Hue> coStars;
        bool content;
        std::optional<double> chemistry;
        double expected;
    };
    const std::vector<Case> cases = {
        // (120 + 60 + 90) / 4.5 = 60 per sub-skill: 60, and 3.5 more with the content bonus at its middle.
        {"writer, PG only", Type::Writer, 60, Preference::PG, {}, {}, false, std::nullopt, 60},
        {"writer, takes R", Type::Writer, 60, Preference::R, Hue::Blue, {Hue::Red}, true, std::nullopt, 63.5},
        // 3 x 50 of skills; a Red actor: C = 2 x (100 + 50) x 0.5 = 150; (150 + 150) / 5.
        {"director with a cast", Type::Director, 50, Preference::PG, {}, {Hue::Red}, false, 100.0, 60},
        // Red with Green (60) and Blue (75): C = 2 x ((60 + 50) / 2 + (75 + 50) / 2) / 2 = 117.5.
        {"director, two actors", Type::Director, 50, Preference::PG, {}, {Hue::Green, Hue::Blue}, false, 67.5,
         (150 + 117.5) / 5},
        {"director, no cast yet", Type::Director, 50, Preference::All, {}, {}, true, std::nullopt, 30 + 3.5},
        // Skills 0; Green co-star (60), Red director (100), leadership 0: C = 2 x 160 / 3.
        {"actor with both", Type::Actor, 0, Preference::PG, Hue::Red, {Hue::Green}, false, 80.0,
         2.0 * 160 / 3 / 5},
        // Alone on screen: the full term of 200, whatever the director.
        {"actor, first cast", Type::Actor, 0, Preference::PG, Hue::Green, {}, false, 60.0, 40},
        // Before a director signs: the co-stars' chemistry alone, on the same scale.
        {"actor, no director", Type::Actor, 0, Preference::PG, {}, {Hue::Green}, false, 60.0, 2.0 * 60 / 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Cast::Role> roles(c.coStars.size() + 1, Cast::Role::Supporting);
        Movie* movie = addScript(*player, roles);
        if (c.director) {
            ASSERT_TRUE(movie->addDirector(gm, addPerson(Type::Director, 0, 0, *c.director)->personID, 1, 0));
        }
        for (Hue color : c.coStars)
            ASSERT_TRUE(movie->addCast(gm, addPerson(Type::Actor, 0, 0, color)->personID, 1, 0, Cast::Role::Supporting));
        const Person* person = addPerson(c.type, c.skill, 0, Hue::Red, c.preference);
        const CastingFit::Fit fit = CastingFit::of(gm, *person, *movie);
        EXPECT_EQ(fit.typeAffinity, c.skill);
        EXPECT_EQ(fit.contentAccepted, c.content);
        EXPECT_EQ(fit.chemistry.has_value(), c.chemistry.has_value());
        if (fit.chemistry && c.chemistry) {
            EXPECT_NEAR(*fit.chemistry, *c.chemistry, 1e-9);
        }
        EXPECT_NEAR(fit.expectedReview, c.expected, 1e-9);
    }
}

// The weekly scores the critics then give average to the fit shown before the hire.
TEST_F(CastingFitTest, TheWeeklyScoresAverageToTheExpectedOne) {
    Movie* movie = addScript(*player, {Cast::Role::Lead, Cast::Role::Supporting});
    Person* director = addPerson(Type::Director, 55, 0, Hue::Yellow, Preference::R);
    Person* coStar = addPerson(Type::Actor, 40, 0, Hue::Purple);
    Person* actor = addPerson(Type::Actor, 62, 0, Hue::Orange, Preference::PG13R);
    ASSERT_TRUE(movie->addDirector(gm, director->personID, 1, 0));
    ASSERT_TRUE(movie->addCast(gm, coStar->personID, 1, 0, Cast::Role::Supporting));
    const double expected = CastingFit::of(gm, *actor, *movie).expectedReview;
    ASSERT_TRUE(movie->addCast(gm, actor->personID, 1, 0, Cast::Role::Lead));
    // Signed, the fit is the same: the person's own slot is not a co-star.
    EXPECT_DOUBLE_EQ(CastingFit::of(gm, *actor, *movie).expectedReview, expected);
    const int weeks = 2000;
    for (int i = 0; i < weeks; ++i) ReviewSimulation::updateActorReview(gm, actor->personID, movie);
    double sum = 0;
    for (int score : movie->cast[0].contract->weeklyReview) sum += score;
    EXPECT_NEAR(sum / weeks, expected, 0.3);
}

TEST_F(CastingFitTest, TheAskedSalaryIsTheSuggestedOfferAgainstTheStudiosCash) {
    Movie* movie = addScript(*player);
    Person* star = addPerson(Type::Actor, 90, 90);
    // What a point is worth follows the cash, and so does the salary asked beside the points.
    for (const double cash : {1000.0, 17.0, 16.0, 1.0}) {
        player->setCash(cash);
        const double asked = ContractSimulation::getSuggestedSalary(gm, *movie, *star);
        ASSERT_GT(asked, 16);
        ASSERT_LT(asked, 17);
        const CastingFit::Fit fit = CastingFit::of(gm, *star, *movie);
        EXPECT_DOUBLE_EQ(fit.salary, asked);
        EXPECT_DOUBLE_EQ(fit.points, ContractSimulation::getSuggestedPoints(gm, *movie, *star));
        EXPECT_EQ(fit.affordable, cash >= 17) << cash;
    }
}

TEST_F(CastingFitTest, FilmsWaitForAHireByStageAndSignedRoles) {
    Studio* rival = addStudio("RIVAL", 100);
    Movie* noWriter = addScript(*player);
    Movie* writing = addScript(*player);
    ASSERT_TRUE(writing->addWriter(gm, addPerson(Type::Writer, 50)->personID, 1, 0));
    Movie* noDirector = addScript(*player, {Cast::Role::Lead, Cast::Role::Supporting});
    noDirector->updateStage(MovieStage::Stage::Casting);
    Movie* castOpen = addScript(*player, {Cast::Role::Lead, Cast::Role::Supporting});
    castOpen->updateStage(MovieStage::Stage::Casting);
    ASSERT_TRUE(castOpen->addDirector(gm, addPerson(Type::Director, 50)->personID, 1, 0));
    ASSERT_TRUE(castOpen->addCast(gm, addPerson(Type::Actor, 50)->personID, 1, 0, Cast::Role::Lead));
    addCastMovie(50);  // filming: waits for nobody
    addScript(*rival);  // a rival's script is not the player's to hire for
    using Films = std::vector<const Movie*>;
    EXPECT_EQ(CastingFit::filmsToHireFor(gm, Type::Writer), (Films{noWriter}));
    EXPECT_EQ(CastingFit::filmsToHireFor(gm, Type::Director), (Films{noDirector}));
    EXPECT_EQ(CastingFit::filmsToHireFor(gm, Type::Actor), (Films{castOpen}));
}

TEST_F(CastingFitTest, TheFitSortPutsWhomTheStudioCanPayFirstThenTheBestScore) {
    Movie* movie = addScript(*player);
    player->setCash(5);
    // Skill sets the expected score; star power the salary asked (the star asks more than the cash).
    Person* weak = addPerson(Type::Writer, 30);
    Person* strong = addPerson(Type::Writer, 70);
    Person* twin = addPerson(Type::Writer, 70);
    Person* star = addPerson(Type::Writer, 99);
    ASSERT_FALSE(CastingFit::of(gm, *star, *movie).affordable);
    ASSERT_TRUE(CastingFit::of(gm, *twin, *movie).affordable);
    const auto sorted = [&](bool ascending) {
        std::vector<Search::SearchPerson> people;
        for (Person* p : {weak, twin, star, strong}) people.push_back({p, 0, 0, 0, 0});
        CastingFit::sortByFit(gm, *movie, people, ascending);
        std::vector<const Person*> order;
        for (const auto& r : people) order.push_back(r.person);
        return order;
    };
    // Equals keep the order they came in.
    EXPECT_EQ(sorted(false), (std::vector<const Person*>{twin, strong, weak, star}));
    EXPECT_EQ(sorted(true), (std::vector<const Person*>{star, weak, twin, strong}));
}

}  // namespace
