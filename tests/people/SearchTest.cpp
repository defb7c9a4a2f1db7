/*
 * Checks the people and movie searches: which records each filter keeps, what the result records
 * hold and in what order they come. PeopleQuery and MovieQuery give names to the long argument
 * lists of the searches, so a test changes a few fields and runs the query against a GameManager.
 * The expected answers often come from a second, simpler computation: a predicate over all
 * registered people, the plain career walk, or a stable sort with the comparison rules written out
 * here. The career test also changes movie lists after their figures have been read, so outdated
 * figures would show up as a mismatch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <set>

#include "../../bench/SearchWorld.h"
#include "PlainCareer.h"
#include "core/GameManager.h"
#include "core/Preferences.h"
#include "people/ContractSimulation.h"
#include "people/Search.h"

using namespace backlot;

namespace {

// Every filter open; tests close what they look at.
struct PeopleQuery {
    std::string name;
    bool male = true, female = true, actor = true, director = true, writer = true, active = true, retired = true;
    bool free = false, pg = true, pg13 = true, r = true;
    bool red = true, blue = true, yellow = true, green = true, orange = true, purple = true;
    // Wide limits, yet not unlimited: a cost above 200 is filtered out, so tests that expect
    // everyone from a large registry raise maxCost.
    int minOverall = 0, maxOverall = 100;
    double minCost = 0, maxCost = 200;
    int sortType = 0;
    bool asc = true;

    // The filters are passed by position and most are bools, so a swapped pair would still
    // compile. The order here has to follow the signature of searchPeople exactly.
    std::vector<Search::SearchPerson> run(GameManager& gm) const {
        return Search::searchPeople(gm, name, male, female, actor, director, writer, active, retired, free, pg, pg13,
                                    r, red, blue, yellow, green, orange, purple, minOverall, maxOverall, minCost,
                                    maxCost, sortType, asc);
    }
};

struct MovieQuery {
    std::string name;
    std::array<bool, MovieType::COUNT> types{true, true, true, true};
    // Filled by a lambda because std::array has no constructor that sets every element to true; a
    // plain {} would close every genre.
    std::array<bool, MovieGenre::COUNT> genres = [] {
        std::array<bool, MovieGenre::COUNT> all{};
        all.fill(true);
        return all;
    }();
    std::array<bool, MovieStage::COUNT> stages{true, true, true, true, true, true};
    int sortType = 0;
    bool asc = true;

    // Spreads the arrays over the positional flags, index by index, so that flag n answers for the
    // enum value n. MovieFlagsPickTheirOwnValues checks that pairing.
    std::vector<Search::SearchMovie> run(GameManager& gm) const {
        const auto& g = genres;
        return Search::searchMovies(gm, name, types[0], types[1], types[2], types[3], g[0], g[1], g[2], g[3], g[4],
                                    g[5], g[6], g[7], g[8], g[9], g[10], g[11], g[12], g[13], g[14], g[15],
                                    stages[0], stages[1], stages[2], stages[3], stages[4], stages[5], sortType, asc);
    }
};

std::vector<std::string> namesOf(const std::vector<Search::SearchPerson>& found) {
    std::vector<std::string> names;
    for (const auto& f : found) names.push_back(f.person->getName());
    return names;
}

std::set<const Person*> peopleOf(const std::vector<Search::SearchPerson>& found) {
    std::set<const Person*> set;
    for (const auto& f : found) set.insert(f.person);
    return set;
}

// Gives each test its own game with a single studio record in it; the helpers add people and
// movies and return pointers through which the test can adjust them further.
class SearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Studio record;
        record.setID("STUDIO");
        record.setCash(100);
        gm.studioManager.addStudio(record);
    }

    // Sets one main skill of each profession, so the same call works for all three. The overall
    // comes out well below the skill because the other skills stay at zero: a director with 30
    // gets (4*30 + 3*30 + 30) / 20 = 12.
    Person* addPerson(const std::string& first, const std::string& last, Person::Type type = Person::Type::Actor,
                      int skill = 50, int gender = 0) {
        auto person = std::make_unique<Person>();
        person->firstName = first;
        person->lastName = last;
        person->type = type;
        person->gender = gender;
        person->setDrama(skill);
        person->setActing(skill);
        person->setDirecting(skill);
        person->setWriting(skill);
        person->setStarPower(skill);
        // Taken before the move, which empties the unique_ptr; the person itself stays where it is
        // on the heap, now owned by the manager.
        Person* raw = person.get();
        EXPECT_TRUE(gm.personManager.addPerson(std::move(person)));
        return raw;
    }

    Movie* addMovie(const std::string& name, MovieStage::Stage stage) {
        Movie* movie = gm.movieManager.createMovie(name);
        movie->setStudioID("STUDIO");
        movie->updateStage(stage);
        return movie;
    }

    // Seven people who differ in every filtered attribute; two of them are busy.
    void addVariedPeople() {
        Person* a = addPerson("Ada", "Quill", Person::Type::Actor, 70, 1);
        a->chemistry = Chemistry::Type::Blue;
        a->ratingPreference = PersonRatingPreference::Preference::PG;
        Person* b = addPerson("Bo", "Reed", Person::Type::Director, 30);
        b->chemistry = Chemistry::Type::Purple;
        b->ratingPreference = PersonRatingPreference::Preference::R;
        b->retire();
        Person* c = addPerson("Cy", "Stone", Person::Type::Writer, 90, 1);
        c->chemistry = Chemistry::Type::Green;
        c->ratingPreference = PersonRatingPreference::Preference::PG13R;
        Person* d = addPerson("Di", "Tran", Person::Type::Actor, 45);
        d->chemistry = Chemistry::Type::Orange;
        Person* e = addPerson("Ed", "Ulm", Person::Type::Director, 60, 1);
        e->chemistry = Chemistry::Type::Yellow;
        e->ratingPreference = PersonRatingPreference::Preference::PGPG13;
        Person* f = addPerson("Flo", "Vance", Person::Type::Writer, 20);
        f->retire();
        Person* g = addPerson("Gus", "Wolf", Person::Type::Actor, 55);

        // Di is filming; Ed finished a job last week.
        Movie* filming = addMovie("Now Filming", MovieStage::Stage::Filming);
        // A job is recorded on both sides: the movie holds the contract with the personID, and the
        // person lists the movie ID. A career walk starts from that list, so without addMovie on
        // the person the role would not make Di busy.
        filming->addRole(Cast::Role::Lead);
        filming->cast.back().setContract(d->personID, 1, 0);
        d->addMovie(filming->movieID);
        Movie* done = addMovie("Long Done", MovieStage::Stage::Done);
        done->director = Contract(e->personID, 1, 0);
        e->addMovie(done->movieID);
        // Ed's movie is Done, so only the recent job can make Ed busy: 200 - 198 = 2 weeks, under
        // the limit of 4.
        gm.gameInfo.week = 200;
        e->setLastWorked(198);
        (void)g;
    }

    // Declared before gm, which is built from it: members are constructed in this order and
    // destroyed in reverse, so prefs outlives the manager.
    MemoryPreferences prefs;
    GameManager gm{prefs};
};

}  // namespace

TEST_F(SearchTest, EveryFilterOpenFindsEveryoneAndFreeDropsExactlyTheBusy) {
    addVariedPeople();
    std::set<const Person*> everyone;
    for (const std::string& id : gm.personManager.people) everyone.insert(gm.personManager.getPerson(id));
    EXPECT_EQ(peopleOf(PeopleQuery{}.run(gm)), everyone);

    PeopleQuery freeOnly;
    freeOnly.free = true;
    std::set<const Person*> notBusy;
    for (const Person* p : everyone)
        if (!p->busy(gm)) notBusy.insert(p);
    // Makes sure the registry really has two busy people; with none, the comparison below would
    // hold even if the free filter did nothing.
    ASSERT_EQ(notBusy.size(), everyone.size() - 2);
    EXPECT_EQ(peopleOf(freeOnly.run(gm)), notBusy);
}

// Each case changes some filters and states in a predicate who should remain. The predicate is
// applied to all registered people, so both a person wrongly kept and one wrongly dropped break
// the set comparison.
TEST_F(SearchTest, EachFilterKeepsExactlyTheMatchingPeople) {
    addVariedPeople();
    using Change = std::function<void(PeopleQuery&)>;
    using Keep = std::function<bool(const Person&)>;
    // 0, 1 and 2 stand for PG, PG-13 and R. Someone who accepts several ratings belongs to several
    // cases: the PGPG13 director is expected under PG and under PG-13.
    const auto accepts = [](const Person& p, int rating) {
        return PersonRatingPreference::checkContent(p.ratingPreference, rating);
    };
    const auto cost = [this](const Person& p) { return ContractSimulation::salaryEstimate(gm, p); };
    const std::vector<std::tuple<std::string, Change, Keep>> cases = {
        {"men", [](PeopleQuery& q) { q.female = false; }, [](const Person& p) { return p.gender == 0; }},
        {"women", [](PeopleQuery& q) { q.male = false; }, [](const Person& p) { return p.gender == 1; }},
        {"nobody by gender", [](PeopleQuery& q) { q.male = q.female = false; }, [](const Person&) { return false; }},
        {"directors", [](PeopleQuery& q) { q.actor = q.writer = false; },
         [](const Person& p) { return p.type == Person::Type::Director; }},
        {"actors and writers", [](PeopleQuery& q) { q.director = false; },
         [](const Person& p) { return p.type != Person::Type::Director; }},
        {"no profession", [](PeopleQuery& q) { q.actor = q.director = q.writer = false; },
         [](const Person&) { return false; }},
        {"retired", [](PeopleQuery& q) { q.active = false; }, [](const Person& p) { return p.retired == 1; }},
        {"active", [](PeopleQuery& q) { q.retired = false; }, [](const Person& p) { return p.retired == 0; }},
        {"no status", [](PeopleQuery& q) { q.active = q.retired = false; }, [](const Person&) { return false; }},
        {"blue or purple",
         [](PeopleQuery& q) { q.red = q.yellow = q.green = q.orange = false; },
         [](const Person& p) {
             return p.chemistry == Chemistry::Type::Blue || p.chemistry == Chemistry::Type::Purple;
         }},
        {"red, yellow, green or orange", [](PeopleQuery& q) { q.blue = q.purple = false; },
         [](const Person& p) {
             return p.chemistry != Chemistry::Type::Blue && p.chemistry != Chemistry::Type::Purple;
         }},
        {"no colour",
         [](PeopleQuery& q) { q.red = q.blue = q.yellow = q.green = q.orange = q.purple = false; },
         [](const Person&) { return false; }},
        {"PG", [](PeopleQuery& q) { q.pg13 = q.r = false; }, [&](const Person& p) { return accepts(p, 0); }},
        {"PG-13", [](PeopleQuery& q) { q.pg = q.r = false; }, [&](const Person& p) { return accepts(p, 1); }},
        {"R", [](PeopleQuery& q) { q.pg = q.pg13 = false; }, [&](const Person& p) { return accepts(p, 2); }},
        {"no rating", [](PeopleQuery& q) { q.pg = q.pg13 = q.r = false; }, [](const Person&) { return false; }},
        {"overall 45 to 60",
         [](PeopleQuery& q) {
             q.minOverall = 45;
             q.maxOverall = 60;
         },
         [](const Person& p) { return p.getOverall() >= 45 && p.getOverall() <= 60; }},
        {"cost 0.2 to 5",
         [](PeopleQuery& q) {
             q.minCost = 0.2;
             q.maxCost = 5;
         },
         [&](const Person& p) { return cost(p) >= 0.2 && cost(p) <= 5; }},
    };
    for (const auto& [label, change, keep] : cases) {
        PeopleQuery query;
        change(query);
        std::set<const Person*> expected;
        for (const std::string& id : gm.personManager.people)
            if (const Person* p = gm.personManager.getPerson(id); keep(*p)) expected.insert(p);
        EXPECT_EQ(peopleOf(query.run(gm)), expected) << label;
    }
}

TEST_F(SearchTest, NameWordsMatchInAnyOrderAndAsPlainText) {
    addPerson("Annie", "Campbell");
    addPerson("Ann", "Bell");
    addPerson("Joann", "Bellamy");
    addPerson("Anna", "Smith");
    addPerson("Bella", "Jones");
    const auto find = [this](const std::string& name) {
        PeopleQuery query;
        query.name = name;
        auto names = namesOf(query.run(gm));
        std::sort(names.begin(), names.end());
        return names;
    };
    // Every word must occur somewhere in the name, also inside a longer word: Campbell and Bellamy
    // contain bell, Annie and Joann contain ann. Anna Smith lacks bell and Bella Jones lacks ann.
    const std::vector<std::string> both = {"Ann Bell", "Annie Campbell", "Joann Bellamy"};
    EXPECT_EQ(find("bell  ann"), both);
    EXPECT_EQ(find("ANN Bell"), both);
    EXPECT_EQ(find(" \tbell "),
              (std::vector<std::string>{"Ann Bell", "Annie Campbell", "Bella Jones", "Joann Bellamy"}));
    // Read as a pattern, a.n would match Ann; as plain text the dot must really be there. The same
    // goes for the brackets below.
    EXPECT_TRUE(find("a.n").empty());
    EXPECT_TRUE(find("ann (bell)").empty());
    EXPECT_EQ(find("").size(), 5u);
}

TEST_F(SearchTest, PeopleOrderBreaksTiesInTheFixedOrderAndDescendingIsTheExactReverse) {
    // Equal cost (no star at all), different overall.
    addPerson("Low", "Director", Person::Type::Director, 20);
    addPerson("High", "Director", Person::Type::Director, 30);
    PeopleQuery byCost;
    // 3 sorts by cost. The two directors tie there, so the overall decides, and descending turns
    // that around as well: 12 comes before 8.
    byCost.sortType = 3;
    byCost.asc = false;
    EXPECT_EQ(namesOf(byCost.run(gm)), (std::vector<std::string>{"High Director", "Low Director"}));

    // Names ignore case as a key; equal names then go by overall, and case decides only at the very end.
    addPerson("bob", "adams", Person::Type::Writer, 60);
    addPerson("Bob", "Adams", Person::Type::Writer, 50);
    addPerson("BOB", "ADAMS", Person::Type::Writer, 50);
    addPerson("Al", "Zed", Person::Type::Writer, 50);
    addPerson("alan", "Young", Person::Type::Writer, 50);
    Person* older = addPerson("Cy", "Same", Person::Type::Writer, 50);
    Person* younger = addPerson("Cy", "Same", Person::Type::Writer, 50);
    older->age = 60;
    younger->age = 30;
    PeopleQuery writers;
    writers.actor = writers.director = false;
    const auto found = writers.run(gm);
    // Al Zed precedes alan Young because a blank sorts before a letter. Bob Adams and BOB ADAMS
    // tie on overall and age, and at the second letter the lower case o wins. bob adams comes last
    // of the three because its higher overall is looked at before case.
    EXPECT_EQ(namesOf(found),
              (std::vector<std::string>{"Al Zed", "alan Young", "Bob Adams", "BOB ADAMS", "bob adams", "Cy Same",
                                        "Cy Same"}));
    EXPECT_EQ(found[5].person, younger);

    // Writers are rated on their overall alone, so overall ties are full ties up to age and name.
    for (int sortType = 0; sortType <= 4; ++sortType) {
        PeopleQuery ascending, descending;
        ascending.sortType = descending.sortType = sortType;
        descending.asc = false;
        auto up = ascending.run(gm);
        const auto down = descending.run(gm);
        // Reversing the ascending list also reverses the ties, so this demands that descending
        // turns the tie-breaks around too, not just the main key.
        std::reverse(up.begin(), up.end());
        ASSERT_EQ(up.size(), down.size());
        for (std::size_t i = 0; i < up.size(); ++i) EXPECT_EQ(up[i].person, down[i].person) << sortType << " " << i;
    }
    PeopleQuery byOverall;
    byOverall.sortType = 1;
    const auto ranked = byOverall.run(gm);
    EXPECT_TRUE(std::is_sorted(ranked.begin(), ranked.end(),
                               [](const auto& a, const auto& b) { return a.overall < b.overall; }));
}

TEST_F(SearchTest, MovieFlagsPickTheirOwnValues) {
    for (int g = 0; g < MovieGenre::COUNT; ++g) {
        // With sixteen genres, four types and six stages, the remainders spread the movies so that
        // each genre has one movie, each type 16 / 4 = 4, and each stage two or three.
        Movie* movie = addMovie("Genre " + std::to_string(g), static_cast<MovieStage::Stage>(g % MovieStage::COUNT));
        movie->setGenre(static_cast<MovieGenre::Genre>(g));
        movie->setType(static_cast<MovieType::Type>(g % MovieType::COUNT));
    }
    EXPECT_EQ(MovieQuery{}.run(gm).size(), static_cast<std::size_t>(MovieGenre::COUNT));
    for (int g = 0; g < MovieGenre::COUNT; ++g) {
        // One flag open at a time: if two flags were swapped on the way into the search, the movie
        // found would carry the wrong genre.
        MovieQuery query;
        query.genres.fill(false);
        query.genres[static_cast<std::size_t>(g)] = true;
        const auto found = query.run(gm);
        ASSERT_EQ(found.size(), 1u) << g;
        EXPECT_EQ(found[0].movie->genre, static_cast<MovieGenre::Genre>(g));
    }
    for (int t = 0; t < MovieType::COUNT; ++t) {
        MovieQuery query;
        query.types.fill(false);
        query.types[static_cast<std::size_t>(t)] = true;
        for (const auto& f : query.run(gm)) EXPECT_EQ(f.movie->type, static_cast<MovieType::Type>(t));
        EXPECT_EQ(query.run(gm).size(), 4u);
    }
    for (int s = 0; s < MovieStage::COUNT; ++s) {
        MovieQuery query;
        query.stages.fill(false);
        query.stages[static_cast<std::size_t>(s)] = true;
        for (const auto& f : query.run(gm)) EXPECT_EQ(f.movie->stage, static_cast<MovieStage::Stage>(s));
        EXPECT_FALSE(query.run(gm).empty());
    }
    MovieQuery named;
    named.name = "genre 1";
    EXPECT_EQ(named.run(gm).size(), 7u);  // 1 and 10 to 15
}

TEST_F(SearchTest, MovieResultsShowTheReviewOnlyAfterFilmingAndSortByReleaseDate) {
    Movie* filming = addMovie("Filming", MovieStage::Stage::Filming);
    // Stored but not shown: with its 80 the movie would lead the list by review below if results
    // did not hide the value until filming is over.
    filming->setReview(80);
    Movie* marketing = addMovie("Marketing", MovieStage::Stage::Marketing);
    marketing->setReview(70);
    Movie* late = addMovie("Late", MovieStage::Stage::Release);
    late->setReleaseWeek(300);
    late->setReview(40);
    Movie* early = addMovie("Early", MovieStage::Stage::Release);
    early->setReleaseWeek(200);
    early->setReview(60);
    early->addBoxOffice(12.5);
    Movie* done = addMovie("Done", MovieStage::Stage::Done);
    done->setReleaseWeek(100);
    done->setReview(50);
    // Created in the order b, A, so the expected A before b cannot come from creation order.
    Movie* scriptB = addMovie("b script", MovieStage::Stage::Script);
    Movie* scriptA = addMovie("A script", MovieStage::Stage::Script);

    MovieQuery byRelease;
    // 4 goes by stage first and by release week only within a stage. So Early, week 200, precedes
    // Late, week 300, while Done stays last although its week 100 is the smallest.
    byRelease.sortType = 4;
    const auto found = byRelease.run(gm);
    std::vector<const Movie*> order;
    for (const auto& f : found) order.push_back(f.movie);
    // Scripts tie on stage and have no release week: name decides.
    EXPECT_EQ(order, (std::vector<const Movie*>{scriptA, scriptB, filming, marketing, early, late, done}));
    EXPECT_EQ(found[2].review, 0);
    EXPECT_EQ(found[3].review, 70);
    EXPECT_EQ(found[4].review, 60);
    EXPECT_DOUBLE_EQ(found[4].boxOffice, 12.5);

    MovieQuery byReviewDown;
    byReviewDown.sortType = 1;
    byReviewDown.asc = false;
    std::vector<const Movie*> reviewed;
    for (const auto& f : byReviewDown.run(gm)) reviewed.push_back(f.movie);
    // Equal reviews (the three still in production show 0) fall back to box office, budget and name.
    EXPECT_EQ(reviewed, (std::vector<const Movie*>{marketing, early, done, late, filming, scriptB, scriptA}));
}

// The people query reads careers from the people's career summaries; it must give what a plain walk
// over every movie gives, on a realistic registry and on the odd cases a registry can hold.
TEST(SearchCareers, CareersAndResultsEqualThePlainWalk) {
    MemoryPreferences prefs;
    GameManager gm(prefs);
    buildSearchWorld(gm, 1400, 350, 1400);
    gm.gameInfo.week = 2100;
    // Kept in registration order, which is also the order an unsorted search is expected to
    // return.
    std::vector<Person*> all;
    for (const std::string& id : gm.personManager.people) all.push_back(gm.personManager.getPerson(id));
    // A movie listed twice, a movie that does not exist, a contract in another field, a recent job.
    all[0]->addMovie(all[0]->movies.front());
    all[1]->addMovie("NOSUCH");
    Movie* someMovie = gm.movieManager.getMovie(all[2]->movies.front());
    // Anyone but a writer will do: the point is a contract in a field that does not belong to the
    // person's profession. Whether its pay and its review of 10 count is up to getContract in the
    // plain walk, and the fast figures have to agree.
    ASSERT_NE(all[2]->type, Person::Type::Writer);
    someMovie->writer = Contract(all[2]->personID, 3, 2);
    someMovie->writer->setReview(10);
    all[3]->setLastWorked(2097);  // still busy: three weeks ago
    // Also reads the careers once, so that the changes further down meet figures already in use.
    EXPECT_EQ(test::firstCareerMismatch(gm), "");

    // Rebuilds the expected records from the plain walk, for each sort type, with and without the
    // free filter. It captures by reference, so the second call sees the changed careers.
    const auto expectPlainResults = [&] {
        for (const bool free : {false, true}) {
            for (int sortType = Search::UNSORTED; sortType <= 4; ++sortType) {
                std::vector<Search::SearchPerson> expected;
                for (Person* p : all) {
                    const CareerSummary::Figures plain = test::plainCareer(gm, *p);
                    if (free && plain.busy) continue;
                    const int overall = p->getOverall();
                    // The average review goes into the cost, so a wrong career figure could also
                    // show up as a wrong cost.
                    const double cost = ContractSimulation::getSalaryEvaluation(
                        *p, ContractSimulation::getPersonEvaluation(*p, overall, plain.averageReview));
                    expected.push_back({p, overall, plain.earnings, cost, p->starPower});
                }
                // Uses Search::sort itself, so this test compares the records; the order rules are
                // checked in SortsEqualAStableSortByThePlainRules.
                if (sortType != Search::UNSORTED) Search::sort(expected, sortType);
                PeopleQuery query;
                query.free = free;
                query.sortType = sortType;
                // The expected list has no cost limit, so the default of 200 must not cut anyone
                // off.
                query.maxCost = 1000;
                const auto found = query.run(gm);
                ASSERT_EQ(found.size(), expected.size());
                for (std::size_t i = 0; i < found.size(); ++i) {
                    EXPECT_EQ(found[i].person, expected[i].person);
                    // Exact equality on doubles: earnings must be added up so that even the
                    // rounding is the same as in the plain walk.
                    EXPECT_EQ(found[i].earnings, expected[i].earnings);
                    EXPECT_EQ(found[i].cost, expected[i].cost);
                    EXPECT_EQ(found[i].overall, expected[i].overall);
                }
            }
        }
    };
    expectPlainResults();

    // A query for one profession finds the same people in the same order as the query for all of them.
    for (const Person::Type type : {Person::Type::Actor, Person::Type::Director, Person::Type::Writer}) {
        PeopleQuery everyone;
        everyone.maxCost = 1000;
        everyone.sortType = 1;
        PeopleQuery one = everyone;
        one.actor = type == Person::Type::Actor;
        one.director = type == Person::Type::Director;
        one.writer = type == Person::Type::Writer;
        std::vector<const Person*> expected;
        for (const auto& f : everyone.run(gm))
            if (f.person->type == type) expected.push_back(f.person);
        std::vector<const Person*> found;
        for (const auto& f : one.run(gm)) found.push_back(f.person);
        EXPECT_EQ(found, expected);
    }

    // Careers read once are summed again correctly after their lists change: a movie dropped from the
    // finished head, a list emptied and refilled in another order, a new job in production.
    const auto withCareer = [&](Person::Type type, std::size_t skip) {
        // Finds the match number skip, counted from 0. skip-- is reached only when profession and
        // list length fit, so other people do not use up the count.
        for (Person* p : all)
            if (p->type == type && p->movies.size() >= 3 && skip-- == 0) return p;
        // The cast gives both returns the type Person*, which the deduced return type of the
        // lambda needs.
        return static_cast<Person*>(nullptr);
    };
    Person* dropped = withCareer(Person::Type::Actor, 0);
    Person* reordered = withCareer(Person::Type::Actor, 1);
    Person* rehired = withCareer(Person::Type::Director, 0);
    ASSERT_TRUE(dropped && reordered && rehired);
    dropped->removeMovie(dropped->movies.front());
    // Copied before clearMovies, which empties the list the IDs come from. The refilled list is as
    // long as before, so its length alone would not reveal the change.
    const std::vector<std::string> reversed(reordered->movies.rbegin(), reordered->movies.rend());
    reordered->clearMovies();
    for (const std::string& id : reversed) reordered->addMovie(id);
    Movie* fresh = gm.movieManager.createMovie("Fresh Job");
    fresh->updateStage(MovieStage::Stage::Casting);
    fresh->director = Contract(rehired->personID, 2, 1);
    rehired->addMovie(fresh->movieID);
    EXPECT_TRUE(rehired->busy(gm));
    EXPECT_EQ(test::firstCareerMismatch(gm), "");
    expectPlainResults();
}

namespace {

// Three-way comparison built on < alone: 0.0 and -0.0 give 0, and so does a NaN against anything.
template <typename T>
int plainCompare(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Alphabetical ignoring the case of A to Z; with `byCase`, then lower case first at the first letter
// that differs.
int plainNameOrder(const std::string& a, const std::string& b, bool byCase) {
    // Works on single bytes, so those outside A to Z, such as the two bytes of an accented letter,
    // stay as they are.
    const auto folded = [](std::string text) {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return text;
    };
    // A name that is the beginning of another comes first: Christopher Anders before Christopher
    // Andersen.
    if (const int c = folded(a).compare(folded(b)); c != 0) return c;
    // Reached only with equal folded names, which have the same length, so b[i] exists for each i.
    // Bob against BOB first differs at the o, and lower case gives -1.
    if (byCase)
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return a[i] >= 'a' && a[i] <= 'z' ? -1 : 1;
    return 0;
}

// The orders written out as the rules read, for a stable sort.
bool plainPersonLess(const Search::SearchPerson& a, const Search::SearchPerson& b, int sortType) {
    const std::string nameA = a.person->getName();
    const std::string nameB = b.person->getName();
    // Stays 0 for a sort type without a case, such as 9; then the fallback chain alone decides.
    int key = 0;
    switch (sortType) {
        case 0: key = plainNameOrder(nameA, nameB, false); break;
        case 1: key = plainCompare(a.overall, b.overall); break;
        case 2: key = plainCompare(a.earnings, b.earnings); break;
        case 3: key = plainCompare(a.cost, b.cost); break;
        case 4: key = plainCompare(a.starPower, b.starPower); break;
    }
    // The first comparison that is not 0 settles it. The main key can appear a second time in the
    // chain, but by then it is known to be 0 and changes nothing.
    for (const int c : {key, plainCompare(a.overall, b.overall), plainCompare(a.starPower, b.starPower),
                        plainCompare(a.cost, b.cost), plainCompare(a.earnings, b.earnings),
                        plainCompare(a.person->age, b.person->age), plainNameOrder(nameA, nameB, true)})
        if (c != 0) return c < 0;
    // A full tie is not less in either direction, which lets stable_sort keep the input order.
    return false;
}

bool plainMovieLess(const Search::SearchMovie& a, const Search::SearchMovie& b, int sortType) {
    const Movie& ma = *a.movie;
    const Movie& mb = *b.movie;
    int key = 0;
    switch (sortType) {
        case 0: key = plainNameOrder(ma.getName(), mb.getName(), false); break;
        case 1: key = plainCompare(a.review, b.review); break;
        case 2: key = plainCompare(a.budget, b.budget); break;
        case 3: key = plainCompare(a.boxOffice, b.boxOffice); break;
        case 4:
            // Release week counts only for Release and Done; a week set on a movie in Casting is
            // ignored, and such movies fall through to review, box office, budget and name.
            key = plainCompare(ma.stage, mb.stage);
            if (key == 0 && (ma.stage == MovieStage::Stage::Release || ma.stage == MovieStage::Stage::Done))
                key = plainCompare(ma.releaseWeek, mb.releaseWeek);
            break;
    }
    for (const int c : {key, plainCompare(a.review, b.review), plainCompare(a.boxOffice, b.boxOffice),
                        plainCompare(a.budget, b.budget), plainNameOrder(ma.getName(), mb.getName(), true)})
        if (c != 0) return c < 0;
    return false;
}

// Names that share long beginnings, differ in case alone, end inside others, repeat, or hold
// characters outside A to Z.
const std::vector<std::string> CLOSE_NAMES = {
    "Christopher Andersen", "Christopher Anderson", "christopher anderson", "CHRISTOPHER ANDERSON",
    "Christopher Andersonn", "Christopher Anders", "Al Bo", "Al Bo", "\xc3\x81l Bo", "O'Neil Ray",
    "Alexandria-Marie Whitfield", "al bo"};

}  // namespace

// Many results tie on some values and on whole records; the sort must give exactly what a stable sort
// by the written-out rules gives, zero and minus zero being equal.
TEST_F(SearchTest, SortsEqualAStableSortByThePlainRules) {
    std::vector<Person*> people;
    for (std::size_t i = 0; i < CLOSE_NAMES.size(); ++i) {
        const std::string& name = CLOSE_NAMES[i];
        const auto blank = name.find(' ');
        people.push_back(addPerson(name.substr(0, blank), name.substr(blank + 1)));
        // The two Al Bo entries stand at 6 and 7, so they get ages 30 and 31 and differ in that
        // alone.
        people.back()->age = 30 + static_cast<int>(i % 2);
    }
    // 12 people times 2 * 2 * 3 * 4 values make 576 records. Those that differ only in 0.0 against
    // -0.0 tie completely, so their order shows whether the sort is stable.
    std::vector<Search::SearchPerson> records;
    for (Person* p : people)
        for (const int overall : {40, 41})
            for (const int star : {7, 8})
                for (const double cost : {0.0, -0.0, 2.5})
                    for (const double earnings : {-1.0, 0.0, 3.25, -0.0})
                        records.push_back({p, overall, earnings, cost, star});
    std::mt19937 shuffler(3);
    std::shuffle(records.begin(), records.end(), shuffler);

    // Compares bits, because == takes 0.0 and -0.0 as equal and would miss two tied records that
    // changed places.
    const auto same = [](const auto& a, const auto& b) {
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    };
    for (const int sortType : {0, 1, 2, 3, 4, 9}) {
        auto expected = records;
        std::stable_sort(expected.begin(), expected.end(),
                         [sortType](const auto& a, const auto& b) { return plainPersonLess(a, b, sortType); });
        auto sorted = records;
        Search::sort(sorted, sortType);
        ASSERT_EQ(sorted.size(), expected.size());
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            ASSERT_TRUE(sorted[i].person == expected[i].person && sorted[i].overall == expected[i].overall &&
                        sorted[i].starPower == expected[i].starPower && same(sorted[i].cost, expected[i].cost) &&
                        same(sorted[i].earnings, expected[i].earnings))
                << "people by " << sortType << ", place " << i;
        }
    }

    // Five titles, three stages and two weeks make 30 movies with 12 records each. Except under
    // type 4, movies of the same title tie when their values match, so the movie pointers reveal a
    // lost input order.
    std::vector<Search::SearchMovie> movies;
    const std::vector<std::string> titles = {"The Long Goodbye Again", "The Long Goodbye Agai", "the long goodbye again",
                                             "Zed", "zed"};
    for (const std::string& title : titles)
        for (const auto stage : {MovieStage::Stage::Casting, MovieStage::Stage::Release, MovieStage::Stage::Done})
            for (const int week : {20, 10}) {
                Movie* movie = addMovie(title, stage);
                movie->setReleaseWeek(week);
                for (const int review : {0, 5})
                    for (const double budget : {1.0, -0.0, 0.0})
                        for (const double boxOffice : {2.0, 2.0000001})
                            movies.push_back({movie, review, budget, boxOffice});
            }
    std::shuffle(movies.begin(), movies.end(), shuffler);
    for (const int sortType : {0, 1, 2, 3, 4, 9}) {
        auto expected = movies;
        std::stable_sort(expected.begin(), expected.end(),
                         [sortType](const auto& a, const auto& b) { return plainMovieLess(a, b, sortType); });
        auto sorted = movies;
        Search::sort(sorted, sortType);
        ASSERT_EQ(sorted.size(), expected.size());
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            ASSERT_TRUE(sorted[i].movie == expected[i].movie && sorted[i].review == expected[i].review &&
                        same(sorted[i].budget, expected[i].budget) &&
                        same(sorted[i].boxOffice, expected[i].boxOffice))
                << "movies by " << sortType << ", place " << i;
        }
    }

    // A NaN, which only a damaged save could bring in, still leaves a total order: the sort ends and
    // keeps every record.
    for (std::size_t i = 0; i < records.size(); i += 3) records[i].cost = std::nan("");
    for (std::size_t i = 1; i < records.size(); i += 5) records[i].earnings = -std::nan("");
    // Overall, earnings and cost: a NaN is met first only as a tie-break, then as the main key.
    for (const int sortType : {1, 2, 3}) {
        auto sorted = records;
        Search::sort(sorted, sortType);
        // Only who is present is compared, since the rules leave the place of a NaN open. A
        // multiset counts repeats, as each person has 48 records.
        std::multiset<const Person*> before, after;
        for (const auto& r : records) before.insert(r.person);
        for (const auto& r : sorted) after.insert(r.person);
        EXPECT_EQ(after, before) << sortType;
    }
}
