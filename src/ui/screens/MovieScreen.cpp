/*
 * Shows one movie in full: its facts, people, budget, box office and awards, with a way to fire
 * people where that is permitted. Opening first drops the page's later sections, then fills every
 * panel from the movie named by the screen value, while the sections come back one at a time
 * through waitFrame(). The panels read the movie through one shared pointer, so initialize() has
 * to set it before any of them is drawn. A confirmed dismissal that succeeds runs the whole
 * opening again.
 */
#include "ui/screens/MovieScreen.h"

#include <QVariantMap>
#include <algorithm>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "ui/popups/Dismissal.h"
#include "ui/framework/Engine.h"
#include "ui/cards/ListCards.h"
#include "ui/cards/MovieCards.h"
#include "ui/cards/PersonCards.h"
#include "ui/cards/WhyData.h"

namespace backlot {

void MovieScreen::opened() {
    setHelp(HELP);
    openHelpOnce("Movie");
    CustomBehaviour::opened();
    // Before the new movie's data, so that the sections about to go are not refilled first.
    buildSectionsAgain();
    initialize();
    resetScroll(1);
}

void MovieScreen::buildSectionsAgain() {
    sections = 0;
    emit sectionsBuilt();
    // The new number makes callbacks still waiting from an earlier opening stale.
    buildNextSection(++openings);
}

// Adds one section per callback and then queues itself again, until LATER_SECTIONS is reached or
// the screen has been opened anew.
void MovieScreen::buildNextSection(int opening) {
    waitFrame([this, opening] {
        // If the screen opens a second time while a callback carrying 1 waits, openings is 2 and
        // that callback ends here, so two chains cannot both raise the count.
        if (opening != openings || sections >= LATER_SECTIONS) return;
        ++sections;
        emit sectionsBuilt();
        buildNextSection(opening);
    });
}

void MovieScreen::initialize() {
    movie = engine.gameManager.movieManager.getMovie(getScreenValue());
    awards.clear();
    // Copied back to front, so the award stored last is shown first.
    if (movie) awards.assign(movie->awards.rbegin(), movie->awards.rend());
    // Forgets a dismissal that was asked about but not carried out, before another movie is shown.
    personToFire.clear();
    updateUI();
    CustomBehaviour::reset();
}

void MovieScreen::updateUI() {
    // Without a movie the panels keep their contents and drawn() is not emitted.
    if (!movie) return;
    updateInfoPanel();
    updateMovieInfoPanel();
    updateDirectorPanel();
    updateWriterPanel();
    updateCastPanel();
    updateBudgetPanel();
    updateBoxOfficePanel();
    updateAwards();
    why = WhyData::of(engine.gameManager, *movie);
    emit drawn();
}

void MovieScreen::updateInfoPanel() {
    GameManager& gm = engine.gameManager;
    CardData& panel = infoPanel.data;
    panel.clear();
    MovieCards::replaceIcon(panel, movie->genre);
    panel.set("Name", movie->getName());
    panel.set("Status", MovieManager::getMovieInfoStr(*movie));
    if (const Studio* studio = gm.studioManager.getStudio(movie->studioID)) {
        panel.set("Studio", studio->getName(gm));
        // The handler keeps a copy of the id, not the pointer, because it runs long after this
        // lookup.
        const std::string id = studio->studioID;
        panel.setHandler("Studio", [this, id] { engine.screenManager.openScreen("Studio", id); });
    } else {
        panel.set("Studio", "N/A");
    }
    // A review of -1 counts as no score, and a real one stays hidden until the Marketing stage: 72
    // at an earlier stage still reads "N/A".
    const bool scored = movie->review != -1 && movie->stage >= MovieStage::Stage::Marketing;
    panel.set("Score", scored ? std::to_string(movie->review) : "N/A");
    panel.set("BoxOffice", Helper::formatMoney(movie->totalBoxOffice()));
    infoPanel.refresh();
}

void MovieScreen::updateMovieInfoPanel() {
    CardData& panel = plotPanel.data;
    panel.clear();
    panel.set("Type", MovieType::getTypeName(movie->type));
    panel.set("Genre", MovieGenre::getGenreName(movie->genre));
    panel.set("Arc", MovieArc::getArcName(movie->arc));
    panel.set("Rating", MovieRating::getRatingName(movie->rating));
    panel.set("Runtime", MovieRuntime::getRuntimeStr(movie->runtime));
    if (const Franchise* franchise = engine.gameManager.franchiseManager.getFranchise(movie->franchiseID)) {
        panel.set("Franchise", franchise->getName());
        const std::string id = franchise->franchiseID;
        panel.setHandler("Franchise", [this, id] { engine.screenManager.openScreen("Franchise", id); });
    } else {
        panel.set("Franchise", "N/A");
    }
    plotPanel.refresh();
}

void MovieScreen::fillPersonCard(CardData& card, const Person& person) {
    PersonCards::updateUICard(engine, &person, movie, card);
    const std::string id = person.personID;
    card.setHandler("Card", [this, id] { engine.screenManager.openScreen("Actor", id); });
    // Comes after updateUICard() so that the fire button's changes to the card are applied last.
    updateFireUI(card, person);
}

void MovieScreen::updatePersonPanel(CardView& panel, const std::optional<Contract>& contract) {
    panel.data.clear();
    // A missing contract and a contract whose person cannot be found both give null, and so the
    // same "Empty" panel.
    const Person* person = contract ? engine.gameManager.personManager.getPerson(contract->personID) : nullptr;
    if (person)
        fillPersonCard(panel.data, *person);
    else
        panel.data.setVisible("Empty", true);
    panel.refresh();
}

void MovieScreen::updateDirectorPanel() { updatePersonPanel(directorCard, movie->director); }

void MovieScreen::updateWriterPanel() { updatePersonPanel(writerCard, movie->writer); }

void MovieScreen::updateCastPanel() {
    PersonManager& people = engine.gameManager.personManager;
    // The callback returns true for an open role or a person it could fill in, and false when the
    // contract's person is not found.
    castCards.update(movie->cast.size(), [this, &people](std::size_t index, CardView& view) {
        const Cast& entry = movie->cast[index];
        CardData& card = view.data;
        if (!entry.contract) {
            // An open role: only what is being cast.
            card.set("Name", "Casting: " + Cast::getRoleName(entry.role) + " Actor/Actress");
            for (const char* hidden : {"Portrait", "Info", "FireButton", "Values/Movies",
                                       "Values/BoxOffice", "Values/Score", "Values/Salary",
                                       "Values/Points"})
                card.setVisible(hidden, false);
            return true;
        }
        const Person* person = people.getPerson(entry.contract->personID);
        if (!person) return false;
        fillPersonCard(card, *person);
        return true;
    });
}

void MovieScreen::updateBudgetPanel() {
    GameManager& gm = engine.gameManager;
    CardData& panel = budgetPanel.data;
    panel.clear();
    // A job without a contract counts as 0 rather than being left out.
    panel.set("Writer", Helper::formatMoney(movie->writer ? movie->writer->amount : 0));
    panel.set("Director", Helper::formatMoney(movie->director ? movie->director->amount : 0));
    panel.set("Cast", Helper::formatMoney(movie->getCastBudget()));
    panel.set("Points", MovieCards::pointsText(movie->getPoints()));
    const double withoutAds = movie->getBudgetWOAds();
    const double marketing = movie->getMarketingBudget(gm);
    panel.set("BudgetWOAds", Helper::formatMoney(withoutAds));
    panel.set("Marketing", Helper::formatMoney(marketing));
    // Added from the two figures above, so the panel always agrees with itself: 10 million without
    // ads and 4 million of marketing give 14 million.
    panel.set("Total", Helper::formatMoney(withoutAds + marketing));
    budgetPanel.refresh();
}

void MovieScreen::updateBoxOfficePanel() {
    CardData& panel = boxOfficePanel.data;
    panel.clear();
    // The opening is the first recorded week; the empty check also guards front().
    panel.set("Opening", movie->boxOffice.empty() ? "N/A" : Helper::formatMoney(movie->boxOffice.front().amount));
    panel.set("Total", Helper::formatMoney(movie->totalBoxOffice()));
    boxOfficePanel.refresh();
    weekList.clear();
    chartList.clear();
    // Both lists get one entry per week in the same order, text for the rows and plain numbers for
    // the chart. Entry 0 is labelled "Week 1".
    for (std::size_t i = 0; i < movie->boxOffice.size(); ++i) {
        const double amount = movie->boxOffice[i].amount;
        QVariantMap row;
        row[QStringLiteral("label")] = QStringLiteral("Week %1").arg(i + 1);
        row[QStringLiteral("amount")] = QString::fromStdString(Helper::formatMoney(amount));
        weekList.push_back(row);
        chartList.push_back(amount);
    }
    emit weeksReset();
}

void MovieScreen::updateAwards() {
    awardCards.update(awards, ListCards::awards(engine));
}

void MovieScreen::updateFireUI(CardData& card, const Person& person) {
    // Leaves the card as it is when dismissal is not allowed; otherwise three figures are hidden
    // and the button appears.
    if (!Dismissal::allowed(engine.gameManager, *movie, person)) return;
    for (const char* figure : {"Values/BoxOffice", "Values/Score", "Values/Movies"}) card.setVisible(figure, false);
    card.set("FireButton", "FIRE");
    const std::string id = person.personID;
    card.setHandler("FireButton", [this, id] {
        // Looked up again on the press, which does nothing if the person no longer exists.
        if (const Person* p = engine.gameManager.personManager.getPerson(id)) firePerson(*p);
    });
}

void MovieScreen::firePerson(const Person& person) {
    // Remembered by id until the popup is answered; fire() then finds the person afresh.
    personToFire = person.personID;
    Dismissal::confirm(engine.popupManager, person, [this] { fire(); });
}

void MovieScreen::fire() {
    GameManager& gm = engine.gameManager;
    PopupManager& popups = engine.popupManager;
    // Emptied before Dismissal::fire() receives the same popup manager, so that anything it queues
    // is not wiped.
    popups.ClearPopupQueue();
    const Person* person = gm.personManager.getPerson(personToFire);
    if (!person || !movie) return;
    // Reopening fetches the movie again, clears personToFire and redraws every panel; a failed
    // dismissal leaves the screen unchanged.
    if (Dismissal::fire(gm, popups, *movie, *person)) opened();
}

}  // namespace backlot
