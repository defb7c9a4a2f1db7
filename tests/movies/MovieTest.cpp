/*
 * Checks a movie's own rules: who can be hired or fired at which stage, what that costs the
 * studio, when casting turns into filming, and how budgets and the sale price are worked out.
 * Hiring goes through GameManager, because it changes the movie's contracts, the person's movie
 * list and the studio's cash together. Most amounts are running balances, so a new step in the
 * middle of a test shifts the numbers after it. Stages are often set by hand with updateStage to
 * reach the rule under test.
 */
#include <gtest/gtest.h>

#include "MovieFixture.h"

namespace backlot {
namespace {

using Role = Cast::Role;
using Stage = MovieStage::Stage;

// Sets up one script with two leading roles and a supporting one, and a person for each job.
// Nobody is signed yet, so the player still has the full 100.
class MovieHiring : public MovieFixture {
protected:
    MovieHiring() {
        writer = addPerson("WRITER", Person::Type::Writer);
        director = addPerson("DIRECT", Person::Type::Director, 1);
        lead1 = addPerson("LEAD01", Person::Type::Actor, 0);
        lead2 = addPerson("LEAD02", Person::Type::Actor, 1);
        support = addPerson("SUPP01", Person::Type::Actor, 1);
        // The supporting role is passed first on purpose, to show that the movie reorders its
        // roles.
        movie = addScript(*player, "Night Shift", {Role::Supporting, Role::Lead, Role::Lead});
    }

    Person* writer;
    Person* director;
    Person* lead1;
    Person* lead2;
    Person* support;
    Movie* movie;
};

TEST_F(MovieHiring, ScriptRolesAreLeadsFirst) {
    ASSERT_EQ(movie->cast.size(), 3u);
    EXPECT_EQ(movie->cast[0].role, Role::Lead);
    EXPECT_EQ(movie->cast[1].role, Role::Lead);
    EXPECT_EQ(movie->cast[2].role, Role::Supporting);
    EXPECT_TRUE(movie->needToHireActors());
    EXPECT_EQ(movie->stage, Stage::Script);
    EXPECT_EQ(player->movies, std::vector<std::string>{movie->movieID});
    EXPECT_TRUE(gm.movieManager.activeMovies.contains(movie->movieID));
    // Creating the script also enters it in its studio, the active movies and the franchise.
    Franchise* franchise = gm.franchiseManager.getFranchise(movie->franchiseID);
    ASSERT_NE(franchise, nullptr);
    EXPECT_EQ(franchise->movies, std::vector<std::string>{movie->movieID});
}

TEST_F(MovieHiring, HiringAWriterChargesTheStudioAndStartsTheScript) {
    // An unknown ID is refused like a person of the wrong type, and neither costs anything.
    EXPECT_FALSE(movie->addWriter(gm, "NOBODY", 5, 1));
    EXPECT_FALSE(movie->addWriter(gm, "DIRECT", 5, 1));  // a director is not a writer
    EXPECT_DOUBLE_EQ(player->cash, 100);

    // The third argument is the salary, taken at once, and the fourth the points, which do not
    // touch the cash.
    ASSERT_TRUE(movie->addWriter(gm, "WRITER", 5, 1.5));
    EXPECT_DOUBLE_EQ(player->cash, 95);
    EXPECT_EQ(movie->weeksLeft, 3);
    EXPECT_EQ(writer->movies, std::vector<std::string>{movie->movieID});
    ASSERT_NE(movie->getContract(*writer), nullptr);
    EXPECT_DOUBLE_EQ(movie->getContract(*writer)->points, 1.5);

    // A second writer replaces the first, who is refunded 90 % of the salary.
    Person* other = addPerson("WRITE2", Person::Type::Writer);
    // Replacing works in one call: the old writer's refund of 4.5 comes back, the new salary of 2
    // goes out, and the movie leaves the old writer's list.
    ASSERT_TRUE(movie->addWriter(gm, "WRITE2", 2, 0));
    EXPECT_DOUBLE_EQ(player->cash, 95 + 4.5 - 2);
    EXPECT_TRUE(writer->movies.empty());
    EXPECT_EQ(other->movies, std::vector<std::string>{movie->movieID});
    EXPECT_EQ(movie->writer->personID, "WRITE2");
}

TEST_F(MovieHiring, AWriterCannotBeReplacedAfterTheScriptStage) {
    ASSERT_TRUE(movie->addWriter(gm, "WRITER", 5, 0));
    movie->updateStage(Stage::Casting);
    addPerson("WRITE2", Person::Type::Writer);
    // The refusal comes before any money moves, so the cash stays at 100 - 5.
    EXPECT_FALSE(movie->addWriter(gm, "WRITE2", 2, 0));
    EXPECT_EQ(movie->writer->personID, "WRITER");
    EXPECT_DOUBLE_EQ(player->cash, 95);
}

TEST_F(MovieHiring, CastFillsTheFirstOpenSlotOfItsRole) {
    movie->updateStage(Stage::Casting);
    ASSERT_TRUE(movie->addCast(gm, "LEAD01", 10, 2, Role::Lead));
    // The check is per person, not per role: one actor cannot fill two slots of a movie.
    EXPECT_FALSE(movie->addCast(gm, "LEAD01", 10, 2, Role::Supporting));  // already on the movie
    ASSERT_TRUE(movie->addCast(gm, "LEAD02", 8, 1, Role::Lead));
    // Both leads are taken: a third lead is refused although a supporting slot is open.
    Person* extra = addPerson("LEAD03", Person::Type::Actor);
    EXPECT_FALSE(movie->addCast(gm, "LEAD03", 1, 0, Role::Lead));
    EXPECT_TRUE(extra->movies.empty());
    EXPECT_FALSE(movie->addCast(gm, "WRITER", 1, 0, Role::Supporting));  // not an actor
    // 100 - 10 - 8: the three refused hirings cost nothing.
    EXPECT_DOUBLE_EQ(player->cash, 82);

    EXPECT_EQ(movie->cast[0].contract->personID, "LEAD01");
    EXPECT_EQ(movie->cast[1].contract->personID, "LEAD02");
    EXPECT_FALSE(movie->cast[2].contract.has_value());
    EXPECT_EQ(movie->getRole(*lead1), "Leading Actor");
    // The same role is worded by the person's gender, 0 giving Actor and 1 Actress.
    EXPECT_EQ(movie->getRole(*lead2), "Leading Actress");
    EXPECT_EQ(movie->getRole(*support), "N/A");
    ASSERT_TRUE(movie->addCast(gm, "SUPP01", 3, 0.5, Role::Supporting));
    EXPECT_EQ(movie->getRole(*support), "Supporting Actress");
    // Compares addresses: getContract points into the movie's own slot instead of returning a
    // copy, so the pointer is of no use once that contract is gone.
    EXPECT_EQ(movie->getContract(*support), &*movie->cast[2].contract);
    EXPECT_EQ(movie->getContract(*director), nullptr);
}

TEST_F(MovieHiring, AnActorCannotJoinAMovieOutsideTheRegistry) {
    // Has an ID, a studio and an open role, so being unknown to the registry is what is left to
    // refuse it.
    Movie stray;
    stray.setID("STRAY1");
    stray.setStudioID("PLAYER");
    stray.addRole(Role::Lead);
    EXPECT_FALSE(stray.addCast(gm, "LEAD01", 10, 0, Role::Lead));
    EXPECT_DOUBLE_EQ(player->cash, 100);
}

TEST_F(MovieHiring, CastingEndsWhenDirectorAndEveryRoleAreSigned) {
    movie->updateStage(Stage::Casting);
    // Set before the last signing, because the filming weeks are fixed when casting ends.
    movie->setRuntime(MovieRuntime::Runtime::Long);
    ASSERT_TRUE(movie->addCast(gm, "LEAD01", 1, 0, Role::Lead));
    ASSERT_TRUE(movie->addCast(gm, "LEAD02", 1, 0, Role::Lead));
    ASSERT_TRUE(movie->addDirector(gm, "DIRECT", 1, 0));
    EXPECT_EQ(movie->stage, Stage::Casting);  // the supporting role is still open
    ASSERT_TRUE(movie->addCast(gm, "SUPP01", 1, 0, Role::Supporting));
    // The last signing itself moves the movie on, whichever job it fills; no separate call is
    // needed.
    EXPECT_EQ(movie->stage, Stage::Filming);
    EXPECT_EQ(movie->weeksLeft, 6);
}

TEST_F(MovieHiring, FilmingWeeksByRuntimeAndForFestivalFilms) {
    Studio* festival = addStudio(StudioManager::FEST_ID, 10);
    struct Case {
        Studio* studio;
        MovieRuntime::Runtime runtime;
        int weeks;
    };
    const Case cases[] = {{player, MovieRuntime::Runtime::Short, 4},
                          {player, MovieRuntime::Runtime::Medium, 5},
                          {festival, MovieRuntime::Runtime::Long, 2}};
    int n = 0;
    for (const Case& c : cases) {
        // With no roles to fill, signing the director alone ends casting.
        Movie* film = addScript(*c.studio, "Film " + std::to_string(++n), {}, c.runtime);
        film->updateStage(Stage::Casting);
        // A salary of 0 keeps cash out of the matter, and the same director may work on several
        // movies.
        ASSERT_TRUE(film->addDirector(gm, "DIRECT", 0, 0));
        EXPECT_EQ(film->stage, Stage::Filming);
        // Short and medium take 4 and 5 weeks; the festival studio's film takes 2 although it is
        // long.
        EXPECT_EQ(film->weeksLeft, c.weeks) << n;
    }
}

TEST_F(MovieHiring, FiringIsAllowedOnlyInItsStageAndRefundsNinetyPercent) {
    ASSERT_TRUE(movie->addWriter(gm, "WRITER", 10, 0));
    EXPECT_FALSE(movie->removeWriter(gm, "WRITE2"));  // not the writer
    ASSERT_TRUE(movie->removeWriter(gm, "WRITER"));
    // 100 - 10 + 9: a tenth of the salary is lost.
    EXPECT_DOUBLE_EQ(player->cash, 99);
    EXPECT_FALSE(movie->writer.has_value());
    EXPECT_TRUE(writer->movies.empty());

    ASSERT_TRUE(movie->addWriter(gm, "WRITER", 10, 0));
    movie->updateStage(Stage::Casting);
    EXPECT_FALSE(movie->removeWriter(gm, "WRITER"));
    // 99 - 10, with no refund, as the writer can no longer be fired in casting.
    EXPECT_DOUBLE_EQ(player->cash, 89);

    ASSERT_TRUE(movie->addDirector(gm, "DIRECT", 20, 0));
    ASSERT_TRUE(movie->addCast(gm, "LEAD01", 30, 0, Role::Lead));
    // 89 - 20 - 30. The actor's 27 and the director's 18 come back below, giving 66 and then 84.
    EXPECT_DOUBLE_EQ(player->cash, 39);
    ASSERT_TRUE(movie->removeCast(gm, "LEAD01"));
    EXPECT_DOUBLE_EQ(player->cash, 66);
    EXPECT_FALSE(movie->cast[0].contract.has_value());
    // Firing empties the contract but keeps the slot, so the role can be filled again.
    EXPECT_EQ(movie->cast[0].role, Role::Lead);
    EXPECT_TRUE(lead1->movies.empty());
    EXPECT_FALSE(movie->removeCast(gm, "LEAD01"));  // no longer on the movie
    ASSERT_TRUE(movie->removeDirector(gm, "DIRECT"));
    EXPECT_DOUBLE_EQ(player->cash, 84);
    EXPECT_TRUE(director->movies.empty());

    // Once filming has started nobody can be fired.
    ASSERT_TRUE(movie->addCast(gm, "LEAD01", 1, 0, Role::Lead));
    ASSERT_TRUE(movie->addCast(gm, "LEAD02", 1, 0, Role::Lead));
    ASSERT_TRUE(movie->addCast(gm, "SUPP01", 1, 0, Role::Supporting));
    ASSERT_TRUE(movie->addDirector(gm, "DIRECT", 1, 0));
    // The director is the last one missing here, so this hiring starts the filming.
    ASSERT_EQ(movie->stage, Stage::Filming);
    const double cash = player->cash;
    EXPECT_FALSE(movie->removeDirector(gm, "DIRECT"));
    EXPECT_FALSE(movie->removeCast(gm, "LEAD01"));
    EXPECT_DOUBLE_EQ(player->cash, cash);
    EXPECT_TRUE(movie->director.has_value());
}

TEST_F(MovieHiring, BudgetsAndPoints) {
    gm.marketingManager.initialize();
    ASSERT_TRUE(movie->addWriter(gm, "WRITER", 2, 1));
    movie->updateStage(Stage::Casting);
    ASSERT_TRUE(movie->addDirector(gm, "DIRECT", 3, 2.5));
    ASSERT_TRUE(movie->addCast(gm, "LEAD01", 4, 0.25, Role::Lead));
    movie->addMarketingID(3);  // Cable TV, 6.5
    // The repeated campaign counts once: 6.5 + 3.25 makes 9.75.
    movie->addMarketingID(3);
    movie->addMarketingID(8);  // Trailers (Tiny Theaters), 3.25
    EXPECT_DOUBLE_EQ(movie->getWriterBudget(), 2);
    EXPECT_DOUBLE_EQ(movie->getDirectorBudget(), 3);
    EXPECT_DOUBLE_EQ(movie->getCastBudget(), 4);
    // 2 + 3 + 4, the salaries without marketing; getBudget adds the 9.75 to it.
    EXPECT_DOUBLE_EQ(movie->getBudgetWOAds(), 9);
    EXPECT_DOUBLE_EQ(movie->getMarketingBudget(gm), 9.75);
    EXPECT_DOUBLE_EQ(movie->getBudget(gm), 18.75);
    // 1 + 2.5 + 0.25: points are summed over writer, director and cast.
    EXPECT_DOUBLE_EQ(movie->getPoints(), 3.75);
}

TEST(MovieRecord, BoxOfficeIsRecordedToThreeDecimals) {
    Movie movie;
    movie.addBoxOffice(1.23456);
    // Below half a thousandth, so it is stored as 0, yet it still takes a place in the list.
    movie.addBoxOffice(0.0004);
    movie.addBoxOffice(2.0);
    ASSERT_EQ(movie.boxOffice.size(), 3u);
    EXPECT_DOUBLE_EQ(movie.boxOffice[0].amount, 1.235);
    EXPECT_DOUBLE_EQ(movie.boxOffice[1].amount, 0);
    // Adds the stored amounts: 1.235 + 0 + 2.
    EXPECT_DOUBLE_EQ(movie.totalBoxOffice(), 3.235);
}

TEST(MovieRecord, InitiateAppliesTheDefaultsOnce) {
    Movie movie;
    // The constructor has already applied the defaults; -1 stands for no score and no release
    // week.
    EXPECT_EQ(movie.review, -1);
    EXPECT_EQ(movie.releaseWeek, -1);
    EXPECT_EQ(movie.stage, Stage::Script);
    movie.setName("Kept");
    // Repeating it must not reset the name. create() below sets the ID and leaves the name alone
    // too.
    movie.initiate();
    EXPECT_EQ(movie.getName(), "Kept");
    movie.create("ABCDEF");
    EXPECT_EQ(movie.movieID, "ABCDEF");
    EXPECT_EQ(movie.getName(), "Kept");
}

// Price of a movie with salaries of 10 (writer 4, director 6) and no marketing.
class MoviePrice : public MovieFixture {
protected:
    MoviePrice() {
        addPerson("WRITER", Person::Type::Writer);
        addPerson("DIRECT", Person::Type::Director);
        // No roles, so the writer and director salaries are the whole budget and the director
        // alone completes the casting.
        movie = addScript(*player, "Priced", {});
    }
    Movie* movie;
};

TEST_F(MoviePrice, ScriptsSellAtSixtyFivePercent) {
    ASSERT_TRUE(movie->addWriter(gm, "WRITER", 4, 0));
    // 4 x 0.65.
    EXPECT_DOUBLE_EQ(movie->getCost(gm), 2.6);
}

TEST_F(MoviePrice, AnUnwrittenMovieInCastingOrFilmingCostsPointTwo) {
    movie->updateStage(Stage::Casting);
    // The salary of 60 must not show in the price: without a writer the price is a flat 0.2.
    ASSERT_TRUE(movie->addDirector(gm, "DIRECT", 60, 0));
    ASSERT_EQ(movie->stage, Stage::Filming);
    EXPECT_DOUBLE_EQ(movie->getCost(gm), 0.2);
    // Put back by hand to check the other stage with the same contracts.
    movie->updateStage(Stage::Casting);
    EXPECT_DOUBLE_EQ(movie->getCost(gm), 0.2);
}

TEST_F(MoviePrice, FactorByStageAndScores) {
    // The writer must be signed before the loop, which sets the score through the writer's
    // contract.
    ASSERT_TRUE(movie->addWriter(gm, "WRITER", 4, 0));
    movie->updateStage(Stage::Casting);
    ASSERT_TRUE(movie->addDirector(gm, "DIRECT", 6, 0));
    struct Case {
        Stage stage;
        int writerReview;
        int movieReview;
        double price;
    };
    // The salaries total 10, so each price is ten times the factor. Up to filming the writer's
    // score decides alone. From marketing on, the movie's score picks the band and the writer's
    // score the place in it, held to the band's ends.
    const Case cases[] = {
        {Stage::Casting, 90, -1, 11.0},   // rangeHelper(80, 100, 1.05, 1.15, 90) = 1.1
        {Stage::Filming, 80, -1, 10.5},
        {Stage::Casting, 70, -1, 8.0},    // rangeHelper(60, 80, 0.7, 0.9, 70) = 0.8
        {Stage::Casting, 59, -1, 6.0},
        {Stage::Casting, -1, -1, 6.0},    // not scored yet
        {Stage::Marketing, 90, 85, 13.5}, // band of the movie's score, place of the writer's: 1.35
        {Stage::Release, 50, 85, 12.0},   // writer score below the band: its low end 1.2
        {Stage::Done, 70, 65, 11.25},     // rangeHelper(60, 80, 1.05, 1.2, 70) = 1.125
        {Stage::Marketing, 95, 40, 8.0},
    };
    for (const Case& c : cases) {
        movie->updateStage(c.stage);
        movie->writer->setReview(c.writerReview);
        movie->setReview(c.movieReview);
        EXPECT_DOUBLE_EQ(movie->getCost(gm), c.price)
            << "stage " << static_cast<int>(c.stage) << " writer " << c.writerReview << " movie " << c.movieReview;
    }
}

TEST_F(MoviePrice, MarketingCountsInThePrice) {
    ASSERT_TRUE(movie->addWriter(gm, "WRITER", 4, 0));
    // The movie is still in the script stage, so the factor of 0.65 applies to marketing as well
    // as to salaries.
    movie->addMarketingID(11);  // 28.5
    EXPECT_DOUBLE_EQ(movie->getCost(gm), 21.125);  // (4 + 28.5) x 0.65
}

}  // namespace
}  // namespace backlot
