/*
 * Scores the work of a movie's writer, director and actors, then blends their contracts' reviews
 * into the movie's own. Each weekly update combines skill, chemistry where it applies and random
 * luck, and adds the result to that person's contract. The movie's score reads the reviews held by
 * the contracts and recomputes none of them, so it reflects the weekly updates made before it. For
 * a player's movie, the score can also move the studio's prestige.
 */
#include "simulation/ReviewSimulation.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/Rand.h"
#include "movies/Movie.h"
#include "people/Chemistry.h"
#include "people/Person.h"
#include "people/PersonRatingPreference.h"

namespace backlot {
namespace {

// The three sub-skill scores of a job: each weighs its sub-skill twice against the type affinity and
// 1.5 times the main skill.
double subSkillSum(int a, int b, int c, int affinity, int mainSkill) {
    // The weights 2, 1 and 1.5 add up to 4.5, so each part is a weighted average and the sum is on
    // three times the skill scale: with every input at 80, each part is 360 / 4.5 = 80 and the sum
    // 240.
    const double k = 1.5 * mainSkill;
    return (2.0 * a + affinity + k) / 4.5 + (2.0 * b + affinity + k) / 4.5 + (2.0 * c + affinity + k) / 4.5;
}

struct Luck {
    double noise;
    double contentBonus;
};

// Noise first, then the content bonus: the order of the two draws is part of a seeded game.
Luck drawLuck(const Person& person, const Movie& movie) {
    const double noise = Rand::randF(-4, 4);
    // The second draw is made only when the person's preference matches the rating, so the number
    // of random values used differs from person to person.
    const bool content =
        PersonRatingPreference::checkContent(person.ratingPreference, static_cast<int>(movie.rating));
    return {noise, content ? Rand::randF(ReviewSimulation::CONTENT_BONUS_LOW, ReviewSimulation::CONTENT_BONUS_HIGH)
                           : 0.0};
}

void addWeekly(Contract& contract, double value) {
    contract.addWeeklyReview(Helper::roundToInt(Helper::getValue(value)));
}

}  // namespace

double ReviewSimulation::skillTerm(const Person& person, MovieType::Type type) {
    const int affinity = person.typeAffinity(type);
    switch (person.type) {
        case Person::Type::Actor:
            return subSkillSum(person.actingAccents, person.actingPresence, person.actingRange, affinity, person.acting);
        case Person::Type::Director:
            return subSkillSum(person.directingLeadership, person.directingPacing, person.directingStyle, affinity,
                               person.directing);
        // Leaves the switch for the writing skills below.
        case Person::Type::Writer: break;
    }
    return subSkillSum(person.writingConcept, person.writingStyle, person.writingOriginality, affinity, person.writing);
}

// Each actor counts as the mean of chemistry and leadership, and the average over the cast is
// doubled: chemistry 70 with leadership 90 gives 80, so a term of 160. Slots with no contract or
// no matching actor are left out of both sum and count, and the term is 0 when none remain.
double ReviewSimulation::directorChemistry(GameManager& gm, const Person& director, const Movie& movie) {
    // How well the director gets on with each actor, lifted by leadership.
    double sum = 0;
    int n = 0;
    for (const Cast& slot : movie.cast) {
        if (!slot.contract) continue;
        const Person* actor = gm.personManager.getActor(slot.contract->personID);
        if (actor == nullptr) continue;
        sum += (Chemistry::getChemistry(director.chemistry, actor->chemistry) + director.directingLeadership) * 0.5;
        ++n;
    }
    return n == 0 ? 0.0 : 2.0 * sum / n;
}

// `own` is matched by address, so it must point at the contract inside this movie's cast; a
// pointer to a copy would count the actor as their own co-star.
double ReviewSimulation::actorChemistry(GameManager& gm, const Person& actor, const Person* director, const Movie& movie,
                                        const Contract* own) {
    // Chemistry with every co-star and with the director; an actor alone on screen gets the full term.
    const double withDirector = director ? Chemistry::getChemistry(actor.chemistry, director->chemistry) : 0.0;
    double sum = 0;
    int n = 0;
    for (const Cast& slot : movie.cast) {
        if (!slot.contract || &*slot.contract == own) continue;
        const Person* coStar = gm.personManager.getActor(slot.contract->personID);
        if (coStar == nullptr) continue;
        const double withCoStar = Chemistry::getChemistry(actor.chemistry, coStar->chemistry);
        // With a director, each co-star gives the mean of three figures: 60 with the co-star, 70
        // with the director and a leadership of 80 make 70, which doubles to a term of 140.
        sum += director ? (withCoStar + withDirector + director->directingLeadership) / 3.0 : withCoStar;
        ++n;
    }
    // Co-stars whose person is not found do not count, so an actor with only such co-stars gets
    // the 200 as well.
    return n == 0 ? 200.0 : 2.0 * sum / n;
}

void ReviewSimulation::updateWriterReview(GameManager& gm, Movie* movie) {
    if (movie == nullptr || !movie->writer) return;
    const Person* writer = gm.personManager.getWriter(movie->writer->personID);
    if (writer == nullptr) return;
    const double skills = skillTerm(*writer, movie->type);
    const Luck luck = drawLuck(*writer, *movie);
    // A writer has no chemistry term, so dividing by 3 alone brings the three skill parts back to
    // the scale of one skill.
    addWeekly(*movie->writer, skills / 3.0 + luck.noise + luck.contentBonus);
}

void ReviewSimulation::updateDirectorReview(GameManager& gm, Movie* movie) {
    if (movie == nullptr || !movie->director) return;
    const Person* director = gm.personManager.getDirector(movie->director->personID);
    if (director == nullptr) return;
    const double skills = skillTerm(*director, movie->type);
    const double chemistry = directorChemistry(gm, *director, *movie);
    const Luck luck = drawLuck(*director, *movie);
    // Three skill parts and a chemistry term worth two make five: skills of 240 and chemistry of
    // 160 give 80 before luck.
    addWeekly(*movie->director, luck.noise + (skills + chemistry) / 5.0 + luck.contentBonus);
}

// Only the first slot contracted to the actor is updated. The checks for the movie, contract and
// people come before the luck is drawn, so a skipped update uses no random values.
void ReviewSimulation::updateActorReview(GameManager& gm, const std::string& actorID, Movie* movie) {
    if (movie == nullptr || !movie->director) return;
    Contract* contract = nullptr;
    for (Cast& slot : movie->cast)
        if (slot.contract && slot.contract->personID == actorID) {
            contract = &*slot.contract;
            break;
        }
    if (contract == nullptr) return;
    const Person* actor = gm.personManager.getActor(actorID);
    const Person* director = gm.personManager.getDirector(movie->director->personID);
    if (actor == nullptr || director == nullptr) return;
    const double skills = skillTerm(*actor, movie->type);
    const double chemistry = actorChemistry(gm, *actor, director, *movie, contract);
    const Luck luck = drawLuck(*actor, *movie);
    addWeekly(*contract, luck.noise + (skills + chemistry) / 5.0 + luck.contentBonus);
}

void ReviewSimulation::updateReviewScore(GameManager& gm, Movie* movie) {
    if (movie == nullptr || !movie->writer || !movie->director) return;
    const double acting = getAggregateActingScore(gm, movie);
    // An acting score of 0, as when no slot has a contract, leaves the movie's review as it was.
    if (acting == 0) return;
    const double writer = movie->writer->review;
    // A weak script caps the movie at ten points above its writer.
    const double score = std::min((acting + movie->director->review + writer) / 3.0, writer + 10.0);
    const int review = Helper::roundToInt(Helper::getValue(score));
    movie->setReview(review);
    // Other studios' movies get their review but no prestige change or news.
    if (!gm.gameInfo.isPlayerStudio(movie->studioID)) return;
    GameInfo& info = gm.gameInfo;
    int points = 0;
    if (review >= 90)
        points = 10;
    else if (review >= 80)
        points = 5;
    else if (review <= 64)
        points = -7;
    // Reviews from 65 to 79 change nothing and make no news.
    if (points == 0) return;
    // Widened to 64 bits before adding, so the sum itself cannot overflow.
    info.setPrestige(std::int64_t{info.prestige} + points);
    gm.news.prestige(points, "\"" + movie->getName() + "\" was reviewed " + std::to_string(review));
}

double ReviewSimulation::getAggregateActingScore(GameManager&, Movie* movie) {
    if (movie == nullptr) return 0;
    double weighted = 0;
    double weights = 0;
    for (const Cast& slot : movie->cast) {
        if (!slot.contract) continue;
        // A lead at 80 and another role at 62 give (100 + 62) / 2.25 = 72, against a plain average
        // of 71.
        const double w = slot.role == Cast::Role::Lead ? 1.25 : 1.0;
        weighted += w * slot.contract->review;
        weights += w;
    }
    return weights == 0 ? 0.0 : Helper::getValue(weighted / weights);
}

}  // namespace backlot
