/*
 * Carries a movie from script to release: hiring and firing move money, contracts and the people's
 * records together, and the whole movie is written to and read from one save line. Studios and
 * people are looked up by ID through the GameManager passed in. Salaries stay in the contracts,
 * and budgets and the asking price are summed from them at each call. During casting, the signing
 * that completes director and cast makes checkCasting() start filming, after which director and
 * actors can no longer be removed. output() and load() must keep the same field order.
 */
#include "movies/Movie.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "movies/MarketingManager.h"
#include "people/Person.h"
#include "persistence/Parser.h"
#include "persistence/RecordReader.h"
#include "persistence/SaveWriter.h"
#include "studios/Studio.h"

namespace backlot {

// Sets the starting values once per object. The constructor makes the call that does the work, so
// the one in create() stops at the guard and changes nothing.
void Movie::initiate() {
    if (initiated) return;
    initiated = true;
    arc = MovieArc::Arc::RagsToRiches;
    runtime = MovieRuntime::Runtime::Short;
    type = MovieType::Type::Drama;
    stage = MovieStage::Stage::Script;
    review = -1;
    releaseWeek = -1;
    name.clear();
    studioID.clear();
    movieID.clear();
    franchiseID.clear();
    genre = MovieGenre::Genre::Action;
    rating = MovieRating::Rating::PG;
    boxOffice.clear();
    cast.clear();
    marketing.clear();
    awards.clear();
    purchase.reset();
    account = {};
    writer.reset();
    director.reset();
    weeksLeft = 0;
    targetBudget = 0;
}

void Movie::create(std::string id) {
    initiate();
    setID(std::move(id));
}

void Movie::addRole(Cast::Role role) {
    Cast slot;
    slot.setRole(role);
    cast.push_back(std::move(slot));
}

// A negative amount pays the studio, which is how refund() uses it. When studioID names no studio,
// nothing is booked.
void Movie::charge(GameManager& gameManager, double amount) const {
    if (Studio* studio = gameManager.studioManager.getStudio(studioID)) studio->setCash(studio->cash - amount);
}

void Movie::refund(GameManager& gameManager, double amount) {
    // Checked before both bookings, so that nothing counts as forfeited when no studio can be
    // paid. For a salary of 10, charge() gets -9 and the cash rises by 9, while forfeited grows by
    // 1.
    if (gameManager.studioManager.getStudio(studioID) == nullptr) return;
    charge(gameManager, -REFUND_SHARE * amount);
    account.forfeited += amount - REFUND_SHARE * amount;
}

bool Movie::addWriter(GameManager& gameManager, const std::string& writerID, double amount, double points) {
    // The new person is looked up before the old one is fired, so an unknown ID leaves the current
    // writer and the cash untouched.
    Person* person = gameManager.personManager.getWriter(writerID);
    if (!person) return false;
    // Replacing goes through removeWriter(), which refuses outside the script stage, so a writer
    // in place then stays. Swapping a salary of 2 for one of 3 costs 3 less the 1.8 refunded, 1.2
    // net.
    if (writer && !removeWriter(gameManager, writer->personID)) return false;
    charge(gameManager, amount);
    person->addMovie(movieID);
    writer.emplace(writerID, amount, points);
    // Writing starts over at the full three weeks, even if the replaced writer had only one left.
    weeksLeft = WRITING_WEEKS;
    return true;
}

bool Movie::removeWriter(GameManager& gameManager, const std::string& personID) {
    if (stage != MovieStage::Stage::Script || !writer || writer->personID != personID) return false;
    refund(gameManager, writer->amount);
    if (Person* person = gameManager.personManager.getWriter(personID)) person->removeMovie(movieID);
    // addWriter() passes writer->personID itself, so personID may refer to the string destroyed
    // here and must not be used after the reset.
    writer.reset();
    return true;
}

bool Movie::addDirector(GameManager& gameManager, const std::string& directorID, double amount, double points) {
    Person* person = gameManager.personManager.getDirector(directorID);
    if (!person) return false;
    if (director && !removeDirector(gameManager, director->personID)) return false;
    charge(gameManager, amount);
    person->addMovie(movieID);
    director.emplace(directorID, amount, points);
    // Has to follow emplace(), because checkCasting() tests director. If the roles are already
    // filled, this signing starts filming.
    checkCasting();
    return true;
}

bool Movie::removeDirector(GameManager& gameManager, const std::string& personID) {
    if (stage != MovieStage::Stage::Casting || !director || director->personID != personID) return false;
    refund(gameManager, director->amount);
    if (Person* person = gameManager.personManager.getDirector(personID)) person->removeMovie(movieID);
    director.reset();
    return true;
}

bool Movie::addCast(GameManager& gameManager, const std::string& actorID, double amount, double points,
                    Cast::Role role) {
    Person* person = gameManager.personManager.getActor(actorID);
    if (!person || !gameManager.movieManager.getMovie(movieID)) return false;
    auto holds = [&actorID](const Cast& slot) { return slot.contract && slot.contract->personID == actorID; };
    // An actor may hold one slot only: removeCast(), getRole() and getContract() stop at the first
    // slot with the person's ID and would miss a second.
    if (std::any_of(cast.begin(), cast.end(), holds)) return false;
    auto open = std::find_if(cast.begin(), cast.end(),
                             [role](const Cast& slot) { return slot.role == role && !slot.contract; });
    if (open == cast.end()) return false;
    // The refusals all lie above this point, so a false result leaves cash, slot and person as
    // they were.
    charge(gameManager, amount);
    open->setContract(actorID, amount, points);
    person->addMovie(movieID);
    checkCasting();
    return true;
}

bool Movie::removeCast(GameManager& gameManager, const std::string& actorID) {
    if (stage != MovieStage::Stage::Casting) return false;
    auto slot = std::find_if(cast.begin(), cast.end(), [&actorID](const Cast& entry) {
        return entry.contract && entry.contract->personID == actorID;
    });
    if (slot == cast.end()) return false;
    // The salary is read from the contract, so the refund has to come before the contract is
    // dropped.
    refund(gameManager, slot->contract->amount);
    // The slot itself stays in the list, so the script keeps its number of roles and another actor
    // can be signed.
    slot->nullContract();
    if (Person* person = gameManager.personManager.getActor(actorID)) person->removeMovie(movieID);
    return true;
}

std::string Movie::getRole(const Person& person) const {
    for (const Cast& slot : cast) {
        if (!slot.contract || slot.contract->personID != person.personID) continue;
        // Gender 0 selects the male titles; other values get the female ones.
        const bool male = person.gender == 0;
        if (slot.role == Cast::Role::Lead) return male ? "Leading Actor" : "Leading Actress";
        return male ? "Supporting Actor" : "Supporting Actress";
    }
    return "N/A";
}

// Looks only at the job that matches the person's profession. The pointer leads into this movie's
// own storage, so don't keep it across a firing or an addRole(), which may move the slots.
const Contract* Movie::getContract(const Person& person) const {
    switch (person.type) {
        case Person::Type::Writer:
            return writer && writer->personID == person.personID ? &*writer : nullptr;
        case Person::Type::Director:
            return director && director->personID == person.personID ? &*director : nullptr;
        case Person::Type::Actor:
            for (const Cast& slot : cast)
                if (slot.contract && slot.contract->personID == person.personID) return &*slot.contract;
            return nullptr;
    }
    return nullptr;
}

// False for an empty cast, so checkCasting() takes a movie without roles as fully cast.
bool Movie::needToHireActors() const {
    return std::any_of(cast.begin(), cast.end(), [](const Cast& slot) { return !slot.contract; });
}

void Movie::checkCasting() {
    // Runs after a director or actor signs, in whatever order they come. Other stages leave here,
    // so a shoot under way doesn't get its weeks reset.
    if (stage != MovieStage::Stage::Casting || !director || needToHireActors()) return;
    stage = MovieStage::Stage::Filming;
    // The runtime's number is the index into FILMING_WEEKS, so that table must follow the order of
    // the enumeration. The festival studio's movies use one length whatever their runtime.
    weeksLeft = studioID == StudioManager::FEST_ID
                    ? MovieRuntime::FESTIVAL_FILMING_WEEKS
                    : MovieRuntime::FILMING_WEEKS[static_cast<std::size_t>(runtime)];
}

void Movie::addBoxOffice(double amount) { boxOffice.emplace_back(Helper::round3(amount)); }

double Movie::totalBoxOffice() const {
    double total = 0;
    for (const BoxOffice& week : boxOffice) total += week.amount;
    // Rounded again although each week was rounded when added, because summing doubles can bring
    // back tiny binary remainders.
    return Helper::round3(total);
}

double Movie::getPoints() const {
    double points = (writer ? writer->points : 0.0) + (director ? director->points : 0.0);
    for (const Cast& slot : cast)
        if (slot.contract) points += slot.contract->points;
    return points;
}

double Movie::getWriterBudget() const { return writer ? writer->amount : 0.0; }

double Movie::getDirectorBudget() const { return director ? director->amount : 0.0; }

double Movie::getCastBudget() const {
    double budget = 0;
    for (const Cast& slot : cast)
        if (slot.contract) budget += slot.contract->amount;
    return budget;
}

double Movie::getBudgetWOAds() const { return getWriterBudget() + getDirectorBudget() + getCastBudget(); }

double Movie::getMarketingBudget(GameManager& gameManager) const {
    double budget = 0;
    // Prices come from the menu at each call, not from a stored payment; an index outside the menu
    // adds 0.
    for (std::int32_t index : marketing) budget += gameManager.marketingManager.getCost(index);
    return budget;
}

double Movie::getBudget(GameManager& gameManager) const {
    return getBudgetWOAds() + getMarketingBudget(gameManager);
}

double Movie::getCost(GameManager& gameManager) const {
    const double base = getBudgetWOAds() + getMarketingBudget(gameManager);
    // A movie without a writer has no score yet; it prices at the bottom of its band.
    const double writerReview = writer ? writer->review : -1.0;
    double factor = 0;
    switch (stage) {
        case MovieStage::Stage::Script:
            // A script sells below what went into it: salaries and campaigns of 10 give 6.5.
            factor = 0.65;
            break;
        case MovieStage::Stage::Casting:
        case MovieStage::Stage::Filming:
            // This flat price ignores the base, so a signed director, cast or campaign doesn't
            // raise it.
            if (!writer) return UNWRITTEN_PRICE;
            // A band includes its lower end: a writer's score of 80 falls in the 1.05 to 1.15
            // band, 79 in the 0.7 to 0.9 one. Below 60 the factor is fixed, so a base of 50 gives
            // 30.
            if (writerReview >= 80) factor = Helper::rangeHelper(80, 100, 1.05, 1.15, writerReview);
            else if (writerReview >= 60) factor = Helper::rangeHelper(60, 80, 0.7, 0.9, writerReview);
            else factor = 0.6;
            break;
        default:
            // From marketing on, the movie's score picks the band and the writer's score the place in it.
            if (review >= 80) factor = Helper::rangeHelper(80, 100, 1.2, 1.5, writerReview);
            else if (review >= 60) factor = Helper::rangeHelper(60, 80, 1.05, 1.2, writerReview);
            else factor = 0.8;
            break;
    }
    return Helper::round3(base * factor);
}

namespace {
std::size_t weeklyReviews(const std::optional<Contract>& contract) { return contract ? contract->weeklyReview.size() : 0; }
}  // namespace

// Zero or negative weeks left, as for a movie on hold, count as none; a negative number converted
// to unsigned would turn huge and fail the sums.
bool Movie::fitsStage() const {
    using Stage = MovieStage::Stage;
    constexpr auto WRITING = static_cast<std::size_t>(WRITING_WEEKS);
    // The limit is the longest shoot in the table or at the festival, not the one for this movie's
    // own runtime.
    constexpr auto LONGEST_SHOOT = static_cast<std::size_t>(
        std::max(std::ranges::max(MovieRuntime::FILMING_WEEKS), MovieRuntime::FESTIVAL_FILMING_WEEKS));
    // The weeks of the stage still to come, each a gross or a weekly review more.
    const auto left = static_cast<std::size_t>(std::max(weeksLeft, 0));
    const std::size_t writing = weeklyReviews(writer);
    // Director and actors work the same weeks, so the longest list stands for the shoot; adding
    // the lists up would count a week several times.
    std::size_t shooting = weeklyReviews(director);
    for (const Cast& slot : cast) shooting = std::max(shooting, weeklyReviews(slot.contract));
    // A job's list grows only while the job runs and holds at most a score a week of it; once the job is
    // over the list may be kept, but it grows no further.
    switch (stage) {
        // One review with 2 weeks left makes 3 and fits; two reviews with 2 weeks left make 4 and
        // fail.
        case Stage::Script: return boxOffice.empty() && shooting == 0 && writing + left <= WRITING;
        case Stage::Casting: return boxOffice.empty() && shooting == 0 && writing <= WRITING;
        case Stage::Filming: return boxOffice.empty() && writing <= WRITING && shooting + left <= LONGEST_SHOOT;
        case Stage::Marketing: return boxOffice.empty() && writing <= WRITING && shooting <= LONGEST_SHOOT;
        case Stage::Release:
            // The limit on weeksLeft catches what the sum lets through: no gross and 7 weeks left
            // add up to the permitted 7, but only 6 weeks can follow the opening.
            return writing <= WRITING && shooting <= LONGEST_SHOOT && weeksLeft <= RELEASE_WEEKS &&
                   boxOffice.size() + left <= MOST_GROSSES;
        case Stage::Done: return writing <= WRITING && shooting <= LONGEST_SHOOT && boxOffice.size() <= MOST_GROSSES;
    }
    return false;
}

namespace {
// An empty field or [] is no contract; so is a contract read without a person.
bool readContract(RecordReader& fields, std::optional<Contract>& out) {
    // Reads in place into a fresh contract, so nothing of an earlier one survives a reload.
    Contract& contract = out.emplace();
    bool present = false;
    if (!fields.optionalRecord(present, [&contract](RecordReader& group) { return contract.read(group); }))
        return false;
    if (!present || contract.personID.empty()) out.reset();
    return true;
}

// Reads a list of at most `most` sub-records into `out` with a single allocation: the elements gather in
// a buffer kept from line to line and are then moved over.
template <class T>
bool readList(RecordReader& fields, std::vector<T>& out, std::size_t most) {
    // clear() keeps the capacity for the next line. There is one buffer per element type and
    // thread, so reading a T must not itself call readList() for T.
    thread_local std::vector<T> buffer;
    buffer.clear();
    // The size is tested before the buffer grows, so with a limit of 7 an eighth element is
    // refused. On failure `out` keeps its old contents.
    if (!fields.list([most](RecordReader& element) { return buffer.size() < most && buffer.emplace_back().read(element); }))
        return false;
    out.assign(std::make_move_iterator(buffer.begin()), std::make_move_iterator(buffer.end()));
    return true;
}

// An optional contract, or an empty field when there is none.
void writeContract(SaveWriter& out, const std::optional<Contract>& contract) {
    // Fields are read back by position, so a missing contract still has to take up its place.
    if (contract)
        contract->output(out);
    else
        out.empty();
}

// A list of numbers or of records writing themselves.
template <class T>
void writeList(SaveWriter& out, const T& items) {
    out.openList();
    for (const auto& item : items) {
        // The decay strips the const reference from item's type, without which no number would
        // count as arithmetic. Only the matching branch is compiled, as numbers have no output().
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(item)>>)
            out.integer(item);
        else
            item.output(out);
    }
    out.closeList();
}
}  // namespace

std::string Movie::output() const { return SaveWriter::textOf(*this); }

void Movie::output(SaveWriter& out) const {
    out.text(movieID).text(studioID).text(franchiseID).text(name);
    for (int value : {static_cast<int>(stage), static_cast<int>(type), static_cast<int>(genre), static_cast<int>(arc),
                      static_cast<int>(rating), static_cast<int>(runtime)})
        out.integer(value);
    writeContract(out, writer);
    writeContract(out, director);
    writeList(out, cast);
    out.integer(releaseWeek);
    writeList(out, boxOffice);
    out.integer(weeksLeft).integer(review);
    writeList(out, marketing);
    out.decimal(targetBudget);
}

bool Movie::load(std::string_view line) {
    awards.clear();
    return RecordReader::read(line, [this](RecordReader& fields) {
        // Campaigns are inserted straight into the set, so old ones must go first or they would
        // mix with the loaded ones.
        marketing.clear();
        // The chain stops at the first field that fails. Fields read before it have already been
        // overwritten, so after a false result the movie is a mixture and shouldn't be used.
        return fields.text(movieID) && fields.text(studioID) && fields.text(franchiseID) && fields.text(name) &&
               fields.enumeration(stage, MovieStage::COUNT) && fields.enumeration(type, MovieType::COUNT) &&
               fields.enumeration(genre, MovieGenre::COUNT) && fields.enumeration(arc, MovieArc::COUNT) &&
               fields.enumeration(rating, MovieRating::COUNT) && fields.enumeration(runtime, MovieRuntime::COUNT) &&
               readContract(fields, writer) && readContract(fields, director) &&
               readList(fields, cast, static_cast<std::size_t>(MovieManager::MAX_CHARACTERS)) &&
               fields.integer(releaseWeek, Limits::RELEASE_WEEK) && readList(fields, boxOffice, MOST_GROSSES) &&
               fields.integer(weeksLeft, Limits::WEEKS_LEFT) && fields.integer(review, Limits::REVIEW) &&
               // The campaigns bought, each once.
               fields.list([this](RecordReader& element) {
                   // A campaign listed twice makes insert() return false, which rejects the line
                   // as an index outside the menu does.
                   std::int32_t option = 0;
                   return element.integer(option, {0, MarketingManager::CAMPAIGN_COUNT - 1}) && marketing.insert(option);
               }) &&
               fields.decimal(targetBudget, Limits::AMOUNT);
    });
}

}  // namespace backlot
