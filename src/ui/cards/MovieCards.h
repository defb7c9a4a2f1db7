#pragma once

#include <array>
#include <string>

#include "movies/MovieGenre.h"

namespace backlot {

class CardData;
class GameManager;
class Movie;
class Person;

// Fills movie cards: children "Name", "Company", "Info", the genre icon "Logo" (with its gradient
// "Logo/Top" and "Logo/Bottom"), the values "Values/<Entry>/Value" for BoxOffice, Budget, Points,
// Score, WeeksLeft and Salary, and the "FireButton".
struct MovieCards {
    // One genre icon: the background gradient and the icon drawing under data/art/.
    struct GenreIcon {
        const char* top;
        const char* bottom;
        const char* icon;
    };
    static const std::array<GenreIcon, MovieGenre::COUNT> GENRE_ICONS;
    static const char* const VALUES[6];

    // "image://art/..." address of the genre's icon.
    static std::string iconImage(MovieGenre::Genre genre);
    static void replaceIcon(CardData& card, MovieGenre::Genre genre);
    static void updateUICardInfo(GameManager& gameManager, const Movie& movie, CardData& card);
    static void updateUICard(GameManager& gameManager, const Movie& movie, CardData& card);
    // The card on a person's page: their salary and score on the movie, and an actor's role as info.
    static void updateUICard(GameManager& gameManager, const Movie& movie, const Person& person, CardData& card);
    // "2.500%": points with three decimals.
    static std::string pointsText(double points);
    // The score, or "N/A" while there is none (-1).
    static std::string scoreText(int review);
};

}  // namespace backlot
