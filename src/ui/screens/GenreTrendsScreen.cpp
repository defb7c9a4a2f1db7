/*
 * Ranks the genres by their current trend and shows them as cards. opened() runs initialize(),
 * which sorts the genres, refills the cards in that order and emits cardsChanged() so that QML
 * reads cardList() again.
 */
#include "ui/screens/GenreTrendsScreen.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "ui/cards/MovieCards.h"
#include "ui/framework/CardView.h"
#include "ui/framework/Engine.h"

namespace backlot {

void GenreTrendsScreen::opened() {
    setHelp(HELP);
    openHelpOnce("Trends");
    CustomBehaviour::opened();
    initialize();
    resetScroll(1);
}

void GenreTrendsScreen::initialize() {
    const GenrePopularity& popularity = engine.gameManager.gameInfo.genrePopularity;
    order.clear();
    for (int g = 0; g < MovieGenre::COUNT; ++g) order.push_back(static_cast<MovieGenre::Genre>(g));
    // Equal values keep genre order, so the list does not shuffle between openings.
    std::stable_sort(order.begin(), order.end(), [&popularity](MovieGenre::Genre a, MovieGenre::Genre b) {
        return popularity.getTrend(a) > popularity.getTrend(b);
    });
    while (cards.size() < order.size()) cards.push_back(std::make_unique<CardView>());
    // Cards are added above just when there are too few, so a later opening refills the same
    // objects and pointers handed out earlier stay valid. clear() drops what the card held for its
    // previous genre.
    for (std::size_t i = 0; i < order.size(); ++i) {
        CardData& card = cards[i]->data;
        card.clear();
        card.set("Name", MovieGenre::getGenreName(order[i]));
        MovieCards::replaceIcon(card, order[i]);
        card.set("Trend/Value", std::to_string(Helper::roundToInt(popularity.getTrend(order[i]))) + "%");
        cards[i]->refresh();
    }
    emit cardsChanged();
}

QVariantList GenreTrendsScreen::cardList() const {
    QVariantList list;
    for (const auto& card : cards) list.push_back(QVariant::fromValue(static_cast<QObject*>(card.get())));
    return list;
}

}  // namespace backlot
