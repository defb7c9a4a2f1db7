// A studio's career figures: which movies count, the size classes at their edges, the best figures and
// ratio counters, the earnings after points, and the award tallies.
#include <gtest/gtest.h>

#include "FiguresFixture.h"
#include "studios/StudioCareer.h"

namespace backlot {
namespace {

class StudioCareerTest : public FiguresFixture {
protected:
    // A released movie of `studio` with this budget (its writer's salary), weekly grosses and points.
    Movie& release(const std::string& id, double budget, std::vector<double> grosses, double points = 0) {
        Movie& movie = addMovie(id, MovieStage::Stage::Done, std::move(grosses), 0, budget);
        if (movie.writer) movie.writer->setPoints(points);
        studio.addMovie(id);
        return movie;
    }
    void award(int show, AwardInfo::Category category, AwardInfo::Status status) {
        auto record = std::make_unique<AwardInfo>();
        record->create(show, "", "M1", 2, status, category);
        AwardInfo* stored = record.get();
        ASSERT_TRUE(gm.awardManager.addAward(std::move(record)));
        studio.addAward(stored->awardID);
    }

    Studio studio;
};

TEST_F(StudioCareerTest, OnlyReleasedMoviesCount) {
    addMovie("F", MovieStage::Stage::Filming, {}, 0, 30);
    studio.addMovie("F");
    addMovie("M", MovieStage::Stage::Marketing, {}, 0, 30);
    studio.addMovie("M");
    studio.addMovie("gone");  // no longer in the registry
    const StudioCareer career = StudioCareer::of(gm, studio);
    EXPECT_EQ(career.totalMovies, 0);
    EXPECT_EQ(career.independentMovies + career.blockbusterMovies, 0);
    EXPECT_EQ(career.bestRatio, 0);
    EXPECT_EQ(career.bestOpening, 0);
    EXPECT_EQ(career.earnings, 0);
    EXPECT_EQ(career.ratioCounts, (std::array<int, 4>{}));
}

TEST_F(StudioCareerTest, SizesBestFiguresRatiosAndEarnings) {
    addMovie("R", MovieStage::Stage::Release, {40, 24}, 0, 20);  // in theaters counts too: ratio 3.2
    studio.addMovie("R");
    release("B", 70, {100, 215}, 10);   // a blockbuster at exactly 70: ratio 4.5
    release("N", 50, {60});             // neither size: ratio 1.2
    release("Z", 0, {});                // cost nothing, earned nothing: no ratio
    const StudioCareer career = StudioCareer::of(gm, studio);
    EXPECT_EQ(career.totalMovies, 4);
    EXPECT_EQ(career.independentMovies, 2);  // 20 and 0
    EXPECT_EQ(career.blockbusterMovies, 1);
    EXPECT_DOUBLE_EQ(career.bestOpening, 100);
    EXPECT_DOUBLE_EQ(career.bestTotal, 315);
    EXPECT_DOUBLE_EQ(career.bestRatio, 4.5);
    EXPECT_EQ(career.ratioCounts, (std::array<int, 4>{2, 2, 1, 0}));
    EXPECT_DOUBLE_EQ(career.earnings, 64 + 315 * 0.9 + 60);
}

TEST_F(StudioCareerTest, AwardTalliesPerShow) {
    award(0, AwardInfo::Category::Picture, AwardInfo::Status::Winner);
    award(0, AwardInfo::Category::Actor, AwardInfo::Status::Winner);
    award(0, AwardInfo::Category::Picture, AwardInfo::Status::Nomination);
    award(3, AwardInfo::Category::Picture, AwardInfo::Status::Winner);  // not the main show's picture
    award(1, AwardInfo::Category::Writing, AwardInfo::Status::Nomination);
    studio.addAward("gone");
    const StudioCareer career = StudioCareer::of(gm, studio);
    EXPECT_EQ(career.bestPictures, 1);
    EXPECT_EQ(career.wins, (std::array<int, 5>{2, 0, 0, 1, 0}));
    EXPECT_EQ(career.nominations, (std::array<int, 5>{3, 1, 0, 1, 0}));
}

}  // namespace
}  // namespace backlot
