/*
 * Builds the rows of the yearly calendar page whenever the screen opens. Fixed week tables for
 * shows and festivals, together with the holiday and genre seasons of the game data, become rows
 * of a week range, a name and a detail. Each group of rows is then sorted by first week and turned
 * into nested variant maps, which the page reads through the sections property. The signal at the
 * end tells the page to read them again.
 */
#include "ui/screens/YearlyCalendarScreen.h"

#include <QVariantMap>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/Calendar.h"
#include "core/GameManager.h"
#include "movies/MovieGenre.h"
#include "movies/MovieType.h"
#include "simulation/Award.h"
#include "ui/framework/Engine.h"

namespace backlot {

namespace {

struct Row {
    int first;
    int last;
    std::string name;
    std::string detail;
};

// The weeks in which the player sees each show's results: the week after the one whose simulation
// runs the show, as the main game screen's tasks show them.
struct ShowDates {
    std::int32_t show;
    int nominations;
    int winners;
};
// Show id, nominations week, winners week. The id is what getAward is asked for, so it need not
// follow the order of the weeks.
constexpr std::array<ShowDates, 3> AWARD_SHOWS{{{3, 8, 11}, {4, 9, 12}, {0, 10, 13}}};
// The festival auctions run two weeks; their winners come out in the first.
struct FestivalDates {
    std::int32_t show;
    int first;
};
constexpr std::array<FestivalDates, 2> FESTIVALS{{{2, 17}, {1, 35}}};

std::string weeksText(int first, int last) {
    return first == last ? fmt::format("Week {}", first) : fmt::format("Weeks {}-{}", first, last);
}

// Rounds instead of truncating: 1.15 - 1 is slightly under 0.15 in binary, so a cast would print
// +14% where this prints +15%. The plus sign is fixed, so factors are expected to be at least 1.
std::string bonusText(double factor) { return fmt::format("+{}%", std::lround((factor - 1) * 100)); }

QVariantMap section(const char* title, std::vector<Row> rows) {
    // Stable, so rows that start in the same week keep the order they were added in: a holiday
    // stays above a genre season.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.first < b.first; });
    QVariantList list;
    for (const Row& row : rows) {
        QVariantMap entry;
        entry[QStringLiteral("weeks")] = QString::fromStdString(weeksText(row.first, row.last));
        entry[QStringLiteral("name")] = QString::fromStdString(row.name);
        entry[QStringLiteral("detail")] = QString::fromStdString(row.detail);
        list.push_back(entry);
    }
    QVariantMap out;
    out[QStringLiteral("title")] = QString::fromLatin1(title);
    out[QStringLiteral("rows")] = list;
    return out;
}

}  // namespace

void YearlyCalendarScreen::opened() {
    setHelp(HELP);
    openHelpOnce("YearlyCalendar");
    CustomBehaviour::opened();
    initialize();
    reset();
    resetScroll(1);
}

void YearlyCalendarScreen::initialize() {
    std::vector<Row> bonuses;
    for (const CalendarDate& h : Calendar::HOLIDAYS)
        bonuses.push_back({h.firstWeek, h.lastWeek, h.name, "Every movie " + bonusText(h.factor)});
    for (std::int32_t g = 0; g < MovieGenre::COUNT; ++g) {
        const CalendarDate* found = MovieGenre::SEASONS[static_cast<std::size_t>(g)];
        // A genre without a season gets no row.
        if (found == nullptr) continue;
        const CalendarDate& season = *found;
        // The genre, and the movie types that sell like it.
        const std::string genre = MovieGenre::getGenreName(g);
        std::string who = genre + " genre";
        for (std::int32_t t = 0; t < MovieType::COUNT; ++t) {
            if (static_cast<std::int32_t>(MovieGenre::TYPE_SEASON[static_cast<std::size_t>(t)]) != g) continue;
            const std::string type = MovieType::getTypeName(t);
            // A type named like the genre is folded in: "Romance genre or type" rather than
            // "Romance genre or Romance type".
            who += type == genre ? " or type" : " or " + type + " type";
        }
        bonuses.push_back({season.firstWeek, season.lastWeek, season.name, who + " " + bonusText(season.factor)});
    }

    const AwardManager& awards = engine.gameManager.awardManager;
    const auto showName = [&awards](std::int32_t show) {
        const Award* award = awards.getAward(show);
        // An unknown show leaves the name empty, but its row and weeks still appear.
        return award ? award->formalName : std::string();
    };
    std::vector<Row> shows;
    // Two rows per show, which the sort then interleaves by week: nominations in 8, 9 and 10, then
    // winners in 11, 12 and 13.
    for (const ShowDates& d : AWARD_SHOWS) {
        shows.push_back({d.nominations, d.nominations, showName(d.show), "Nominations"});
        shows.push_back({d.winners, d.winners, showName(d.show), "Winners"});
    }
    std::vector<Row> festivals;
    for (const FestivalDates& d : FESTIVALS)
        festivals.push_back({d.first, d.first + 1, showName(d.show), "Auction, winners and nominations"});

    // Replaces the whole list, so opening the screen again does not pile up rows.
    sections = {section("Box Office Bonuses", std::move(bonuses)), section("Award Shows", std::move(shows)),
                section("Festivals", std::move(festivals))};
    emit sectionsChanged();
}

}  // namespace backlot
