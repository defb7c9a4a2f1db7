#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "simulation/AwardInfo.h"

namespace backlot {

class GameManager;
class Movie;
class Person;

// One candidate of a nomination round: who, for which movie, and the score it drew.
struct NominationHelper {
    int score = 0;
    std::string personID;  // empty for Best Picture
    std::string movieID;
};

// One nominee in the winners' round with the score it drew.
struct AwardHelper {
    int score = 0;
    AwardInfo* award = nullptr;
};

// The award calendar: nominations and winners of the five shows in their fixed weeks of the year.
struct AwardSimulation {
    // Runs the shows due in the current week.
    static void simulateWeek(GameManager& gameManager);

    // Nominates in every category from the movies eligible for the show.
    static void setNominations(GameManager& gameManager, std::int32_t awardShow);
    static void setWriterNominations(GameManager& gameManager, std::int32_t awardShow,
                                     const std::vector<Movie*>& movies);
    static void setDirectorNominations(GameManager& gameManager, std::int32_t awardShow,
                                       const std::vector<Movie*>& movies);
    static void setSupportingActorNominations(GameManager& gameManager, std::int32_t awardShow,
                                              const std::vector<Movie*>& movies);
    static void setSupportingActressNominations(GameManager& gameManager, std::int32_t awardShow,
                                                const std::vector<Movie*>& movies);
    static void setActorNominations(GameManager& gameManager, std::int32_t awardShow,
                                    const std::vector<Movie*>& movies);
    static void setActressNominations(GameManager& gameManager, std::int32_t awardShow,
                                      const std::vector<Movie*>& movies);
    static void setPictureNominations(GameManager& gameManager, std::int32_t awardShow,
                                      const std::vector<Movie*>& movies);

    // Picks one winner per category among this year's nominees of the show.
    static void setWinners(GameManager& gameManager, std::int32_t awardShow);

    // Higher score first; on equal scores the shorter movie identifier (length modulo 3) first.
    static void sort(std::vector<AwardHelper>& awards);
    static void sort(std::vector<NominationHelper>& awards);

    // Skill points for a nomination or a win at the show.
    static void updateSkills(Person& person, std::int32_t awardShow, bool won);

    // The movies that may be nominated at the show this year, in registry order.
    static std::vector<Movie*> eligibleMovies(GameManager& gameManager, std::int32_t awardShow);
    // Nominees per category: 3 at the festivals, 5 elsewhere.
    static std::size_t nomineeQuota(std::int32_t awardShow);

private:
    // Scores the candidates, sorts them and nominates the best, each person (or movie) at most once.
    static void nominate(GameManager& gameManager, std::int32_t awardShow, AwardInfo::Category category,
                         std::vector<NominationHelper> candidates);
    // The acting categories: lead or supporting contracts of people of one gender.
    static void setActingNominations(GameManager& gameManager, std::int32_t awardShow,
                                     const std::vector<Movie*>& movies, AwardInfo::Category category, bool lead,
                                     int gender);
};

}  // namespace backlot
