#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FlatSet.h"
#include "movies/BoxOffice.h"
#include "movies/FilmAccount.h"
#include "movies/MovieArc.h"
#include "movies/MovieGenre.h"
#include "movies/MovieRating.h"
#include "movies/MovieRuntime.h"
#include "movies/MovieStage.h"
#include "movies/MovieType.h"
#include "movies/Purchase.h"
#include "people/Cast.h"
#include "people/Contract.h"
#include "simulation/GrossBreakdown.h"
#include "simulation/GrossCauses.h"
#include "simulation/GrossFactors.h"

namespace backlot {

class SaveWriter;
class GameManager;
class Person;

// One movie, from the first page of its script until it leaves theaters, and afterwards as history.
class Movie {
public:
    // Share of a fired person's salary that goes back to the studio.
    static constexpr double REFUND_SHARE = 0.9;
    // Weeks a hired writer needs to finish the script.
    static constexpr std::int32_t WRITING_WEEKS = 3;
    // Weeks in theaters after the opening week; the movie earns a gross in each and in the opening week.
    static constexpr std::int32_t RELEASE_WEEKS = 6;
    static constexpr auto MOST_GROSSES = static_cast<std::size_t>(RELEASE_WEEKS + 1);
    // A contract is reviewed once a week of its job: writing the script, or filming.
    static constexpr auto MOST_WEEKLY_REVIEWS = static_cast<std::size_t>(std::max(
        {WRITING_WEEKS, std::ranges::max(MovieRuntime::FILMING_WEEKS), MovieRuntime::FESTIVAL_FILMING_WEEKS}));
    // The asking price of a script in casting or filming that has no writer.
    static constexpr double UNWRITTEN_PRICE = 0.2;

    Movie() { initiate(); }
    void initiate();
    void create(std::string id);

    void setID(std::string id) { movieID = std::move(id); }
    void setName(std::string value) { name = std::move(value); }
    const std::string& getName() const { return name; }
    void setGenre(MovieGenre::Genre value) { genre = value; }
    void updateStage(MovieStage::Stage value) { stage = value; }
    void setArc(MovieArc::Arc value) { arc = value; }
    void setRating(MovieRating::Rating value) { rating = value; }
    void setRuntime(MovieRuntime::Runtime value) { runtime = value; }
    void setType(MovieType::Type value) { type = value; }
    void setStudioID(std::string id) { studioID = std::move(id); }
    void setFranchiseID(std::string id) { franchiseID = std::move(id); }
    void updateReleaseWeek(std::int32_t week) { releaseWeek = week; }
    void setReleaseWeek(std::int32_t week) { releaseWeek = week; }
    void setWeeksLeft(std::int32_t weeks) { weeksLeft = weeks; }
    // A finished movie without a release date: 0 weeks left (or less) in marketing holds it.
    bool onHold() const { return stage == MovieStage::Stage::Marketing && weeksLeft <= 0; }
    void setReview(std::int32_t value) { review = value; }
    void setTargetBudget(double value) { targetBudget = value; }
    void addAward(const std::string& awardID) { awards.push_back(awardID); }
    // Appends an open cast slot for that role.
    void addRole(Cast::Role role);

    // Hiring charges the owning studio the salary and records the movie on the person; firing refunds 90 %
    // of it. Each returns false and changes nothing when it refuses.
    bool addWriter(GameManager& gameManager, const std::string& writerID, double amount, double points);
    // Only while the script is being written, and only the current writer.
    bool removeWriter(GameManager& gameManager, const std::string& personID);
    bool addDirector(GameManager& gameManager, const std::string& directorID, double amount, double points);
    // Only during casting, and only the current director.
    bool removeDirector(GameManager& gameManager, const std::string& personID);
    // Takes the first open slot of that role; refuses an actor already on the movie.
    bool addCast(GameManager& gameManager, const std::string& actorID, double amount, double points,
                 Cast::Role role);
    // Only during casting.
    bool removeCast(GameManager& gameManager, const std::string& actorID);

    // "Leading Actor", "Supporting Actress" ... for the person's cast slot; "N/A" without one.
    std::string getRole(const Person& person) const;
    // The person's contract on this movie by profession, or nullptr.
    const Contract* getContract(const Person& person) const;
    bool needToHireActors() const;
    // Casting ends once the director and every role are signed: filming starts.
    void checkCasting();

    void addBoxOffice(double amount);
    double totalBoxOffice() const;
    bool checkBought(std::int32_t marketingID) const { return marketing.contains(marketingID); }
    void addMarketingID(std::int32_t marketingID) { marketing.insert(marketingID); }

    // Box-office points given away to writer, director and cast.
    double getPoints() const;
    double getWriterBudget() const;
    double getDirectorBudget() const;
    double getCastBudget() const;
    double getBudgetWOAds() const;
    double getMarketingBudget(GameManager& gameManager) const;
    double getBudget(GameManager& gameManager) const;
    // The price of the movie when it is sold to another studio.
    double getCost(GameManager& gameManager) const;

    // Saved form: one line of 19 fields (ids, name, attributes, writer and director contracts or empty,
    // cast list, release week, box-office list, weeks left, review, marketing list, target budget).
    std::string output() const;
    // Appends the saved form to `out`.
    void output(SaveWriter& out) const;
    // Reads every saved field and clears the awards; false at the first malformed field, an attribute
    // outside its enumeration included.
    bool load(std::string_view line);
    // Whether the grosses and weekly reviews are those the weekly phases can leave at this stage:
    // grosses from the opening week on, one a week and RELEASE_WEEKS + 1 at most; weekly reviews one a
    // week of the job, and none added once it is over. A movie that holds more would go on collecting
    // past these bounds.
    bool fitsStage() const;

    std::string movieID;
    std::string franchiseID;
    std::string name;
    MovieGenre::Genre genre = MovieGenre::Genre::Action;
    MovieRating::Rating rating = MovieRating::Rating::PG;
    MovieArc::Arc arc = MovieArc::Arc::RagsToRiches;
    MovieRuntime::Runtime runtime = MovieRuntime::Runtime::Short;
    MovieType::Type type = MovieType::Type::Drama;
    MovieStage::Stage stage = MovieStage::Stage::Script;
    // Script: writing weeks left; Filming: filming weeks left; Marketing: weeks to release (0 or less:
    // on hold); Release: weeks left in theaters. Unused in Casting.
    std::int32_t weeksLeft = 0;
    std::optional<Contract> writer;
    std::optional<Contract> director;
    // One slot per role of the script, leads first.
    std::vector<Cast> cast;
    // Absolute week; -1 until released.
    std::int32_t releaseWeek = -1;
    // Weekly grosses, the release week first.
    std::vector<BoxOffice> boxOffice;
    std::string studioID;
    // Not saved: why each weekly gross came out as it did, one entry per gross of the current game.
    std::vector<GrossBreakdown> grossBreakdown;
    // Each weekly gross split into its causes, worked out from the factors below. The factors are kept
    // beside the save (GrossCausesFile), so a loaded game still explains the weeks before the load;
    // weeks of a save without that file have neither. A loaded game works the causes of its first
    // `unexplained` factors out only when they are first asked for: read them through LoadedCauses.
    mutable std::vector<GrossCauses> grossCauses;
    std::vector<GrossFactors> grossFactors;
    mutable std::uint32_t unexplained = 0;
    // Derived, not saved: the award records (wins and nominations), rebuilt from them after a load.
    std::vector<std::string> awards;
    // How its studio came by it when it bought it; nothing for a movie its studio made.
    std::optional<Purchase> purchase;
    // What its owner was paid in shares and lost on firings (FilmAccount).
    FilmAccount account;
    // Indices of the marketing campaigns bought.
    FlatSet<std::int32_t> marketing;
    // 0 to 100; -1 until scored.
    std::int32_t review = -1;
    // A computer-run studio's spending plan in millions; 0 for the player's movies and once spent.
    double targetBudget = 0;
    bool initiated = false;

private:
    // Refunds 90 % of a fired person's salary to the owning studio; the rest joins the movie's account.
    void refund(GameManager& gameManager, double amount);
    void charge(GameManager& gameManager, double amount) const;
};

}  // namespace backlot
