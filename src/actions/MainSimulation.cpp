#include "actions/MainSimulation.h"

#include <array>
#include <vector>

#include "actions/StudioSimulator.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/Limits.h"
#include "core/Rand.h"
#include "movies/Movie.h"
#include "movies/MovieManager.h"
#include "people/PersonManager.h"
#include "rules/RuleSet.h"
#include "simulation/AwardSimulation.h"
#include "simulation/CandidatePool.h"
#include "simulation/ReviewSimulation.h"
#include "studios/FranchiseManager.h"
#include "studios/StudioManager.h"

namespace backlot {
namespace {

using Stage = MovieStage::Stage;

// Prestige for the player, with what earned or cost it for the news.
void addPrestige(GameManager& gm, int points, std::string reason) {
    gm.gameInfo.setPrestige(std::int64_t{gm.gameInfo.prestige} + points);
    gm.news.prestige(points, std::move(reason));
}

// The player's reward for a film that leaves theaters: its gross over the first six weeks against
// fixed marks, and a penalty when it did not earn back its budget.
void applyFinishedMoviePrestige(GameManager& gm, Movie& movie) {
    const double total = movie.totalBoxOffice();
    const std::string grossed = "\"" + movie.getName() + "\" grossed $" + Helper::formatMoney(total);
    if (total >= 1000)
        addPrestige(gm, 40, grossed);
    else if (total >= 750)
        addPrestige(gm, 25, grossed);
    else if (total >= 500)
        addPrestige(gm, 10, grossed);
    const double budget = movie.getBudgetWOAds() + movie.getMarketingBudget(gm);
    if (total < budget)
        addPrestige(gm, -10, grossed + ", less than its budget of $" + Helper::formatMoney(budget));
}

void setLastWorked(GameManager& gm, const Contract& contract) {
    if (Person* person = gm.personManager.getPerson(contract.personID)) person->setLastWorked(gm.gameInfo.week);
}

// Reports the people signed for the movie to the week's hiring pools, as their career lists hold it: the
// writer, unless `withWriter` is false, the director and the cast.
void touchPeople(GameManager& gm, const Movie& movie, CandidatePools& pools, bool withWriter) {
    PersonManager& people = gm.personManager;
    if (withWriter && movie.writer)
        if (const Person* person = people.getWriter(movie.writer->personID)) pools.touched(*person);
    if (movie.director)
        if (const Person* person = people.getDirector(movie.director->personID)) pools.touched(*person);
    for (const Cast& slot : movie.cast)
        if (slot.contract)
            if (const Person* person = people.getActor(slot.contract->personID)) pools.touched(*person);
}

}  // namespace

void MainSimulation::simulateWeek(GameManager& gm) {
    // The calendar ends at the last week a save can hold: past it the game stands still, so it never
    // writes a save that could not be read back.
    if (gm.gameInfo.week >= Limits::MAX_WEEK || RuleSet::gameOver(gm)) return;
    const int weekOfYear = Helper::getWeek(gm.gameInfo.week);
    gm.news.startWeek();
    if (weekOfYear == 18 || weekOfYear == 36) sellFestivalFilms(gm);

    StudioSimulator::buyScripts(gm);
    StudioSimulator::createScripts(gm);

    // Walked by position: no phase adds or removes active movies, and finished ones leave only after the
    // box office has paid their last week.
    MovieManager& movies = gm.movieManager;
    std::vector<Movie*> finished;
    // The walk's hires share one search per profession. A phase changes only the people of its own movie,
    // and those that may have changed are reported: the writer at work, the crew and cast during filming,
    // everyone when a script or a shoot ends. Casting changes nobody but whom it hires, and marketing and
    // release nothing the search reads.
    CandidatePools pools(gm);
    for (std::size_t i = 0; i < movies.activeMovies.size(); ++i) {
        Movie* movie = movies.getMovie(*(movies.activeMovies.begin() + static_cast<std::ptrdiff_t>(i)));
        if (movie == nullptr) continue;
        switch (movie->stage) {
            case Stage::Script:
                scriptPhase(gm, *movie, pools);
                touchPeople(gm, *movie, pools, true);
                break;
            case Stage::Casting: castingPhase(gm, *movie, pools); break;
            case Stage::Filming:
                filmingPhase(gm, *movie);
                touchPeople(gm, *movie, pools, movie->stage != Stage::Filming);
                break;
            case Stage::Marketing: marketingPhase(gm, *movie); break;
            case Stage::Release: releasePhase(gm, *movie); break;
            case Stage::Done: break;
        }
        if (movie->stage != Stage::Done) continue;
        finished.push_back(movie);
        if (gm.gameInfo.isPlayerStudio(movie->studioID)) applyFinishedMoviePrestige(gm, *movie);
    }

    RuleSet::boxOffice(gm);
    gm.news.boxOffice();
    for (Movie* movie : finished) movies.removeActiveMovie(*movie);
    AwardSimulation::simulateWeek(gm);
    RuleSet::moneyWeek(gm);

    gm.gameInfo.week += 1;
    RuleSet::genreWeek(gm);
    gm.gameInfo.refreshPrestige();

    if (Helper::getWeek(gm.gameInfo.week) == 1) {
        PersonManager& people = gm.personManager;
        people.agePeople();
        gm.news.newYear();
        people.retirePeople();
        people.createDirectorPool(28, false);
        people.createWriterPool(20, false);
        people.createActorPool(20, false);
        RuleSet::yearTurn(gm);
    }
    gm.career.endWeek();
    gm.news.endWeek();
}

void MainSimulation::scriptPhase(GameManager& gm, Movie& movie) {
    CandidatePools pools(gm);
    scriptPhase(gm, movie, pools);
}

void MainSimulation::scriptPhase(GameManager& gm, Movie& movie, CandidatePools& pools) {
    if (movie.writer) {
        movie.setWeeksLeft(movie.weeksLeft - 1);
        ReviewSimulation::updateWriterReview(gm, &movie);
        if (movie.weeksLeft <= 0) {
            movie.writer->calculateFinalReview(movie);
            setLastWorked(gm, *movie.writer);
            movie.updateStage(Stage::Casting);
        }
    } else if (!gm.gameInfo.playerDecides(movie.studioID)) {
        StudioSimulator::hireWriter(gm, movie, pools.writers);
    }
}

void MainSimulation::castingPhase(GameManager& gm, Movie& movie) {
    CandidatePools pools(gm);
    castingPhase(gm, movie, pools);
}

void MainSimulation::castingPhase(GameManager& gm, Movie& movie, CandidatePools& pools) {
    // Finished spec scripts wait here until a studio buys them.
    if (movie.studioID == StudioManager::SPEC_ID) return;
    movie.checkCasting();
    if (gm.gameInfo.playerDecides(movie.studioID) || movie.stage != Stage::Casting) return;
    if (!movie.director) StudioSimulator::hireDirector(gm, movie, pools.directors);
    for (std::size_t i = 0; i < movie.cast.size(); ++i)
        if (!movie.cast[i].contract)
            StudioSimulator::hireActor(gm, movie, movie.cast[i].role, static_cast<int>(i), pools.actors);
    movie.checkCasting();
}

void MainSimulation::filmingPhase(GameManager& gm, Movie& movie) {
    movie.setWeeksLeft(movie.weeksLeft - 1);
    std::vector<Contract*> contracts;
    if (movie.director) contracts.push_back(&*movie.director);
    if (movie.weeksLeft < 0) {
        // Entered filming without filming weeks: nobody is reviewed.
        for (Cast& slot : movie.cast)
            if (slot.contract) contracts.push_back(&*slot.contract);
    } else {
        ReviewSimulation::updateDirectorReview(gm, &movie);
        for (Cast& slot : movie.cast) {
            if (!slot.contract) continue;
            contracts.push_back(&*slot.contract);
            ReviewSimulation::updateActorReview(gm, slot.contract->personID, &movie);
        }
    }
    if (movie.weeksLeft == 0) {
        for (Contract* contract : contracts) {
            contract->calculateFinalReview(movie);
            setLastWorked(gm, *contract);
        }
        ReviewSimulation::updateReviewScore(gm, &movie);
        updateFranchisePopularity(gm, movie);
        RuleSet::franchiseFinished(gm, movie);
        if (movie.writer) contracts.push_back(&*movie.writer);
        for (Contract* contract : contracts) {
            updateSkills(gm, *contract, movie);
            updateStarpower(gm, *contract, movie);
        }
    }
    if (movie.weeksLeft <= 0) {
        movie.updateStage(Stage::Marketing);
        movie.setWeeksLeft(0);
    }
}

void MainSimulation::marketingPhase(GameManager& gm, Movie& movie) {
    // Festival films wait for their auction or the festival sale.
    if (movie.studioID == StudioManager::FEST_ID) return;
    if (!gm.gameInfo.playerDecides(movie.studioID) && movie.targetBudget > 0) {
        StudioSimulator::buyMarketing(gm, movie);
        StudioSimulator::setReleaseWeek(gm, movie);
    }
    if (movie.onHold()) return;
    movie.setWeeksLeft(movie.weeksLeft - 1);
    if (movie.weeksLeft == 0) {
        movie.updateStage(Stage::Release);
        movie.setWeeksLeft(Movie::RELEASE_WEEKS);
        movie.setReleaseWeek(gm.gameInfo.week);
    }
}

void MainSimulation::releasePhase(GameManager&, Movie& movie) {
    movie.setWeeksLeft(movie.weeksLeft - 1);
    if (movie.weeksLeft <= 0) movie.updateStage(Stage::Done);
}

void MainSimulation::sellFestivalFilms(GameManager& gm) {
    Studio* festival = gm.studioManager.getStudio(StudioManager::FEST_ID);
    if (festival == nullptr) return;
    const double festivalCash = festival->cash;

    std::vector<Movie*> unsold;
    for (const std::string& id : festival->movies)
        if (Movie* movie = gm.movieManager.getMovie(id); movie != nullptr && movie->stage == Stage::Marketing)
            unsold.push_back(movie);

    for (Movie* movie : unsold) {
        double price = movie->getCost(gm);
        std::vector<Studio*> eligible, able;
        for (auto& [id, studio] : gm.studioManager.studios) {
            if (id == StudioManager::FEST_ID || id == StudioManager::SPEC_ID || gm.gameInfo.isPlayerStudio(id) ||
                !RuleSet::trades(gm, id))
                continue;
            eligible.push_back(studio.get());
            if (studio->getSpendableCash(gm) * 0.1 >= price) able.push_back(studio.get());
        }
        // Nobody to sell to at all: the film stays unsold.
        if (eligible.empty()) continue;
        Studio* buyer = nullptr;
        if (!able.empty()) {
            buyer = able[static_cast<std::size_t>(Rand::randInt(0, static_cast<int>(able.size())))];
        } else {
            // Nobody can afford it: a random studio gets it for nothing.
            buyer = eligible[static_cast<std::size_t>(Rand::randInt(0, static_cast<int>(eligible.size())))];
            price = 0;
        }
        gm.movieManager.buyMovie(*movie, *buyer, price);
        gm.news.festivalSale(*movie, *buyer, price);
    }
    // The sales neither pay nor cost the festival studio anything.
    festival->setCash(festivalCash);
}

void MainSimulation::updateFranchisePopularity(GameManager& gm, Movie& movie) {
    Franchise* franchise = gm.franchiseManager.getFranchise(movie.franchiseID);
    if (franchise == nullptr) return;
    const int r = movie.review;
    const int p = franchise->popularity;
    // Half-open bands around the review: within [r - 10, r + 10) the franchise gains a steady 2.
    int next = 0;
    if (r - 20 > p)
        next = p + Rand::rand(5, 15);
    else if (r - 10 > p)
        next = p + Rand::rand(3, 8);
    else if (p >= r + 20)
        next = p - Rand::rand(6, 15);
    else if (p >= r + 10)
        next = p - Rand::rand(4, 0);  // always 4 (an empty range draws nothing)
    else
        next = p + Rand::rand(2, 3);  // always 2, the draw is still spent
    franchise->setPopularity(Helper::roundToInt(Helper::getValue(next)));
}

void MainSimulation::updateSkills(GameManager& gm, const Contract& contract, Movie&) {
    Person* person = gm.personManager.getPerson(contract.personID);
    if (person == nullptr) return;
    const int c = contract.review;
    const int o = person->getOverall();
    // One draw per skill; the degenerate ranges always give 1 or 0 but still spend their draw.
    auto change = [c, o]() -> int {
        if (c - 10 >= o) return Rand::rand(1, 4);
        if (c - 3 >= o) return Rand::rand(1, 2);
        if (o >= c + 10) return -Rand::rand(1, 3);
        if (o >= c + 3) return -Rand::rand(0, 1);
        return Rand::rand(0, 1);
    };
    using Setter = void (Person::*)(double);
    struct Skill {
        int Person::*field;
        Setter set;
    };
    static constexpr std::array<std::array<Skill, 4>, Person::TYPE_COUNT> SKILLS = {{
        {{{&Person::acting, &Person::setActing},
          {&Person::actingAccents, &Person::setActingAccents},
          {&Person::actingPresence, &Person::setActingPresence},
          {&Person::actingRange, &Person::setActingRange}}},
        {{{&Person::directing, &Person::setDirecting},
          {&Person::directingLeadership, &Person::setDirectingLeadership},
          {&Person::directingPacing, &Person::setDirectingPacing},
          {&Person::directingStyle, &Person::setDirectingStyle}}},
        {{{&Person::writing, &Person::setWriting},
          {&Person::writingConcept, &Person::setWritingConcept},
          {&Person::writingOriginality, &Person::setWritingOriginality},
          {&Person::writingStyle, &Person::setWritingStyle}}},
    }};
    const auto type = static_cast<std::size_t>(person->type);
    if (type >= SKILLS.size()) return;
    for (const Skill& skill : SKILLS[type]) {
        (person->*skill.set)(person->*skill.field + change());
    }
}

void MainSimulation::updateStarpower(GameManager& gm, const Contract& contract, Movie& movie) {
    Person* person = gm.personManager.getPerson(contract.personID);
    if (person == nullptr) return;
    const int r = movie.review;
    const int s = person->starPower;
    int next = 0;
    if (r - 20 >= s)
        next = s + Rand::rand(2, 6);
    else if (r - 10 >= s)
        next = s + Rand::rand(1, 4);
    else if (s >= r + 20)
        next = s - Rand::rand(1, 5);
    else if (s >= r + 10)
        next = s - Rand::rand(1, 3);
    else
        next = s + Rand::rand(1, 2);  // always 1, the draw is still spent
    person->setStarPower(next);
}

}  // namespace backlot
