#pragma once

#include "movies/MovieArc.h"
#include "movies/MovieGenre.h"

namespace backlot {

class GameManager;
class Movie;
struct ContestGross;

// Contest's box office. A film's weekly demand is its awareness (marketing, with a falling return per
// campaign, then word of mouth for a well-reviewed film) times its appeal (reviews against an average
// film, stars, franchise, genre popularity, how its story arc suits the genre, rating and runtime,
// season) times the audience it has not yet had. The week's films share one market: the more the
// others draw, the less of its demand each keeps. Ticket prices follow what the films in theaters cost.
struct ContestBoxOffice {
    // Who knows of a film nobody marketed, and the campaign reach that tells about 63 % of the rest.
    static constexpr double BASE_AWARENESS = 0.12;
    static constexpr double REACH_SCALE = 8;
    // A film reviewed 100 tells this share of the unaware each week; one reviewed WOM_REVIEW or less, none.
    static constexpr double WORD_OF_MOUTH = 0.35;
    static constexpr int WOM_REVIEW = 55;
    // The review an average film gets, and how strongly reviews move the audience around it.
    static constexpr double AVERAGE_REVIEW = 60;
    static constexpr double REVIEW_POWER = 1.2;
    // Star power (the top three, 0 to 300) and franchise popularity (0 to 100) around an average film.
    static constexpr double AVERAGE_STARS = 120, STAR_WEIGHT = 0.25;
    static constexpr double AVERAGE_FRANCHISE = 50, FRANCHISE_WEIGHT = 0.3;
    static constexpr double AVERAGE_GENRE = 70;
    // Share of last week's audience a film keeps: a base and a part that grows with its reviews.
    static constexpr double LEGS_BASE = 0.42, LEGS_REVIEW = 0.25;
    // Demand at which the week's films keep half of theirs.
    static constexpr double CAPACITY = 4;
    // What the average film in theaters costs at the reference ticket price, and the lowest price.
    static constexpr double REFERENCE_COST = 40;
    static constexpr double MIN_TICKET_PRICE = 0.5;
    // The week's luck either way, and the film's own buzz, drawn once: log-normal around 1 with this
    // spread, so that most films fall a little short and a few become hits.
    static constexpr double LUCK_SPREAD = 0.15;
    static constexpr double BUZZ_SPREAD = 0.8;

    static void simulateWeek(GameManager& gm);

    // The factors of one film with that star power, all but competition and ticket price (the week's
    // as a whole).
    static ContestGross factorsOf(GameManager& gm, const Movie& movie, int week, int starPower);
    static double awareness(double campaignReach);
    static double wordOfMouth(double awareness, int review, int weeksOut);
    static double reviewFactor(int review);
    static double starFactor(int starPower);
    static double franchiseFactor(int popularity);
    static double arcFactor(MovieGenre::Genre genre, MovieArc::Arc arc);
    static double legs(int review);
};

}  // namespace backlot
