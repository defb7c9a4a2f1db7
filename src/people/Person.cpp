/*
 * Builds people, raises and rates their skills, and writes and reads their saved form. One table
 * per profession names the skills that count and their weights; the random draws and the overall
 * rating both go by it, which is what lets the generator add up weights instead of rating again
 * after each draw. The movie list and the cached career totals are changed together here. Saving
 * and loading share two lists of fields, so both go through the record in the same order.
 */
#include "people/Person.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/Rand.h"
#include "persistence/Parser.h"
#include "persistence/RecordReader.h"
#include "persistence/SaveWriter.h"

namespace backlot {

// The portrait is drawn without regard to newGender, so a caller that needs the two to match draws
// the portrait first and uses the other overload.
void Person::create(GameManager& gameManager, Type newType, int newGender, std::string first, std::string last,
                    int newAge) {
    create(gameManager, newType, newGender, std::move(first), std::move(last), newAge,
           gameManager.avatarManager.createRandom(gameManager));
}

// The reset also drops the identifier, movies, awards, skills and cached career, so the person has
// to be given an identifier again afterwards. newAvatar must not refer to this person's own
// portrait, which the reset overwrites before it is copied.
void Person::create(GameManager&, Type newType, int newGender, std::string first, std::string last, int newAge,
                    const Avatar& newAvatar) {
    *this = Person();
    type = newType;
    gender = newGender;
    firstName = std::move(first);
    lastName = std::move(last);
    age = newAge;
    avatar = newAvatar;
}

void Person::removeMovie(const std::string& movieID) {
    auto it = std::find(movies.begin(), movies.end(), movieID);
    if (it == movies.end()) return;
    movies.erase(it);
    // The removed movie may be among those already added into the totals, and there is no way to
    // take out just its share, so they start again from nothing. A movie appended at the end needs
    // no such reset.
    career = {};
}

void Person::clearMovies() {
    movies.clear();
    career = {};
}

// The value is clamped before it is rounded, so 103.7 is stored as 100 and -2 as 0. The field is
// passed as a member pointer so that one body serves every setter.
void Person::setSkill(int Person::*field, double value) {
    this->*field = Helper::roundToInt(Helper::getValue(value));
}

void Person::setDrama(double value) { setSkill(&Person::drama, value); }
void Person::setAction(double value) { setSkill(&Person::action, value); }
void Person::setComedy(double value) { setSkill(&Person::comedy, value); }
void Person::setRomance(double value) { setSkill(&Person::romance, value); }
void Person::setActing(double value) { setSkill(&Person::acting, value); }
void Person::setActingRange(double value) { setSkill(&Person::actingRange, value); }
void Person::setActingPresence(double value) { setSkill(&Person::actingPresence, value); }
void Person::setActingAccents(double value) { setSkill(&Person::actingAccents, value); }
void Person::setDirecting(double value) { setSkill(&Person::directing, value); }
void Person::setDirectingLeadership(double value) { setSkill(&Person::directingLeadership, value); }
void Person::setDirectingPacing(double value) { setSkill(&Person::directingPacing, value); }
void Person::setDirectingStyle(double value) { setSkill(&Person::directingStyle, value); }
void Person::setWriting(double value) { setSkill(&Person::writing, value); }
void Person::setWritingConcept(double value) { setSkill(&Person::writingConcept, value); }
void Person::setWritingStyle(double value) { setSkill(&Person::writingStyle, value); }
void Person::setWritingOriginality(double value) { setSkill(&Person::writingOriginality, value); }
void Person::setStarPower(double value) { setSkill(&Person::starPower, value); }

// Rows follow the order of Type and are indexed by it; columns are the slots that random points
// draw. The weights add up to 17 for an actor, 20 for a director and 14 for a writer. A changed
// weight shifts both the ratings and the number of points a generated person receives.
constexpr std::array<Person::SkillTable, Person::TYPE_COUNT> Person::SKILL_TABLES = {{
    {{{&Person::drama, DRAMA_POINTS},
      {&Person::action, ACTION_POINTS},
      {&Person::comedy, COMEDY_POINTS},
      {&Person::romance, ROMANCE_POINTS},
      {&Person::acting, ACTING_POINTS},
      {&Person::actingRange, ACTING_RANGE_POINTS},
      {&Person::actingPresence, ACTING_PRESENCE_POINTS},
      {&Person::actingAccents, ACTING_ACCENTS_POINTS},
      {&Person::starPower, STARPOWER_POINTS}}},
    {{{&Person::drama, DRAMA_POINTS},
      {&Person::action, ACTION_POINTS},
      {&Person::comedy, COMEDY_POINTS},
      {&Person::romance, ROMANCE_POINTS},
      {&Person::directing, DIRECTING_POINTS},
      {&Person::directingLeadership, DIRECTING_LEADERSHIP_POINTS},
      {&Person::directingPacing, DIRECTING_PACING_POINTS},
      {&Person::directingStyle, DIRECTING_STYLE_POINTS},
      {&Person::starPower, STARPOWER_POINTS}}},
    // A writer's slot 8 is never drawn and star power has no weight in a writer's overall.
    {{{&Person::drama, DRAMA_POINTS},
      {&Person::action, ACTION_POINTS},
      {&Person::comedy, COMEDY_POINTS},
      {&Person::romance, ROMANCE_POINTS},
      {&Person::writing, WRITING_POINTS},
      {&Person::writingConcept, WRITING_CONCEPT_POINTS},
      {&Person::writingStyle, WRITING_STYLE_POINTS},
      {&Person::writingOriginality, WRITING_ORIGINALITY_POINTS},
      {&Person::starPower, 0}}},
}};

const Person::SkillTable& Person::skillTable(Type type) {
    // An unknown profession counts as a writer.
    const auto index = static_cast<std::size_t>(type);
    return SKILL_TABLES[index < SKILL_TABLES.size() ? index : static_cast<std::size_t>(Type::Writer)];
}

// The same sum that overallOf takes in integers, kept in floating point here because
// assignRandomPoint returns its weights as doubles.
double Person::weightedSum() const {
    double sum = 0;
    for (const Skill& skill : skillTable(type)) sum += this->*skill.field * skill.points;
    return sum;
}

double Person::weightTotal(Type type) { return weightsOf(skillTable(type)); }

// An actor with 50 in each of the four affinities, 80 in acting and 0 elsewhere has a sum of 4 *
// 50 + 4 * 80 = 520; divided by 17 that is 30.6, so the overall is 30.
template <Person::Type T>
int Person::overallOf() const {
    // The weights are whole numbers, so with whole skills the weighted sum and its floored mean can be
    // taken in integers, exactly as in floating point; with the profession known, the divisor is a
    // constant. Every search rates everyone it looks at.
    constexpr const SkillTable& table = SKILL_TABLES[static_cast<std::size_t>(T)];
    // A fractional weight would be cut off by the casts below and the rating would silently drift
    // from weightedSum, so such a table does not compile.
    static_assert(std::all_of(table.begin(), table.end(), [](const Skill& skill) {
        return skill.points >= 0 && skill.points == static_cast<double>(static_cast<std::int64_t>(skill.points));
    }));
    constexpr auto total = static_cast<std::int64_t>(weightsOf(table));
    std::int64_t sum = 0;
    for (const Skill& skill : table) sum += std::int64_t{this->*skill.field} * static_cast<std::int64_t>(skill.points);
    const std::int64_t quotient = sum / total;
    // Integer division rounds toward zero, so a negative sum with a remainder needs one less to be
    // floored: -1 / 17 gives 0, but the floor is -1.
    return static_cast<int>(sum % total < 0 ? quotient - 1 : quotient);
}

// The default matches skillTable, where an unknown profession is also rated as a writer.
int Person::getOverall() const {
    switch (type) {
        case Type::Actor: return overallOf<Type::Actor>();
        case Type::Director: return overallOf<Type::Director>();
        default: return overallOf<Type::Writer>();
    }
}

int Person::typeAffinity(MovieType::Type movieType) const {
    switch (movieType) {
        case MovieType::Type::Drama: return drama;
        case MovieType::Type::Action: return action;
        case MovieType::Type::Comedy: return comedy;
        case MovieType::Type::Romance: return romance;
    }
    // Reached only by a value outside the four movie types.
    return 0;
}

// The returned weight is exactly how much the weighted sum grew, and randomizeAttributes depends
// on that.
double Person::assignRandomPoint() {
    const bool writes = type != Type::Actor && type != Type::Director;
    const int slot = writes ? Rand::rand(0, 8) : Rand::randInt(0, 9);
    const Skill& skill = skillTable(type)[static_cast<std::size_t>(slot)];
    int& value = this->*skill.field;
    // A draw that hits a full skill is spent without trying another, so assignRandomPoints(n) may
    // raise fewer than n points.
    if (value >= 100) return 0;
    ++value;
    return skill.points;
}

void Person::assignRandomPoints(int n) {
    for (int i = 0; i < n; ++i) assignRandomPoint();
}

// Needs the profession to be set already, since it selects the table. Skills that already reach
// the target are left as they are, and only the chemistry is drawn.
void Person::randomizeAttributes() {
    // The target must not exceed 100: with every skill full the sum is 100 times the weight total,
    // each further draw adds 0, and the loop would not end.
    const double target = Helper::getValue(Rand::randDist(25, 95));
    // Every point raised adds its weight to the weighted sum, so the overall is tracked without
    // recomputing it after each draw. The target is whole, so "floored mean below target" is
    // "sum below target times the weight total", both exact in double.
    const double threshold = target * weightTotal(type);
    // For an actor with target 60 the threshold is 60 * 17 = 1020; a sum of 1019 still floors to
    // 59. The last draw adds at most 5, less than any profession's weight total, so someone who
    // starts below the target ends exactly on it.
    double sum = weightedSum();
    while (sum < threshold) sum += assignRandomPoint();
    chemistry = Chemistry::rand();
}

void Person::randomizeRatingPreference() {
    using P = PersonRatingPreference::Preference;
    // The draw runs from 0 to 99, so the inclusive bounds give 61 chances in 100 to All, 20 to
    // PG13R, 10 to PGPG13, 3 to PG13, 5 to R and 1 to PG.
    const int r = Rand::rand(0, 100);
    if (r <= 60) ratingPreference = P::All;
    else if (r <= 80) ratingPreference = P::PG13R;
    else if (r <= 90) ratingPreference = P::PGPG13;
    else if (r <= 93) ratingPreference = P::PG13;
    else if (r <= 98) ratingPreference = P::R;
    else ratingPreference = P::PG;
}

// The single figures below each go through this call and drop the rest, so code that needs several
// should call it once and keep the result. It may update the cached totals even though the person
// is const.
CareerSummary::Figures Person::getCareer(GameManager& gameManager) const {
    return career.figures(gameManager, *this);
}

bool Person::busy(GameManager& gameManager) const { return getCareer(gameManager).busy; }

double Person::getBoxOffice(GameManager& gameManager) const { return getCareer(gameManager).boxOffice; }

double Person::getEarnings(GameManager& gameManager) const { return getCareer(gameManager).earnings; }

int Person::getAverageReview(GameManager& gameManager) const { return getCareer(gameManager).averageReview; }

namespace {
// The plain integer fields after the portrait, in saved order; chemistry (16th field) and rating
// preference (27th) are enumerations and written around them.
constexpr int Person::* SKILLS_BEFORE_CHEMISTRY[] = {&Person::drama,   &Person::action,    &Person::comedy,
                                                     &Person::romance, &Person::acting,    &Person::directing,
                                                     &Person::writing, &Person::starPower};
// The order is part of the save format, so moving an entry would make existing saves load values
// into the wrong fields. New fields belong in both output and load.
constexpr int Person::* FIELDS_BEFORE_PREFERENCE[] = {
    &Person::retired,          &Person::actingRange,         &Person::actingPresence,
    &Person::actingAccents,    &Person::directingLeadership, &Person::directingPacing,
    &Person::directingStyle,   &Person::writingConcept,      &Person::writingStyle,
    &Person::writingOriginality};
}  // namespace

std::string Person::output() const { return SaveWriter::textOf(*this); }

// Must write in exactly the order in which load reads, since the values carry no names.
void Person::output(SaveWriter& out) const {
    out.text(personID).text(firstName).text(lastName).integer(age).integer(gender).integer(static_cast<int>(type));
    avatar.output(out);
    for (auto skill : SKILLS_BEFORE_CHEMISTRY) out.integer(this->*skill);
    out.integer(static_cast<int>(chemistry));
    for (auto value : FIELDS_BEFORE_PREFERENCE) out.integer(this->*value);
    out.integer(static_cast<int>(ratingPreference)).integer(lastWorked);
}

// Fields are filled in as they are read, so after a false return the person may hold a mix of new
// and old values and should be thrown away.
bool Person::load(std::string_view line) {
    // Movies and awards are not in the record; clearing them keeps a reused person from carrying
    // over someone else's, and the cached totals go with them.
    clearMovies();
    awards.clear();
    return RecordReader::read(line, [this](RecordReader& fields) {
        // The chain stops at the first failure, and its left-to-right order is the order of the
        // record.
        if (!fields.text(personID) || !fields.text(firstName) || !fields.text(lastName) ||
            !fields.integer(age, Limits::AGE) || !fields.integer(gender, Limits::FLAG) || !fields.enumeration(type, TYPE_COUNT) ||
            !fields.record([this](RecordReader& group) { return avatar.read(group); }))
            return false;
        for (auto field : SKILLS_BEFORE_CHEMISTRY)
            if (!fields.integer(this->*field, Limits::SCORE)) return false;
        if (!fields.enumeration(chemistry, Chemistry::TYPE_COUNT)) return false;
        // Retired sits among the scores in the saved order but is a flag, so it is picked out by
        // its member pointer and held to the narrower range.
        for (auto field : FIELDS_BEFORE_PREFERENCE)
            if (!fields.integer(this->*field, field == &Person::retired ? Limits::FLAG : Limits::SCORE)) return false;
        return fields.enumeration(ratingPreference, PersonRatingPreference::PREFERENCE_COUNT) &&
               fields.integer(lastWorked, Limits::LAST_WORKED);
    });
}

}  // namespace backlot
