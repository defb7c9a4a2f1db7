/*
 * Turns a movie into the texts, pictures and visibility switches of a card. The fillers are
 * layered: the version for a person runs the plain one, which clears the card and then has
 * updateUICardInfo and replaceIcon write the heading, so later steps may overwrite earlier ones.
 * Nothing is kept between calls; a changed movie shows only after its card is filled again.
 */
#include "ui/cards/MovieCards.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "movies/MovieManager.h"
#include "people/Person.h"
#include "studios/Studio.h"
#include "ui/framework/CardData.h"

namespace backlot {

// In genre order.
const std::array<MovieCards::GenreIcon, MovieGenre::COUNT> MovieCards::GENRE_ICONS{{
    {"#f0642d", "#b3261e", "art/genres/action.svg"},     {"#3fb37f", "#1d6f5a", "art/genres/adventure.svg"},
    {"#ffc93c", "#f08a24", "art/genres/comedy.svg"},     {"#5b5f6e", "#23252e", "art/genres/crime.svg"},
    {"#6f7dd8", "#3b3f8f", "art/genres/drama.svg"},      {"#b07ce8", "#6a32a8", "art/genres/fantasy.svg"},
    {"#c9a46a", "#8a6336", "art/genres/historical.svg"}, {"#8a1c2b", "#2e0a10", "art/genres/horror.svg"},
    {"#ff7ab6", "#c2388a", "art/genres/musical.svg"},    {"#4c6f91", "#1f3550", "art/genres/mystery.svg"},
    {"#6b6b6b", "#151515", "art/genres/noir.svg"},       {"#ff8a8a", "#d64161", "art/genres/romance.svg"},
    {"#36c5e0", "#2160a8", "art/genres/scifi.svg"},      {"#8fd14f", "#3c8d2f", "art/genres/sports.svg"},
    {"#7a5cff", "#2d1b69", "art/genres/thriller.svg"},   {"#e0a458", "#9c5a24", "art/genres/western.svg"},
}};

// The fillers below spell these names out themselves, so a renamed entry must change in both
// places.
const char* const MovieCards::VALUES[6]{"BoxOffice", "Budget", "Points", "Score", "WeeksLeft", "Salary"};

namespace {

// value("Budget") gives "Values/Budget/Value", the text; slot("Budget") gives "Values/Budget", the
// entry that is shown or hidden as a whole.
std::string value(const char* entry) { return std::string("Values/") + entry + "/Value"; }
std::string slot(const char* entry) { return std::string("Values/") + entry; }

}  // namespace

std::string MovieCards::iconImage(MovieGenre::Genre genre) {
    // The genre's number is the index, so it must be below COUNT and the table must keep the
    // enum's order.
    return std::string("image://art/") + GENRE_ICONS[static_cast<std::size_t>(genre)].icon;
}

void MovieCards::replaceIcon(CardData& card, MovieGenre::Genre genre) {
    const GenreIcon& icon = GENRE_ICONS[static_cast<std::size_t>(genre)];
    card.set("Logo", MovieGenre::getGenreName(genre));
    card.setImage("Logo", iconImage(genre));
    card.set("Logo/Top", icon.top);
    card.set("Logo/Bottom", icon.bottom);
}

// The number is already a percentage and is not multiplied by 100.
std::string MovieCards::pointsText(double points) { return fmt::format("{:.3f}%", points); }

// A score of 0 is a real score and prints as "0".
std::string MovieCards::scoreText(int review) { return review == -1 ? "N/A" : std::to_string(review); }

void MovieCards::updateUICardInfo(GameManager& gameManager, const Movie& movie, CardData& card) {
    replaceIcon(card, movie.genre);
    card.set("Name", movie.getName());
    const Studio* studio = gameManager.studioManager.getStudio(movie.studioID);
    // A movie whose studio is not found gets an empty company name.
    card.set("Company", studio ? studio->getName(gameManager) : std::string());
    card.set("Info", MovieManager::getMovieInfoStr(movie));
}

void MovieCards::updateUICard(GameManager& gameManager, const Movie& movie, CardData& card) {
    card.clear();
    updateUICardInfo(gameManager, movie, card);
    using Stage = MovieStage::Stage;
    card.set(value("BoxOffice"), Helper::formatMoney(movie.totalBoxOffice()));
    // Texts are set at every stage and visibility alone decides what is seen. The comparison
    // relies on MovieStage listing its stages in the order a movie goes through them.
    card.setVisible(slot("BoxOffice"), movie.stage >= Stage::Release);
    card.set(value("Budget"), Helper::formatMoney(movie.getBudget(gameManager)));
    card.setVisible(slot("Budget"), true);
    card.set(value("Points"), pointsText(movie.getPoints()));
    card.setVisible(slot("Points"), true);
    card.set(value("Score"), scoreText(movie.review));
    card.setVisible(slot("Score"), movie.stage >= Stage::Marketing);
    // One week is taken off the counter: weeksLeft 4 shows "3" and weeksLeft 1 shows "NONE".
    const int weeks = movie.weeksLeft - 1;
    card.set(value("WeeksLeft"), weeks == 0 ? "NONE" : std::to_string(weeks));
    card.setVisible(slot("WeeksLeft"), movie.stage == Stage::Release);
    card.setVisible(slot("Salary"), false);
    card.setVisible("FireButton", false);
}

void MovieCards::updateUICard(GameManager& gameManager, const Movie& movie, const Person& person, CardData& card) {
    updateUICard(gameManager, movie, card);
    // Without a contract the card stays as the plain version left it, with the movie's own score
    // and no salary. With one, only the score's text changes; its visibility still follows the
    // movie's stage.
    if (const Contract* contract = movie.getContract(person)) {
        card.set(value("Salary"), Helper::formatMoney(contract->amount));
        card.setVisible(slot("Salary"), true);
        card.set(value("Score"), scoreText(contract->review));
    }
    if (person.type == Person::Type::Actor) card.set("Info", movie.getRole(person));
}

}  // namespace backlot
