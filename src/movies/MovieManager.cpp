/*
 * Owns the movies and carries them from creation or loading through release, sale and saving. New
 * and loaded movies alike are registered through addMovie, which settles the ID, and then become
 * active unless loaded as Done. The map owns the objects, the active set holds IDs resolved
 * through getMovie, and finishedByYear holds raw pointers into the map, so the three have to
 * change together. removeActiveMovie files a departing movie under its release year, and
 * releasedIn joins both lists to answer for one year.
 */
#include "movies/MovieManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/Rand.h"
#include "persistence/FileManager.h"
#include "persistence/RecordLoader.h"
#include "persistence/SaveWriter.h"
#include "studios/Franchise.h"
#include "studios/Studio.h"

namespace backlot {

// finishedByYear points into allMovies, so emptying the map alone would leave dangling pointers.
// Pointers handed out earlier by getMovie end here too.
void MovieManager::clearMovies() {
    allMovies.clear();
    activeMovies.clear();
    finishedByYear.clear();
    marketWeeks.clear();
}

// A binary search, so marketWeeks must stay sorted by ascending week. With weeks 3, 5 and 8
// recorded, asking for 6 lands on 8, which fails the equality test and gives nullptr.
const MarketWeek* MovieManager::getMarketWeek(std::int32_t week) const {
    const auto it = std::lower_bound(marketWeeks.begin(), marketWeeks.end(), week,
                                     [](const MarketWeek& m, std::int32_t w) { return m.week < w; });
    return it != marketWeeks.end() && it->week == week ? &*it : nullptr;
}

Movie* MovieManager::createMovie(const std::string& name) {
    auto movie = std::make_unique<Movie>();
    movie->setName(name);
    // Moving the unique_ptr passes on ownership but leaves the object in place, so this pointer
    // stays good once the movie is registered.
    Movie* created = movie.get();
    if (!addMovie(std::move(movie))) return nullptr;
    // Has to follow addMovie, which gives the movie the ID that the active set stores.
    addActiveMovie(*created);
    return created;
}

bool MovieManager::addMovie(std::unique_ptr<Movie> movie) {
    if (!movie) return false;
    if (movie->movieID.empty()) {
        std::string id;
        // Draws again until the ID is non-empty and unused, so a collision costs one more draw
        // instead of a failed registration.
        do id = Rand::getID(6);
        while (id.empty() || allMovies.contains(id));
        movie->setID(std::move(id));
    }
    // Inserts an empty slot first: if the ID is taken, nothing is replaced and the movie already
    // registered stays as it was.
    auto [it, added] = allMovies.try_emplace(movie->movieID);
    if (!added) return false;
    // Must come before the move below, which empties the local pointer.
    if (movie->stage == MovieStage::Stage::Done) addFinished(*movie);
    it.value() = std::move(movie);
    return true;
}

void MovieManager::addFinished(Movie& movie) { finishedByYear[Helper::getYear(movie.releaseWeek)].push_back(&movie); }

std::vector<Movie*> MovieManager::releasedIn(std::int32_t year) const {
    // Registry places, for the registry's order; a movie listed twice (finished, then active again) counts once.
    std::vector<std::pair<std::ptrdiff_t, Movie*>> found;
    const auto take = [&](const std::string& id) {
        const auto it = allMovies.find(id);
        // The year is checked again for finished movies too, since they were filed under the
        // release week they had at that time.
        if (it != allMovies.end() && Helper::getYear(it->second->releaseWeek) == year)
            found.emplace_back(it - allMovies.begin(), it->second.get());
    };
    for (const std::string& id : activeMovies) take(id);
    if (const auto finished = finishedByYear.find(year); finished != finishedByYear.end())
        for (const Movie* movie : finished->second) take(movie->movieID);
    // Sorting by registry place brings two entries of one movie together for unique to drop:
    // places 7, 2, 7 become 2, 7.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<Movie*> movies;
    movies.reserve(found.size());
    for (const auto& [place, movie] : found) movies.push_back(movie);
    return movies;
}

Movie* MovieManager::createScript(const std::string& name, Studio& studio, MovieType::Type type,
                                  MovieGenre::Genre genre, MovieRating::Rating rating,
                                  MovieRuntime::Runtime runtime, MovieArc::Arc arc, Franchise& franchise,
                                  std::vector<Cast::Role> roles) {
    Movie* movie = createMovie(name);
    if (!movie) return nullptr;
    movie->setGenre(genre);
    movie->setRating(rating);
    movie->setArc(arc);
    movie->setRuntime(runtime);
    movie->setType(type);
    movie->updateStage(MovieStage::Stage::Script);
    movie->setWeeksLeft(0);
    // Slots are opened in the order of the Role values, whatever order the caller passed.
    std::sort(roles.begin(), roles.end());
    for (Cast::Role role : roles) movie->addRole(role);
    movie->setStudioID(studio.studioID);
    studio.addMovie(movie->movieID);
    franchise.addMovie(movie->movieID);
    movie->setFranchiseID(franchise.franchiseID);
    gameManager.news.sequel(*movie, franchise);
    return movie;
}

void MovieManager::removeActiveMovie(const Movie& movie) {
    // Only a movie that was still active is filed, so a second call does not list it twice. Its
    // release week must be set by now, because it picks the year.
    if (activeMovies.erase(movie.movieID) != 0)
        if (Movie* registered = getMovie(movie.movieID)) addFinished(*registered);
    if (Studio* studio = gameManager.studioManager.getStudio(movie.studioID)) studio->closeMovie(gameManager, movie);
}

Movie* MovieManager::getMovie(const std::string& movieID) const {
    auto it = allMovies.find(movieID);
    return it == allMovies.end() ? nullptr : it->second.get();
}

std::string MovieManager::getMovieInfoStr(const Movie& movie) {
    switch (movie.stage) {
        case MovieStage::Stage::Script: return "Writing";
        case MovieStage::Stage::Casting: return "Casting";
        case MovieStage::Stage::Filming: return "Filming";
        case MovieStage::Stage::Marketing:
            // Tested before the count, so a movie on hold shows no number of weeks.
            if (movie.onHold()) return "Release on Hold";
            if (movie.weeksLeft == 1) return "Releases Next Week";
            return "Releases in " + std::to_string(movie.weeksLeft) + " weeks";
        case MovieStage::Stage::Release:
        case MovieStage::Stage::Done:
            return "Week " + std::to_string(Helper::getWeek(movie.releaseWeek)) + ", Year " +
                   std::to_string(Helper::getYear(movie.releaseWeek));
    }
    return "Production";
}

std::map<std::int32_t, std::vector<std::string>> MovieManager::getScheduledReleases() const {
    std::map<std::int32_t, std::vector<std::string>> schedule;
    // Touching the key creates an empty list, which keeps entry 0 present when nothing is in
    // theaters.
    schedule[0];
    for (const std::string& id : activeMovies) {
        const Movie* movie = getMovie(id);
        if (!movie) continue;
        if (movie->stage == MovieStage::Stage::Release) schedule[0].push_back(id);
        else if (movie->stage == MovieStage::Stage::Marketing && !movie->onHold())
            schedule[movie->weeksLeft].push_back(id);
    }
    for (auto& [weeks, movies] : schedule) sort(movies);
    return schedule;
}

int MovieManager::compare(const Movie& a, const Movie& b) {
    using Stage = MovieStage::Stage;
    auto byName = [&]() { return a.name.compare(b.name); };
    // Larger first; a tie falls back to the name.
    auto larger = [&](auto x, auto y) { return x != y ? (x > y ? -1 : 1) : byName(); };
    if (a.stage != b.stage) return a.stage < b.stage ? -1 : 1;
    switch (a.stage) {
        case Stage::Script:
            // Scripts without a writer come first, by name. Those with one follow, most weeks left
            // first: for 5 against 2, larger returns -1 and the 5 leads.
            if (a.writer.has_value() != b.writer.has_value()) return a.writer ? 1 : -1;
            if (!a.writer) return byName();
            return larger(a.weeksLeft, b.weeksLeft);
        case Stage::Casting:
            return byName();
        case Stage::Filming:
            return larger(a.weeksLeft, b.weeksLeft);
        case Stage::Marketing:
            // Every movie on hold ranks as 0 weeks, so two of them fall back to the name.
            return larger(std::max(a.weeksLeft, 0), std::max(b.weeksLeft, 0));
        case Stage::Release:
        case Stage::Done:
            return larger(a.releaseWeek, b.releaseWeek);
    }
    return byName();
}

void MovieManager::sort(std::vector<std::string>& movies) const {
    std::stable_sort(movies.begin(), movies.end(), [this](const std::string& a, const std::string& b) {
        const Movie* movieA = getMovie(a);
        const Movie* movieB = getMovie(b);
        // Two unknown IDs count as equal, which keeps the ordering consistent, as std::stable_sort
        // requires.
        if (!movieA || !movieB) return movieA && !movieB;
        return compare(*movieA, *movieB) < 0;
    });
}

bool MovieManager::opensFranchise(const Movie& movie) const {
    const Franchise* franchise = gameManager.franchiseManager.getFranchise(movie.franchiseID);
    if (franchise == nullptr || movie.releaseWeek < 0) return false;
    return std::none_of(franchise->movies.begin(), franchise->movies.end(), [&](const std::string& id) {
        const Movie* other = getMovie(id);
        // The comparison is strict, so films sharing the earliest week all count as openers: with
        // releases in weeks 10, 10 and 30, only the last is refused. A negative release week
        // counts as unreleased.
        return other != nullptr && other != &movie && other->releaseWeek >= 0 && other->releaseWeek < movie.releaseWeek;
    });
}

void MovieManager::buyMovie(Movie& movie, Studio& buyer, double cost) {
    // Millions become whole thousandths, so a cost of 12.5 is stored as 12500. ProfitAndLoss::of
    // later subtracts the two earlier amounts from the movie's totals, leaving what the buyer
    // spent itself.
    movie.purchase = Purchase{true, std::llround(cost * 1000), std::llround(movie.getBudgetWOAds() * 1000),
                              std::llround(movie.getMarketingBudget(gameManager) * 1000)};
    // What firings cost the seller is not the buyer's.
    movie.account.forfeited = 0;
    // Found through the movie's studioID, which is why that field changes last. Without a seller
    // the buyer still pays, and no studio receives the cash.
    Studio* seller = gameManager.studioManager.getStudio(movie.studioID);
    Franchise* franchise = gameManager.franchiseManager.getFranchise(movie.franchiseID);
    if (seller) {
        if (franchise) seller->removeFranchise(franchise->franchiseID);
        seller->removeMovie(movie.movieID);
        seller->setCash(seller->cash + cost);
        for (const std::string& award : movie.awards) seller->removeAward(award);
    }
    if (franchise) {
        // A studio buying back into its own franchise keeps one entry for it.
        if (std::find(buyer.franchises.begin(), buyer.franchises.end(), franchise->franchiseID) ==
            buyer.franchises.end())
            buyer.addFranchise(franchise->franchiseID);
        franchise->setStudioID(buyer.studioID);
    }
    buyer.addMovie(movie.movieID, Studio::isOpen(gameManager, movie));
    buyer.setCash(buyer.cash - cost);
    for (const std::string& award : movie.awards) buyer.addAward(award);
    movie.setStudioID(buyer.studioID);
}

std::vector<std::string> MovieManager::output() const { return SaveWriter::splitLines(SaveWriter::textOf(*this)); }

namespace {
// Writing a movie is quick; waiting for it to arrive from memory is not, since the movies and their
// lists lie scattered over the heap. So the walk asks for each movie a few steps ahead, and for its
// lists once its own fields have arrived.
constexpr std::ptrdiff_t FETCH_MOVIE_AHEAD = 8;
// The movie at place 20 is requested while 12 is written, its lists while 16 is written.
constexpr std::ptrdiff_t FETCH_LISTS_AHEAD = 4;

void prefetchMovie(const Movie& movie) {
    const char* bytes = reinterpret_cast<const char*>(&movie);
    for (std::size_t offset = 0; offset < sizeof(Movie); offset += 64) __builtin_prefetch(bytes + offset);
}

// Reads the movie's own fields, so it helps only after prefetchMovie has had time to work. Empty
// lists are skipped because they have no first element to point at.
void prefetchLists(const Movie& movie) {
    if (!movie.cast.empty()) __builtin_prefetch(movie.cast.data());
    if (!movie.boxOffice.empty()) __builtin_prefetch(movie.boxOffice.data());
    if (!movie.marketing.empty()) __builtin_prefetch(&*movie.marketing.begin());
}
}  // namespace

void MovieManager::output(SaveWriter& out) const { output(out, 0, allMovies.size()); }

// Neighbouring ranges such as 0 to 50 and 50 to 100 together give the full text. A `last` beyond
// the registry is cut to its size, and a `first` at or past the end writes nothing.
void MovieManager::output(SaveWriter& out, std::size_t first, std::size_t last) const {
    const auto begin = allMovies.begin();
    const auto end = static_cast<std::ptrdiff_t>(std::min(last, allMovies.size()));
    for (auto k = static_cast<std::ptrdiff_t>(first); k < end; ++k) {
        if (k + FETCH_MOVIE_AHEAD < end) prefetchMovie(*begin[k + FETCH_MOVIE_AHEAD].second);
        if (k + FETCH_LISTS_AHEAD < end) prefetchLists(*begin[k + FETCH_LISTS_AHEAD].second);
        begin[k].second->output(out);
        out.endLine();
    }
}

bool MovieManager::loadMovies(const std::vector<std::string_view>& lines) {
    return addLoaded(RecordLoader::read<Movie>(lines));
}

bool MovieManager::addLoaded(std::vector<std::unique_ptr<Movie>> movies) {
    allMovies.reserve(allMovies.size() + movies.size());
    for (auto& movie : movies) {
        // Movies added before the failure stay registered, so a caller wanting all or nothing must
        // clear them itself.
        if (!movie || !movie->fitsStage()) return false;
        Movie* loaded = movie.get();
        if (!addMovie(std::move(movie))) return false;
        if (loaded->stage != MovieStage::Stage::Done) addActiveMovie(*loaded);
    }
    return true;
}

bool MovieManager::loadDefault() {
    // Loading only adds, so movies left from before could hold an ID the defaults need and stop
    // the load.
    clearMovies();
    return loadMovies(FileManager::filterLineViews(gameManager.defaultManager.defaultMoviesB));
}

}  // namespace backlot
