/*
 * Owns the award records and keeps three views of them in step: the map by identifier, the index
 * by year, and the identifier lists held by people, movies, studios and franchises. New
 * nominations and loaded records both enter through addAward, which fills the map and the index.
 * Only giveAward goes on to the outside lists and prestige; loading leaves those alone. The index
 * holds plain pointers into records the map owns, so the two must be changed together.
 */
#include "simulation/AwardManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/Rand.h"
#include "core/Resources.h"
#include "movies/Movie.h"
#include "people/Person.h"
#include "persistence/FileManager.h"
#include "persistence/RecordLoader.h"
#include "persistence/SaveWriter.h"
#include "studios/Franchise.h"
#include "studios/Studio.h"

namespace backlot {

AwardManager::AwardManager(GameManager& gm) : gameManager(gm) {
    // Without the resource the list stays empty; getAward then returns nullptr for every show, and
    // giveAward words its news without a show name.
    if (const auto data = Resources::find("awards/awards.json")) awards = Award::parseList(*data);
}

AwardInfo* AwardManager::giveAward(std::int32_t awardShow, AwardInfo::Category category, const std::string& personID,
                                   const std::string& movieID) {
    auto record = std::make_unique<AwardInfo>();
    record->create(awardShow, personID, movieID, Helper::getYear(gameManager.gameInfo.week),
                   AwardInfo::Status::Nomination, category);
    AwardInfo* award = record.get();
    // Adding comes before linking, because addAward may only now assign the identifier that the
    // lists store. The raw pointer taken above stays good after the move, since only ownership
    // changes hands.
    if (!addAward(std::move(record))) return nullptr;
    updateAwardLists(*award);

    // Nomination prestige for the player's movies: the main show and the independent award only.
    const Movie* movie = gameManager.movieManager.getMovie(movieID);
    if (movie != nullptr && gameManager.gameInfo.isPlayerStudio(movie->studioID)) {
        const int points = awardShow == 0 ? 10 : awardShow == 3 ? 3 : 0;
        if (points != 0) {
            // Widening to 64 bits before the addition keeps the sum from overflowing on its way to
            // setPrestige.
            gameManager.gameInfo.setPrestige(std::int64_t{gameManager.gameInfo.prestige} + points);
            const Award* show = getAward(awardShow);
            gameManager.news.prestige(points, "\"" + movie->getName() + "\" was nominated" +
                                                  (show != nullptr ? " at " + show->name : std::string()));
        }
    }
    return award;
}

bool AwardManager::addAward(std::unique_ptr<AwardInfo> award) {
    if (!award) return false;
    if (award->awardID.empty()) {
        std::string id;
        while (id.empty() || awardWinners.contains(id)) id = Rand::getID(6);
        award->setID(std::move(id));
    }
    // The key goes in first with an empty pointer. When the identifier is taken, the existing
    // record stays untouched and the rejected one is destroyed with the argument.
    auto [it, added] = awardWinners.try_emplace(award->awardID);
    if (!added) return false;
    // Must run before the move on the next line, which empties the local pointer. The record is
    // filed under the year it has now; changing its year later would not move it to another list.
    byYear[award->year].push_back(award.get());
    // The ordered map's iterator gives only const access through it->second, so value() is needed
    // to store the record.
    it.value() = std::move(award);
    return true;
}

std::vector<std::string> AwardManager::output() const { return SaveWriter::splitLines(SaveWriter::textOf(*this)); }

void AwardManager::output(SaveWriter& out) const {
    out.records(awardWinners);
}

bool AwardManager::loadAwards(const std::vector<std::string_view>& lines) {
    return addLoaded(RecordLoader::read<AwardInfo>(lines));
}

bool AwardManager::addLoaded(std::vector<std::unique_ptr<AwardInfo>> awards) {
    // Makes room for the whole batch at once; the records themselves live on the heap, so map
    // growth never invalidates the year index.
    awardWinners.reserve(awardWinners.size() + awards.size());
    for (auto& award : awards)
        if (!award || !addAward(std::move(award))) return false;
    return true;
}

bool AwardManager::loadDefault() {
    // Clearing first matters because a leftover record with the same identifier would stop the
    // load partway.
    clearAwards();
    return loadAwards(FileManager::filterLineViews(gameManager.defaultManager.defaultAwardsB));
}

void AwardManager::updateAwardLists(const AwardInfo& award) {
    Movie* movie = gameManager.movieManager.getMovie(award.movieID);
    // Without the movie nothing is linked, not even the person, since studio and franchise are
    // found through it.
    if (movie == nullptr) return;
    Person* person = award.personID.empty() ? nullptr : gameManager.personManager.getPerson(award.personID);
    addToAwardLists(award, *movie, person, gameManager.studioManager.getStudio(movie->studioID),
                    gameManager.franchiseManager.getFranchise(movie->franchiseID));
}

void AwardManager::addToAwardLists(const AwardInfo& award, Movie& movie, Person* person, Studio* studio,
                                   Franchise* franchise) {
    if (person != nullptr) person->addAward(award.awardID);
    movie.addAward(award.awardID);
    if (studio != nullptr) studio->addAward(award.awardID);
    if (franchise != nullptr) franchise->addAward(award.awardID);
}

AwardInfo* AwardManager::getAwardInfo(const std::string& awardID) {
    const auto it = awardWinners.find(awardID);
    return it == awardWinners.end() ? nullptr : it->second.get();
}

void AwardManager::clearAwards() {
    // Destroys the records, so the year index must be emptied along with it or its pointers would
    // dangle. Pointers handed out earlier by the look-ups die here too.
    awardWinners.clear();
    byYear.clear();
}

const std::vector<AwardInfo*>& AwardManager::ofYear(std::int32_t year) const {
    // A shared empty list lets the function return a reference for an unknown year without adding
    // that year to the index.
    static const std::vector<AwardInfo*> none;
    const auto it = byYear.find(year);
    return it == byYear.end() ? none : it->second;
}

std::vector<AwardInfo*> AwardManager::getAwards(std::int32_t awardShow, AwardInfo::Category category,
                                                std::int32_t year) {
    std::vector<AwardInfo*> found;
    for (AwardInfo* award : ofYear(year))
        if (award->awardShowID == awardShow && award->category == category && award->year == year)
            found.push_back(award);
    return found;
}

std::array<std::vector<AwardInfo*>, AwardInfo::CATEGORY_COUNT> AwardManager::getAwardsByCategory(std::int32_t awardShow,
                                                                                               std::int32_t year) {
    std::array<std::vector<AwardInfo*>, AwardInfo::CATEGORY_COUNT> found;
    for (AwardInfo* award : ofYear(year)) {
        const auto category = static_cast<std::int32_t>(award->category);
        // The category is used as an array index below, so a value outside the enum's range is
        // left out rather than written past the end.
        if (award->awardShowID == awardShow && award->year == year && category >= 0 &&
            category <= AwardInfo::MAX_CATEGORY)
            found[static_cast<std::size_t>(category)].push_back(award);
    }
    return found;
}

std::vector<std::int32_t> AwardManager::getYears() const {
    if (byYear.empty()) return {2};
    std::vector<std::int32_t> years;
    // A year enters the index only together with a record, so no listed year is empty; the map's
    // key order makes the result ascending.
    for (const auto& [year, awards] : byYear) years.push_back(year);
    return years;
}

const Award* AwardManager::getAward(std::int32_t awardShow) const {
    if (awardShow < 0 || static_cast<std::size_t>(awardShow) >= awards.size()) return nullptr;
    return &awards[static_cast<std::size_t>(awardShow)];
}

}  // namespace backlot
