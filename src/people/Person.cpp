#include "people/Person.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/Rand.h"
#include "persistence/Parser.h"
#include "persistence/SaveWriter.h"

namespace backlot {

void Person::create(GameManager& gameManager, Type newType, int newGender, std::string first, std::string last,
                    int newAge) {
    create(gameManager, newType, newGender, std::move(first), std::move(last), newAge,
           gameManager.avatarManager.createRandom(gameManager));
}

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
    career = {};
}

void Person::clearMovies() {
    movies.clear();
    career = {};
}

void Person::setSkill(int Person::*field, double value) {
    this->*field = static_cast<int>(Helper::getValue(value));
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

const Person::SkillTable& Person::skillTable(Type type) {
    static const SkillTable actor = {{{&Person::drama, DRAMA_POINTS},
                                      {&Person::action, ACTION_POINTS},
                                      {&Person::comedy, COMEDY_POINTS},
                                      {&Person::romance, ROMANCE_POINTS},
                                      {&Person::acting, ACTING_POINTS},
                                      {&Person::actingRange, ACTING_RANGE_POINTS},
                                      {&Person::actingPresence, ACTING_PRESENCE_POINTS},
                                      {&Person::actingAccents, ACTING_ACCENTS_POINTS},
                                      {&Person::starPower, STARPOWER_POINTS}}};
    static const SkillTable director = {{{&Person::drama, DRAMA_POINTS},
                                         {&Person::action, ACTION_POINTS},
                                         {&Person::comedy, COMEDY_POINTS},
                                         {&Person::romance, ROMANCE_POINTS},
                                         {&Person::directing, DIRECTING_POINTS},
                                         {&Person::directingLeadership, DIRECTING_LEADERSHIP_POINTS},
                                         {&Person::directingPacing, DIRECTING_PACING_POINTS},
                                         {&Person::directingStyle, DIRECTING_STYLE_POINTS},
                                         {&Person::starPower, STARPOWER_POINTS}}};
    // A writer's slot 8 is never drawn and star power has no weight in a writer's overall.
    static const SkillTable writer = {{{&Person::drama, DRAMA_POINTS},
                                       {&Person::action, ACTION_POINTS},
                                       {&Person::comedy, COMEDY_POINTS},
                                       {&Person::romance, ROMANCE_POINTS},
                                       {&Person::writing, WRITING_POINTS},
                                       {&Person::writingConcept, WRITING_CONCEPT_POINTS},
                                       {&Person::writingStyle, WRITING_STYLE_POINTS},
                                       {&Person::writingOriginality, WRITING_ORIGINALITY_POINTS},
                                       {&Person::starPower, 0}}};
    switch (type) {
        case Type::Actor: return actor;
        case Type::Director: return director;
        default: return writer;
    }
}

double Person::weightedSum() const {
    double sum = 0;
    for (const Skill& skill : skillTable(type)) sum += this->*skill.field * skill.points;
    return sum;
}

double Person::weightTotal(Type type) {
    // Summed once per profession: the overall is read for every person a search looks at.
    static const std::array<double, TYPE_COUNT> totals = [] {
        std::array<double, TYPE_COUNT> sums{};
        for (std::size_t t = 0; t < sums.size(); ++t)
            for (const Skill& skill : skillTable(static_cast<Type>(t))) sums[t] += skill.points;
        return sums;
    }();
    // Like skillTable, an unknown profession counts as a writer.
    const auto index = static_cast<std::size_t>(type);
    return index < totals.size() ? totals[index] : totals[static_cast<std::size_t>(Type::Writer)];
}

int Person::getOverall() const { return static_cast<int>(std::floor(weightedSum() / weightTotal(type))); }

int Person::typeAffinity(MovieType::Type movieType) const {
    switch (movieType) {
        case MovieType::Type::Drama: return drama;
        case MovieType::Type::Action: return action;
        case MovieType::Type::Comedy: return comedy;
        case MovieType::Type::Romance: return romance;
    }
    return 0;
}

double Person::assignRandomPoint() {
    const bool writes = type != Type::Actor && type != Type::Director;
    const int slot = writes ? Rand::rand(0, 8) : Rand::randInt(0, 9);
    const Skill& skill = skillTable(type)[static_cast<std::size_t>(slot)];
    int& value = this->*skill.field;
    if (value >= 100) return 0;
    ++value;
    return skill.points;
}

void Person::assignRandomPoints(int n) {
    for (int i = 0; i < n; ++i) assignRandomPoint();
}

void Person::randomizeAttributes() {
    const double target = Helper::getValue(Rand::randDist(25, 95));
    // Every point raised adds its weight to the weighted sum, so the overall is tracked without
    // recomputing it after each draw. The target is whole, so "floored mean below target" is
    // "sum below target times the weight total", both exact in double.
    const double threshold = target * weightTotal(type);
    double sum = weightedSum();
    while (sum < threshold) sum += assignRandomPoint();
    chemistry = Chemistry::rand();
}

void Person::randomizeRatingPreference() {
    using P = PersonRatingPreference::Preference;
    const int r = Rand::rand(0, 100);
    if (r <= 60) ratingPreference = P::All;
    else if (r <= 80) ratingPreference = P::PG13R;
    else if (r <= 90) ratingPreference = P::PGPG13;
    else if (r <= 93) ratingPreference = P::PG13;
    else if (r <= 98) ratingPreference = P::R;
    else ratingPreference = P::PG;
}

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
constexpr int Person::* FIELDS_BEFORE_PREFERENCE[] = {
    &Person::retired,          &Person::actingRange,         &Person::actingPresence,
    &Person::actingAccents,    &Person::directingLeadership, &Person::directingPacing,
    &Person::directingStyle,   &Person::writingConcept,      &Person::writingStyle,
    &Person::writingOriginality};
constexpr std::string_view PERSON_PATTERN =
    "%s,%s,%s,%i,%i,%i,%s,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i,%i";
}  // namespace

std::string Person::output() const { return SaveWriter::textOf(*this); }

void Person::output(SaveWriter& out) const {
    out.text(personID).text(firstName).text(lastName).integer(age).integer(gender).integer(static_cast<int>(type));
    avatar.output(out);
    for (auto skill : SKILLS_BEFORE_CHEMISTRY) out.integer(this->*skill);
    out.integer(static_cast<int>(chemistry));
    for (auto value : FIELDS_BEFORE_PREFERENCE) out.integer(this->*value);
    out.integer(static_cast<int>(ratingPreference)).integer(lastWorked);
}

bool Person::load(std::string_view line) {
    thread_local std::vector<Parser::Val> v;
    if (!Parser::readLine(line, PERSON_PATTERN, v) || !Parser::toEnum(v[5].i, TYPE_COUNT, type) ||
        !avatar.load(v[6].s))
        return false;
    clearMovies();
    awards.clear();
    personID = std::move(v[0].s);
    firstName = std::move(v[1].s);
    lastName = std::move(v[2].s);
    age = v[3].i;
    gender = v[4].i;
    std::size_t k = 7;
    for (auto field : SKILLS_BEFORE_CHEMISTRY) this->*field = v[k++].i;
    if (!Parser::toEnum(v[k++].i, Chemistry::TYPE_COUNT, chemistry)) return false;
    for (auto field : FIELDS_BEFORE_PREFERENCE) this->*field = v[k++].i;
    if (!Parser::toEnum(v[k++].i, PersonRatingPreference::PREFERENCE_COUNT, ratingPreference)) return false;
    lastWorked = v[k].i;
    return true;
}

}  // namespace backlot
