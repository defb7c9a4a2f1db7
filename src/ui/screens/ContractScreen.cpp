/*
 * Runs the negotiation of one contract between a person and a movie. initialize() reads both from
 * the screen value, lists the open roles and starts the offer at the suggested figures. The player
 * then changes salary and points through popups, whose UPDATE callbacks write the members and emit
 * offerChanged() so that the texts are read again. Both the edited and the suggested offer end in
 * offerContract(double, double), which passes them to OfferContract and shows the outcome. person
 * and movie are plain pointers that may be null, so isReady() has to hold before they are used
 * together.
 */
#include "ui/screens/ContractScreen.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "people/Person.h"
#include "studios/Studio.h"
#include "ui/framework/Engine.h"
#include "ui/popups/MessagePopups.h"
#include "ui/cards/MovieCards.h"
#include "ui/cards/NumberInput.h"
#include "ui/cards/PersonCards.h"

namespace backlot {

void ContractScreen::opened() {
    setHelp(HELP);
    openHelpOnce("Contract");
    CustomBehaviour::opened();
    initialize();
    resetScroll();
}

// The order matters: the roles and the suggested figures both depend on person and movie, so these
// are looked up first. The old options and position are cleared before the new search, since
// getOpenPositions() returns early when either pointer is null and would otherwise leave the
// previous roles in place.
void ContractScreen::initialize() {
    GameManager& gm = engine.gameManager;
    const std::string& value = getScreenValue();
    const auto bar = value.find('|');
    // Without a "|" `bar` is npos, so substr() yields the whole value as the person's identifier
    // and the movie stays null.
    person = gm.personManager.getPerson(value.substr(0, bar));
    movie = bar == std::string::npos ? nullptr : gm.movieManager.getMovie(value.substr(bar + 1));
    options.clear();
    position.clear();
    getOpenPositions();
    if (!options.empty()) position = options.front();
    resetOffer();
    updateSuggestedPanel();
    updateContractPanel();
    updateUI();
}

void ContractScreen::getOpenPositions() {
    if (person == nullptr || movie == nullptr) return;
    // Several free parts of one kind give a single entry: a cast with one free lead and two free
    // supporting parts yields two options, in cast order.
    const auto add = [this](const std::string& role) {
        if (std::find(options.begin(), options.end(), role) == options.end()) options.emplace_back(role);
    };
    switch (person->type) {
        case Person::Type::Writer:
            if (!movie->writer) add("Writer");
            break;
        case Person::Type::Director:
            if (!movie->director) add("Director");
            break;
        case Person::Type::Actor:
            for (const Cast& cast : movie->cast)
                if (!cast.contract) add(Cast::getRoleName(cast.role));
            break;
    }
}

void ContractScreen::updateUI() {
    // Cleared even when there is no person, and refreshed further down in either case, so the
    // panels go blank instead of keeping the previous person.
    ratingPanel.data.clear();
    infoPanel.data.clear();
    if (person != nullptr) {
        PersonCards::updateRatingPanel(engine, *person, ratingPanel.data);
        // Must come after updateRatingPanel(), so that filling the panel cannot bring the button
        // back.
        ratingPanel.data.setVisible("HireButton", false);
        PersonCards::updateInfoPanel(engine, *person, infoPanel.data);
    }
    ratingPanel.refresh();
    infoPanel.refresh();
    updateMoviePanel();
}

void ContractScreen::updateMoviePanel() {
    movieCard.data.clear();
    if (movie != nullptr) MovieCards::updateUICard(engine.gameManager, *movie, movieCard.data);
    movieCard.refresh();
}

double ContractScreen::getSuggestedSalary() const {
    if (!isReady()) return 0;
    return ContractSimulation::getSuggestedSalary(engine.gameManager, *movie, *person);
}

double ContractScreen::getSuggestedPoints() const {
    if (!isReady()) return 0;
    return ContractSimulation::getSuggestedPoints(engine.gameManager, *movie, *person);
}

void ContractScreen::resetOffer() {
    points = getSuggestedPoints();
    salary = getSuggestedSalary();
}

void ContractScreen::choosePosition(const QString& role) {
    const std::string chosen = role.toStdString();
    // Only a role found by getOpenPositions() is accepted; other text leaves the position and the
    // offer as they were.
    if (std::find(options.begin(), options.end(), chosen) == options.end()) return;
    position = chosen;
    // Figures the player has edited are dropped here, even if the same role is picked again.
    resetOffer();
    updateSuggestedPanel();
    updateContractPanel();
}

void ContractScreen::press(const QString& button) {
    if (button == QLatin1String("UpdateSalary"))
        openSalaryPopup();
    else if (button == QLatin1String("UpdatePercent"))
        openPointsPopup();
    else if (button == QLatin1String("Offer"))
        offerContract();
    else if (button == QLatin1String("OfferSuggested"))
        offerSuggestedContract();
}

void ContractScreen::openSalaryPopup() {
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    popups.ShowPopup("Offer", "Update Salary", "Enter salary offer in millions. You can use decimal places",
                     {"CANCEL", "UPDATE"}, [&popups] { popups.ClearPopupQueue(); }, [this] { updateSalary(); });
    // The queue was emptied before ShowPopup(), so this prefills the new prompt. Three decimals
    // match the rounding in promptAmount(): a salary of 1.25 appears as "1.250" and can be
    // confirmed unchanged.
    if (Popup* popup = popups.lastPopup()) popup->setInputText(QString::fromStdString(fmt::format("{:.3f}", salary)));
}

void ContractScreen::openPointsPopup() {
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    popups.ShowPopup("Offer", "Update Percent",
                     "Enter percentage of box-office that you want to offer. You cannot allocate greater than " +
                         std::to_string(ContractSimulation::pointsLimit) + "%. You can use decimal places",
                     {"CANCEL", "UPDATE"}, [&popups] { popups.ClearPopupQueue(); }, [this] { updatePercent(); });
    if (Popup* popup = popups.lastPopup()) popup->setInputText(QString::fromStdString(fmt::format("{:.3f}", points)));
}

// Reads the text from the popup that is open now, so callers must ask for the amount before they
// clear the queue. No popup or text that does not parse gives nullopt, whereas a negative number
// is a valid entry that becomes 0: typing -2 offers 0.
std::optional<double> ContractScreen::promptAmount() const {
    const Popup* popup = engine.popupManager.GetPopup();
    if (popup == nullptr) return std::nullopt;
    const std::optional<double> typed = NumberInput::parseDecimal(popup->inputText().toStdString());
    if (!typed) return std::nullopt;
    return std::max(0.0, Helper::round3(*typed));
}

bool ContractScreen::updateSalary() {
    const std::optional<double> amount = promptAmount();
    // Returning before the queue is cleared keeps the prompt open, so the player can correct the
    // text.
    if (!amount) return false;
    salary = *amount;
    engine.popupManager.ClearPopupQueue();
    updateContractPanel();
    return true;
}

bool ContractScreen::updatePercent() {
    const std::optional<double> amount = promptAmount();
    if (!amount) return false;
    // No upper limit is applied here; offerContract() has a message for a refusal over too many
    // points.
    points = *amount;
    engine.popupManager.ClearPopupQueue();
    updateContractPanel();
    return true;
}

void ContractScreen::offerContract() { offerContract(salary, points); }

void ContractScreen::offerSuggestedContract() { offerContract(getSuggestedSalary(), getSuggestedPoints()); }

OfferContract::Refusal ContractScreen::offerContract(double amount, double offeredPoints) {
    using Refusal = OfferContract::Refusal;
    // Stays Failed when person or movie is missing, so neither pointer is dereferenced in that
    // case.
    Refusal result = Refusal::Failed;
    std::string name;
    if (isReady()) {
        name = person->getName();
        // Writers and directors are passed as Lead. For an actor the position text decides, so
        // this comparison depends on Cast::getRoleName() returning exactly "Lead"; any other
        // position, including an empty one, means Supporting.
        const Cast::Role role = person->type == Person::Type::Actor && position != "Lead" ? Cast::Role::Supporting
                                                                                          : Cast::Role::Lead;
        result = OfferContract::offer(engine.gameManager, *movie, *person, role, amount, offeredPoints);
    }
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    if (result == Refusal::None) {
        popups.ShowPopup("Success", "Contract Accepted", name + " has accepted your offer!", {"OK"},
                         [this] { contractAccepted(); });
        return result;
    }
    std::string message;
    // Acceptance has already returned above. None is listed below so that the switch names it
    // without giving it a message.
    switch (result) {
        case Refusal::Busy: message = "Sorry, " + name + " is currently working on another project and is too busy"; break;
        case Refusal::TooLow:
            message = "The offered contract is too low for " + name +
                      ". Try offering a higher base salary or padding the box office percentage.";
            break;
        case Refusal::NoCash: message = "You do not have the cash on hand to pay for this contract"; break;
        case Refusal::TooManyPoints:
            message = "You can only allocate " + std::to_string(ContractSimulation::pointsLimit) +
                      "% of the box office percentage on a given movie.";
            break;
        case Refusal::AlreadyIn: message = name + " is already in this movie"; break;
        case Refusal::RoleNotOpen: message = "All of the roles of this type are already filled"; break;
        case Refusal::None:
        case Refusal::Failed: break;
    }
    popups.ShowPopup("Error", "Contract Rejected", message, {"OK"}, [&popups] { popups.ClearPopupQueue(); });
    return result;
}

void ContractScreen::contractAccepted() {
    // This is the OK callback of the acceptance popup, so the popup is removed before the screen
    // changes.
    engine.popupManager.ClearPopupQueue();
    ScreenManager& screens = engine.screenManager;
    screens.back("Actor");
    // Opened without the person screen or the main screen behind it: the main screen, not nowhere.
    if (screens.getCurrentScreen() == "Contract") screens.openScreen("Main Game");
}

double ContractScreen::worthOf(double amount, double offeredPoints) const {
    const Studio* studio = engine.gameManager.gameInfo.studio;
    // With no studio to judge the offer from, the worth is the salary alone and the points count
    // for nothing.
    if (studio == nullptr) return amount;
    return ContractSimulation::getContractWorth(engine.gameManager, *studio, amount, offeredPoints);
}

QStringList ContractScreen::roleList() const {
    QStringList list;
    for (const std::string& option : options) list.push_back(QString::fromStdString(option));
    return list;
}

QString ContractScreen::suggestedSalaryText() const {
    return QString::fromStdString(Helper::formatMoney(getSuggestedSalary()));
}

QString ContractScreen::suggestedPercentText() const { return QString::fromStdString(MovieCards::pointsText(getSuggestedPoints())); }

QString ContractScreen::suggestedWorthText() const {
    return QString::fromStdString(Helper::formatMoney(worthOf(getSuggestedSalary(), getSuggestedPoints())));
}

QString ContractScreen::salaryText() const { return QString::fromStdString(Helper::formatMoney(salary)); }

QString ContractScreen::percentText() const { return QString::fromStdString(MovieCards::pointsText(points)); }

QString ContractScreen::worthText() const { return QString::fromStdString(Helper::formatMoney(worthOf(salary, points))); }

std::string ContractScreen::cashShare(double salary, double cash) {
    const std::string held = " of your cash ($" + Helper::formatMoney(cash) + ")";
    // Catches zero and negative cash before the division, which would give an infinite or negative
    // share. Otherwise a salary of 5 against cash of 40 gives 5 / 40 * 100 = 12.5%. `held` begins
    // with a space so that it can follow either beginning.
    if (cash <= 0) return "More than all" + held;
    return fmt::format("{:.1f}%", salary / cash * 100) + held;
}

QString ContractScreen::suggestedCashShareText() const {
    const Studio* studio = engine.gameManager.gameInfo.studio;
    return studio ? QString::fromStdString(cashShare(getSuggestedSalary(), studio->cash)) : QString();
}

QString ContractScreen::cashShareText() const {
    const Studio* studio = engine.gameManager.gameInfo.studio;
    return studio ? QString::fromStdString(cashShare(salary, studio->cash)) : QString();
}

}  // namespace backlot
