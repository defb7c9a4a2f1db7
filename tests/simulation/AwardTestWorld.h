#pragma once

// The weekly test world plus finished movies ready to be judged by the award shows.

#include <string>

#include "WeeklyFixture.h"
#include "core/Helper.h"
#include "simulation/AwardManager.h"
#include "simulation/AwardSimulation.h"

namespace backlot::test {

class AwardTestWorld : public WeeklyFixture {
protected:
    static constexpr int YEAR = 2;

    AwardTestWorld() {
        gm.gameInfo.setWeek(YEAR * 48);
        rival = addStudio("RIVAL1", 1000);
        fest = addStudio(StudioManager::FEST_ID, 200);
    }

    // Sets the calendar to this week of the award year (1 to 48).
    void setWeekOfYear(int week) { gm.gameInfo.setWeek(YEAR * 48 + week - 1); }

    // A finished movie released in `releaseYear`, whose whole budget is its writer's salary.
    Movie* releasedMovie(Studio& studio, double budget, int review, int releaseYear = YEAR - 1) {
        Movie* movie = addScript(studio);
        movie->writer = Contract(addPerson(Person::Type::Writer, 50)->personID, budget, 0);
        movie->writer->setReview(review);
        movie->setReview(review);
        movie->updateStage(MovieStage::Stage::Done);
        movie->setReleaseWeek(releaseYear * 48 + 10);
        return movie;
    }

    // A finished festival film waiting for a buyer.
    Movie* festivalFilm(int review) {
        Movie* movie = releasedMovie(*fest, 10, review);
        movie->updateStage(MovieStage::Stage::Marketing);
        movie->setReleaseWeek(-1);
        return movie;
    }

    // Gives the movie's first cast slot to a new actor of that gender with that score for the part.
    Person* castActor(Movie& movie, int gender, int review, Cast::Role role = Cast::Role::Lead) {
        Person* actor = addPerson(Person::Type::Actor, 50);
        actor->gender = gender;
        castPerson(movie, *actor, review, role);
        return actor;
    }
    void castPerson(Movie& movie, const Person& actor, int review, Cast::Role role) {
        movie.cast.front().setRole(role);
        movie.cast.front().setContract(actor.personID, 1, 0);
        movie.cast.front().contract->setReview(review);
    }

    std::vector<AwardInfo*> records(int show, AwardInfo::Category category) {
        return gm.awardManager.getAwards(show, category, YEAR);
    }

    Studio* rival = nullptr;
    Studio* fest = nullptr;
};

}  // namespace backlot::test
