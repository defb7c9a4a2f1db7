#pragma once

#include <QVariantList>
#include <memory>
#include <vector>

#include "movies/MovieGenre.h"
#include "ui/framework/CardView.h"
#include "ui/framework/CustomBehaviour.h"

namespace backlot {

// "Genre Trends": the sixteen genres with their current popularity, most popular first.
class GenreTrendsScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(QVariantList cards READ cardList NOTIFY cardsChanged)

public:
    static constexpr const char* HELP =
        "<b>Popularity:</b> Here you can see the current popularity of each genre. The higher the popularity, the "
        "better a movie will perform at the box office.\n\n<i>Note:</i> Genre popularities will slowly change over "
        "time";

    using CustomBehaviour::CustomBehaviour;

    void opened() override;
    // Refills the cards from the current popularity.
    void initialize();

    // The genres in the order shown, most popular first.
    const std::vector<MovieGenre::Genre>& getOrder() const { return order; }
    // The cards, one per genre, children "Name", the genre icon "Logo" and "Trend/Value".
    const CardView& getCard(std::size_t index) const { return *cards[index]; }
    QVariantList cardList() const;

signals:
    void cardsChanged();

private:
    std::vector<MovieGenre::Genre> order;
    std::vector<std::unique_ptr<CardView>> cards;
};

}  // namespace backlot
