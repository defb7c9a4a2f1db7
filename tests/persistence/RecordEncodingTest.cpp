/*
 * Checks that records survive the trip from text to object and back, that malformed text is
 * refused, and that floats print correctly rounded. A few constant lines serve as shared samples:
 * tests load them as they stand, compare them with what the record writes, or cut and edit them
 * into bad variants. Comparing text alone would miss two fields swapped in both load and output,
 * so some tests also check named members. Codec hides the record type, so that one table can mix
 * movies, people and studios. The last tests cover the five-line game state block and
 * Parser::formatFloat.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/GameInfo.h"
#include "movies/BoxOffice.h"
#include "movies/GenrePopularity.h"
#include "movies/Movie.h"
#include "people/Avatar.h"
#include "people/Cast.h"
#include "people/Contract.h"
#include "people/Person.h"
#include "persistence/Parser.h"
#include "persistence/Save.h"
#include "simulation/AwardInfo.h"
#include "studios/Franchise.h"
#include "studios/Studio.h"
#include "studios/StudioLogo.h"

using namespace backlot;

namespace {

// A movie in casting with a writer, a director, one lead cast and one supporting role still open.
const std::string MOVIE_LINE =
    "Ab12Cd,Ef34Gh,,Night Shift,1,0,4,2,1,1,[Wr56Xy,1.500,0.000,71,{70,72,71}],[Dr78Zw,3.000,2.000,-1,{}],"
    "{[[Ac90Uv,5.000,1.000,-1,{}],0],[,1]},-1,{},0,-1,{},0.000";
// There are 28 top-level fields here, with the avatar group counting as one. Tests address them by
// position from 0: 5 is the profession, 6 the avatar, 15 the chemistry and 26 the rating
// preference. A field inserted in the middle moves those indices, and the edits further down would
// then hit the wrong value.
const std::string PERSON_LINE =
    "Pe12Ab,Ada,Stone,34,1,0,[1,2,1,3,-1,4,5,-1,-1,2,1],40,50,60,70,80,0,0,25,3,0,41,42,43,0,0,0,0,0,0,4,310";
const std::string STUDIO_LINE = "Ef34Gh,[Lumen,2,0,3,1,4,1,0,2,2],250.000,1";
// Sixteen popularities that double as the expected defaults: a GameInfo whose popularities were
// not set must write exactly this text as the last line of its block. Changing the starting values
// means changing this line as well.
const std::string GENRE_LINE =
    "90.000,95.000,75.000,60.000,80.000,85.000,50.000,60.000,45.000,65.000,50.000,70.000,80.000,65.000,75.000,60.000";

// A refused line yields "(not read)", which equals none of the texts it is compared with, so a
// failed load shows up as a mismatch instead of passing unnoticed.
template <class Record>
std::string roundTrip(const std::string& line) {
    Record record;
    if (!record.load(line)) return "(not read)";
    return record.output();
}

// The record types are used here without a common base class, so the two operations are stored as
// std::function, and a vector can then hold cases for different types. The record member is only
// the label printed when a case fails.
struct Codec {
    const char* record;
    std::function<std::string(const std::string&)> roundTrip;
    std::function<bool(const std::string&)> load;
};

// Both operations build a new Record on each call, so nothing left over from one case can help or
// harm the next.
template <class Record>
Codec codec(const char* name) {
    return {name, roundTrip<Record>, [](const std::string& line) { return Record().load(line); }};
}

}  // namespace

TEST(RecordEncoding, TheMovieExampleReadsAsDescribed) {
    Movie movie;
    // Awards are not part of the saved line. The stale entry is planted so that the check for an
    // empty list proves the load cleared it, rather than that it was empty from the start.
    movie.awards = {"stale"};
    ASSERT_TRUE(movie.load(MOVIE_LINE));
    EXPECT_EQ(movie.movieID, "Ab12Cd");
    EXPECT_EQ(movie.studioID, "Ef34Gh");
    EXPECT_EQ(movie.franchiseID, "");
    EXPECT_EQ(movie.name, "Night Shift");
    EXPECT_EQ(movie.stage, MovieStage::Stage::Casting);
    EXPECT_EQ(movie.type, MovieType::Type::Drama);
    EXPECT_EQ(movie.genre, MovieGenre::Genre::Drama);
    EXPECT_EQ(movie.arc, MovieArc::Arc::ManInAHole);
    EXPECT_EQ(movie.rating, MovieRating::Rating::PG13);
    EXPECT_EQ(movie.runtime, MovieRuntime::Runtime::Medium);
    ASSERT_TRUE(movie.writer.has_value());
    EXPECT_EQ(movie.writer->personID, "Wr56Xy");
    EXPECT_EQ(movie.writer->amount, 1.5);
    EXPECT_EQ(movie.writer->review, 71);
    EXPECT_EQ(movie.writer->weeklyReview, (std::vector<int>{70, 72, 71}));
    ASSERT_TRUE(movie.director.has_value());
    EXPECT_EQ(movie.director->points, 2.0);
    EXPECT_EQ(movie.director->review, -1);
    ASSERT_EQ(movie.cast.size(), 2u);
    EXPECT_EQ(movie.cast[0].role, Cast::Role::Lead);
    ASSERT_TRUE(movie.cast[0].contract.has_value());
    EXPECT_EQ(movie.cast[0].contract->personID, "Ac90Uv");
    EXPECT_EQ(movie.cast[0].contract->amount, 5.0);
    EXPECT_EQ(movie.cast[1].role, Cast::Role::Supporting);
    EXPECT_FALSE(movie.cast[1].contract.has_value());
    EXPECT_EQ(movie.releaseWeek, -1);
    EXPECT_TRUE(movie.boxOffice.empty());
    EXPECT_EQ(movie.review, -1);
    EXPECT_TRUE(movie.marketing.empty());
    EXPECT_TRUE(movie.awards.empty());  // derived: cleared by the load
    EXPECT_EQ(movie.output(), MOVIE_LINE);
}

TEST(RecordEncoding, FullLinesReadBackToTheSameText) {
    struct Case {
        Codec codec;
        std::string line;
    };
    // The lines must be in the writer's own form, because the comparison is on exact text: an
    // amount given as 1.5 would come back as 1.500 and fail. The pairs for cast and awards cover a
    // filled and an open role, and an award with and without a person.
    const std::vector<Case> cases = {
        {codec<Movie>("movie"), MOVIE_LINE},
        {codec<Movie>("released movie"),
         "Mv00Aa,St00Aa,Fr00Aa,Long Road,5,3,15,5,2,2,[Wr00Aa,0.250,1.500,88,{}],[Dr00Aa,4.125,0.000,90,{}],"
         "{[[Ac00Aa,9.000,2.500,77,{}],0],[[Ac00Ab,1.000,0.000,60,{}],1]},300,{[12.500],[8.250],[0.125]},0,84,"
         "{0,3,7},42.500"},
        {codec<Contract>("contract"), "[Wr56Xy,1.500,0.000,71,{70,72,71}]"},
        {codec<Cast>("cast"), "[[Ac90Uv,5.000,1.000,-1,{}],0]"},
        {codec<Cast>("open role"), "[,1]"},
        {codec<BoxOffice>("box office"), "[12.500]"},
        {codec<Person>("person"), PERSON_LINE},
        {codec<Avatar>("avatar"), "[1,2,1,3,-1,4,5,-1,-1,2,1]"},
        {codec<Studio>("studio"), STUDIO_LINE},
        {codec<StudioLogo>("logo"), "[Lumen,2,0,3,1,4,1,0,2,2]"},
        {codec<Franchise>("franchise"), "Fr12Ab,Ef34Gh,Night Saga,37"},
        {codec<AwardInfo>("person's award"), "Aw12Cd,3,Pe12Ab,Ab12Cd,12,1,4"},
        {codec<AwardInfo>("movie's award"), "Aw12Ce,0,,Ab12Cd,12,0,0"},
        {codec<GenrePopularity>("genre popularity"), GENRE_LINE},
    };
    for (const Case& c : cases) EXPECT_EQ(c.codec.roundTrip(c.line), c.line) << c.codec.record;
}

TEST(RecordEncoding, EmptyRecordsWriteEmptyFieldsAndListsAndReadBack) {
    Movie movie;
    movie.setID("Mv01Aa");
    movie.setName("Blank");
    const std::string line = movie.output();
    EXPECT_EQ(line, "Mv01Aa,,,Blank,0,0,0,0,0,0,,,{},-1,{},0,-1,{},0.000");
    // Filled with a writer and a week of box office before loading, so that an empty field or list
    // has to remove old content and not merely leave it alone.
    Movie read;
    read.writer.emplace("someone", 1, 1);
    read.boxOffice.emplace_back(3.0);
    ASSERT_TRUE(read.load(line));
    EXPECT_FALSE(read.writer.has_value());
    EXPECT_FALSE(read.director.has_value());
    EXPECT_TRUE(read.cast.empty());
    EXPECT_TRUE(read.boxOffice.empty());
    EXPECT_TRUE(read.marketing.empty());

    // A writer field written as [] and a contract without a person both read as no contract.
    ASSERT_TRUE(read.load("Mv01Aa,,,Blank,0,0,0,0,0,0,[],[,0.000,0.000,-1,{}],{[[],0]},-1,{},0,-1,{},0.000"));
    EXPECT_FALSE(read.writer.has_value());
    EXPECT_FALSE(read.director.has_value());
    ASSERT_EQ(read.cast.size(), 1u);
    EXPECT_FALSE(read.cast[0].contract.has_value());
    EXPECT_EQ(read.cast[0].role, Cast::Role::Lead);

    // Default records of the other kinds survive their own round trip.
    EXPECT_EQ(roundTrip<Person>(Person().output()), Person().output());
    EXPECT_EQ(roundTrip<Studio>(Studio().output()), Studio().output());
    EXPECT_EQ(roundTrip<Franchise>(Franchise().output()), Franchise().output());
    EXPECT_EQ(roundTrip<AwardInfo>(AwardInfo().output()), AwardInfo().output());
    // A contract on its own still writes its whole group, even without a person. It is the owner
    // that leaves the field empty when it has no contract, as the open role does in [,1].
    EXPECT_EQ(Contract().output(), "[,0.000,0.000,-1,{}]");
    EXPECT_EQ(Cast().output(), "[,1]");
}

TEST(RecordEncoding, LoadingClearsTheDerivedLists) {
    Person person;
    person.addMovie("m");
    person.addAward("a");
    ASSERT_TRUE(person.load(PERSON_LINE));
    EXPECT_TRUE(person.movies.empty());
    EXPECT_TRUE(person.awards.empty());
    EXPECT_EQ(person.type, Person::Type::Actor);
    EXPECT_EQ(person.chemistry, Chemistry::Type::Green);
    EXPECT_EQ(person.ratingPreference, PersonRatingPreference::Preference::PG13R);
    EXPECT_EQ(person.lastWorked, 310);
    EXPECT_EQ(person.actingAccents, 43);
    EXPECT_EQ(person.avatar.hairColor, 4);

    // The logo is a nested group, so its members also show that the inner values land in the right
    // places: 3 is its fourth value and 4 its sixth.
    Studio studio;
    studio.addMovie("m");
    studio.addFranchise("f");
    studio.addAward("a");
    ASSERT_TRUE(studio.load(STUDIO_LINE));
    EXPECT_TRUE(studio.movies.empty() && studio.franchises.empty() && studio.awards.empty());
    EXPECT_EQ(studio.logo.name, "Lumen");
    EXPECT_EQ(studio.logo.primaryColor, 3);
    EXPECT_EQ(studio.logo.backgroundColor, 4);
    EXPECT_EQ(studio.cash, 250.0);

    Franchise franchise;
    franchise.addMovie("m");
    franchise.addAward("a");
    ASSERT_TRUE(franchise.load("Fr12Ab,Ef34Gh,Night Saga,37"));
    EXPECT_TRUE(franchise.movies.empty() && franchise.awards.empty());
}

TEST(RecordEncoding, MalformedLinesAndOutOfRangeValuesFailTheRecord) {
    // Works on its own copy of the line, so the shared samples stay intact. For index 2 of
    // STUDIO_LINE, the commas inside the logo are at depth 1 and are passed over, so 250.000 is
    // the field replaced.
    auto replaceField = [](std::string line, int index, const std::string& value) {
        // Top-level fields only: commas inside groups and lists are skipped.
        int field = 0, depth = 0;
        std::size_t start = 0;
        // Runs one step past the end, where a made-up comma closes the last field; without it,
        // index 18 of a movie could not be replaced.
        for (std::size_t k = 0; k <= line.size(); ++k) {
            const char ch = k < line.size() ? line[k] : ',';
            if (ch == '[' || ch == '{') ++depth;
            if (ch == ']' || ch == '}') --depth;
            if (ch == ',' && depth == 0) {
                if (field == index) return line.replace(start, k - start, value);
                ++field;
                start = k + 1;
            }
        }
        // Reached when the index is past the last field. The line comes back unedited, still
        // loads, and so makes its EXPECT_FALSE case fail.
        return line;
    };
    struct Case {
        Codec codec;
        std::string line;
    };
    // Each line should carry a single fault, so that a refusal can be traced to it. The enum cases
    // sit just outside the range, such as stage 6 where 5 is the last, and the count cases drop or
    // add one field at the end.
    const std::vector<Case> cases = {
        {codec<Movie>("movie of 18 fields"), MOVIE_LINE.substr(0, MOVIE_LINE.rfind(','))},
        {codec<Movie>("movie of 20 fields"), MOVIE_LINE + ",0"},
        {codec<Movie>("stage 6"), replaceField(MOVIE_LINE, 4, "6")},
        {codec<Movie>("type -1"), replaceField(MOVIE_LINE, 5, "-1")},
        {codec<Movie>("genre 16"), replaceField(MOVIE_LINE, 6, "16")},
        {codec<Movie>("arc 6"), replaceField(MOVIE_LINE, 7, "6")},
        {codec<Movie>("rating 3"), replaceField(MOVIE_LINE, 8, "3")},
        {codec<Movie>("runtime 3"), replaceField(MOVIE_LINE, 9, "3")},
        {codec<Movie>("writer not a contract"), replaceField(MOVIE_LINE, 10, "[Wr56Xy,1.500]")},
        {codec<Movie>("cast role 2"), replaceField(MOVIE_LINE, 12, "{[,2]}")},
        {codec<Movie>("cast list not a list"), replaceField(MOVIE_LINE, 12, "[,1]")},
        {codec<Movie>("box office not a number"), replaceField(MOVIE_LINE, 14, "{[x]}")},
        {codec<Movie>("marketing not a number"), replaceField(MOVIE_LINE, 17, "{1,two}")},
        {codec<Movie>("budget not a number"), replaceField(MOVIE_LINE, 18, "lots")},
        {codec<Contract>("weekly review not a number"), "[Wr56Xy,1.500,0.000,71,{70,x}]"},
        {codec<Person>("person of 27 fields"), PERSON_LINE.substr(0, PERSON_LINE.rfind(','))},
        {codec<Person>("person of 29 fields"), PERSON_LINE + ",1"},
        {codec<Person>("profession 3"), replaceField(PERSON_LINE, 5, "3")},
        {codec<Person>("avatar of 10"), replaceField(PERSON_LINE, 6, "[1,2,1,3,-1,4,5,-1,-1,2]")},
        {codec<Person>("chemistry 6"), replaceField(PERSON_LINE, 15, "6")},
        {codec<Person>("preference 6"), replaceField(PERSON_LINE, 26, "6")},
        {codec<Studio>("logo of 9"), replaceField(STUDIO_LINE, 1, "[Lumen,2,0,3,1,4,1,0,2]")},
        {codec<Studio>("cash not a number"), replaceField(STUDIO_LINE, 2, "rich")},
        {codec<Franchise>("popularity not a number"), "Fr12Ab,Ef34Gh,Night Saga,high"},
        {codec<AwardInfo>("status 2"), "Aw12Cd,3,Pe12Ab,Ab12Cd,12,2,4"},
        {codec<AwardInfo>("category 7"), "Aw12Cd,3,Pe12Ab,Ab12Cd,12,1,7"},
        {codec<GenrePopularity>("15 genres"), GENRE_LINE.substr(0, GENRE_LINE.rfind(','))},
        {codec<BoxOffice>("empty week"), "[]"},
        {codec<Movie>("empty line"), ""},
    };
    for (const Case& c : cases) EXPECT_FALSE(c.codec.load(c.line)) << c.codec.record << ": " << c.line;

    // The same edits with values in range read, so the failures above come from the values alone.
    Movie movie;
    ASSERT_TRUE(movie.load(replaceField(MOVIE_LINE, 4, "5")));
    EXPECT_EQ(movie.stage, MovieStage::Stage::Done);
    // The same movie object already held two cast members from the load before, so a size of 1
    // also shows that loading replaces the list instead of adding to it.
    ASSERT_TRUE(movie.load(replaceField(MOVIE_LINE, 12, "{[,0]}")));
    EXPECT_EQ(movie.cast.size(), 1u);
    Person person;
    ASSERT_TRUE(person.load(replaceField(PERSON_LINE, 15, "5")));
    EXPECT_EQ(person.chemistry, Chemistry::Type::Purple);
    ASSERT_TRUE(person.load(replaceField(PERSON_LINE, 26, "5")));
    EXPECT_EQ(person.ratingPreference, PersonRatingPreference::Preference::All);
}

TEST(RecordEncoding, GameStateBlockWithoutHelpScreensHasAnEmptyFourthLine) {
    GameInfo info;
    Studio player;
    ASSERT_TRUE(player.load(STUDIO_LINE));
    info.setSaveName("Foo");
    info.setWeek(100);
    info.setPrestige(3);
    info.setStartingCash(75);
    info.setStudio(&player);
    const std::vector<std::string> block = info.output();
    ASSERT_EQ(block.size(), 5u);
    EXPECT_EQ(block[0], "1");
    // Only the start and the end of this line are pinned down; what is written between the save
    // name and the week is left open.
    EXPECT_TRUE(block[1].starts_with("Foo,")) << block[1];
    EXPECT_TRUE(block[1].ends_with(",100,3,75.000")) << block[1];
    EXPECT_EQ(block[2], STUDIO_LINE);
    // The empty line has to stay in the block: left out, the popularities would move up to index 3
    // and the block would have four lines.
    EXPECT_EQ(block[3], "");
    EXPECT_EQ(block[4], GENRE_LINE);

    const std::optional<Save> save = GameInfo::getInfo(block);
    ASSERT_TRUE(save.has_value());
    EXPECT_EQ(save->saveName, "Foo");
    EXPECT_EQ(save->week, 100);
    EXPECT_EQ(save->studio.studioID, "Ef34Gh");
    EXPECT_TRUE(save->helpScreens.empty());

    info.helpScreens = {"MainGame", "Trends"};
    EXPECT_EQ(info.outputHelpScreens(), "MainGame,Trends");
    // Empty names between, before and after the commas are dropped, which is also why an empty
    // fourth line gives no help screens instead of one without a name.
    EXPECT_EQ(GameInfo::loadHelpScreens(",MainGame,,Trends,"), info.helpScreens);

    GameInfo loaded;
    loaded.setSaveName("touched");
    ASSERT_TRUE(loaded.loadInfo(info.output()));
    EXPECT_EQ(loaded.saveName, "Foo");
    EXPECT_EQ(loaded.prestige, 3);
    EXPECT_EQ(loaded.startingCash, 75.0);
    EXPECT_EQ(loaded.helpScreens, info.helpScreens);
    EXPECT_EQ(loaded.genrePopularity, info.genrePopularity);
    EXPECT_FALSE(loaded.touched);
    EXPECT_EQ(loaded.studio, nullptr);  // the caller looks the studio up in the registry

    // Too few lines, or an unreadable line 1, 2, 3 or 5, makes the block unreadable.
    std::vector<std::string> shortBlock = block;
    shortBlock.pop_back();
    EXPECT_FALSE(GameInfo::getInfo(shortBlock).has_value());
    // Index 3 is left out on purpose: the help screen line is a plain list of names, so "x,y"
    // would simply read as two screens.
    for (std::size_t line : {0u, 1u, 2u, 4u}) {
        std::vector<std::string> broken = block;
        broken[line] = "x,y";
        EXPECT_FALSE(GameInfo::getInfo(broken).has_value()) << line;
        EXPECT_FALSE(loaded.loadInfo(broken)) << line;
    }
    // The studio was declared after info and is destroyed before it, so the pointer is taken back
    // while it still points to a live object.
    info.setStudio(nullptr);
}

TEST(RecordEncoding, FloatsAreTheExactValueRoundedToThousandths) {
    // The writer's quick path for modest values must print what exact fixed notation prints.
    auto exact = [](double value) {
        // The longest fixed form of a double has 309 digits before the point; with the sign, the
        // point and three decimals that makes 314 characters, so the buffer cannot overflow.
        char buffer[400];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3).ptr;
        std::string text(buffer, end);
        // to_chars keeps the sign of a small negative such as -0.0004, whereas the writer prints
        // plain 0.000, so the reference is adjusted to match.
        return text == "-0.000" ? std::string("0.000") : text;
    };
    // Hand-picked edges: both zeros, values next to a half-thousandth, and 999999999.9995, where
    // rounding can carry through all the digits.
    std::vector<double> values = {0.0, -0.0, 0.0005, -0.0005, 0.0015, 2.0, 7.12345, -1.5, 12.4995, 999999999.9995,
                                  1e9, -1e9, 123456789.123456, 1e15, 0.1 + 0.2, -0.0004};
    std::uint64_t state = 12345;
    // The seed is fixed, so a failure repeats on the next run, and the unsigned multiplication
    // simply wraps. The top 53 bits divided by 2^53 give a unit in [0, 1), and the magnitude
    // cycles from 0.001 to 100000000.
    for (int k = 0; k < 20000; ++k) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const double unit = static_cast<double>(state >> 11) / 9007199254740992.0;
        const double magnitude = std::pow(10.0, static_cast<double>(k % 12) - 3.0);
        // Every fourth value sits exactly on, or a hair off, a half-thousandth.
        double value = (unit - 0.5) * magnitude;
        // A value of 1.2344 becomes 1234.4, rounds to 1234, and ends as 1234.5 / 1000 = 1.2345.
        // Most such halves have no exact double, so the right rounding depends on which side the
        // stored value falls.
        if (k % 4 == 0) value = (std::round(value * 1000.0) + 0.5) / 1000.0 + (k % 8 == 0 ? 0 : 1e-12);
        values.push_back(value);
    }
    // The hexfloat output gives the exact bits of a failing value, which a rounded decimal would
    // hide just where the last digit matters.
    for (double value : values) ASSERT_EQ(Parser::formatFloat(value), exact(value)) << std::hexfloat << value;
}
