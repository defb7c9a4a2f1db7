/*
 * Turns what happened in a simulated week into dated feed items, and writes and reads that feed as
 * text. The event methods look up studios, films and people through the GameManager, let
 * NewsWording phrase the sentence and hand it to add or addAt, which build the item and decide
 * whether it concerns the player. startWeek and endWeek bracket a week, because the prestige item
 * compares two readings and lists the reasons gathered in between. boxOffice and records share the
 * year's leaders, which are not saved: refreshLeaders rebuilds them from the movies when the year
 * held is not the current one. Signings and retirements must first pass the Notability marks.
 */
#include "news/NewsRecorder.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/GameInfo.h"
#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/Limits.h"
#include "movies/BoxOfficeChart.h"
#include "movies/Movie.h"
#include "movies/MovieGenre.h"
#include "news/NewsWording.h"
#include "people/Person.h"
#include "simulation/AwardInfo.h"
#include "studios/Franchise.h"
#include "studios/Studio.h"
#include "studios/StudioManager.h"

namespace backlot {
namespace {

using Kind = NewsItem::Kind;
using Phrase = NewsWording::Phrase;

std::string profession(const Person& person) {
    switch (person.type) {
        case Person::Type::Actor: return person.gender == 1 ? "actress" : "actor";
        case Person::Type::Director: return "director";
        case Person::Type::Writer: return "writer";
    }
    // Reached only by a type value outside the three cases above.
    return "person";
}

std::string lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for a negative char, which a
    // byte of an accented letter can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// "A", "A and B", "A, B and C".
std::string joinNames(const std::vector<std::string>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The separator goes before each name but the first, and the last name gets " and ", so
        // two names have no comma between them.
        if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
        out += names[i];
    }
    return out;
}

// These two IDs stand for holders of films rather than for competing studios; bailout uses this to
// keep them out of the news.
bool isPool(const std::string& studioID) { return studioID == StudioManager::SPEC_ID || studioID == StudioManager::FEST_ID; }

}  // namespace

// The prestige baseline is read from gameInfo as it stands now, so a loaded game's info has to be
// in place before this runs. Fresh leaders carry the year -1, which makes the next refreshLeaders
// rebuild them.
void NewsRecorder::reset() {
    feed.clear();
    notability.reset();
    leaders = YearLeaders();
    prestigeAtStart = gm.gameInfo.prestige;
}

bool NewsRecorder::mine(const std::string& studioID) const {
    // Without a player studio nothing is the player's.
    return gm.gameInfo.studio != nullptr && gm.gameInfo.studio->studioID == studioID;
}

std::string NewsRecorder::studioName(const std::string& studioID) const {
    const Studio* studio = gm.studioManager.getStudio(studioID);
    // An ID that finds no studio still yields a readable name, so callers can put the result
    // straight into a sentence.
    return studio == nullptr ? std::string("An unknown studio") : studio->getName(gm);
}

void NewsRecorder::add(Kind kind, std::string text, const std::string& movieID, const std::string& personID,
                       const std::string& studioID, std::int32_t awardShow, bool concernsPlayer) {
    addAt(gm.gameInfo.week, kind, std::move(text), movieID, personID, studioID, awardShow, concernsPlayer);
}

void NewsRecorder::addAt(std::int32_t week, Kind kind, std::string text, const std::string& movieID,
                         const std::string& personID, const std::string& studioID, std::int32_t awardShow,
                         bool concernsPlayer) {
    NewsItem item;
    item.week = week;
    item.kind = kind;
    item.text = std::move(text);
    item.movieID = movieID;
    item.personID = personID;
    item.studioID = studioID;
    item.awardShow = awardShow;
    // Either source is enough: the linked studio is the player's, or the caller says so, as for an
    // auction the player lost or a category with one of the player's films.
    item.mine = concernsPlayer || mine(studioID);
    feed.add(std::move(item));
}

void NewsRecorder::career(std::string text) {
    // With no player studio the item links to none, yet it is still marked as the player's through
    // the last argument.
    const std::string id = gm.gameInfo.studio != nullptr ? gm.gameInfo.studio->studioID : std::string();
    add(Kind::Career, std::move(text), "", "", id, -1, true);
}

void NewsRecorder::startWeek() {
    prestigeAtStart = gm.gameInfo.prestige;
    prestigeReasons.clear();
}

void NewsRecorder::prestige(std::int32_t points, std::string reason) {
    // The sign is written apart from the number, hence the absolute value: -3 gives "(-3 points)"
    // and 1 gives "(+1 point)".
    prestigeReasons.push_back(std::move(reason) + " (" + (points < 0 ? "-" : "+") + NewsWording::points(std::abs(points)) + ")");
}

void NewsRecorder::endWeek() {
    const std::int32_t week = gm.gameInfo.week;
    const std::int32_t points = gm.gameInfo.prestige;
    // The net change decides: a gain of 5 and a loss of 5 in the same week leave no item, whatever
    // reasons were noted.
    if (gm.gameInfo.studio != nullptr && points != prestigeAtStart) {
        const std::string& id = gm.gameInfo.studio->studioID;
        const int change = points - prestigeAtStart;
        // Each level is half a star, as the studio card shows it.
        const int level = GameInfo::prestigeLevel(points);
        // Level 7 gives "3.5" and level 6 gives "3"; the integer division drops the half that the
        // suffix then restores.
        const std::string stars = std::to_string(level / 2) + (level % 2 == 0 ? "" : ".5");
        std::string reasons;
        for (const std::string& reason : prestigeReasons) reasons += (reasons.empty() ? "" : "; ") + reason;
        add(Kind::Prestige,
            NewsWording::write(Phrase::Prestige, week, id, studioName(id), change > 0 ? "rises" : "falls",
                               change > 0 ? change : -change, points, stars, reasons),
            "", "", id);
    }
    // Reasons are dropped even when no item was written, so they cannot turn up in a later week's
    // item.
    prestigeReasons.clear();
    prestigeAtStart = points;
    feed.prune(week);
}

void NewsRecorder::refreshLeaders() {
    const std::int32_t week = gm.gameInfo.week;
    const int year = Helper::getYear(week);
    // Within a year the leaders are kept up to date by boxOffice and records; a rebuild happens
    // after a reset or when the year turns.
    if (leaders.year == year) return;
    // Rebuilt from the movies as they stood at the end of last week, so that a loaded game carries on
    // exactly as the running one would have.
    leaders = YearLeaders();
    leaders.year = year;
    for (const Movie* movie : gm.movieManager.releasedIn(year)) {
        const std::string& id = movie->movieID;
        if (movie->releaseWeek < 0 || movie->releaseWeek >= week) continue;
        // A film's opening is judged the week after its release. In week 10 this takes films
        // released up to week 8; one from week 9 is left to records, which would otherwise find
        // its opening already set as the mark and report nothing.
        if (movie->releaseWeek <= week - 2 && !movie->boxOffice.empty()) takeOpening(*movie);
        // Counted through last week only, so that boxOffice can still notice a film overtaking the
        // leader this week.
        const double total = BoxOfficeChart::totalThrough(*movie, week - 1);
        // On equal totals the smaller ID leads, which makes the result independent of the order in
        // which the movies are visited.
        if (total > leaders.topGross || (total == leaders.topGross && total > 0 && id < leaders.topGrosser)) {
            leaders.topGross = total;
            leaders.topGrosser = id;
        }
    }
}

const NewsRecorder::YearLeaders& NewsRecorder::yearLeaders() {
    refreshLeaders();
    return leaders;
}

bool NewsRecorder::takeOpening(const Movie& movie) {
    // The first box office entry is the opening, so the movie must have at least one;
    // refreshLeaders checks this before calling.
    const double opening = movie.boxOffice.front().amount;
    if (!leaders.bestOpener.empty() &&
        (opening < leaders.bestOpening || (opening == leaders.bestOpening && movie.movieID > leaders.bestOpener)))
        return false;
    leaders.bestOpener = movie.movieID;
    leaders.bestOpening = opening;
    return true;
}

void NewsRecorder::records(const Movie& opened, double opening) {
    // A film released in the last week of a year has its opening judged in the first week of the
    // next, when the leaders are already the new year's; it must not set their mark.
    if (Helper::getYear(opened.releaseWeek) != leaders.year) return;
    // The year's first opening sets the mark without being news.
    const bool first = leaders.bestOpener.empty();
    // Both values have to be read before takeOpening overwrites them.
    const double previous = leaders.bestOpening;
    // takeOpening stands first so that it runs in every case: the first opening must still be
    // stored, and a tie may change the holder of the mark without being news.
    if (!takeOpening(opened) || first || opening == previous) return;
    add(Kind::Record,
        NewsWording::write(Phrase::RecordOpening, gm.gameInfo.week, opened.movieID, opened.name,
                           studioName(opened.studioID), NewsWording::money(opening)),
        opened.movieID, "", opened.studioID);
}

void NewsRecorder::boxOffice() {
    const std::int32_t week = gm.gameInfo.week;
    // Must come before the openings are judged: records compares against the leaders, and their
    // year has to be the current one.
    refreshLeaders();
    std::vector<const Movie*> showing;
    for (const std::string& id : gm.movieManager.activeMovies)
        if (const Movie* movie = gm.movieManager.getMovie(id); movie != nullptr && BoxOfficeChart::grossInWeek(*movie, week))
            showing.push_back(movie);

    for (const Movie* movie : showing) {
        // A film gives two items in successive weeks: released in week 10, it is announced in week
        // 10, and its first week's gross is reported in week 11.
        if (movie->releaseWeek == week) {
            add(Kind::Release,
                NewsWording::write(Phrase::Release, week, movie->movieID, studioName(movie->studioID), movie->name,
                                   lower(MovieGenre::getGenreName(movie->genre)),
                                   NewsWording::money(movie->getBudgetWOAds())),
                movie->movieID, "", movie->studioID);
        } else if (movie->releaseWeek == week - 1) {
            const double opening = movie->boxOffice.front().amount;
            add(Kind::Opening,
                NewsWording::write(Phrase::Opening, week, movie->movieID, movie->name, studioName(movie->studioID),
                                   NewsWording::money(opening)),
                movie->movieID, "", movie->studioID);
            records(*movie, opening);
        }
    }

    const std::vector<BoxOfficeChart::Entry> top = BoxOfficeChart::rank(showing, week);
    // With no film showing there is no front entry to read; otherwise only the first of the
    // ranking becomes an item.
    if (!top.empty()) {
        const BoxOfficeChart::Entry& first = top.front();
        add(Kind::TopTen,
            NewsWording::write(Phrase::TopTen, week, first.movie->movieID, first.movie->name,
                               studioName(first.movie->studioID), NewsWording::money(first.gross),
                               BoxOfficeChart::changeText(first)),
            first.movie->movieID, "", first.movie->studioID);
    }

    // The year's top grosser: only the movies in theaters this week can have overtaken it.
    const Movie* leader = gm.movieManager.getMovie(leaders.topGrosser);
    std::string best = leader == nullptr ? std::string() : leaders.topGrosser;
    // The old leader is counted through this week too. If it stood at 100 and earned 5 more, a
    // rival at 103 has not passed it, though it beats last week's figure.
    double bestGross = leader == nullptr ? 0 : BoxOfficeChart::totalThrough(*leader, week);
    const Movie* bestMovie = leader;
    for (const Movie* movie : showing) {
        // Films still showing from last year earn money this week but do not compete for this
        // year's lead.
        if (Helper::getYear(movie->releaseWeek) != leaders.year) continue;
        const double total = BoxOfficeChart::totalThrough(*movie, week);
        if (total > bestGross || (total == bestGross && movie->movieID < best)) {
            best = movie->movieID;
            bestGross = total;
            bestMovie = movie;
        }
    }
    // The sentence names the film that was overtaken, so the first leader of a year takes its
    // place without an item.
    if (bestMovie != nullptr && best != leaders.topGrosser && leader != nullptr) {
        add(Kind::Record,
            NewsWording::write(Phrase::RecordGross, week, best, bestMovie->name, studioName(bestMovie->studioID),
                               NewsWording::money(bestGross), leader->name),
            best, "", bestMovie->studioID);
    }
    // Stored every week, news or not, and only after the comparison with the old leader above. The
    // total now runs through this week, which is what a rebuild next week would count.
    leaders.topGrosser = best;
    leaders.topGross = bestGross;
}

void NewsRecorder::scriptBought(const Movie& movie, const Studio& buyer, double price) {
    // The buyer is named and linked from the argument rather than from the movie's own studioID,
    // so the item does not depend on whether the film has changed hands yet.
    add(Kind::Script,
        NewsWording::write(Phrase::Script, gm.gameInfo.week, movie.movieID, buyer.getName(gm), movie.name,
                           NewsWording::money(price)),
        movie.movieID, "", buyer.studioID);
}

void NewsRecorder::festivalSale(const Movie& movie, const Studio& buyer, double price) {
    // Linking the buyer's studio is also what marks the item as the player's when the player
    // bought the film.
    add(Kind::FestivalSale,
        NewsWording::write(Phrase::FestivalSale, gm.gameInfo.week, movie.movieID, buyer.getName(gm), movie.name,
                           NewsWording::money(price)),
        movie.movieID, "", buyer.studioID);
}

void NewsRecorder::auction(const Movie& movie, const Studio& winner, double price, std::optional<double> playerBid) {
    const bool playerWon = mine(winner.studioID);
    std::string part;
    // The text starts with its own separator because the auction patterns put it directly after
    // the price or the word before it; when it is empty the sentence simply ends there.
    if (playerBid && !playerWon) part = "; your last bid was " + NewsWording::money(*playerBid);
    // The player took part: the item concerns the player even when a rival won.
    add(Kind::Auction,
        NewsWording::write(Phrase::Auction, gm.gameInfo.week, movie.movieID, winner.getName(gm), movie.name,
                           NewsWording::money(price), part),
        movie.movieID, "", winner.studioID, -1, playerBid.has_value());
}

void NewsRecorder::signing(const Movie& movie, const Person& person, double salary, double points) {
    // Films held under SPEC_ID give no signing news. That test comes first, as notable may have to
    // take the year's marks again.
    if (movie.studioID == StudioManager::SPEC_ID || !notability.notable(gm, person)) return;
    add(Kind::Signing,
        NewsWording::write(Phrase::Signing, gm.gameInfo.week, person.personID + movie.movieID,
                           studioName(movie.studioID), person.getName(), profession(person), movie.name,
                           NewsWording::money(salary), NewsWording::points(Helper::roundToInt(points))),
        movie.movieID, person.personID, movie.studioID);
}

void NewsRecorder::nominations(std::int32_t awardShow) {
    const Award* show = gm.awardManager.getAward(awardShow);
    if (show == nullptr) return;
    const std::int32_t week = gm.gameInfo.week;
    const auto byCategory = gm.awardManager.getAwardsByCategory(awardShow, Helper::getYear(week));
    for (std::size_t c = 0; c < byCategory.size(); ++c) {
        if (byCategory[c].empty()) continue;
        // The index in byCategory doubles as the Category value. In the picture category the film
        // is named, even if the entry also carries a person.
        const bool picture = static_cast<AwardInfo::Category>(c) == AwardInfo::Category::Picture;
        std::vector<std::string> names;
        bool playerNominated = false;
        for (const AwardInfo* award : byCategory[c]) {
            const Movie* movie = gm.movieManager.getMovie(award->movieID);
            if (movie != nullptr && mine(movie->studioID)) playerNominated = true;
            const Person* person = picture ? nullptr : gm.personManager.getPerson(award->personID);
            // A person who cannot be found is replaced by the film's title; an entry with neither
            // is left out of the list.
            if (person != nullptr)
                names.push_back(person->getName());
            else if (movie != nullptr)
                names.push_back("\"" + movie->name + "\"");
        }
        const std::string category = AwardInfo::categoryName(static_cast<std::int32_t>(c));
        // The item is dated the week after the decision, while the wording's hash uses the
        // deciding week. No studio is linked, so playerNominated alone can mark it as the
        // player's.
        addAt(resultsWeek(week), Kind::Nomination,
            NewsWording::write(Phrase::Nomination, week, category + show->name, show->name, category,
                               joinNames(names)),
            "", "", "", awardShow, playerNominated);
    }
}

void NewsRecorder::winners(std::int32_t awardShow) {
    const Award* show = gm.awardManager.getAward(awardShow);
    if (show == nullptr) return;
    const std::int32_t week = gm.gameInfo.week;
    const auto byCategory = gm.awardManager.getAwardsByCategory(awardShow, Helper::getYear(week));
    for (std::size_t c = 0; c < byCategory.size(); ++c) {
        // Each winning entry gives its own item, so a category with two winners would give two.
        for (const AwardInfo* award : byCategory[c]) {
            if (award->status != AwardInfo::Status::Winner) continue;
            const Movie* movie = gm.movieManager.getMovie(award->movieID);
            const Person* person = gm.personManager.getPerson(award->personID);
            const std::string title = movie == nullptr ? std::string() : "\"" + movie->name + "\"";
            std::string winner = title;
            // The winner reads as a person "for" a quoted title when both are known, or as
            // whichever of the two was found.
            if (person != nullptr) winner = title.empty() ? person->getName() : person->getName() + " for " + title;
            addAt(resultsWeek(week), Kind::Award,
                NewsWording::write(Phrase::Award, week, award->awardID, show->name,
                                   AwardInfo::categoryName(static_cast<std::int32_t>(c)), winner),
                award->movieID, award->personID, movie == nullptr ? std::string() : movie->studioID, awardShow, false);
        }
    }
}

void NewsRecorder::bailout(const Studio& studio, double cash) {
    // The player's own rescue is left out here, as are the holders that are not real studios.
    if (isPool(studio.studioID) || mine(studio.studioID)) return;
    add(Kind::Bailout,
        NewsWording::write(Phrase::Bailout, gm.gameInfo.week, studio.studioID, studio.getName(gm),
                           NewsWording::money(cash)),
        "", "", studio.studioID);
}

std::string NewsRecorder::text() const {
    // The order is what load relies on: one line for the header, one for the marks, and everything
    // after them for the feed.
    return std::string(HEADER) + "\n" + notability.output() + "\n" + feed.text();
}

bool NewsRecorder::load(std::string_view text) {
    // Starting from an empty state means that a return from the loop below already leaves nothing
    // of the previous game.
    reset();
    std::array<std::string_view, 2> heading;
    for (std::string_view& line : heading) {
        const std::size_t end = text.find('\n');
        // Both heading lines must end in a line break, so a text cut off within them is refused.
        if (end == std::string_view::npos) return false;
        line = text.substr(0, end);
        // Accepts files whose lines end in CR LF.
        if (line.ends_with('\r')) line.remove_suffix(1);
        text.remove_prefix(end + 1);
    }
    const bool decidedWeek = heading[0] == HEADER_DECIDED_WEEK;
    // The marks may be loaded before the feed turns out to be unreadable, hence the second reset.
    if ((heading[0] != HEADER && !decidedWeek) || !notability.load(heading[1]) || !feed.load(text)) {
        reset();
        return false;
    }
    if (decidedWeek)
        feed.redate([](const NewsItem& item) {
            const bool shows = item.kind == Kind::Nomination || item.kind == Kind::Award;
            // A nomination stored under week 40 moves to week 41, but not past MAX_WEEK; other
            // kinds keep their week.
            return shows ? std::min(resultsWeek(item.week), Limits::MAX_WEEK) : item.week;
        });
    return true;
}

void NewsRecorder::newYear() {
    // Taken before anyone is tested, so the retirements are judged against the new year's ratings.
    notability.takeMarks(gm);
    for (const auto type : {Person::Type::Actor, Person::Type::Director, Person::Type::Writer})
        for (const Person* person : gm.personManager.working(type)) {
            // Tested against age and notability only; the person is not changed here, and somebody
            // already retired is not reported again.
            if (person->retired != 0 || person->age < PersonManager::RETIRE_AGE || !notability.notable(gm, *person))
                continue;
            const std::string& id = person->personID;
            add(Kind::Retirement,
                NewsWording::write(Phrase::Retirement, gm.gameInfo.week, id, person->getName(), profession(*person),
                                   person->age),
                "", id, "");
        }
}

void NewsRecorder::sequel(const Movie& movie, const Franchise& franchise) {
    // The franchise must already include this movie, since its size serves as the part number:
    // with two films the item says part 2, and a first film is no sequel.
    if (franchise.movies.size() < 2) return;
    add(Kind::Sequel,
        NewsWording::write(Phrase::Sequel, gm.gameInfo.week, movie.movieID, studioName(movie.studioID), movie.name,
                           franchise.name, franchise.movies.size()),
        movie.movieID, "", movie.studioID);
}

}  // namespace backlot
