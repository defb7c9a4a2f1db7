/*
 * Checks how a person's skills turn into one overall score, how skills are stored, raised and
 * generated, and how rating preferences and chemistry colours are scored and drawn. Many tests run
 * the same check over a table of cases and stream the failing row into the message. The tests that
 * draw random numbers seed Rand first, because their expected ranges assume a repeatable run. Each
 * test builds its own Person, so nothing but the state of the generator passes from one test to
 * the next.
 */
#include <gtest/gtest.h>

#include "core/Rand.h"
#include "people/Chemistry.h"
#include "people/Person.h"
#include "people/PersonRatingPreference.h"

using namespace backlot;

namespace {

// Leaves the skills at their defaults, which rate zero, so an expected overall follows from the
// skills a case sets and nothing else.
Person withType(Person::Type type) {
    Person p;
    p.type = type;
    return p;
}

}  // namespace

TEST(Person, FreshPersonHasTheDefaultsAndRatesZero) {
    Person p;
    EXPECT_EQ(p.getOverall(), 0);
    EXPECT_EQ(p.getName(), "First Last");
    EXPECT_EQ(p.age, 45);
    EXPECT_EQ(p.lastWorked, -20);
    EXPECT_EQ(p.ratingPreference, PersonRatingPreference::Preference::All);
}

TEST(Person, OverallIsTheFlooredWeightedMeanOfTheProfessionsSkills) {
    // Each case sets a few skills and checks the mean with the profession's weights.
    struct Case {
        Person::Type type;
        // A plain function pointer is enough because the case lambdas capture nothing; a lambda
        // with a capture would not convert to it.
        void (*set)(Person&);
        int expected;
    };
    const Case cases[] = {
        // (4*50 + 3*100) / 17 = 29.4
        {Person::Type::Actor, [](Person& p) { p.acting = 50; p.starPower = 100; }, 29},
        // Directing skills do not count for an actor.
        {Person::Type::Actor, [](Person& p) { p.directing = 100; p.writing = 100; }, 0},
        // (5*100 + 1*40) / 20 = 27
        {Person::Type::Director, [](Person& p) { p.directingLeadership = 100; p.drama = 40; }, 27},
        // (4*100) / 20: leadership outweighs the main skill.
        {Person::Type::Director, [](Person& p) { p.directing = 100; }, 20},
        // Star power does not count for a writer: (4*70 + 2*70) / 14 = 30
        {Person::Type::Writer, [](Person& p) { p.writing = 70; p.writingConcept = 70; p.starPower = 100; }, 30},
        // A damaged save can hold skills outside 0..100; the mean is floored all the same:
        // (4*-50) / 17 = -11.8, and (5*1000 + 4*3) / 20 = 250.6.
        {Person::Type::Actor, [](Person& p) { p.acting = -50; }, -12},
        {Person::Type::Director, [](Person& p) { p.directingLeadership = 1000; p.directing = 3; }, 250},
    };
    for (const Case& c : cases) {
        Person p = withType(c.type);
        c.set(p);
        EXPECT_EQ(p.getOverall(), c.expected) << static_cast<int>(c.type);
    }
}

TEST(Person, EveryProfessionWithAllSkillsAtHundredRatesHundred) {
    for (auto type : {Person::Type::Actor, Person::Type::Director, Person::Type::Writer}) {
        Person p = withType(type);
        // All these setters are called whatever the profession, since skills without a weight for
        // it must not matter. A weighted mean of equal values is that value, so 100 comes out when
        // the weights add up to the divisor.
        for (auto set : {&Person::setDrama, &Person::setAction, &Person::setComedy, &Person::setRomance,
                         &Person::setStarPower, &Person::setActing, &Person::setActingRange,
                         &Person::setActingPresence, &Person::setActingAccents, &Person::setDirecting,
                         &Person::setDirectingLeadership, &Person::setDirectingPacing, &Person::setDirectingStyle,
                         &Person::setWriting, &Person::setWritingConcept, &Person::setWritingStyle,
                         &Person::setWritingOriginality})
            (p.*set)(100);
        EXPECT_EQ(p.getOverall(), 100) << static_cast<int>(type);
    }
}

TEST(Person, SettersClampToTheScoreRangeAndRoundHalvesToEven) {
    struct Case {
        double value;
        int stored;
    };
    // 54.5 and 55.5 both lie half way, and each goes to its even neighbour, 54 and 56; 60.7 simply
    // rounds to 61. 140 and -3 show the two clamps, and -0.4 ends at 0.
    for (const Case& c : {Case{140, 100}, Case{-3, 0}, Case{55, 55}, Case{54.5, 54}, Case{55.5, 56}, Case{60.7, 61},
                          Case{99.5, 100}, Case{-0.4, 0}}) {
        Person p;
        p.setActing(c.value);
        EXPECT_EQ(p.acting, c.stored) << c.value;
    }
}

TEST(Person, RandomPointOnAFullSkillIsSpentAndChangesNothing) {
    Rand::seed(7);
    Person p = withType(Person::Type::Director);
    // These nine are the skills a director's points go to, the same ones weighted in the next
    // test. With all of them full, whichever is drawn returns 0 and the point is not passed on to
    // another skill.
    for (int* f : {&p.drama, &p.action, &p.comedy, &p.romance, &p.directing, &p.directingLeadership,
                   &p.directingPacing, &p.directingStyle, &p.starPower})
        *f = 100;
    for (int i = 0; i < 50; ++i) EXPECT_EQ(p.assignRandomPoint(), 0);
    EXPECT_EQ(p.getOverall(), 100);
    EXPECT_EQ(p.acting + p.writing, 0);
}

TEST(Person, RandomPointsReturnTheWeightOfTheSkillRaised) {
    Rand::seed(11);
    Person p = withType(Person::Type::Director);
    double weights = 0;
    for (int i = 0; i < 300; ++i) weights += p.assignRandomPoint();
    // The weights 1+1+1+1+4+5+2+2+3 add up to 20, the divisor in the director cases above.
    const double expected = p.drama + p.action + p.comedy + p.romance + 4.0 * p.directing +
                            5.0 * p.directingLeadership + 2.0 * (p.directingPacing + p.directingStyle) +
                            3.0 * p.starPower;
    EXPECT_DOUBLE_EQ(weights, expected);
    // 300 points over nine skills are about 33 each, well short of 100, so no point should be lost
    // on a full skill and the plain sum is exactly the number of calls.
    EXPECT_EQ(p.drama + p.action + p.comedy + p.romance + p.directing + p.directingLeadership + p.directingPacing +
                  p.directingStyle + p.starPower,
              300);
}

TEST(Person, GeneratedSkillsStayInTheProfessionAndReachTheTarget) {
    Rand::seed(3);
    int minOverall = 100, maxOverall = 0;
    for (int i = 0; i < 300; ++i) {
        Person writer = withType(Person::Type::Writer);
        writer.randomizeAttributes();
        EXPECT_EQ(writer.starPower, 0);
        EXPECT_EQ(writer.acting + writer.actingRange + writer.directing + writer.directingLeadership, 0);

        Person actor = withType(Person::Type::Actor);
        actor.randomizeAttributes();
        EXPECT_EQ(actor.writing + actor.writingConcept + actor.directing + actor.directingStyle, 0);
        minOverall = std::min({minOverall, writer.getOverall(), actor.getOverall()});
        maxOverall = std::max({maxOverall, writer.getOverall(), actor.getOverall()});
    }
    // Targets lie between 25 and 95 and one point moves the overall by at most one.
    EXPECT_GE(minOverall, 25);
    // A last point can carry a person one past the highest target, 95 + 1 = 96. The two checks
    // below ask for spread: among 600 people some must land under 45 and some above 75, which a
    // constant target would fail.
    EXPECT_LE(maxOverall, 96);
    EXPECT_LT(minOverall, 45);
    EXPECT_GT(maxOverall, 75);
}

TEST(Person, RemoveMovieDropsOnlyTheFirstMatch) {
    Person p;
    p.addMovie("A");
    p.addMovie("B");
    p.addMovie("A");
    p.removeMovie("A");
    p.removeMovie("Z");
    // From A, B, A the first A goes and the order of the rest stays; removing Z, which is not
    // listed, changes nothing.
    EXPECT_EQ(p.movies, (std::vector<std::string>{"B", "A"}));
}

TEST(PersonRatingPreference, TextsAndAcceptedRatings) {
    using P = PersonRatingPreference::Preference;
    struct Case {
        P pref;
        const char* text;
        bool pg, pg13, r;
    };
    const Case cases[] = {{P::PG, "PG", true, false, false},        {P::PG13, "PG-13", false, true, false},
                          {P::R, "R", false, false, true},          {P::PGPG13, "PG, PG-13", true, true, false},
                          {P::PG13R, "PG-13, R", false, true, true}, {P::All, "Any", true, true, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(PersonRatingPreference::getPreferenceStr(c.pref), c.text);
        EXPECT_EQ(PersonRatingPreference::checkContent(c.pref, 0), c.pg) << c.text;
        EXPECT_EQ(PersonRatingPreference::checkContent(c.pref, 1), c.pg13) << c.text;
        EXPECT_EQ(PersonRatingPreference::checkContent(c.pref, 2), c.r) << c.text;
        // Ratings outside 0 to 2 are refused by every preference, even the one that takes any
        // rating.
        EXPECT_FALSE(PersonRatingPreference::checkContent(c.pref, 3));
        EXPECT_FALSE(PersonRatingPreference::checkContent(c.pref, -1));
    }
    // Values beyond the six preferences give an empty text and accept no rating.
    EXPECT_EQ(PersonRatingPreference::getPreferenceStr(static_cast<P>(6)), "");
    EXPECT_FALSE(PersonRatingPreference::checkContent(static_cast<P>(9), 0));
}

TEST(PersonRatingPreference, RandomPreferenceFollowsItsOdds) {
    Rand::seed(5);
    std::array<int, PersonRatingPreference::PREFERENCE_COUNT> counts{};
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        Person p;
        p.randomizeRatingPreference();
        ++counts[static_cast<std::size_t>(p.ratingPreference)];
    }
    // Expected shares: PG 1, PG-13 3, R 5, PG+PG-13 10, PG-13+R 20, any 61 in 100.
    const std::array<double, 6> share = {0.01, 0.03, 0.05, 0.10, 0.20, 0.61};
    // For the largest share the standard deviation over 20000 draws is about sqrt(0.61 * 0.39 /
    // 20000) = 0.0034, so the margin of 0.012 is some three and a half times that.
    for (std::size_t i = 0; i < share.size(); ++i) EXPECT_NEAR(counts[i] / double(n), share[i], 0.012) << i;
}

TEST(Chemistry, WheelScoresEveryPairSymmetrically) {
    using C = Chemistry::Type;
    struct Case {
        C a, b;
        double score;
    };
    // The colours sit on a wheel in the order red, orange, yellow, green, blue, purple and back to
    // red. Neighbours score 85, colours two steps apart 75 and opposite ones 60, so red and blue
    // give 75 going through purple.
    const Case cases[] = {
        {C::Red, C::Red, 100},      {C::Red, C::Purple, 85},   {C::Red, C::Orange, 85},  {C::Orange, C::Yellow, 85},
        {C::Yellow, C::Green, 85},  {C::Green, C::Blue, 85},   {C::Blue, C::Purple, 85}, {C::Red, C::Yellow, 75},
        {C::Red, C::Blue, 75},      {C::Orange, C::Green, 75}, {C::Orange, C::Purple, 75}, {C::Yellow, C::Blue, 75},
        {C::Green, C::Purple, 75},  {C::Red, C::Green, 60},    {C::Yellow, C::Purple, 60}, {C::Orange, C::Blue, 60},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Chemistry::getChemistry(c.a, c.b), c.score)
            << Chemistry::getChemistryString(c.a) << "-" << Chemistry::getChemistryString(c.b);
        EXPECT_EQ(Chemistry::getChemistry(c.b, c.a), c.score);
    }
    for (int a = 0; a < Chemistry::TYPE_COUNT; ++a) EXPECT_EQ(Chemistry::getChemistry(C(a), C(a)), 100);
}

TEST(Chemistry, LabelsAndDrawOdds) {
    EXPECT_EQ(Chemistry::getChemistryString(Chemistry::Type::Orange), "Orange");
    EXPECT_EQ(Chemistry::getChemistryString(Chemistry::Type(6)), "None");
    EXPECT_EQ(Chemistry::getChemistryString(Chemistry::Type(-1)), "None");
    Rand::seed(9);
    std::array<int, Chemistry::TYPE_COUNT> counts{};
    const int n = 30000;
    for (int i = 0; i < n; ++i) ++counts[static_cast<std::size_t>(Chemistry::rand())];
    // Primary colours 84 in 100 (28 each), the others 16 in 100.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(counts[i] / double(n), 0.28, 0.015) << i;
    for (int i = 3; i < 6; ++i) EXPECT_NEAR(counts[i] / double(n), 0.16 / 3, 0.01) << i;
}
