/*
 * Turns one award record into the text, trophy picture and tap action of a card. updateCard clears
 * the card, looks up the show, film and person by the ids in the record, and calls updateImage for
 * the trophy, whose address trophyImage builds. Each lookup may come back null, and the card is
 * then filled with what remains.
 */
#include "ui/cards/AwardCards.h"

#include "core/GameManager.h"
#include "movies/Movie.h"
#include "people/Person.h"
#include "simulation/Award.h"
#include "simulation/AwardInfo.h"
#include "ui/framework/CardData.h"
#include "ui/framework/Engine.h"

namespace backlot {

std::string AwardCards::trophyImage(const std::string& sprite) { return "image://art/art/trophies/" + sprite + ".svg"; }

void AwardCards::updateImage(Engine& engine, CardData& card, std::int32_t awardShowID, bool winner) {
    const Award* show = engine.gameManager.awardManager.getAward(awardShowID);
    if (show == nullptr) return;
    card.set("Trophy", {});
    card.setImage("Trophy", trophyImage(winner ? show->winnerSprite : show->nominationSprite));
}

void AwardCards::updateCard(Engine& engine, CardData& card, const AwardInfo& awardInfo) {
    GameManager& gm = engine.gameManager;
    card.clear();
    const bool winner = awardInfo.status == AwardInfo::Status::Winner;
    const Award* show = gm.awardManager.getAward(awardInfo.awardShowID);
    // An unknown show leaves its name blank, so the title reads " - Winner".
    card.set("Title", (show ? show->formalName : std::string()) + " - " + (winner ? "Winner" : "Nominated"));
    updateImage(engine, card, awardInfo.awardShowID, winner);
    const auto category = static_cast<std::int32_t>(awardInfo.category);
    card.set("Category", AwardInfo::categoryName(category));
    card.set("Year", "Year " + std::to_string(awardInfo.year));
    const Movie* movie = gm.movieManager.getMovie(awardInfo.movieID);
    const std::string movieName = movie ? movie->getName() : std::string();
    const Person* person = awardInfo.personID.empty() ? nullptr : gm.personManager.getPerson(awardInfo.personID);
    // Picture awards name the film itself. An award whose person is missing or not found falls
    // back to the same layout.
    if (awardInfo.category == AwardInfo::Category::Picture || person == nullptr) {
        card.set("Name", movieName);
        card.setVisible("Movie", false);
    } else {
        card.set("Name", person->getName());
        card.set("Movie", "(" + movieName + ")");
    }
    // Show 2, category 0, year 5 becomes "2|0|5"; the awards screen receives this string as its
    // argument.
    const std::string value = std::to_string(awardInfo.awardShowID) + "|" + std::to_string(category) + "|" +
                              std::to_string(awardInfo.year);
    card.setHandler("Card", [&engine, value] { engine.screenManager.openScreen("Awards", value); });
}

}  // namespace backlot
