#pragma once

#include <string>
#include <vector>

#include "ui/cards/PagedCards.h"
#include "ui/framework/CardView.h"
#include "ui/framework/CustomBehaviour.h"

namespace backlot {

class Franchise;
class Studio;

// "Franchise": one franchise's figures and its owner's logo, its movies and the award records of its
// movies, each list five a page.
class FranchiseScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(backlot::CardView* panel READ panelObject CONSTANT)
    Q_PROPERTY(backlot::PagedCards* movies READ moviesObject CONSTANT)
    Q_PROPERTY(backlot::PagedCards* awards READ awardsObject CONSTANT)

public:
    static constexpr const char* HELP =
        "<b>Franchise:</b> Every movie that is made belongs to a franchise and each franchise has its own "
        "<b>Popularity</b> rating.\n\nThis rating starts out low, but if movies perform well at the box office they "
        "will boost the franchise's rating.\n\nThe higher this rating, the better future movies in the franchise "
        "will do at the box office.\n\nBut be careful, if you release too many movies in the same franchise close "
        "together, it will hurt their <b>popularity</b> rating.";

    explicit FranchiseScreen(Engine& engine);

    void opened() override;
    void initialize();
    void updateUI();
    // The franchise's figures and its owner's logo, which opens the owner's screen.
    void updateInfoPanel();

    const Franchise* getFranchise() const { return franchise; }
    const Studio* getStudio() const { return studio; }
    CardView& getPanel() { return panel; }
    // The lists' entries: the movies in schedule order, the award records newest first.
    const std::vector<std::string>& getMovieIDs() const { return movieIDs; }
    const std::vector<std::string>& getAwardIDs() const { return awardIDs; }
    PagedCards& getMovies() { return movies; }
    PagedCards& getAwards() { return awards; }

    CardView* panelObject() { return &panel; }
    PagedCards* moviesObject() { return &movies; }
    PagedCards* awardsObject() { return &awards; }

private:
    const Franchise* franchise = nullptr;
    const Studio* studio = nullptr;
    CardView panel;
    std::vector<std::string> movieIDs;
    std::vector<std::string> awardIDs;
    PagedCards movies{*this, "Movies", [this] { updateUI(); }};
    PagedCards awards{*this, "Awards", [this] { updateUI(); }};
};

}  // namespace backlot
