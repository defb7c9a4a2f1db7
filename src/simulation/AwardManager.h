#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "simulation/Award.h"
#include "simulation/AwardInfo.h"

namespace backlot {

class Franchise;
class GameManager;
class Movie;
class Person;
class SaveWriter;
class Studio;

// Keeps every nomination and win of the game, and the descriptions of the five award shows.
class AwardManager {
public:
    static constexpr std::size_t SHOW_COUNT = 5;

    // Reads the show descriptions from the built-in data (awards/awards.json); the map starts empty.
    explicit AwardManager(GameManager& gameManager);

    // Records a new nomination of this year, links it to its person, movie, studio and franchise, and
    // credits the player's nomination prestige. Returns none only if the record could not be added.
    AwardInfo* giveAward(std::int32_t awardShow, AwardInfo::Category category, const std::string& personID,
                         const std::string& movieID);
    // A record with an empty identifier gets a fresh one; false (nothing added) when the identifier is taken.
    bool addAward(std::unique_ptr<AwardInfo> award);
    // One saved line per record of `awardWinners`, in map order.
    std::vector<std::string> output() const;
    // The same lines, each with its line feed, appended to `out`.
    void output(SaveWriter& out) const;
    // One record per line, added in order; stops with false at the first line that fails to read or
    // whose identifier is taken (records added before stay).
    bool loadAwards(const std::vector<std::string_view>& lines);
    // The same for records already read from their lines (RecordLoader); a missing one is a line that
    // failed to read.
    bool addLoaded(std::vector<std::unique_ptr<AwardInfo>> awards);
    // Clears the records and loads the award results of the years before a new game starts.
    bool loadDefault();
    // Appends the record's identifier to the award lists of its person, movie, studio and franchise.
    void updateAwardLists(const AwardInfo& award);
    // The same with the records already found: `movie` is the award's, `person` its person's (nullptr
    // when it names none or is unknown), `studio` and `franchise` the movie's (nullptr when unknown).
    static void addToAwardLists(const AwardInfo& award, Movie& movie, Person* person, Studio* studio,
                                Franchise* franchise);

    AwardInfo* getAwardInfo(const std::string& awardID);
    void clearAwards();
    // The records of exactly this show, category and year, in map order.
    std::vector<AwardInfo*> getAwards(std::int32_t awardShow, AwardInfo::Category category, std::int32_t year);
    // The same for every category at once, in one walk: index = category.
    std::array<std::vector<AwardInfo*>, AwardInfo::CATEGORY_COUNT> getAwardsByCategory(std::int32_t awardShow,
                                                                                       std::int32_t year);
    // The distinct years of all records, ascending; the single year 2 when there is no record.
    std::vector<std::int32_t> getYears() const;
    // The description of a show, or none for an index outside `awards`.
    const Award* getAward(std::int32_t awardShow) const;

    // Index = award show identifier (0 main show, 1 autumn festival, 2 spring festival, 3 independent,
    // 4 blockbuster).
    std::vector<Award> awards;
    // Nominations and wins alike, keyed by award identifier.
    tsl::ordered_map<std::string, std::unique_ptr<AwardInfo>> awardWinners;

private:
    // Derived, not saved: the records of `awardWinners` by year, each year's in map order, so that a
    // year's look-ups read that year alone. Kept by addAward and clearAwards, the only places the map
    // changes.
    std::map<std::int32_t, std::vector<AwardInfo*>> byYear;
    const std::vector<AwardInfo*>& ofYear(std::int32_t year) const;

    GameManager& gameManager;
};

}  // namespace backlot
