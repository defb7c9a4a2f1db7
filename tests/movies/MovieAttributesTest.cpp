#include <gtest/gtest.h>

#include "core/Calendar.h"
#include "movies/MovieArc.h"
#include "movies/MovieGenre.h"
#include "movies/MovieRating.h"
#include "movies/MovieRuntime.h"
#include "movies/MovieType.h"

namespace backlot {
namespace {

TEST(MovieAttributes, LabelsRoundTripForEveryValue) {
    // Going from number to label and back finds missing and duplicate labels: with two equal
    // labels, at least one of the values would come back as the other.
    for (int g = 0; g < MovieGenre::COUNT; ++g)
        EXPECT_EQ(static_cast<int>(MovieGenre::getGenre(MovieGenre::getGenreName(g))), g);
    for (int t = 0; t < MovieType::COUNT; ++t)
        EXPECT_EQ(static_cast<int>(MovieType::getType(MovieType::getTypeName(t))), t);
    for (int r = 0; r < MovieRating::COUNT; ++r)
        EXPECT_EQ(static_cast<int>(MovieRating::getRating(MovieRating::getRatingName(r))), r);
    for (int r = 0; r < MovieRuntime::COUNT; ++r)
        EXPECT_EQ(static_cast<int>(MovieRuntime::getRuntime(MovieRuntime::getRuntimeStr(r))), r);
    for (int a = 0; a < MovieArc::COUNT; ++a)
        EXPECT_EQ(static_cast<int>(MovieArc::getArc(MovieArc::getArcName(a))), a);
}

TEST(MovieAttributes, LabelsOfNamedValues) {
    EXPECT_EQ(MovieRating::getRatingName(1), "PG-13");
    EXPECT_EQ(MovieRating::getRating("PG-13"), MovieRating::Rating::PG13);
    EXPECT_EQ(MovieGenre::getGenreName(MovieGenre::Genre::Scifi), "Scifi");
    EXPECT_EQ(MovieArc::getArcName(MovieArc::Arc::ManInAHole), "Man in a Hole");
    // The label shown for a runtime is its length, while runTimeNames holds separate names such as
    // "Long".
    EXPECT_EQ(MovieRuntime::getRuntimeStr(MovieRuntime::Runtime::Medium), "130 Minutes");
    EXPECT_EQ(MovieRuntime::runTimeNames[2], "Long");
}

TEST(MovieAttributes, OutOfRangeValuesHaveNoLabel) {
    // 16 is one past the last genre, -1 one before the first.
    for (int bad : {-1, 16}) EXPECT_EQ(MovieGenre::getGenreName(bad), "");
    EXPECT_EQ(MovieType::getTypeName(4), "");
    EXPECT_EQ(MovieRating::getRatingName(-1), "");
    EXPECT_EQ(MovieRuntime::getRuntimeStr(3), "");
    EXPECT_EQ(MovieArc::getArcName(6), "");
}

TEST(MovieAttributes, UnknownLabelsGiveTheFirstValue) {
    EXPECT_EQ(MovieGenre::getGenre("Sci-Fi"), MovieGenre::Genre::Action);
    // Matching is case-sensitive, so lower case counts as unknown. A caller cannot tell this
    // fallback from a real "Action".
    EXPECT_EQ(MovieGenre::getGenre("horror"), MovieGenre::Genre::Action);
    EXPECT_EQ(MovieType::getType("Tragedy"), MovieType::Type::Drama);
    // The label has a hyphen, "PG-13"; without it the look-up falls back to PG.
    EXPECT_EQ(MovieRating::getRating("PG13"), MovieRating::Rating::PG);
    EXPECT_EQ(MovieArc::getArc("Rags To Riches"), MovieArc::Arc::RagsToRiches);
    // The runtime look-up reads the length labels, so a button name is unknown.
    EXPECT_EQ(MovieRuntime::getRuntime("130 Minutes"), MovieRuntime::Runtime::Medium);
    // getRuntime knows "130 Minutes" for the medium length but not this word, so the result is
    // Short, not Medium.
    EXPECT_EQ(MovieRuntime::getRuntime("Medium"), MovieRuntime::Runtime::Short);
}

TEST(MovieAttributes, SeasonalBonus) {
    using G = MovieGenre::Genre;
    using T = MovieType::Type;
    struct Case {
        G genre;
        T type;
        int week;
        double bonus;
    };
    // Several rows sit on both sides of a season's end: week 13 gives 1.3 and week 14 gives 1.0,
    // week 8 gives 1.18 and week 9 gives 1.0. When genre and type both earn something, a single
    // bonus applies, the larger one, and they are never multiplied.
    const Case cases[] = {
        {G::Romance, T::Romance, 10, 1.3},   // genre and type match: once, not 1.69
        {G::Romance, T::Drama, 13, 1.3},     // last week of spring
        {G::Romance, T::Drama, 14, 1.0},
        {G::Scifi, T::Comedy, 1, 1.18},      // the type alone earns the winter bonus
        {G::Comedy, T::Drama, 8, 1.18},
        {G::Comedy, T::Drama, 9, 1.0},
        {G::Horror, T::Drama, 39, 1.3},      // halloween beats the drama type's fall bonus
        {G::Horror, T::Drama, 41, 1.18},     // halloween over, fall still on
        {G::Action, T::Romance, 20, 1.18},
        {G::Action, T::Romance, 31, 1.0},
        {G::Western, T::Drama, 47, 1.0},     // fall ends at 46
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(MovieGenre::getSeasonalBonus(c.genre, c.type, c.week), c.bonus)
            << MovieGenre::getGenreName(c.genre) << "/" << MovieType::getTypeName(c.type) << " week " << c.week;
}

// The dates strip counts down to a season with the same table the box office pays from: it reads 0
// in exactly the weeks the genre earns its season's bonus, the last one included.
TEST(MovieGenreTest, TheDatesStripReadsZeroExactlyWhileTheBoxOfficePaysTheSeason) {
    using G = MovieGenre::Genre;
    using T = MovieType::Type;
    for (int g = 0; g < MovieGenre::COUNT; ++g) {
        const CalendarDate* season = MovieGenre::SEASONS[static_cast<std::size_t>(g)];
        if (season == nullptr) continue;
        // The type that shares the genre's season, or the action type, whose summer never reaches
        // the bonus of a season it does not share.
        T type = T::Action;
        for (int t = 0; t < MovieType::COUNT; ++t)
            if (static_cast<int>(MovieGenre::TYPE_SEASON[static_cast<std::size_t>(t)]) == g) type = static_cast<T>(t);
        for (int week = 1; week <= Calendar::WEEKS; ++week) {
            const bool pays = MovieGenre::getSeasonalBonus(static_cast<G>(g), type, week) >= season->factor;
            EXPECT_EQ(Calendar::weeksUntil(*season, week) == 0, pays) << season->name << " in week " << week;
        }
    }
    const CalendarDate* summer = Calendar::find("Summer");
    ASSERT_NE(summer, nullptr);
    EXPECT_EQ(Calendar::weeksUntil(*summer, 30), 0);  // the strip once called Summer over here
    EXPECT_EQ(Calendar::weeksUntil(*summer, 31), 37);
    EXPECT_EQ(Calendar::find("Birthday"), nullptr);
}

}  // namespace
}  // namespace backlot
