/*
 * Runs Contest's three world moves on the game state it is handed. The weekly genre step fades and
 * refills the ledger's release counts, then nudges each genre's trend by how far its count lies
 * from the average. Franchise fatigue takes points from a franchise after a weakly reviewed
 * sequel. The year turn ranks the rivals by the ledger's trading record and shifts prestige
 * between the two ends of that ranking.
 */
#include "rules/ContestWorld.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/GameManager.h"
#include "core/Helper.h"
#include "core/SeedStream.h"
#include "movies/Movie.h"
#include "rules/CashFloors.h"
#include "rules/ContestFinance.h"
#include "studios/FranchiseManager.h"
#include "studios/StudioManager.h"

namespace backlot {

void ContestWorld::genreWeek(GameManager& gm) {
    // The week just simulated is the one before the counter.
    const int released = gm.gameInfo.week - 1;
    std::array<double, ContestLedger::GENRES> recent = gm.contest.recentReleases;
    for (double& r : recent) r -= r * RELEASE_FADE;
    for (const std::string& id : gm.movieManager.activeMovies)
        if (const Movie* movie = gm.movieManager.getMovie(id); movie != nullptr && movie->releaseWeek == released) {
            // A negative genre turns into a huge unsigned number here, so the one bound test below
            // rejects values on both sides of the array.
            const auto g = static_cast<std::size_t>(movie->genre);
            if (g < recent.size()) recent[g] += 1;
        }
    gm.contest.recentReleases = recent;
    double mean = 0;
    for (double r : recent) mean += r;
    mean /= static_cast<double>(recent.size());
    SeedStream s(gm.founding.worldSeed, "genres", static_cast<std::uint64_t>(gm.gameInfo.week));
    GenrePopularity& genres = gm.gameInfo.genrePopularity;
    for (std::size_t g = 0; g < recent.size(); ++g) {
        // The divisor never drops under 1, which avoids a division by zero on an empty ledger and
        // softens the pull while few films are remembered. With a mean of 2, a genre at 4 gets
        // -0.6 and one at 0 gets +0.6; with a mean of 0.5, a genre at 0 gets only +0.3.
        const double pull = GENRE_SWING * (mean - recent[g]) / std::max(mean, 1.0);
        const double next = genres.getTrend(static_cast<int>(g)) + pull + s.uniform(-GENRE_DRIFT, GENRE_DRIFT);
        genres.setTrend(static_cast<int>(g), std::clamp(next, GENRE_MIN, GENRE_MAX));
    }
}

void ContestWorld::franchiseFatigue(GameManager& gm, const Movie& movie) {
    Franchise* franchise = gm.franchiseManager.getFranchise(movie.franchiseID);
    if (franchise == nullptr || movie.review >= FATIGUE_REVIEW) return;
    const auto earlier = static_cast<int>(franchise->movies.size()) - 1;
    if (earlier <= 0) return;
    // The fourth film has three earlier ones and costs 15 points; from the seventh on, the loss
    // stays at 30.
    const int loss = FATIGUE_PER_FILM * std::min(earlier, FATIGUE_FILMS);
    franchise->setPopularity(std::max(0, franchise->popularity - loss));
}

void ContestWorld::yearTurn(GameManager& gm) {
    CashFloors::studioFinance(gm, StudioManager::SPEC_ID, 200);
    CashFloors::studioFinance(gm, StudioManager::FEST_ID, 200);
    std::vector<Studio*> rivals;
    for (const auto& [id, studio] : gm.studioManager.studios)
        if (ContestFinance::pays(gm, *studio) && !gm.gameInfo.isPlayerStudio(id)) rivals.push_back(studio.get());
    std::stable_sort(rivals.begin(), rivals.end(), [&gm](const Studio* a, const Studio* b) {
        return gm.contest.record(a->studioID) > gm.contest.record(b->studioID);
    });
    // Halving the count keeps the two ends from overlapping: five rivals give two movers and leave
    // the middle one alone, and a single rival gives none.
    const std::size_t movers = std::min<std::size_t>(PRESTIGE_MOVERS, rivals.size() / 2);
    for (std::size_t i = 0; i < movers; ++i) {
        Studio& best = *rivals[i];
        Studio& worst = *rivals[rivals.size() - 1 - i];
        best.setPrestige(std::min(PRESTIGE_MAX, best.prestige + 1));
        worst.setPrestige(std::max(PRESTIGE_MIN, worst.prestige - 1));
    }
}

}  // namespace backlot
