// Seeded autoplay games read as an analyst would: do the explanations of the grosses and the verdicts
// tell what happened? Ten years of one seed by default; BACKLOT_EXPLAIN_YEARS and BACKLOT_EXPLAIN_SEEDS
// (a comma-separated list) run others, and each game prints its figures.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../TestWorld.h"
#include "WorldFixture.h"
#include "actions/BuySpecScript.h"
#include "actions/PlaceBid.h"
#include "actions/SimulationRun.h"
#include "core/Helper.h"
#include "core/Rand.h"
#include "core/TimeManager.h"
#include "movies/Movie.h"
#include "movies/ProfitAndLoss.h"
#include "simulation/FestivalAuction.h"
#include "simulation/LoadedCauses.h"
#include "simulation/Verdict.h"
#include "studios/StudioManager.h"

namespace backlot::test {
namespace {

using Cause = GrossCauses::Cause;

// `atoi` gives 0 for text that is not a number, so an unset, unreadable, zero or negative value
// all end in the default of 10.
int explainYears() {
    const char* years = std::getenv("BACKLOT_EXPLAIN_YEARS");
    const int value = years != nullptr ? std::atoi(years) : 0;
    return value > 0 ? value : 10;
}

std::vector<std::uint64_t> explainSeeds() {
    std::vector<std::uint64_t> seeds;
    const char* list = std::getenv("BACKLOT_EXPLAIN_SEEDS");
    std::stringstream in(list != nullptr ? list : "");
    // Empty items are skipped: "11,,12" gives 11 and 12, and a list with nothing in it falls back
    // to the default seed below.
    for (std::string seed; std::getline(in, seed, ',');)
        if (!seed.empty()) seeds.push_back(std::stoull(seed));
    if (seeds.empty()) seeds.push_back(11);
    return seeds;
}

// Pearson's correlation, from -1 to 1. Both lists must have the same length, as `x` sets the count
// for both. Empty lists give 0 / 0, a NaN, which fails every comparison made with the result
// below.
double correlation(const std::vector<double>& x, const std::vector<double>& y) {
    const auto n = static_cast<double>(x.size());
    double mx = 0, my = 0;
    for (std::size_t k = 0; k < x.size(); ++k) mx += x[k] / n, my += y[k] / n;
    double sxy = 0, sxx = 0, syy = 0;
    for (std::size_t k = 0; k < x.size(); ++k) {
        sxy += (x[k] - mx) * (y[k] - my);
        sxx += (x[k] - mx) * (x[k] - mx);
        syy += (y[k] - my) * (y[k] - my);
    }
    return sxy / std::sqrt(sxx * syy);
}

// A share of a count, for the figures printed.
struct Share {
    std::size_t hits = 0, of = 0;
    void add(bool hit) { hits += hit, ++of; }
    // With nothing counted the share is 1, so a game without such films passes the check. Where
    // there must be some, the test also asks for `of` above 0.
    double value() const { return of == 0 ? 1.0 : static_cast<double>(hits) / static_cast<double>(of); }
};

// The player buys the first spec script it may and wins the first festival film on offer at auction, so
// that bought films are in the player's sums.
void buyFilms(GameManager& gm) {
    Studio& player = *gm.gameInfo.studio;
    if (const Studio* spec = gm.studioManager.getStudio(StudioManager::SPEC_ID)) {
        // A copy, so the loop does not depend on what a purchase does to the studio's own list.
        const std::vector<std::string> scripts = spec->movies;
        for (const std::string& id : scripts)
            if (Movie* script = gm.movieManager.getMovie(id); BuySpecScript::check(gm, script, &player) == BuySpecScript::Refusal::None) {
                BuySpecScript::apply(gm, *script, player);
                break;
            }
    }
    const Studio* festival = gm.studioManager.getStudio(StudioManager::FEST_ID);
    if (festival == nullptr) return;
    for (const std::string& id : festival->movies) {
        const Movie* film = gm.movieManager.getMovie(id);
        // A new auction for each film, so one that fails to start leaves nothing behind for the
        // next.
        FestivalAuction auction;
        if (film == nullptr || film->stage != MovieStage::Stage::Marketing || !auction.start(gm, id)) continue;
        // The player bids whenever the rules allow it, then a full round passes, until `advance`
        // reports the end.
        do {
            if (PlaceBid::check(gm, auction) == PlaceBid::Refusal::None) PlaceBid::apply(gm, auction);
        } while (!auction.advance(gm, FestivalAuction::ROUND_SECONDS));
        auction.finish(gm);
        // Leaving here buys one film at most and does not step further through a list that the
        // sale may have changed.
        return;
    }
}

class ExplanationTest : public WorldFixture {
protected:
    void TearDown() override {
        // The fixed clock is static and would otherwise carry over into the tests that follow,
        // also when this one stops at an ASSERT.
        TimeManager::setFixedEpoch(std::nullopt);
        WorldFixture::TearDown();
    }
};

// For each seed: found a studio, let it play itself for the years asked with some purchases
// between them, then hold the recorded causes and verdicts against what the films earned. Figures
// are gathered first, printed next and checked last, so that a failed EXPECT still comes with the
// whole picture.
TEST_F(ExplanationTest, AutoplayedYearsAreExplainedAsTheyHappened) {
    for (const std::uint64_t seed : explainSeeds()) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        gm = std::make_unique<GameManager>(prefs, data.string());
        gm->start();
        TimeManager::setFixedEpoch(1700000000);
        gm->gameInfo.autoplay = true;
        // Seeded before the game is founded, so the founding draws from the seed too.
        Rand::seed(seed);
        ASSERT_TRUE(test::foundGame(*gm, "Analyst " + std::to_string(seed), test::namedLogo("Analyst")));
        const Studio& player = *gm->gameInfo.studio;
        // Taken after the founding, so the studio's starting money is not counted as moved by its
        // films.
        const double startCash = player.cash;
        for (int year = 0; year < explainYears(); ++year) {
            ASSERT_TRUE(SimulationRun::simulate(*gm, 48).autoSaved);
            // Purchases stop early enough for a bought film to have two more years to reach
            // theaters. With ten years they follow years 0 to 7; with fewer than three there are
            // none, and the last check of this test needs some.
            if (year + 2 < explainYears()) buyFilms(*gm);
        }

        // Each week's baseline and causes add up to its recorded gross.
        std::size_t weeks = 0, films = 0, wrongWeeks = 0;
        for (const auto& [id, movie] : gm->movieManager.allMovies)
            for (const GrossCauses& week : LoadedCauses::of(gm->movieManager, *movie)) {
                // Grosses are stored from the release week on: a film released in week 100 has its
                // week 102 at index 2. A week before the release would turn into a huge unsigned
                // index and stop at the ASSERT.
                const auto index = static_cast<std::size_t>(week.week - movie->releaseWeek);
                ASSERT_LT(index, movie->boxOffice.size()) << id;
                ++weeks;
                // Compared as whole thousandths, so 12.345 becomes 12345 and the rounding of
                // doubles is not taken for a difference.
                if (week.total() != std::llround(movie->boxOffice[index].amount * 1000)) ++wrongWeeks;
            }
        EXPECT_EQ(wrongWeeks, 0u);

        // The star power of every film in theaters each week, from its kept factors.
        std::map<std::int32_t, std::vector<std::int32_t>> starsOfWeek;
        for (const auto& [id, movie] : gm->movieManager.allMovies)
            for (const GrossFactors& f : movie->grossFactors)
                starsOfWeek[f.week].push_back(f.values[GrossFactors::StarPower]);
        // Takes the value at the rounded-down rank, without interpolation: with 10 films, 0.25
        // gives rank 2 (the third lowest) and 0.75 gives rank 6. The list is partly reordered in
        // place, which does no harm as only ranks are read from it. The week needs at least one
        // film, because `size() - 1` wraps on an empty list.
        const auto quartile = [&](std::int32_t week, double at) {
            std::vector<std::int32_t>& stars = starsOfWeek[week];
            const auto k = static_cast<std::ptrdiff_t>(at * static_cast<double>(stars.size() - 1));
            std::nth_element(stars.begin(), stars.begin() + k, stars.end());
            return stars[static_cast<std::size_t>(k)];
        };

        Share badReviews, goodReviews, weakStars, strongStars, lossesOpenWithHurt, profitsOpenWithHelp, partlySaid,
            openersWithoutFans;
        std::vector<double> competition, crowding, marketing;
        double filmsNet = 0;
        std::size_t playerWeeks = 0, playerBought = 0;
        for (const auto& [id, movie] : gm->movieManager.allMovies) {
            const Verdict verdict = Verdict::of(*gm, *movie);
            const ProfitAndLoss pl = ProfitAndLoss::of(*gm, *movie);
            // Summed before unreleased films are skipped below, since a film still in the making
            // has already cost the player money.
            if (movie->studioID == player.studioID) {
                filmsNet += pl.net;
                playerWeeks += movie->boxOffice.size();
                playerBought += movie->purchase.has_value() && !movie->boxOffice.empty();
            }
            if (movie->boxOffice.empty()) continue;
            const std::vector<GrossCauses>& causes = LoadedCauses::of(gm->movieManager, *movie);
            // A verdict that covers only part of the gross has to say so, in one wording when no
            // week has causes and in another when the later weeks do.
            if (verdict.explainedShare < 1)
                partlySaid.add(verdict.text.find(causes.empty() ? "Released before this save kept" : "Explained for its last") !=
                               std::string::npos);
            // Rounded first, so a net that comes to zero counts neither as a loss nor as a profit.
            const double net = Helper::round3(pl.net);
            // The first cause named has to agree with the outcome: a loss starts with something
            // that hurt, a profit with something that helped.
            if (!verdict.named.empty() && net < 0) lossesOpenWithHurt.add(verdict.named.front().amount < 0);
            if (!verdict.named.empty() && net > 0) profitsOpenWithHelp.add(verdict.named.front().amount > 0);
            // The rest asks for films explained from their opening week on.
            if (causes.empty() || causes.front().week != movie->releaseWeek) continue;
            ++films;
            const auto sums = Verdict::totals(gm->movieManager, *movie);
            // Reviews from 50 up to 80 are in neither group, as their effect may go either way.
            if (movie->review < 50) badReviews.add(sums[Cause::Reviews] < 0);
            if (movie->review >= 80) goodReviews.add(sums[Cause::Reviews] > 0);
            // A franchise's first film found no fans waiting.
            if (gm->movieManager.opensFranchise(*movie))
                openersWithoutFans.add(sums[Cause::Franchise] <= 0 &&
                                       verdict.text.find("brought its fans") == std::string::npos);
            // The first entry, to set the film against the others of its opening week.
            const std::int32_t stars = movie->grossFactors.front().values[GrossFactors::StarPower];
            // Strict comparisons leave out films exactly on a quartile, so in a week where all
            // have the same star power none is called weak or strong.
            if (stars < quartile(movie->releaseWeek, 0.25)) weakStars.add(sums[Cause::Stars] < 0);
            if (stars > quartile(movie->releaseWeek, 0.75)) strongStars.add(sums[Cause::Stars] > 0);
            // The opening week's competition against that week's crowding: later weeks face other films.
            if (const MarketWeek* opening = gm->movieManager.getMarketWeek(movie->releaseWeek)) {
                // The three lists grow together, one entry per film, which `correlation` relies
                // on.
                competition.push_back(GrossCauses::money(causes.front().amounts[Cause::Competition]));
                crowding.push_back(opening->moviesInTheaters);
                marketing.push_back(movie->getMarketingBudget(*gm));
            }
        }
        // Competition is a negative amount when it hurts, so more films in theaters should push it
        // down and give a correlation below 0.
        const double withCrowding = correlation(competition, crowding);
        // For comparison: a film's own marketing should explain its competition less well than the
        // crowding does.
        const double withMarketing = correlation(competition, marketing);
        // Matches the films' nets only if every change of the player's cash since the founding is
        // in some film's account, bought films included.
        const double cashMoved = player.cash - startCash;

        std::cout << "seed " << seed << ", " << explainYears() << " years: " << films << " films explained from opening, "
                  << weeks << " weeks (" << wrongWeeks << " not adding up); reviews <50 negative " << badReviews.value()
                  << " of " << badReviews.of << ", >=80 positive " << goodReviews.value() << " of " << goodReviews.of
                  << "; stars below the week's lowest quarter negative " << weakStars.value() << " of " << weakStars.of
                  << ", above its highest positive " << strongStars.value() << " of " << strongStars.of
                  << "; competition vs films in theaters " << withCrowding << ", vs own marketing " << withMarketing
                  << "; losses opening with a hurt " << lossesOpenWithHurt.value() << " of " << lossesOpenWithHurt.of
                  << ", profits with a help " << profitsOpenWithHelp.value() << " of " << profitsOpenWithHelp.of
                  << "; partly explained saying so " << partlySaid.value() << " of " << partlySaid.of
                  << "; franchise openers with no fans " << openersWithoutFans.value() << " of " << openersWithoutFans.of
                  << "; player's films net " << std::fixed << std::setprecision(6) << filmsNet << " against cash moved "
                  << cashMoved << std::defaultfloat << " over " << playerWeeks
                  << " weeks of grosses (" << playerBought << " bought films released)\n";

        // The shares compared with 1.0 allow no exception; those with 0.9 let one film in ten
        // differ.
        EXPECT_EQ(badReviews.value(), 1.0);
        EXPECT_GE(goodReviews.value(), 0.9);
        EXPECT_EQ(weakStars.value(), 1.0);
        EXPECT_GE(strongStars.value(), 0.9);
        EXPECT_LT(withCrowding, 0);
        EXPECT_GT(std::fabs(withCrowding), std::fabs(withMarketing));
        EXPECT_EQ(lossesOpenWithHurt.value(), 1.0);
        EXPECT_EQ(profitsOpenWithHelp.value(), 1.0);
        EXPECT_EQ(partlySaid.value(), 1.0);
        EXPECT_GT(partlySaid.of, 0u);  // the films in theaters when the game began
        EXPECT_EQ(openersWithoutFans.value(), 1.0);
        // Without this, a game that had no franchise openers would pass the line above with
        // nothing checked.
        EXPECT_GT(openersWithoutFans.of, 0u);
        // The films' accounts hold the shares as paid: their nets are the cash the films moved.
        EXPECT_NEAR(filmsNet, cashMoved, 0.0005);
        EXPECT_GT(playerBought, 0u);  // bought films that reached theaters
    }
}

}  // namespace
}  // namespace backlot::test
