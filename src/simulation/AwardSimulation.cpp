/*
 * Runs the award calendar: in fixed weeks it collects the eligible movies of a show, nominates the
 * best of them in each category and later picks a winner among the nominees. The two halves meet
 * only in AwardManager's records: nominations are stored under the current year, and the winner
 * step reads them back by show and year, so both must fall in the same year and in that order.
 * Both rank by review plus random luck. Along the way they hand out skill points to people and
 * count the player's nominations, wins and prestige.
 */
#include "simulation/AwardSimulation.h"

#include <algorithm>
#include <utility>

#include <tsl/ordered_set.h>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/Rand.h"
#include "movies/Movie.h"
#include "people/Person.h"
#include "studios/StudioManager.h"

namespace backlot {

namespace {

// These numbers index AwardManager's show list and are stored in each record. giveAward also
// compares against 0 and 3 directly, so renumbering here means changing it there.
constexpr std::int32_t MAIN_SHOW = 0;
constexpr std::int32_t AUTUMN_FESTIVAL = 1;
constexpr std::int32_t SPRING_FESTIVAL = 2;
constexpr std::int32_t INDEPENDENT_AWARD = 3;
constexpr std::int32_t BLOCKBUSTER_AWARD = 4;

// Both limits are inclusive: a budget of exactly 20 still counts as independent and one of exactly
// 75 as a blockbuster. Anything between them can compete only in the main show among the three
// yearly awards.
constexpr double INDEPENDENT_MAX_BUDGET = 20;
constexpr double BLOCKBUSTER_MIN_BUDGET = 75;

bool isFestival(std::int32_t awardShow) { return awardShow == AUTUMN_FESTIVAL || awardShow == SPRING_FESTIVAL; }

bool isPlayerMovie(GameManager& gm, const Movie* movie) {
    return movie != nullptr && gm.gameInfo.isPlayerStudio(movie->studioID);
}

// Equal scores go to the movie whose identifier length modulo 3 is smaller.
bool ranksBefore(int scoreA, const std::string& movieA, int scoreB, const std::string& movieB) {
    if (scoreA != scoreB) return scoreA > scoreB;
    // Lengths 6 and 7 leave 0 and 1, so the first ranks higher. Equal remainders count as a tie,
    // and the stable sorts then keep the order in which candidates were gathered.
    return movieA.size() % 3 < movieB.size() % 3;
}

}  // namespace

void AwardSimulation::simulateWeek(GameManager& gm) {
    const int week = Helper::getWeek(gm.gameInfo.week);
    const int year = Helper::getYear(gm.gameInfo.week);
    // Only the three shows that look back at last year's releases are held to this test; the
    // festivals below draw on films waiting now. Each show's winners follow its nominations by
    // three weeks, for example 9 and 12 for the main show.
    if (year >= 1) {
        switch (week) {
            case 7: setNominations(gm, INDEPENDENT_AWARD); break;
            case 8: setNominations(gm, BLOCKBUSTER_AWARD); break;
            case 9: setNominations(gm, MAIN_SHOW); break;
            case 10: setWinners(gm, INDEPENDENT_AWARD); break;
            case 11: setWinners(gm, BLOCKBUSTER_AWARD); break;
            case 12: setWinners(gm, MAIN_SHOW); break;
            default: break;
        }
    }
    if (week == 34) {
        // Nominations have to come first even within the same week, because the winner step sees
        // only records already stored.
        setNominations(gm, AUTUMN_FESTIVAL);
        setWinners(gm, AUTUMN_FESTIVAL);
    }
    if (week == 16) {
        setNominations(gm, SPRING_FESTIVAL);
        setWinners(gm, SPRING_FESTIVAL);
    }
}

std::size_t AwardSimulation::nomineeQuota(std::int32_t awardShow) { return isFestival(awardShow) ? 3 : 5; }

std::vector<Movie*> AwardSimulation::eligibleMovies(GameManager& gm, std::int32_t awardShow) {
    std::vector<Movie*> movies;
    if (isFestival(awardShow)) {
        // Finished festival films still waiting for a buyer: still in production, so active, and taken
        // in registry order.
        const MovieManager& registry = gm.movieManager;
        // Pairs each film with its place in the registry, because the active list may have another
        // order. Places are distinct, so sorting never falls back on comparing pointers, which
        // would vary between runs.
        std::vector<std::pair<std::ptrdiff_t, Movie*>> waiting;
        for (const std::string& id : registry.activeMovies) {
            const auto it = registry.allMovies.find(id);
            if (it == registry.allMovies.end()) continue;
            Movie* movie = it->second.get();
            if (movie->stage == MovieStage::Stage::Marketing && movie->studioID == StudioManager::FEST_ID)
                waiting.emplace_back(it - registry.allMovies.begin(), movie);
        }
        std::sort(waiting.begin(), waiting.end());
        for (const auto& [place, movie] : waiting) movies.push_back(movie);
        return movies;
    }
    // Last year's releases alone, not the whole history.
    for (Movie* movie : gm.movieManager.releasedIn(Helper::getYear(gm.gameInfo.week) - 1)) {
        if (movie->stage != MovieStage::Stage::Release && movie->stage != MovieStage::Stage::Done) continue;
        // A film still owned by the festival pool was not sold to a studio and takes no part in
        // the yearly awards.
        if (movie->studioID == StudioManager::FEST_ID) continue;
        if (awardShow == INDEPENDENT_AWARD && movie->getBudget(gm) > INDEPENDENT_MAX_BUDGET) continue;
        if (awardShow == BLOCKBUSTER_AWARD && movie->getBudget(gm) < BLOCKBUSTER_MIN_BUDGET) continue;
        movies.push_back(movie);
    }
    return movies;
}

void AwardSimulation::setNominations(GameManager& gm, std::int32_t awardShow) {
    // The list is built once, so all categories judge the same movies. The order of the calls
    // below fixes the order of the random draws, so swapping two of them changes the results for a
    // given random sequence.
    const std::vector<Movie*> movies = eligibleMovies(gm, awardShow);
    setWriterNominations(gm, awardShow, movies);
    setDirectorNominations(gm, awardShow, movies);
    setSupportingActorNominations(gm, awardShow, movies);
    setSupportingActressNominations(gm, awardShow, movies);
    setActorNominations(gm, awardShow, movies);
    setActressNominations(gm, awardShow, movies);
    setPictureNominations(gm, awardShow, movies);
    gm.news.nominations(awardShow);
}

void AwardSimulation::setWriterNominations(GameManager& gm, std::int32_t awardShow, const std::vector<Movie*>& movies) {
    std::vector<NominationHelper> candidates;
    for (const Movie* movie : movies)
        if (movie->writer) candidates.push_back({movie->writer->review, movie->writer->personID, movie->movieID});
    nominate(gm, awardShow, AwardInfo::Category::Writing, std::move(candidates));
}

void AwardSimulation::setDirectorNominations(GameManager& gm, std::int32_t awardShow,
                                             const std::vector<Movie*>& movies) {
    std::vector<NominationHelper> candidates;
    for (const Movie* movie : movies)
        if (movie->director)
            candidates.push_back({movie->director->review, movie->director->personID, movie->movieID});
    nominate(gm, awardShow, AwardInfo::Category::Directing, std::move(candidates));
}

void AwardSimulation::setSupportingActorNominations(GameManager& gm, std::int32_t awardShow,
                                                    const std::vector<Movie*>& movies) {
    setActingNominations(gm, awardShow, movies, AwardInfo::Category::SupportingActor, false, 0);
}

void AwardSimulation::setSupportingActressNominations(GameManager& gm, std::int32_t awardShow,
                                                      const std::vector<Movie*>& movies) {
    setActingNominations(gm, awardShow, movies, AwardInfo::Category::SupportingActress, false, 1);
}

void AwardSimulation::setActorNominations(GameManager& gm, std::int32_t awardShow, const std::vector<Movie*>& movies) {
    setActingNominations(gm, awardShow, movies, AwardInfo::Category::Actor, true, 0);
}

void AwardSimulation::setActressNominations(GameManager& gm, std::int32_t awardShow,
                                            const std::vector<Movie*>& movies) {
    setActingNominations(gm, awardShow, movies, AwardInfo::Category::Actress, true, 1);
}

void AwardSimulation::setPictureNominations(GameManager& gm, std::int32_t awardShow,
                                            const std::vector<Movie*>& movies) {
    std::vector<NominationHelper> candidates;
    // The person is left empty on purpose: Best Picture is keyed by movie throughout, and the
    // stored record names no person.
    for (const Movie* movie : movies) candidates.push_back({movie->review, std::string(), movie->movieID});
    nominate(gm, awardShow, AwardInfo::Category::Picture, std::move(candidates));
}

// Shared by the four acting categories, which differ only in role and gender, with 0 for actors
// and 1 for actresses. Each filled slot makes its own candidate, so someone with parts in two
// films stands twice and nominate keeps the better ranked one.
void AwardSimulation::setActingNominations(GameManager& gm, std::int32_t awardShow, const std::vector<Movie*>& movies,
                                           AwardInfo::Category category, bool lead, int gender) {
    const Cast::Role role = lead ? Cast::Role::Lead : Cast::Role::Supporting;
    std::vector<NominationHelper> candidates;
    for (const Movie* movie : movies) {
        for (const Cast& slot : movie->cast) {
            // The contract test also guards the lookups below, which read the person and the
            // review through it.
            if (slot.role != role || !slot.contract) continue;
            const Person* person = gm.personManager.getPerson(slot.contract->personID);
            if (person == nullptr || person->gender != gender) continue;
            candidates.push_back({slot.contract->review, slot.contract->personID, movie->movieID});
        }
    }
    nominate(gm, awardShow, category, std::move(candidates));
}

void AwardSimulation::nominate(GameManager& gm, std::int32_t awardShow, AwardInfo::Category category,
                               std::vector<NominationHelper> candidates) {
    // Luck can overturn a small gap: a review of 80 with a draw of 1 makes 81 and loses to a 78
    // with a draw of 4. The candidates were passed by value, so the stored reviews do not change.
    for (NominationHelper& candidate : candidates) candidate.score += Rand::rand(0, 5);
    sort(candidates);

    const bool picture = category == AwardInfo::Category::Picture;
    const std::size_t quota = nomineeQuota(awardShow);
    // A person (for Best Picture: a movie) is nominated at most once per category.
    tsl::ordered_set<std::string> nominated;
    for (const NominationHelper& candidate : candidates) {
        // The quota counts distinct names, so a repeat uses up no place: the ranking A, A, B, C
        // with a quota of 3 nominates A, B and C. With too few candidates the category just stays
        // shorter.
        if (nominated.size() >= quota) break;
        const std::string& key = picture ? candidate.movieID : candidate.personID;
        // The list is already sorted, so the first appearance of a name is its best one and later
        // ones can be dropped.
        if (!nominated.insert(key).second) continue;

        gm.awardManager.giveAward(awardShow, category, picture ? std::string() : candidate.personID,
                                  candidate.movieID);
        Person* person = picture ? nullptr : gm.personManager.getPerson(candidate.personID);
        // Points are given per nomination, so a person named in two categories of a show gains
        // twice.
        if (person != nullptr) updateSkills(*person, awardShow, false);
        if (isPlayerMovie(gm, gm.movieManager.getMovie(candidate.movieID))) ++gm.gameInfo.awardNominations;
    }
}

void AwardSimulation::setWinners(GameManager& gm, std::int32_t awardShow) {
    const int year = Helper::getYear(gm.gameInfo.week);
    // Deciding a category adds no record, so the nominees of all of them are read in one walk.
    const auto nominations = gm.awardManager.getAwardsByCategory(awardShow, year);
    for (std::int32_t c = 0; c <= AwardInfo::MAX_CATEGORY; ++c) {
        const auto category = static_cast<AwardInfo::Category>(c);
        const bool picture = category == AwardInfo::Category::Picture;
        std::vector<AwardHelper> nominees;
        for (AwardInfo* award : nominations[static_cast<std::size_t>(c)]) {
            // A record whose movie or contract has gone counts with a review of 0.
            int review = 0;
            if (const Movie* movie = gm.movieManager.getMovie(award->movieID)) {
                if (picture) {
                    review = movie->review;
                } else if (const Person* person = gm.personManager.getPerson(award->personID)) {
                    if (const Contract* contract = movie->getContract(*person)) review = contract->review;
                }
            }
            // The review is read again and gets new luck from a wider range, so the nomination
            // ranking does not carry over: 80 with a draw of 1 loses to 76 with a draw of 7.
            nominees.push_back({review + Rand::rand(0, 8), award});
        }
        // A category without nominees has no winner, and front() below needs at least one entry.
        if (nominees.empty()) continue;
        sort(nominees);

        AwardInfo& winner = *nominees.front().award;
        // Only the status of the top record changes; the others remain as nominations.
        winner.setStatus(AwardInfo::Status::Winner);
        if (!picture) {
            if (Person* person = gm.personManager.getPerson(winner.personID)) updateSkills(*person, awardShow, true);
        }
        if (!isPlayerMovie(gm, gm.movieManager.getMovie(winner.movieID))) continue;
        // Wins are counted at every show, including those that bring no prestige.
        ++gm.gameInfo.awardWins;
        // This comes on top of what giveAward credited for the nomination: 10 and then 40 at the
        // main show, 3 and then 15 at the independent award.
        const int points = awardShow == INDEPENDENT_AWARD ? 15 : awardShow == MAIN_SHOW ? 40 : 0;
        if (points != 0) {
            gm.gameInfo.setPrestige(std::int64_t{gm.gameInfo.prestige} + points);
            // Cannot be nullptr here, because isPlayerMovie above already turned away a winner
            // whose movie is unknown.
            const Movie* movie = gm.movieManager.getMovie(winner.movieID);
            const Award* show = gm.awardManager.getAward(awardShow);
            gm.news.prestige(points, "\"" + movie->getName() + "\" won" + (show != nullptr ? " at " + show->name : std::string()));
        }
        // The flag is only ever raised here, so later years without a win leave it set.
        if (awardShow == MAIN_SHOW && picture) gm.gameInfo.bestPicture = true;
    }
    gm.news.winners(awardShow);
}

void AwardSimulation::sort(std::vector<AwardHelper>& awards) {
    // Puts the best score first, which is what makes front() the winner in setWinners.
    std::stable_sort(awards.begin(), awards.end(), [](const AwardHelper& a, const AwardHelper& b) {
        return ranksBefore(a.score, a.award->movieID, b.score, b.award->movieID);
    });
}

void AwardSimulation::sort(std::vector<NominationHelper>& awards) {
    std::stable_sort(awards.begin(), awards.end(), [](const NominationHelper& a, const NominationHelper& b) {
        return ranksBefore(a.score, a.movieID, b.score, b.movieID);
    });
}

// A winner passes through here twice, once as nominee and once as winner, so the winning draw adds
// to the earlier one. Main show bounds are the highest, then the blockbuster award, then the
// independent one.
void AwardSimulation::updateSkills(Person& person, std::int32_t awardShow, bool won) {
    switch (awardShow) {
        case MAIN_SHOW: person.assignRandomPoints(won ? Rand::randInt(5, 8) : Rand::randInt(2, 5)); break;
        case INDEPENDENT_AWARD: person.assignRandomPoints(won ? Rand::randInt(2, 4) : Rand::randInt(1, 3)); break;
        case BLOCKBUSTER_AWARD: person.assignRandomPoints(won ? Rand::randInt(3, 6) : Rand::randInt(2, 4)); break;
        default: break;  // the festivals give no skill points
    }
}

}  // namespace backlot
