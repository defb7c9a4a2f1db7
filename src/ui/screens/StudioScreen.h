#pragma once

#include <QVariantMap>
#include <string>
#include <vector>

#include "ui/cards/PagedCards.h"
#include "ui/framework/CardView.h"
#include "ui/framework/CustomBehaviour.h"

namespace backlot {

class Studio;

// "Studio": one studio's panel (logo, figures, prestige), its movies, its franchises and the award
// records of its movies, each list five a page.
class StudioScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(backlot::CardView* panel READ panelObject CONSTANT)
    Q_PROPERTY(backlot::PagedCards* movies READ moviesObject CONSTANT)
    Q_PROPERTY(backlot::PagedCards* franchises READ franchisesObject CONSTANT)
    Q_PROPERTY(backlot::PagedCards* awards READ awardsObject CONSTANT)
    Q_PROPERTY(QVariantMap prestigeProgress READ prestigeProgress NOTIFY drawn)

public:
    static constexpr const char* HELP =
        "<b>Studio:</b> Here you can see all information on a given studio, including their full film library, "
        "franchises they own, and awards they have won.\n\n<b>Studio Prestige:</b> Under the studio's logo you can "
        "see their prestige (listed in stars). Prestige is boosted based on box office performance and awards won. A "
        "higher prestige means actors, directors, and writers are more likely to accept a box office percentage as "
        "part of their contract with a studio.";

    explicit StudioScreen(Engine& engine);

    void opened() override;
    // Looks the studio up and rebuilds its lists, then redraws.
    void initialize();
    void updateUI();

    // The studio shown; none for an unknown identifier.
    const Studio* getStudio() const { return studio; }
    CardView& getPanel() { return panel; }
    // The lists' entries: the movies in schedule order, the franchises sorted, the award records newest first.
    const std::vector<std::string>& getMovieIDs() const { return movieIDs; }
    const std::vector<std::string>& getFranchiseIDs() const { return franchiseIDs; }
    const std::vector<std::string>& getAwardIDs() const { return awardIDs; }
    PagedCards& getMovies() { return movies; }
    PagedCards& getFranchises() { return franchises; }
    PagedCards& getAwards() { return awards; }

    CardView* panelObject() { return &panel; }
    PagedCards* moviesObject() { return &movies; }
    PagedCards* franchisesObject() { return &franchises; }
    PagedCards* awardsObject() { return &awards; }
    // The player's prestige progress (PrestigeData) on the player's own studio; empty on any other.
    QVariantMap prestigeProgress() const { return progress; }

signals:
    void drawn();

private:
    const Studio* studio = nullptr;
    CardView panel;
    QVariantMap progress;
    std::vector<std::string> movieIDs;
    std::vector<std::string> franchiseIDs;
    std::vector<std::string> awardIDs;
    PagedCards movies{*this, "Movies", [this] { updateUI(); }};
    PagedCards franchises{*this, "Franchises", [this] { updateUI(); }};
    PagedCards awards{*this, "Awards", [this] { updateUI(); }};
};

}  // namespace backlot
