/*
 * Feeds the news list and the box office chart below it. The filter, kind and search words live
 * both in the query and in the screen's tabs and value: initialize reads them back into the query,
 * while the choose methods and search write both and rebuild the list through restartList. The
 * chart ignores the query, so only initialize refreshes it here.
 */
#include "ui/screens/NewsScreen.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/BoxOfficeChart.h"
#include "movies/Movie.h"
#include "news/NewsWording.h"
#include "studios/Studio.h"
#include "ui/cards/NewsCards.h"
#include "ui/framework/Engine.h"

namespace backlot {

NewsScreen::NewsScreen(Engine& engine) : CustomBehaviour(engine) {
    // All ten cards are made once and then only refilled, because chartList hands out their raw
    // pointers through a constant property.
    for (auto& row : rows) row = std::make_unique<CardView>();
}

void NewsScreen::opened() {
    setHelp(HELP);
    openHelpOnce("News");
    CustomBehaviour::opened();
    initialize();
    resetScroll();
}

void NewsScreen::initialize() {
    // A stored tab number outside the filters is clamped before the cast: 7 becomes 2 (Rivals), -1
    // becomes 0 (All).
    query.filter = static_cast<NewsFeed::Filter>(std::clamp(static_cast<int>(getTab("Filter")), 0, 2));
    // An unknown kind is not clamped like the filter but falls back to entry 0, every kind.
    if (!setKind(static_cast<int>(getTab("Kind")))) setKind(0);
    query.words = getScreenValue();
    emit filterChanged();
    updateNews();
    updateChart();
}

void NewsScreen::chooseFilter(int index) {
    if (index < 0 || index > 2) return;
    query.filter = static_cast<NewsFeed::Filter>(index);
    updateTab("Filter", index);
    restartList();
}

bool NewsScreen::setKind(int index) {
    // KIND_COUNT itself is a valid index because entry 0 stands for every kind. Entry 3 gives the
    // kind with value 2, and kindIndex adds the one back.
    if (index < 0 || index > static_cast<int>(NewsItem::KIND_COUNT)) return false;
    query.kind.reset();
    if (index > 0) query.kind = static_cast<NewsItem::Kind>(index - 1);
    return true;
}

void NewsScreen::chooseKind(int index) {
    if (!setKind(index)) return;
    updateTab("Kind", index);
    restartList();
}

void NewsScreen::search(const QString& text) {
    const std::string words = text.toStdString();
    // Unchanged words stop here, so a repeated search does not throw the player back to the first
    // page.
    if (words == query.words) return;
    query.words = words;
    updateScreen(words);
    restartList();
}

void NewsScreen::restartList() {
    updateTab("Page", 0);
    emit filterChanged();
    updateNews();
}

QStringList NewsScreen::kindList() {
    QStringList list{QStringLiteral("All kinds")};
    for (std::string_view label : NewsItem::KIND_LABELS) {
        QString caption = QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
        caption[0] = caption[0].toUpper();
        list.push_back(caption);
    }
    return list;
}

void NewsScreen::updateNews() {
    // The items are pointers into the feed, fetched anew before the cards are filled, since the
    // callback looks them up by index.
    items = engine.gameManager.news.feed.newestFirst(query);
    news.update(items.size(), [this](std::size_t index, CardView& card) {
        NewsCards::fill(engine, card.data, *items[index]);
        return true;
    });
}

void NewsScreen::updateChart() {
    GameManager& gm = engine.gameManager;
    // The last week simulated: its grosses are the latest chart.
    const std::int32_t week = gm.gameInfo.week - 1;
    // Before the first week of a game there is no week to name.
    title = QString::fromStdString(week < 0 ? std::string("Top Ten")
                                            : fmt::format("Top Ten - Year {}, Week {}", Helper::getYear(week),
                                                          Helper::getWeek(week)));
    // The rows array holds ten cards, so this list must never be longer.
    const std::vector<BoxOfficeChart::Entry> top = BoxOfficeChart::topTen(gm, week);
    // Cards past this count keep their earlier contents; the view must stop at chartRows.
    shownRows = static_cast<int>(top.size());
    for (std::size_t i = 0; i < top.size(); ++i) {
        const Movie& movie = *top[i].movie;
        CardData& row = rows[i]->data;
        row.clear();
        row.set("Rank", std::to_string(i + 1));
        row.set("Title", movie.name);
        const Studio* studio = gm.studioManager.getStudio(movie.studioID);
        row.set("Studio", studio == nullptr ? std::string() : studio->getName(gm));
        row.set("Gross", NewsWording::money(top[i].gross));
        row.set("Change", BoxOfficeChart::changeText(top[i]));
        row.setVisible("Mine", gm.gameInfo.studio != nullptr && gm.gameInfo.studio->studioID == movie.studioID);
        // The tap handler runs long after this loop, so it keeps its own copy of the ID instead of
        // a reference to the movie.
        const std::string id = movie.movieID;
        row.setHandler("Card", [this, id] { engine.screenManager.openScreen("Movie", id); });
        rows[i]->refresh();
    }

    const NewsRecorder::YearLeaders& year = gm.news.yearLeaders();
    leaders = QString::fromStdString(year.year < 1 ? std::string("This Year So Far")
                                                   : fmt::format("Year {} So Far", year.year));
    auto describe = [&gm](const std::string& id, double amount) {
        const Movie* movie = gm.movieManager.getMovie(id);
        return movie == nullptr ? std::string("None yet") : "\"" + movie->name + "\", " + NewsWording::money(amount);
    };
    opening = QString::fromStdString(describe(year.bestOpener, year.bestOpening));
    grosser = QString::fromStdString(describe(year.topGrosser, year.topGross));
    // One signal covers the title, row count and leader lines, so it comes after all of them are
    // set.
    emit chartChanged();
}

QVariantList NewsScreen::chartList() const {
    QVariantList list;
    for (const auto& row : rows) list.push_back(QVariant::fromValue(static_cast<QObject*>(row.get())));
    return list;
}

}  // namespace backlot
