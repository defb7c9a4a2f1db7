/*
 * Searches people and movies by name and filters and shows one of the two result lists as pages of
 * cards. Filter values live in two maps mirrored in the tabs, from which initValues() rebuilds
 * them on each open, while the two names travel in the screen value. The filter panel edits the
 * maps, filterPeople() or filterMovies() runs the search, and updateUI() draws the list that the
 * "search" tab selects. When the screen is opened for a hire, a list of films to hire for adds fit
 * figures to the person cards and a sort by fit.
 */
#include "ui/screens/SearchScreen.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/Movie.h"
#include "movies/MovieGenre.h"
#include "movies/MovieRating.h"
#include "movies/MovieType.h"
#include "people/Chemistry.h"
#include "people/Person.h"
#include "simulation/CastingFit.h"
#include "studios/Studio.h"
#include "ui/cards/ListCards.h"
#include "ui/cards/NumberInput.h"
#include "ui/cards/PersonCards.h"
#include "ui/framework/CardView.h"
#include "ui/framework/Engine.h"

namespace backlot {
namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    // Taken as unsigned char because std::tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The range fields: the cap of each, and the field on the other side of the range.
struct Range {
    const char* key;
    const char* other;
    // Upper limit of a typed number, and the value that an emptied maximum field gets.
    double cap;
    // True reads the text with parseWhole(), false with parseDecimal().
    bool whole;
    // Tells which end of the range this is, and so what a blank field means and on which side of
    // the other bound the value must stay.
    bool minimum;
};
// The caps have to agree with the maxima in personDefaults(), or emptying a field would give
// another filter than the default one.
constexpr Range RANGES[] = {
    {"minOverall", "maxOverall", 100, true, true},
    {"maxOverall", "minOverall", 100, true, false},
    {"minCost", "maxCost", 200, false, true},
    {"maxCost", "minCost", 200, false, false},
};


using Toggle = SearchScreen::Toggle;

// QML sees the result as an array of objects with the properties key, label and group.
QVariantList toggleVariants(const std::vector<Toggle>& toggles) {
    QVariantList list;
    for (const Toggle& t : toggles) {
        QVariantMap entry;
        entry.insert(QStringLiteral("key"), QString::fromStdString(t.key));
        entry.insert(QStringLiteral("label"), QString::fromStdString(t.label));
        entry.insert(QStringLiteral("group"), QString::fromStdString(t.group));
        list.push_back(entry);
    }
    return list;
}

QStringList captions(const std::vector<std::string>& labels) {
    QStringList list;
    for (const std::string& label : labels) list.push_back(QString::fromStdString(label));
    return list;
}

}  // namespace

// The position in this list is what "person_sort" stores, so 1 is "Overall". Reordering would
// change the meaning of stored choices. personSorts() adds "Fit" behind these entries at index 5,
// which FIT_SORT has to match.
const std::vector<std::string> SearchScreen::PERSON_SORTS{"Name", "Overall", "Earnings", "Cost", "StarPower"};
const std::vector<std::string> SearchScreen::MOVIE_SORTS{"Name", "Review", "Budget", "BoxOffice", "ReleaseDate"};

// Each key is at once the name in the value map, the name of the tab and the literal that
// filterPeople() asks for, so a rename has to reach all of them.
const std::vector<SearchScreen::Toggle>& SearchScreen::personToggleList() {
    static const std::vector<Toggle> list{
        {"male", "Male", "Gender"},       {"female", "Female", "Gender"},     {"actor", "Actor", "Type"},
        {"director", "Director", "Type"}, {"writer", "Writer", "Type"},       {"active", "Active", "Status"},
        {"retired", "Retired", "Status"}, {"free", "Free", "Status"},         {"person_pg", "PG", "Rating"},
        {"person_pg13", "PG13", "Rating"}, {"person_r", "R", "Rating"},       {"red", "Red", "Chemistry"},
        {"blue", "Blue", "Chemistry"},    {"yellow", "Yellow", "Chemistry"}, {"green", "Green", "Chemistry"},
        {"orange", "Orange", "Chemistry"}, {"purple", "Purple", "Chemistry"},
    };
    return list;
}

const std::vector<SearchScreen::Toggle>& SearchScreen::movieToggleList() {
    // Keys are made from the labels, so a genre "Drama" becomes "genre_drama". filterMovies()
    // spells the keys out, so a changed label needs a matching change there.
    static const std::vector<Toggle> list = [] {
        std::vector<Toggle> toggles;
        for (std::string_view type : MovieType::types) toggles.push_back({"type_" + lower(type), std::string(type), "Type"});
        for (std::string_view genre : MovieGenre::genres)
            toggles.push_back({"genre_" + lower(genre), std::string(genre), "Genre"});
        for (const char* stage : MovieStage::LABELS) toggles.push_back({"stage_" + lower(stage), stage, "Stage"});
        return toggles;
    }();
    return list;
}

const SearchScreen::Values& SearchScreen::personDefaults() {
    static const Values values = [] {
        Values v;
        // Turns every toggle on first; the lines below must follow the loop, since it would switch
        // "retired" and "free" on again.
        for (const Toggle& t : personToggleList()) v[t.key] = 1;
        v["retired"] = 0;
        v["free"] = 0;
        v["minOverall"] = 0;
        v["maxOverall"] = 100;
        v["minCost"] = 0;
        v["maxCost"] = 200;
        v["person_sort"] = 1;
        v["person_order"] = 1;
        return v;
    }();
    return values;
}

const SearchScreen::Values& SearchScreen::movieDefaults() {
    static const Values values = [] {
        Values v;
        for (const Toggle& t : movieToggleList()) v[t.key] = 1;
        // Index 1 of MOVIE_SORTS, "Review".
        v["movie_sort"] = 1;
        v["movie_order"] = 1;
        return v;
    }();
    return values;
}

void SearchScreen::opened() {
    setHelp(HELP);
    openHelpOnce("Search");
    CustomBehaviour::opened();
    initialize();
    resetScroll();
}

void SearchScreen::initialize() {
    people.clear();
    movies.clear();
    personValues.clear();
    movieValues.clear();
    personName.clear();
    movieName.clear();
    const std::string& value = getScreenValue();
    // Accepts exactly one bar: "Ann|Dawn" gives the person name "Ann" and the movie name "Dawn". A
    // name that holds a bar itself makes two, and both names then start empty.
    if (const auto bar = value.find('|'); bar != std::string::npos && value.find('|', bar + 1) == std::string::npos) {
        personName = value.substr(0, bar);
        movieName = value.substr(bar + 1);
    }
    initValues();
    // The hiring shortcuts of the main screen: only the free people of one profession. Not written to
    // the tabs, which keep only what the player chose.
    hireProfession.clear();
    fitFilms.clear();
    if (value == "Writer" || value == "Director" || value == "Actor") {
        hireProfession = value;
        // Has to come after initValues(), which would replace these values with the defaults and
        // the tabs.
        personValues["free"] = 1;
        personValues["actor"] = value == "Actor" ? 1 : 0;
        personValues["director"] = value == "Director" ? 1 : 0;
        personValues["writer"] = value == "Writer" ? 1 : 0;
        fitFilms = CastingFit::filmsToHireFor(engine.gameManager, value == "Writer"     ? Person::Type::Writer
                                                                  : value == "Director" ? Person::Type::Director
                                                                                        : Person::Type::Actor);
    }
    emit filterChanged();
    if (getTab("search") != 0)
        filterMovies(false);
    else
        filterPeople(false);
}

// Lays the tabs over the defaults by key. Tabs that are no filter, such as "search" or "Film",
// match neither map and are skipped.
void SearchScreen::initValues() {
    personValues = personDefaults();
    movieValues = movieDefaults();
    for (const auto& [key, value] : getTabs()) {
        if (auto it = personValues.find(key); it != personValues.end()) it->second = value;
        if (auto it = movieValues.find(key); it != movieValues.end()) it->second = value;
    }
    // Written back in separate loops, because updateTab() could change the tabs while the loop
    // above walks over them. Afterwards each filter key has a tab.
    for (const auto& [key, value] : personValues) updateTab(key, value);
    for (const auto& [key, value] : movieValues) updateTab(key, value);
}

// An unknown key reads as 0, which for a toggle means off, and is not added to the map as
// operator[] would do.
double SearchScreen::personValue(const std::string& key) const {
    const auto it = personValues.find(key);
    return it == personValues.end() ? 0 : it->second;
}

double SearchScreen::movieValue(const std::string& key) const {
    const auto it = movieValues.find(key);
    return it == movieValues.end() ? 0 : it->second;
}

// closePopup is true when the search comes from the filter popup; the other callers pass false and
// leave the popup queue alone.
void SearchScreen::filterPeople(bool closePopup) {
    updateTab("search", 0);
    // What the player searched with on a hire is remembered for the next hire of the profession.
    if (closePopup && !hireProfession.empty()) lastFilters[hireProfession] = {personName, personValues};
    if (closePopup) engine.popupManager.ClearPopupQueue();
    const auto f = [this](const char* key) { return personFlag(key); };
    const Movie* film = getFitFilm();
    const int sort = static_cast<int>(personValue("person_sort"));
    // The fit choice can outlive the hire, since it is kept in a tab, so it counts only while
    // there is a film to measure against.
    const bool byFit = film != nullptr && sort == FIT_SORT;
    // The fit sort orders the overall ranking by fit; without a film it stays the overall ranking.
    const int sortType = sort == FIT_SORT ? 1 : sort;
    // The toggles are a long run of arguments of one type, so the compiler won't notice two that
    // are swapped; keep them in the order of the parameters.
    people = Search::searchPeople(
        engine.gameManager, personName, f("male"), f("female"), f("actor"), f("director"), f("writer"), f("active"),
        f("retired"), f("free"), f("person_pg"), f("person_pg13"), f("person_r"), f("red"), f("blue"), f("yellow"),
        f("green"), f("orange"), f("purple"), static_cast<int>(personValue("minOverall")),
        static_cast<int>(personValue("maxOverall")), personValue("minCost"), personValue("maxCost"), sortType,
        personValue("person_order") == 0);
    // Runs on the finished result, because the search itself knows nothing of the film.
    if (byFit) CastingFit::sortByFit(engine.gameManager, *film, people, personValue("person_order") == 0);
    updateUI();
}

void SearchScreen::filterMovies(bool closePopup) {
    updateTab("search", 1);
    if (closePopup) engine.popupManager.ClearPopupQueue();
    const auto f = [this](const char* key) { return movieFlag(key); };
    // As in filterPeople(), the flags are matched by position alone.
    movies = Search::searchMovies(
        engine.gameManager, movieName, f("type_drama"), f("type_action"), f("type_comedy"), f("type_romance"),
        f("genre_action"), f("genre_adventure"), f("genre_comedy"), f("genre_crime"), f("genre_drama"),
        f("genre_fantasy"), f("genre_historical"), f("genre_horror"), f("genre_musical"), f("genre_mystery"),
        f("genre_noir"), f("genre_romance"), f("genre_scifi"), f("genre_sports"), f("genre_thriller"),
        f("genre_western"), f("stage_script"), f("stage_casting"), f("stage_filming"), f("stage_marketing"),
        f("stage_release"), f("stage_done"), static_cast<int>(movieValue("movie_sort")), movieValue("movie_order") == 0);
    updateUI();
}

// Hides the pages of one list before filling those of the other, so the two are not shown
// together. listChanged() comes last, when the new cards are in place.
void SearchScreen::updateUI() {
    if (getTab("search") == 0) {
        moviePages.hide();
        updatePeople();
    } else {
        peoplePages.hide();
        updateMovies();
    }
    emit listChanged();
}

void SearchScreen::updatePeople() {
    peoplePages.update(people.size(), [this](std::size_t i, CardView& card) {
        fillPerson(people[i], card.data);
        return true;
    });
}

void SearchScreen::updateMovies() {
    const PagedCards::IdFiller fill = ListCards::movies(engine);
    moviePages.update(movies.size(), [this, &fill](std::size_t i, CardView& card) {
        return fill(movies[i].movie->movieID, card);
    });
}

void SearchScreen::fillPerson(const Search::SearchPerson& result, CardData& card) {
    // Clearing first matters because fillFit() leaves the card untouched when there is no film,
    // and fit figures from an earlier fill would stay.
    card.clear();
    PersonCards::updateCardInfo(*result.person, card);
    card.set("Values/StarPower/Value", std::to_string(result.starPower));
    card.set("Values/Overall/Value", std::to_string(result.overall));
    card.set("Values/Cost/Value", Helper::formatMoney(result.cost));
    card.set("Values/Earnings/Value", Helper::formatMoney(result.earnings));
    // The two make-up figures that the reviews weigh: chemistry with the cast and the ratings accepted.
    card.set("Values/Chemistry/Value", Chemistry::getChemistryString(result.person->chemistry));
    card.set("Values/Content/Value", PersonRatingPreference::getPreferenceStr(result.person->ratingPreference));
    for (const char* entry : {"Values/StarPower", "Values/Overall", "Values/Cost", "Values/Earnings", "Values/Chemistry",
                              "Values/Content"})
        card.setVisible(entry, true);
    card.setVisible("FireButton", false);
    fillFit(*result.person, card);
    // A copy of the ID, not a reference into the result, since a new search replaces people while
    // the handler may still be waiting for a tap.
    const std::string id = result.person->personID;
    card.setHandler("Card", [this, id] { engine.screenManager.openScreen("Actor", id); });
}

// Adds the figures for the film being hired for; outside a hire, or with no film to hire for, the
// card stays as it is.
void SearchScreen::fillFit(const Person& person, CardData& card) {
    const Movie* film = getFitFilm();
    if (film == nullptr) return;
    const CastingFit::Fit fit = CastingFit::of(engine.gameManager, person, *film);
    // Fills one row and shows it: the name "Score" writes "Fit/Score/Caption" and
    // "Fit/Score/Value", then makes "Fit/Score" visible.
    const auto value = [&card](const std::string& name, const std::string& caption, const std::string& text) {
        card.set(fmt::format("Fit/{}/Caption", name), caption);
        card.set(fmt::format("Fit/{}/Value", name), text);
        card.setVisible(fmt::format("Fit/{}", name), true);
    };
    card.setVisible("Fit", true);
    value("Score", "FIT", std::to_string(Helper::roundToInt(fit.expectedReview)));
    std::string type(MovieType::types[static_cast<std::size_t>(film->type)]);
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    value("Type", type, std::to_string(fit.typeAffinity));
    value("Rating", fmt::format("RATED {}", MovieRating::getRatingName(film->rating)),
          fit.contentAccepted ? "Yes" : "No");
    // Writers get no chemistry row.
    if (person.type != Person::Type::Writer) {
        std::string chemistry = "No one yet";
        // Without a chemistry value there is nobody to compare with yet, and the text stays "No
        // one yet".
        if (fit.chemistry) {
            const double c = *fit.chemistry;
            // Tested from the highest threshold down, and the first match wins. A value equal to a
            // threshold gets the better word.
            const char* word = c >= Chemistry::GREAT_CHEMISTRY  ? "Great"
                               : c >= Chemistry::GOOD_CHEMISTRY   ? "Good"
                               : c >= Chemistry::DECENT_CHEMISTRY ? "Decent"
                                                                  : "Bad";
            chemistry = fmt::format("{} {}", word, Helper::roundToInt(c));
        }
        value("Chemistry", "WITH CAST", chemistry);
    }
    std::string asks = fmt::format("${}", Helper::formatMoney(fit.salary));
    // Points are shown to one decimal, so 2.5 adds " + 2.5 pts"; at 0 the part is left out.
    if (fit.points > 0) asks += fmt::format(" + {:.1f} pts", fit.points);
    if (!fit.affordable) asks += ", over cash";
    value("Salary", "ASKS", asks);
}

// The "Film" tab holds a position that may come from a longer list, so it is wrapped: a stored 4
// with three films gives 4 % 3 = 1. Negative values count as 0. Returns null when there is no
// film, which the callers use as the sign that no fit applies.
const Movie* SearchScreen::getFitFilm() const {
    if (fitFilms.empty()) return nullptr;
    const auto index = static_cast<std::size_t>(std::max(0.0, getTab("Film")));
    return fitFilms[index % fitFilms.size()];
}

QString SearchScreen::fitFilm() const {
    const Movie* film = getFitFilm();
    return film == nullptr ? QString() : QString::fromStdString(film->getName());
}

QString SearchScreen::fitCash() const {
    const Studio* studio = engine.gameManager.gameInfo.studio;
    return studio == nullptr ? QString() : QString::fromStdString(fmt::format("${}", Helper::formatMoney(studio->cash)));
}

void SearchScreen::nextFitFilm() {
    if (fitFilms.size() < 2) return;
    // Wrapped before stepping, so that the step starts from the film now shown. With three films,
    // position 2 leads to (2 + 1) % 3 = 0, the first one.
    const auto index = static_cast<std::size_t>(std::max(0.0, getTab("Film"))) % fitFilms.size();
    updateTab("Film", static_cast<double>((index + 1) % fitFilms.size()));
    // A new search is needed because both the fit figures on the cards and a sort by fit depend on
    // the film.
    filterPeople(false);
}

// Edits in the panel go into the values at once, but the list follows when "SEARCH" runs
// filterPeople(true), which also empties the popup queue.
void SearchScreen::openPeoplePopup() {
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    popups.ShowPopup("Person Search", "Search People", "", {"SEARCH"}, [this] {
        updateTab("People", 0);
        filterPeople(true);
    });
    // The panel can be set only once the popup exists, so this comes after ShowPopup().
    if (Popup* popup = popups.lastPopup()) popup->setPanel(QStringLiteral("SearchFilterPanel.qml"));
    updatePersonFilterUI();
}

// Same course as openPeoplePopup(), except that filterMovies() remembers no filters for a later
// hire.
void SearchScreen::openMoviesPopup() {
    PopupManager& popups = engine.popupManager;
    popups.ClearPopupQueue();
    popups.ShowPopup("Movie Search", "Search Movies", "", {"SEARCH"}, [this] {
        updateTab("Movies", 0);
        filterMovies(true);
    });
    if (Popup* popup = popups.lastPopup()) popup->setPanel(QStringLiteral("SearchFilterPanel.qml"));
    updateMoviesFilterUI();
}

// Replaces the name and all person values with those of the last confirmed search for this
// profession. Does nothing on the first hire of a profession. The tabs are not written, so the
// next open starts from the values they already hold.
void SearchScreen::useLastFilters() {
    const auto it = lastFilters.find(hireProfession);
    if (it == lastFilters.end()) return;
    personName = it->second.first;
    personValues = it->second.second;
    emit filterChanged();
    filterPeople(false);
}

// The strings are the button names that the view sends; an unknown one is ignored.
void SearchScreen::press(const QString& button) {
    if (button == QLatin1String("PeopleButton"))
        openPeoplePopup();
    else if (button == QLatin1String("LastFilters"))
        useLastFilters();
    else if (button == QLatin1String("NextFilm"))
        nextFitFilm();
    else if (button == QLatin1String("MoviesButton"))
        openMoviesPopup();
}

// Changes the map and the tab together. A value set in the map alone is lost at the next open,
// when initValues() reads the tabs.
void SearchScreen::store(Values& values, const std::string& key, double value) {
    values[key] = value;
    updateTab(key, value);
}

void SearchScreen::toggle(const QString& key) {
    const std::string k = key.toStdString();
    const auto flip = [this, &k](Values& values, const std::vector<Toggle>& toggles) {
        // Without this test values[k] would create an entry for an unknown key, and a number such
        // as "minOverall" could be flipped like a toggle. It also lets the key be tried on both
        // maps, as only the list that holds it reacts.
        if (std::none_of(toggles.begin(), toggles.end(), [&k](const Toggle& t) { return t.key == k; })) return;
        store(values, k, values[k] == 1 ? 0 : 1);
    };
    flip(personValues, personToggleList());
    flip(movieValues, movieToggleList());
    emit filterChanged();
}

void SearchScreen::choose(const QString& key, int value) {
    const std::string k = key.toStdString();
    // The number of person sorts varies: with a film to hire for "Fit" is among them and index 5
    // is accepted, without one it is refused.
    const std::size_t sorts =
        k.starts_with("person") ? static_cast<std::size_t>(personSorts().size()) : MOVIE_SORTS.size();
    const bool order = k.ends_with("_order");
    // An order has just the values 0 and 1. The negative test comes first because the cast would
    // turn -1 into a huge number.
    if (value < 0 || static_cast<std::size_t>(value) >= (order ? 2 : sorts)) return;
    if (k == "person_sort" || k == "person_order")
        store(personValues, k, value);
    else if (k == "movie_sort" || k == "movie_order")
        store(movieValues, k, value);
    emit filterChanged();
}

// The format that initialize() splits again, which is how the names survive leaving the screen.
void SearchScreen::updateScreenValue() { updateScreen(personName + "|" + movieName); }

void SearchScreen::setPersonName(const QString& text) {
    personName = text.toStdString();
    updateScreenValue();
    updatePersonFilterUI();
}

void SearchScreen::setMovieName(const QString& text) {
    movieName = text.toStdString();
    updateScreenValue();
    updateMoviesFilterUI();
}

// Takes the text of a range field and keeps the minimum at or below the maximum. Text that doesn't
// parse leaves the stored value alone.
void SearchScreen::updateRange(const QString& key, const QString& text) {
    const std::string k = key.toStdString();
    const auto range = std::find_if(std::begin(RANGES), std::end(RANGES), [&k](const Range& r) { return k == r.key; });
    if (range == std::end(RANGES)) return;
    const std::string typed = text.toStdString();
    std::optional<double> number;
    // A blank field lifts the limit on its side: 0 for a minimum, the cap for a maximum, so an
    // emptied "maxCost" becomes 200.
    if (typed.find_first_not_of(" \t") == std::string::npos)
        number = range->minimum ? 0 : range->cap;
    else if (range->whole)
        number = NumberInput::parseWhole(typed);
    else
        number = NumberInput::parseDecimal(typed);
    if (number) {
        // Clamped to the cap first: 250 typed as "maxCost" becomes 200.
        double value = std::clamp(*number, 0.0, range->cap);
        const double other = personValue(range->other);
        // The edited field gives way, not its partner: with "maxOverall" at 60, 80 typed into
        // "minOverall" is stored as 60.
        if (range->minimum ? value > other : value < other) value = other;
        store(personValues, k, value);
    }
    // Refreshed either way, so that a field holding text that is not a number shows the stored one again.
    updatePersonFilterUI();
}

QVariantMap SearchScreen::personFilter() const {
    QVariantMap map;
    for (const auto& [key, value] : personValues) map.insert(QString::fromStdString(key), value);
    map.insert(QStringLiteral("name"), QString::fromStdString(personName));
    // The range fields get a second entry with the number as text, such as "minCostText", beside
    // the plain number under "minCost".
    for (const Range& r : RANGES)
        map.insert(QString::fromLatin1(r.key) + QStringLiteral("Text"),
                   QString::fromStdString(NumberInput::format(personValue(r.key))));
    return map;
}

QVariantMap SearchScreen::movieFilter() const {
    QVariantMap map;
    for (const auto& [key, value] : movieValues) map.insert(QString::fromStdString(key), value);
    map.insert(QStringLiteral("name"), QString::fromStdString(movieName));
    return map;
}

QVariantList SearchScreen::personToggles() const { return toggleVariants(personToggleList()); }
QVariantList SearchScreen::movieToggles() const { return toggleVariants(movieToggleList()); }

QStringList SearchScreen::personSorts() const {
    QStringList sorts = captions(PERSON_SORTS);
    // Added at the end so that the other sorts keep their indexes whether or not there is a film.
    if (getFitFilm() != nullptr) sorts.push_back(QStringLiteral("Fit"));
    return sorts;
}
QStringList SearchScreen::movieSorts() const { return captions(MOVIE_SORTS); }

}  // namespace backlot
