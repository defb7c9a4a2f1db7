/*
 * Sorts the movies of the player's studio into one list of IDs per stage and draws each list
 * through its own paged group. initialize rebuilds the lists, updateUI decides which groups are
 * shown, and updateMoviePanel draws one group by passing each of its movies to fillCard. The
 * groups' own callbacks also enter at updateMoviePanel, so one group can be redrawn without
 * rebuilding the lists. When person is set, both the lists and the visible groups narrow to what
 * that person could be hired for. Editing a release window spans two calls, setRelease and
 * updateRelease, which share releaseMovie and releaseCard.
 */
#include "ui/screens/CurrentMoviesScreen.h"

#include <algorithm>
#include <optional>

#include "actions/SetReleaseDate.h"
#include "core/GameManager.h"
#include "movies/ProfitAndLoss.h"
#include "people/ContractSimulation.h"
#include "simulation/Verdict.h"
#include "ui/cards/MovieCards.h"
#include "ui/cards/NumberInput.h"
#include "ui/cards/ReleaseOutlookData.h"
#include "ui/cards/WhyData.h"
#include "ui/framework/CardView.h"
#include "ui/framework/Engine.h"

namespace backlot {

// The order must follow Group, because the header pairs GROUP_TABS[i] with groups[i].
const std::array<const char*, CurrentMoviesScreen::GROUP_COUNT> CurrentMoviesScreen::GROUP_TABS{
    "Script", "Casting", "Production", "Marketing", "Release", "Finished"};
// A movie's stage is used directly as an index into movies, so a stage added without a matching
// group would index past the end of the array.
static_assert(CurrentMoviesScreen::GROUP_COUNT == static_cast<std::size_t>(MovieStage::COUNT));

void CurrentMoviesScreen::opened() {
    setHelp(HELP);
    openHelpOnce("Current");
    CustomBehaviour::opened();
    initialize();
    resetScroll();
}

void CurrentMoviesScreen::initialize() {
    GameManager& gm = engine.gameManager;
    person = getScreenValue().empty() ? nullptr : gm.personManager.getPerson(getScreenValue());
    for (auto& list : movies) list.clear();
    // Drops any edit left from an earlier visit. With releaseCard null, updateRelease skips its
    // redraw instead of writing to an old card.
    releaseMovie.clear();
    releaseCard = nullptr;
    if (const Studio* studio = gm.gameInfo.studio) {
        for (const std::string& id : studio->movies) {
            const Movie* movie = gm.movieManager.getMovie(id);
            // IDs without a movie are skipped in both modes. Finished movies are left out only for
            // a person, before the interest check is made.
            if (!movie || (person && movie->stage == MovieStage::Stage::Done)) continue;
            if (person && !ContractSimulation::interested(gm, *movie, *person)) continue;
            // The stage's number is the list's index: a movie in Marketing (3) goes into
            // movies[3], which groups[3] draws.
            movies[static_cast<std::size_t>(movie->stage)].push_back(id);
        }
    }
    for (auto& list : movies) gm.movieManager.sort(list);
    updateUI();
    CustomBehaviour::reset();
}

void CurrentMoviesScreen::updateUI() {
    for (std::size_t i = 0; i < GROUP_COUNT; ++i) {
        const auto type = static_cast<Group>(i);
        bool shown = true;
        if (person) {
            const bool writer = person->type == Person::Type::Writer;
            // A writer gets only the Script group and every other type of person only Casting; the
            // remaining groups are hidden.
            shown = (type == Group::Script && writer) || (type == Group::Casting && !writer);
        }
        if (shown)
            updateMoviePanel(type);
        else
            groups[i].hide();
    }
    emit drawn();
}

void CurrentMoviesScreen::updateMoviePanel(Group type) {
    MovieManager& registry = engine.gameManager.movieManager;
    // The lists hold IDs, so each movie is looked up again when its card is drawn. Returning false
    // reports that the ID no longer has a movie and the card was not filled.
    groups[index(type)].update(movies[index(type)], [this, type, &registry](const std::string& id, CardView& view) {
        const Movie* movie = registry.getMovie(id);
        if (!movie) return false;
        fillCard(type, view, *movie);
        return true;
    });
}

void CurrentMoviesScreen::fillCard(Group type, CardView& view, const Movie& movie) {
    CardData& card = view.data;
    // Marketing takes the whole CardView because its release button must later refill and refresh
    // that card; the other fillers only need the data.
    switch (type) {
        case Group::Script: updateScriptCard(card, movie); break;
        case Group::Casting: updateCastingCard(card, movie); break;
        case Group::Production: updateFilmingCard(card, movie); break;
        case Group::Marketing: updateMarketingCard(view, movie); break;
        case Group::Release: MovieCards::updateUICard(engine.gameManager, movie, card); break;
        case Group::Finished: updateFinishedCard(card, movie); break;
    }
    // The handler runs on a later tap, so it keeps a copy of the ID rather than a reference to the
    // movie.
    const std::string id = movie.movieID;
    card.setHandler("Card", [this, id] { engine.screenManager.openScreen("Movie", id); });
}

// Callers may pass true for shown only when person is set, since it is dereferenced right after
// the early return. The contract screen receives both IDs in one value, person first: "P1" and
// "M2" give "P1|M2".
void CurrentMoviesScreen::showHire(CardData& card, const Movie& movie, bool shown) {
    card.set("HireButton", "HIRE");
    card.setVisible("HireButton", shown);
    if (!shown) return;
    const std::string value = person->personID + "|" + movie.movieID;
    card.setHandler("HireButton", [this, value] { engine.screenManager.openScreen("Contract", value); });
}

void CurrentMoviesScreen::updateFinishedCard(CardData& card, const Movie& movie) {
    GameManager& gm = engine.gameManager;
    MovieCards::updateUICard(gm, movie, card);
    card.set("Values/Net/Value", WhyData::signedMoney(ProfitAndLoss::of(gm, movie).net).toStdString());
    card.setVisible("Values/Net", true);
    card.set("Verdict", WhyData::verdictText(Verdict::of(gm, movie).text).toStdString());
}

void CurrentMoviesScreen::updateScriptCard(CardData& card, const Movie& movie) {
    MovieCards::updateUICardInfo(engine.gameManager, movie, card);
    card.set("Values/WeeksLeft/Value", std::to_string(movie.weeksLeft));
    card.set("Values/Writer/Value", movie.writer ? "1/1" : "0/1");
    card.setVisible("Values/Writer", true);
    const bool hire = person && person->type == Person::Type::Writer && !movie.writer;
    showHire(card, movie, hire);
    // The weeks and the hire button are never visible together. A script without a writer shows
    // "0/1" and no weeks, even when no person was given.
    card.setVisible("Values/WeeksLeft", !hire && movie.writer.has_value());
}

void CurrentMoviesScreen::updateCastingCard(CardData& card, const Movie& movie) {
    MovieCards::updateUICardInfo(engine.gameManager, movie, card);
    card.set("Values/Director/Value", movie.director ? "1/1" : "0/1");
    card.setVisible("Values/Director", true);
    // A role counts as filled once it has a contract, so two signed roles out of five read "2/5".
    const auto filled = std::count_if(movie.cast.begin(), movie.cast.end(), [](const Cast& c) { return c.contract.has_value(); });
    card.set("Values/Cast/Value", std::to_string(filled) + "/" + std::to_string(movie.cast.size()));
    card.setVisible("Values/Cast", true);
    bool hire = false;
    // The person must not already have a role in this movie. An actor then needs an unfilled role,
    // so "5/5" offers no button, and a director needs the director's place to be empty.
    if (person && movie.getRole(*person) == "N/A") {
        if (person->type == Person::Type::Actor) hire = static_cast<std::size_t>(filled) < movie.cast.size();
        if (person->type == Person::Type::Director) hire = !movie.director;
    }
    showHire(card, movie, hire);
}

void CurrentMoviesScreen::updateFilmingCard(CardData& card, const Movie& movie) {
    MovieCards::updateUICardInfo(engine.gameManager, movie, card);
    card.set("Values/WeeksLeft/Value", std::to_string(movie.weeksLeft));
    card.setVisible("Values/WeeksLeft", true);
}

void CurrentMoviesScreen::updateMarketingCard(CardView& card, const Movie& movie) {
    CardData& data = card.data;
    MovieCards::updateUICardInfo(engine.gameManager, movie, data);
    const std::string id = movie.movieID;
    data.set("MarketingButton", "MARKETING");
    data.setHandler("MarketingButton", [this, id] { engine.screenManager.openScreen("Marketing", id); });
    data.set("ReleaseButton", "RELEASE");
    data.set("Outlook", ReleaseOutlookData::dated(engine.gameManager, movie).toStdString());
    // The pointer is captured by a handler stored in that same card's data, and setRelease keeps
    // it until the prompt is answered. The movie is looked up again on the tap, and no prompt
    // opens if it is gone.
    CardView* shown = &card;
    data.setHandler("ReleaseButton", [this, id, shown] {
        if (const Movie* m = engine.gameManager.movieManager.getMovie(id)) setRelease(*m, *shown);
    });
}

void CurrentMoviesScreen::setRelease(const Movie& movie, CardView& card) {
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    popups.ShowPopup("Release", "Release Window",
                     "Enter number of weeks to wait before release.\nEnter 1 to release next simulation cycle.\nEnter 0 "
                     "to hold indefinitely.",
                     {"CANCEL", "UPDATE"}, [&popups] { popups.ClearPopupQueue(); }, [this] { updateRelease(); });
    // Starts from the current weeks, so confirming without typing submits the same number again.
    if (Popup* popup = popups.GetPopup()) popup->setInputText(QString::number(movie.weeksLeft));
    releaseMovie = movie.movieID;
    releaseCard = &card;
}

void CurrentMoviesScreen::updateRelease() {
    PopupManager& popups = engine.popupManager;
    std::optional<int> weeks;
    // The text has to be read before the queue is cleared, because it belongs to the popup.
    // Without a popup, weeks stays empty.
    if (const Popup* popup = popups.GetPopup()) weeks = NumberInput::parseWhole(popup->inputText().toStdString());
    popups.ClearPopupQueue();
    // The movie may be null here and weeks may be empty; both go to check as they are. The
    // dereferences in apply depend on check answering None only when both are present.
    Movie* movie = engine.gameManager.movieManager.getMovie(releaseMovie);
    // Anything but a whole number leaves the window as it was.
    if (SetReleaseDate::check(engine.gameManager, movie, weeks) == SetReleaseDate::Refusal::None)
        SetReleaseDate::apply(*movie, *weeks);
    if (!movie) return;
    if (releaseCard) {
        // Only the edited card is refilled, from empty data so that no old value remains. This
        // also happens after a refused entry, which simply draws the unchanged window again.
        releaseCard->data.clear();
        fillCard(Group::Marketing, *releaseCard, *movie);
        releaseCard->refresh();
    }
}

QString CurrentMoviesScreen::personName() const {
    return person ? QString::fromStdString(person->getName()) : QString();
}

}  // namespace backlot
