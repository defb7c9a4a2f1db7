#pragma once

#include <string>

namespace backlot {

class Avatar;
class CardData;
class Engine;
class Movie;
class Person;

// Fills person cards ("Portrait", "Name", "Info", "Values/<Movies|BoxOffice|Score|Salary|Points>/Value",
// "FireButton"), the person info panel and the rating panel.
struct PersonCards {
    // "image://portrait/..." address of the avatar's portrait.
    static std::string portraitImage(const Avatar& avatar);
    // "Actor", "Actress" (an actor with gender 1), "Director" or "Writer".
    static std::string jobName(const Person& person);

    static void updateCardInfo(const Person& person, CardData& card);
    static void updateUICard(Engine& engine, const Person& person, CardData& card);
    // The card on a movie's page; nothing when either is missing.
    static void updateUICard(Engine& engine, const Person* person, const Movie* movie, CardData& card);
    static void updateInfoPanel(Engine& engine, const Person& person, CardData& panel);
    // Skills by profession, chemistry, content preference and the hire button, which opens the
    // player's movies this person could join.
    static void updateRatingPanel(Engine& engine, const Person& person, CardData& panel);
};

}  // namespace backlot
