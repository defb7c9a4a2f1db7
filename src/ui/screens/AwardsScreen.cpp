/*
 * Turns the screen value and the stored tabs into one show, category and year, and lists the
 * matching nominees. opened() runs initialize(), which loads the years, reads the value, lets the
 * tabs override it, limits show and category to their ranges and then draws. After that, a
 * selector or pager step changes one field, stores it in its tab and calls updateAwardsUI(), which
 * redraws the panel and the rows from the three fields.
 */
#include "ui/screens/AwardsScreen.h"

#include <algorithm>
#include <charconv>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "people/Person.h"
#include "simulation/AwardInfo.h"
#include "simulation/LatestAwardYear.h"
#include "ui/cards/AwardCards.h"
#include "ui/framework/Engine.h"
#include "ui/cards/MovieCards.h"
#include "ui/cards/PersonCards.h"

namespace backlot {
namespace {

// The numbers of a value such as "3|6|5"; a part that is not a number reads 0.
std::vector<int> splitNumbers(const std::string& value) {
    // The result has at least one entry, even for an empty string, so parts[0] can be read without
    // a check. "3||5" gives 3, 0, 5: an empty part keeps its place.
    std::vector<int> numbers;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = value.find('|', start);
        const std::string_view part =
            std::string_view(value).substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        // Set to 0 first because from_chars leaves it untouched when the part doesn't start with a
        // number.
        int number = 0;
        std::from_chars(part.data(), part.data() + part.size(), number);
        numbers.push_back(number);
        if (bar == std::string::npos) return numbers;
        start = bar + 1;
    }
}

}  // namespace

AwardsScreen::AwardsScreen(Engine& engine) : CustomBehaviour(engine) {
    for (std::size_t i = 0; i < MIN_ROWS; ++i) rows.push_back(std::make_unique<CardView>());
    pagination.addNextCallback([this] { nextCategory(); });
    pagination.addPreviousCallback([this] { previousCategory(); });
}

void AwardsScreen::opened() {
    setHelp(HELP);
    openHelpOnce("Awards");
    CustomBehaviour::opened();
    initialize();
    resetScroll();
}

void AwardsScreen::initialize() {
    years = engine.gameManager.awardManager.getYears();
    // Needs `years` filled, since an empty value picks the first of them. It runs before the tabs
    // are read, so a choice the player made earlier wins over the value the screen was opened
    // with.
    chooseFromValue();
    const Tabs& tabs = getTabs();
    if (const auto it = tabs.find("AwardShow"); it != tabs.end()) awardShow = static_cast<int>(it->second);
    if (const auto it = tabs.find("Category"); it != tabs.end()) category = static_cast<int>(it->second);
    if (const auto it = tabs.find("Year"); it != tabs.end()) year = static_cast<int>(it->second);
    // Values from outside (a hand-edited history, an old card) stay within the shows and categories.
    const int lastShow = std::max(0, static_cast<int>(engine.gameManager.awardManager.awards.size()) - 1);
    // With no shows at all lastShow is 0, which keeps the bounds of the clamp in order.
    awardShow = std::clamp(awardShow, 0, lastShow);
    category = std::clamp(category, 0, AwardInfo::MAX_CATEGORY);
    updateDropdowns();
    updateDropdownValue();
    updateAwardsUI();
}

void AwardsScreen::chooseFromValue() {
    const std::string& value = getScreenValue();
    if (value.empty()) {
        awardShow = 0;
        category = 0;
        year = years.front();
        return;
    }
    const std::vector<int> parts = splitNumbers(value);
    awardShow = parts[0];
    category = parts.size() >= 2 ? parts[1] : 0;
    // Missing parts get defaults: "3|6" means show 3, category 6 and the year of the current game
    // week, while "3" alone also takes category 0.
    year = parts.size() >= 3 ? parts[2] : Helper::getYear(engine.gameManager.gameInfo.week);
}

void AwardsScreen::updateDropdowns() {
    shows.clear();
    for (const Award& award : engine.gameManager.awardManager.awards) shows.push_back(QString::fromStdString(award.formalName));
    emit choicesChanged();
}

void AwardsScreen::updateDropdownValue() { emit awardsChanged(); }

int AwardsScreen::yearIndex() const {
    const auto it = std::find(years.begin(), years.end(), year);
    // Falling back to the first entry moves only the selector; `year` keeps its value, and the
    // list is still looked up with it.
    return it == years.end() ? 0 : static_cast<int>(it - years.begin());
}

QStringList AwardsScreen::yearNames() const {
    QStringList names;
    for (const std::int32_t y : years) names.push_back(QString::number(y));
    return names;
}

QString AwardsScreen::categoryName() const {
    return QString::fromStdString(std::string(AwardInfo::categoryName(category)));
}

void AwardsScreen::chooseShow(int index) {
    if (index < 0 || index >= static_cast<int>(shows.size())) return;
    awardShow = index;
    updateTab("AwardShow", index);
    updateAwardsUI();
}

void AwardsScreen::chooseYear(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= years.size()) return;
    year = years[static_cast<std::size_t>(index)];
    // The tab holds the year itself and not its position, as initialize() reads it back straight
    // into `year`.
    updateTab("Year", year);
    updateAwardsUI();
}

void AwardsScreen::chooseLatestYear() {
    const std::optional<std::int32_t> latest = latestAwardYear(engine.gameManager.awardManager, awardShow);
    // No results for this show, or a latest year that the selector doesn't list, leaves the
    // current choice as it is.
    if (!latest) return;
    const auto it = std::find(years.begin(), years.end(), *latest);
    if (it != years.end()) chooseYear(static_cast<int>(it - years.begin()));
}

// From MAX_CATEGORY the next step is 0, and previousCategory() goes from 0 to MAX_CATEGORY, so
// setCategory() gets a value in range without checking it.
void AwardsScreen::nextCategory() { setCategory(category == AwardInfo::MAX_CATEGORY ? 0 : category + 1); }

void AwardsScreen::previousCategory() { setCategory(category == 0 ? AwardInfo::MAX_CATEGORY : category - 1); }

void AwardsScreen::setCategory(int value) {
    category = value;
    updateTab("Category", value);
    updateAwardsUI();
}

void AwardsScreen::updateAwardsUI() {
    GameManager& gm = engine.gameManager;
    CardData& show = panel.data;
    show.clear();
    if (const Award* award = gm.awardManager.getAward(awardShow)) {
        show.set("Title", award->formalName + " - Year " + std::to_string(year));
        show.set("Description", award->description);
        AwardCards::updateImage(engine, show, awardShow, true);
    }
    panel.refresh();

    const std::vector<AwardInfo*> awards =
        gm.awardManager.getAwards(awardShow, static_cast<AwardInfo::Category>(category), year);
    // Noted before rows are added, since the sizes no longer differ afterwards. Rows are added but
    // not removed: 7 nominees grow the initial 5 rows to 7, and a later list of 5 leaves 7 rows
    // with `shown` at 5.
    const bool grew = awards.size() > rows.size();
    while (rows.size() < awards.size()) rows.push_back(std::make_unique<CardView>());
    for (std::size_t i = 0; i < awards.size(); ++i) updateRow(*awards[i], *rows[i]);
    shown = static_cast<int>(awards.size());
    // Sent before awardsChanged, so the view has the new rows by the time it reads the larger
    // shownRows.
    if (grew) emit rowsChanged();
    emit awardsChanged();
}

void AwardsScreen::updateRow(const AwardInfo& award, CardView& view) {
    GameManager& gm = engine.gameManager;
    CardData& row = view.data;
    // Rows are reused for other nominees, so what the last one set, such as a hidden portrait or a
    // handler, is cleared first.
    row.clear();
    const Movie* movie = gm.movieManager.getMovie(award.movieID);
    const Person* person = award.personID.empty() ? nullptr : gm.personManager.getPerson(award.personID);
    if (person == nullptr) {
        // Best Picture (or a person no longer known): the movie itself.
        if (movie != nullptr) MovieCards::replaceIcon(row, movie->genre);
        row.setVisible("Portrait", false);
        row.set("Name", movie ? movie->getName() : std::string());
        row.set("Movie", {});
        // The handler runs on a later click, so it captures its own copy of the identifier and not
        // the record or the movie, which it might outlive.
        const std::string movieID = award.movieID;
        row.setHandler("Card", [this, movieID] { engine.screenManager.openScreen("Movie", movieID); });
    } else {
        row.set("Portrait", {});
        row.setImage("Portrait", PersonCards::portraitImage(person->avatar));
        row.setVisible("Logo", false);
        row.set("Name", person->getName());
        row.set("Movie", movie ? movie->getName() : std::string());
        const std::string personID = person->personID;
        row.setHandler("Card", [this, personID] { engine.screenManager.openScreen("Actor", personID); });
    }
    AwardCards::updateImage(engine, row, award.awardShowID, award.status == AwardInfo::Status::Winner);
    view.refresh();
}

QVariantList AwardsScreen::rowList() const {
    QVariantList list;
    // Handed out as plain pointers that the screen still owns. Each CardView is allocated
    // separately, so these pointers stay valid when `rows` grows.
    for (const auto& view : rows) list.push_back(QVariant::fromValue(static_cast<QObject*>(view.get())));
    return list;
}

}  // namespace backlot
