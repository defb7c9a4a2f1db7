#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "news/NewsFeed.h"
#include "news/Notability.h"

namespace backlot {

class Franchise;
class GameManager;
class Movie;
class Person;
class Studio;

// Writes the trade news as the week happens. The weekly simulation and a few operations (buying a
// script, selling or auctioning a festival film, signing, the award shows, the year's bail-outs and
// retirements, starting a sequel) tell it what they did; it turns the notable parts into items of the feed.
// It reads the game and never changes it, and draws no random number.
class NewsRecorder {
public:
    explicit NewsRecorder(GameManager& gameManager) : gm(gameManager) {}
    NewsRecorder(const NewsRecorder&) = delete;
    NewsRecorder& operator=(const NewsRecorder&) = delete;

    // A show decides in the week before the one the calendar lists its nominees or winners in: its news
    // is dated the calendar's week, the one the player first reads it in.
    static std::int32_t resultsWeek(std::int32_t decidedIn) { return decidedIn + 1; }

    // A new game or a load: an empty feed and nothing remembered of another game.
    void reset();

    // Around one simulated week.
    void startWeek();
    void endWeek();
    // Once the week's box office is paid, before finished movies leave the active list: the week's
    // releases, last week's openings, the top ten and the year's records.
    void boxOffice();

    void scriptBought(const Movie& movie, const Studio& buyer, double price);
    void festivalSale(const Movie& movie, const Studio& buyer, double price);
    // `playerBid` is the player's highest bid, none when the player did not bid.
    void auction(const Movie& movie, const Studio& winner, double price, std::optional<double> playerBid);
    void signing(const Movie& movie, const Person& person, double salary, double points);
    void nominations(std::int32_t awardShow);
    void winners(std::int32_t awardShow);
    void bailout(const Studio& studio, double cash);
    // A change of the player's prestige by `points` and what made it ("\"Steel Water\" grossed $512 M"):
    // the week's prestige item names each, with its points.
    void prestige(std::int32_t points, std::string reason);
    // At the turn of the year, before the retirements: ranks the year's notable people and reports
    // those about to retire.
    void newYear();
    void sequel(const Movie& movie, const Franchise& franchise);
    // The player's career: the board's yearly review, a milestone, a scenario's end.
    void career(std::string text);

    // The year's biggest opening and top grosser so far, as of the end of the last week simulated.
    struct YearLeaders {
        std::int32_t year = -1;
        std::string bestOpener;
        double bestOpening = 0;
        std::string topGrosser;
        double topGross = 0;

        bool operator==(const YearLeaders&) const = default;
    };
    const YearLeaders& yearLeaders();

    // The news file: a header, the year's notability marks, then the feed.
    static constexpr std::string_view HEADER = "NEWS,2";
    // The first form, which dated the award shows' news in the week each show decided, one before the
    // calendar's: loaded, those items move to the calendar's week.
    static constexpr std::string_view HEADER_DECIDED_WEEK = "NEWS,1";
    std::string text() const;
    // Reads a news file; a damaged one leaves an empty feed, no marks, and the answer false.
    bool load(std::string_view text);

    NewsFeed feed;

private:
    bool mine(const std::string& studioID) const;
    std::string studioName(const std::string& studioID) const;
    void add(NewsItem::Kind kind, std::string text, const std::string& movieID, const std::string& personID,
             const std::string& studioID, std::int32_t awardShow = -1, bool concernsPlayer = false);
    // The same, dated `week`.
    void addAt(std::int32_t week, NewsItem::Kind kind, std::string text, const std::string& movieID,
               const std::string& personID, const std::string& studioID, std::int32_t awardShow, bool concernsPlayer);
    void refreshLeaders();
    void records(const Movie& opened, double opening);
    // Makes the movie the year's best opening if it opened bigger; true when it did.
    bool takeOpening(const Movie& movie);

    GameManager& gm;
    Notability notability;
    YearLeaders leaders;
    std::int32_t prestigeAtStart = 0;
    std::vector<std::string> prestigeReasons;  // this week's, each with its points
};

}  // namespace backlot
