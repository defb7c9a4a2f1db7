#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "movies/MovieType.h"
#include "people/Avatar.h"
#include "people/CareerSummary.h"
#include "people/Chemistry.h"
#include "people/PersonRatingPreference.h"

namespace backlot {

class SaveWriter;
class GameManager;

// A writer, director or actor. Every person carries all thirteen skills, but only the group of their
// own profession is ever raised, so an actor's directing and writing skills stay 0.
class Person {
public:
    enum class Type : std::int32_t { Actor = 0, Director = 1, Writer = 2 };
    static constexpr int TYPE_COUNT = 3;

    // Weights of the skills in the overall rating; a random point returns the weight of what it raised.
    static constexpr double DRAMA_POINTS = 1;
    static constexpr double ACTION_POINTS = 1;
    static constexpr double COMEDY_POINTS = 1;
    static constexpr double ROMANCE_POINTS = 1;
    static constexpr double ACTING_POINTS = 4;
    static constexpr double ACTING_RANGE_POINTS = 2;
    static constexpr double ACTING_PRESENCE_POINTS = 2;
    static constexpr double ACTING_ACCENTS_POINTS = 2;
    static constexpr double DIRECTING_POINTS = 4;
    static constexpr double DIRECTING_LEADERSHIP_POINTS = 5;
    static constexpr double DIRECTING_PACING_POINTS = 2;
    static constexpr double DIRECTING_STYLE_POINTS = 2;
    static constexpr double STARPOWER_POINTS = 3;
    static constexpr double WRITING_POINTS = 4;
    static constexpr double WRITING_CONCEPT_POINTS = 2;
    static constexpr double WRITING_STYLE_POINTS = 2;
    static constexpr double WRITING_ORIGINALITY_POINTS = 2;

    Person() = default;
    // Resets to the defaults, sets the given values and draws a random portrait.
    void create(GameManager& gameManager, Type newType, int newGender, std::string first, std::string last,
                int newAge);
    void create(GameManager& gameManager, Type newType, int newGender, std::string first, std::string last,
                int newAge, const Avatar& newAvatar);

    void setID(std::string id) { personID = std::move(id); }
    void updateAvatar(const Avatar& value) { avatar = value; }
    void setRatingPreference(PersonRatingPreference::Preference value) { ratingPreference = value; }
    void setLastWorked(int week) { lastWorked = week; }

    std::string getName() const { return firstName + " " + lastName; }
    void yearlyAge() { ++age; }
    void retire() { retired = 1; }

    void addMovie(const std::string& movieID) { movies.push_back(movieID); }
    void addAward(const std::string& awardID) { awards.push_back(awardID); }
    // Removes the first entry equal to movieID, if any.
    void removeMovie(const std::string& movieID);
    void clearMovies();

    // Setters clamp to 0..100.
    void setDrama(double value);
    void setAction(double value);
    void setComedy(double value);
    void setRomance(double value);
    void setActing(double value);
    void setActingRange(double value);
    void setActingPresence(double value);
    void setActingAccents(double value);
    void setDirecting(double value);
    void setDirectingLeadership(double value);
    void setDirectingPacing(double value);
    void setDirectingStyle(double value);
    void setWriting(double value);
    void setWritingConcept(double value);
    void setWritingStyle(double value);
    void setWritingOriginality(double value);
    void setStarPower(double value);

    // Weighted mean of the profession's skills, floored; computed on every call.
    int getOverall() const;
    // The type skill that counts for a movie of `movieType` (drama for a drama, ...).
    int typeAffinity(MovieType::Type movieType) const;
    // Raises one random skill of the profession by a point (a writer's star power never); returns the
    // weight of the skill raised, or 0 when the drawn skill was already 100.
    double assignRandomPoint();
    void assignRandomPoints(int n);
    // From all skills 0: random points until the overall reaches a bell-shaped target; then a colour.
    void randomizeAttributes();
    void randomizeRatingPreference();

    // Whether the person is tied up by one of their movies or finished a job in the last three weeks.
    bool busy(GameManager& gameManager) const;
    // Career figures over the person's movies that still exist (millions; critics' mean score).
    double getBoxOffice(GameManager& gameManager) const;
    double getEarnings(GameManager& gameManager) const;
    int getAverageReview(GameManager& gameManager) const;
    // All of the above at once.
    CareerSummary::Figures getCareer(GameManager& gameManager) const;

    // Saved form: id, names, age, gender, profession, portrait group, then 21 integers (skills, star
    // power, chemistry, retired, sub-skills, rating preference, last week worked).
    std::string output() const;
    // Appends the saved form to `out`.
    void output(SaveWriter& out) const;
    // Reads every saved field and clears the movies and awards; false at the first malformed field.
    bool load(std::string_view line);

    std::string personID;
    Avatar avatar;
    // 0 male, 1 female.
    int gender = 0;
    Type type = Type::Actor;
    std::string firstName = "First";
    std::string lastName = "Last";
    int age = 45;
    // 1 retired, 0 active.
    int retired = 0;
    PersonRatingPreference::Preference ratingPreference = PersonRatingPreference::Preference::All;
    int drama = 0, action = 0, comedy = 0, romance = 0;
    int starPower = 0;
    int acting = 0, actingRange = 0, actingPresence = 0, actingAccents = 0;
    int directing = 0, directingLeadership = 0, directingPacing = 0, directingStyle = 0;
    int writing = 0, writingConcept = 0, writingStyle = 0, writingOriginality = 0;
    Chemistry::Type chemistry = Chemistry::Type::Red;
    // Derived, not saved: the movies signed for, in signing order; rebuilt from the movies' contracts
    // after a load. Change it only through addMovie, removeMovie and clearMovies, which keep `career`
    // in step.
    std::vector<std::string> movies;
    // Derived, not saved: award results (nominations and wins); rebuilt from the award results after a load.
    std::vector<std::string> awards;
    // Absolute week in which the person last finished a job; -20 for someone who never worked.
    int lastWorked = -20;

private:
    // Derived, not saved: totals over the finished head of `movies`, filled in as the figures are
    // read (hence mutable) and emptied whenever that head may have changed.
    mutable CareerSummary career;

    struct Skill {
        int Person::*field;
        double points;
    };
    // Random-point slots 0..8 per profession: four affinities, main skill, three sub-skills, star power.
    static constexpr int SLOT_COUNT = 9;
    using SkillTable = std::array<Skill, SLOT_COUNT>;
    // By profession, in Type order.
    static const std::array<SkillTable, TYPE_COUNT> SKILL_TABLES;
    static const SkillTable& skillTable(Type type);
    static constexpr double weightsOf(const SkillTable& table) {
        double sum = 0;
        for (const Skill& skill : table) sum += skill.points;
        return sum;
    }
    // The overall's numerator and divisor: skills times their weights, and the sum of the weights.
    double weightedSum() const;
    static double weightTotal(Type type);
    // getOverall for a person of profession `T`.
    template <Type T>
    int overallOf() const;
    void setSkill(int Person::*field, double value);
};

static_assert(static_cast<int>(Person::Type::Writer) + 1 == Person::TYPE_COUNT);

}  // namespace backlot
