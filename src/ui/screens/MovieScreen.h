#pragma once

#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <string>
#include <vector>

#include "ui/cards/PagedCards.h"
#include "ui/framework/CardView.h"
#include "ui/framework/CustomBehaviour.h"

namespace backlot {

class Contract;
class Movie;
class Person;

// "Movie": everything about one movie of any studio (status, studio, score, plot, franchise, writer,
// director, cast, budget, weekly box office with its chart, awards), and firing people from the
// player's own movies while their stage allows it. Opened with the movie's identifier.
class MovieScreen : public backlot::CustomBehaviour {
    Q_OBJECT
    Q_PROPERTY(bool hasMovie READ hasMovie NOTIFY drawn)
    Q_PROPERTY(backlot::CardView* info READ infoObject CONSTANT)
    Q_PROPERTY(backlot::CardView* plot READ plotObject CONSTANT)
    Q_PROPERTY(backlot::CardView* writer READ writerObject CONSTANT)
    Q_PROPERTY(backlot::CardView* director READ directorObject CONSTANT)
    Q_PROPERTY(backlot::PagedCards* cast READ castObject CONSTANT)
    Q_PROPERTY(backlot::CardView* budget READ budgetObject CONSTANT)
    Q_PROPERTY(backlot::CardView* boxOffice READ boxOfficeObject CONSTANT)
    Q_PROPERTY(QVariantList weeks READ weekRows NOTIFY drawn)
    Q_PROPERTY(QVariantList chartValues READ chartSeries NOTIFY drawn)
    Q_PROPERTY(backlot::PagedCards* awards READ awardsObject CONSTANT)
    Q_PROPERTY(QVariantMap why READ whyData NOTIFY drawn)
    Q_PROPERTY(int builtSections READ builtSections NOTIFY sectionsBuilt)

public:
    static constexpr const char* HELP =
        "<b>Movie:</b> Here you can see all information on a given movie, including plot, cast, budget, and box "
        "office performance.\n\n<b>Plot:</b> Plot is very important for box office performance. Plot type, genre, "
        "runtime, and rating all play an important role in box office performance.\n\n<b>Writer:</b> The writer is "
        "the backbone of any good movie. If a movie has a low writing score, the actors and final reviews will also "
        "suffer.\n\n<b>Director:</b> It is important to have a director with good leadership, as well as chemistry "
        "that meshes will with the cast.";

    // The sections below the first screenful (the cast; budget and box office; why and awards) that the
    // view builds one a frame after the screen opens, so that no frame of the opening builds them all.
    static constexpr int LATER_SECTIONS = 3;

    using CustomBehaviour::CustomBehaviour;

    void opened() override;
    void initialize();
    void updateUI();
    void updateInfoPanel();
    void updateMovieInfoPanel();
    void updateDirectorPanel();
    void updateWriterPanel();
    void updateCastPanel();
    void updateBudgetPanel();
    void updateBoxOfficePanel();
    void updateAwards();

    // Puts the fire button in place of the card's figures when the person may be fired now.
    void updateFireUI(CardData& card, const Person& person);
    // Asks before firing.
    void firePerson(const Person& person);
    void fire();

    const Movie* getMovie() const { return movie; }
    bool hasMovie() const { return movie != nullptr; }
    CardView& getInfo() { return infoPanel; }
    CardView& getPlot() { return plotPanel; }
    CardView& getWriter() { return writerCard; }
    CardView& getDirector() { return directorCard; }
    PagedCards& getCast() { return castCards; }
    CardView& getBudget() { return budgetPanel; }
    CardView& getBoxOffice() { return boxOfficePanel; }
    PagedCards& getAwards() { return awardCards; }
    // The weekly strip, oldest week first: {label, amount}.
    QVariantList weekRows() const { return weekList; }
    // The chart's series: the amount of each week, oldest first.
    QVariantList chartSeries() const { return chartList; }
    // Why the released movie did well or badly (WhyData).
    QVariantMap whyData() const { return why; }
    // How many of the later sections the view has built since the screen last opened.
    int builtSections() const { return sections; }

    CardView* infoObject() { return &infoPanel; }
    CardView* plotObject() { return &plotPanel; }
    CardView* writerObject() { return &writerCard; }
    CardView* directorObject() { return &directorCard; }
    PagedCards* castObject() { return &castCards; }
    CardView* budgetObject() { return &budgetPanel; }
    CardView* boxOfficeObject() { return &boxOfficePanel; }
    PagedCards* awardsObject() { return &awardCards; }

signals:
    void drawn();
    // Asks the view to scroll the weekly strip back to its first week.
    void weeksReset();
    void sectionsBuilt();

private:
    // The writer's or director's card, or the panel's empty state.
    void updatePersonPanel(CardView& panel, const std::optional<Contract>& contract);
    // A person card on this movie that opens the person's screen.
    void fillPersonCard(CardData& card, const Person& person);
    // Drops the later sections, then lets the view build them again one a frame.
    void buildSectionsAgain();
    // At the end of the next frame, the next later section of opening number `opening`.
    void buildNextSection(int opening);

    Movie* movie = nullptr;
    // The movie's award records, newest first.
    std::vector<std::string> awards;
    std::string personToFire;
    CardView infoPanel;
    CardView plotPanel;
    CardView writerCard;
    CardView directorCard;
    PagedCards castCards{*this, "Cast", [this] { updateCastPanel(); }};
    CardView budgetPanel;
    CardView boxOfficePanel;
    QVariantList weekList;
    QVariantList chartList;
    QVariantMap why;
    PagedCards awardCards{*this, "Awards", [this] { updateAwards(); }};
    int sections = 0;
    // Each opening counts up its own sections; a step left over from an earlier opening stops.
    int openings = 0;
};

}  // namespace backlot
