/*
 * Sums one person's career by going through their movie list and reading each movie and contract
 * afresh, then compares the result with the figures the person reports. The comparison asks both
 * getCareer and the single getters, so the two ways of reading must agree. An empty string means
 * that no mismatch was found.
 */
#pragma once

// The career figures as a plain walk over every movie of the person, the reference the fast figures are
// checked against.

#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "people/CareerSummary.h"
#include "people/Person.h"

namespace backlot::test {

inline CareerSummary::Figures plainCareer(GameManager& gm, const Person& person) {
    CareerSummary::Figures figures;
    double reviewSum = 0;
    int reviewCount = 0;
    for (const std::string& movieID : person.movies) {
        // Inside the loop, so someone with no movies is not busy however recent the last job. A
        // person who last worked in week 2097 is busy through week 2100, but this check no longer
        // holds in 2101.
        if (gm.gameInfo.week - person.lastWorked < 4) figures.busy = true;
        const Movie* movie = gm.movieManager.getMovie(movieID);
        if (!movie) continue;
        if (person.type == Person::Type::Writer ? movie->stage == MovieStage::Stage::Script
                                                : movie->stage == MovieStage::Stage::Casting ||
                                                      movie->stage == MovieStage::Stage::Filming)
            figures.busy = true;
        figures.boxOffice += movie->totalBoxOffice();
        const Contract* contract = movie->getContract(person);
        if (!contract) continue;
        // Points are a percentage of the box office: amount 3 and 2 points on 50 give 3 + 50 * 2 /
        // 100 = 4.
        figures.earnings += contract->amount + movie->totalBoxOffice() * contract->points / 100;
        // -1 marks a missing review: the pay above still counts, but the average leaves the
        // contract out.
        if (contract->review == -1) continue;
        reviewSum += contract->review;
        ++reviewCount;
    }
    figures.averageReview = reviewCount == 0 ? 0 : Helper::roundToInt(reviewSum / reviewCount);
    return figures;
}

// Every figure of every registered person equals the plain walk; returns the first person that differs.
inline std::string firstCareerMismatch(GameManager& gm) {
    for (const std::string& id : gm.personManager.people) {
        const Person* person = gm.personManager.getPerson(id);
        if (!person) continue;
        const CareerSummary::Figures fast = person->getCareer(gm);
        const CareerSummary::Figures plain = plainCareer(gm, *person);
        if (fast.busy != plain.busy || fast.boxOffice != plain.boxOffice || fast.earnings != plain.earnings ||
            fast.averageReview != plain.averageReview || person->busy(gm) != plain.busy ||
            person->getBoxOffice(gm) != plain.boxOffice || person->getEarnings(gm) != plain.earnings ||
            person->getAverageReview(gm) != plain.averageReview)
            return id;
    }
    return {};
}

}  // namespace backlot::test
